// The splash window's pictures: a tower of pentominoes (203 x 284) and its four link images, each
// also at twice the size for screens of scale 2.
#include "tools/artwork/artwork.h"
#include "tools/artwork/paint_kit.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art {
namespace {

// Paints the splash picture and four small link images in code and saves them at scale 1 and 2.
// writeSplashPictures drives the work. splashPicture turns the solved figure into blocks, holds
// the U back, and layers sky, reflection, contact shadow, tower, light and lifted piece in that
// order, since later layers cover earlier ones. paintBlocks draws both the tower and the lifted
// piece, taking its textures from sheetTile and paintPiece. Coordinates are in design units: the
// splash image gets its scale through atScale, while the link images scale their own painters.
constexpr int kWidth = 203, kHeight = 284;
constexpr double kCell = 16.0;
// Screen y grows downwards, so -8 raises the back edge: the corner of a block at (44, 94) has its
// back corner at (55, 86).
const QPointF kDepth(11, -8); // how the back of a block shows, up and to the right
// The line the tower stands on, where sky meets floor, and also the axis of the reflection. All
// three are derived from this value so that they stay aligned.
constexpr double kFloor = 254.0;

// A solved 6 x 10 rectangle: all twelve pentominoes, the tower of the picture.
const std::vector<const char*> kTower{
    "YPPUUU", "YPPUXU", "YYPXXX", "YVVVXW", "LVZZWW", "LVZWWF", "LZZFFF", "LLNNFT", "NNNTTT", "IIIIIT",
};

// Cells are in grid units with y growing downwards. The type picks the tile of the texture sheet;
// which piece a cell belongs to is told by the block's index in its vector.
struct Block {
    int type;
    std::vector<QPoint> cells;
};

// Tells whether some block covers the cell. paintBlocks asks about the cell above and the one to
// the right, so a face hidden by a neighbour, of the same piece or another, is not drawn.
bool holds(const std::vector<Block>& blocks, QPoint c)
{
    for (const Block& b : blocks)
        for (const QPoint& q : b.cells)
            if (q == c)
                return true;
    return false;
}

// Gives the index of the block that covers the cell, or -1 for an empty place or one outside the
// figure. The seams need this index, since holds cannot tell one piece from another.
int idAt(const std::vector<Block>& blocks, QPoint c)
{
    for (size_t i = 0; i < blocks.size(); ++i)
        for (const QPoint& q : blocks[i].cells)
            if (q == c)
                return static_cast<int>(i);
    return -1;
}

// Blocks one cell deep in an oblique view: the sides that face up and right are the tile
// sheared into place and shaded, the front is the tile as the board shows it.
void paintBlocks(QPainter& p, const std::vector<Block>& blocks, QPointF origin)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const double c = kCell, dx = kDepth.x(), dy = kDepth.y();
    const QPen edge(QColor(0, 0, 0, 90), 0.7);

    // sides first, bottom rows first: the fronts cover whatever lies behind them
    std::vector<std::pair<QPoint, int>> order;
    for (const Block& b : blocks)
        for (const QPoint& q : b.cells)
            order.push_back({q, b.type});
    // Larger y comes first and, within a row, smaller x, so the painting order follows the places
    // of the cells and not the order in which the blocks were listed.
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
        return a.first.y() != b.first.y() ? a.first.y() > b.first.y() : a.first.x() < b.first.x();
    });
    for (const auto& [q, type] : order) {
        const QImage tile = sheetTile(type);
        const QPointF f0 = origin + QPointF(q.x() * c, q.y() * c);
        if (!holds(blocks, q + QPoint(0, -1))) {
            const QPointF back = f0 + kDepth;
            p.save();
            // Maps the 64 x 64 tile onto the top face: (0, 0) goes to the back left corner, (64,
            // 0) lies one cell to its right, and (0, 64) lands on f0, so the tile's bottom edge
            // meets the front. The final true combines this with the current transform; without it
            // the tilt of the lifted piece would be lost.
            p.setTransform(QTransform(c / 64, 0, -dx / 64, -dy / 64, back.x(), back.y()), true);
            p.drawImage(QRectF(0, 0, 64, 64), tile);
            p.fillRect(QRectF(0, 0, 64, 64), QColor(255, 255, 255, 70));
            p.restore();
            QPolygonF top{f0, f0 + QPointF(c, 0), f0 + QPointF(c, 0) + kDepth, f0 + kDepth};
            p.setPen(edge);
            p.setBrush(Qt::NoBrush);
            p.drawPolygon(top);
        }
        if (!holds(blocks, q + QPoint(1, 0))) {
            const QPointF f1 = f0 + QPointF(c, 0);
            p.save();
            // Here the tile's left edge runs down the front edge from f1, and its x axis follows
            // kDepth: (64, 0) lands on f1 + kDepth and (0, 64) one cell below f1.
            p.setTransform(QTransform(dx / 64, dy / 64, 0, c / 64, f1.x(), f1.y()), true);
            p.drawImage(QRectF(0, 0, 64, 64), tile);
            p.fillRect(QRectF(0, 0, 64, 64), QColor(10, 8, 40, 120));
            p.restore();
            QPolygonF side{f1, f1 + kDepth, f1 + kDepth + QPointF(0, c), f1 + QPointF(0, c)};
            p.setPen(edge);
            p.setBrush(Qt::NoBrush);
            p.drawPolygon(side);
        }
    }

    // The pen without a style makes paintPiece leave out its outline; the seams below mark the
    // borders instead.
    for (const Block& b : blocks)
        paintPiece(p, b.cells, b.type, c, origin, QPen(Qt::NoPen));
    // white seams between pieces, as on the board
    p.setPen(QPen(QColor(255, 255, 255, 230), 1.0));
    // Looking just right and down draws a border between two pieces once. The index -1 is skipped,
    // so the outer rim and the edges of a gap get no white line. In the tower, cell (0, 0) is Y
    // and (1, 0) is P, which gives a line from (60, 94) to (60, 110).
    for (size_t i = 0; i < blocks.size(); ++i)
        for (const QPoint& q : blocks[i].cells) {
            const QPointF f0 = origin + QPointF(q.x() * c, q.y() * c);
            const int right = idAt(blocks, q + QPoint(1, 0)), below = idAt(blocks, q + QPoint(0, 1));
            if (right >= 0 && right != static_cast<int>(i))
                p.drawLine(f0 + QPointF(c, 0), f0 + QPointF(c, c));
            if (below >= 0 && below != static_cast<int>(i))
                p.drawLine(f0 + QPointF(0, c), f0 + QPointF(c, c));
        }
    p.restore();
}

// Joins the front squares into one outline. simplified() removes the edges shared by neighbouring
// cells, so the result can serve as a clip for the light.
QPainterPath frontShape(const std::vector<Block>& blocks, QPointF origin)
{
    QPainterPath all;
    for (const Block& b : blocks)
        for (const QPoint& q : b.cells)
            all.addRect(QRectF(origin + QPointF(q.x() * kCell, q.y() * kCell), QSizeF(kCell, kCell)));
    return all.simplified();
}

// Covers the whole picture, sky down to kFloor and floor below it. It has to run first, because
// splashPicture passes an image whose pixels are not yet set.
void paintSky(QPainter& p)
{
    QLinearGradient sky(0, 0, 0, kFloor);
    sky.setColorAt(0.0, QColor(0x12, 0x14, 0x3C));
    sky.setColorAt(0.55, QColor(0x33, 0x37, 0x8E));
    sky.setColorAt(1.0, QColor(0x9A, 0x86, 0xD0));
    p.fillRect(QRectF(0, 0, kWidth, kFloor), sky);
    QLinearGradient floor(0, kFloor, 0, kHeight);
    floor.setColorAt(0.0, QColor(0x3E, 0x33, 0x78));
    floor.setColorAt(1.0, QColor(0x16, 0x12, 0x36));
    p.fillRect(QRectF(0, kFloor, kWidth, kHeight - kFloor), floor);

    // a warm light behind the tower
    QRadialGradient glow(QPointF(100, 150), 130);
    glow.setColorAt(0.0, QColor(255, 236, 190, 150));
    glow.setColorAt(0.45, QColor(255, 200, 160, 50));
    glow.setColorAt(1.0, QColor(255, 200, 160, 0));
    p.fillRect(QRectF(0, 0, kWidth, kHeight), glow);

    // far-off pieces drifting in the haze, and a few stars
    Rng rng(2718);
    p.setRenderHint(QPainter::Antialiasing);
    // One generator feeds both this loop and the stars, so a draw added or removed here shifts
    // everything placed after it. The fixed seed starts again on each call, which gives both
    // scales the same scene.
    for (int i = 0; i < 7; ++i) {
        const int type = rng.below(PieceTypeCount);
        const double cell = rng.range(6, 12);
        const QPointF at(rng.range(-10, kWidth - 20), rng.range(0, 200));
        p.save();
        p.translate(at);
        p.rotate(rng.range(-40, 40));
        p.setPen(QPen(QColor(255, 255, 255, 30), 1.0));
        p.setBrush(QColor(255, 255, 255, 14));
        p.drawPolygon(cellsOutline(oriented(pieceCells(type), rng.below(4), false), cell));
        p.restore();
    }
    for (int i = 0; i < 40; ++i) {
        const QPointF at(rng.range(0, kWidth), rng.range(0, 110));
        const double r = rng.range(0.4, 1.1);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, static_cast<int>(rng.range(90, 220))));
        p.drawEllipse(at, r, r);
    }
}

// The U is kept out of the tower's blocks, so holds reports its place as empty and the walls
// around the gap are painted as open faces. The U is drawn last, shifted and tilted, with
// paintBlocks again.
QImage splashPicture(int scale)
{
    const auto figure = piecesOfFigure(kTower);
    std::vector<Block> tower;
    Block lifted{};
    for (const Placed& pl : figure) {
        if (pl.letter == 'U')
            lifted = {pl.type, pl.cells};
        else
            tower.push_back({pl.type, pl.cells});
    }
    // Centres the six columns together with the depth of the blocks, then moves them 4 to the
    // left: (203 - 96 - 11) / 2 - 4 = 44. Ten rows of 16 above the floor put the top at 254 - 160
    // = 94.
    const QPointF origin((kWidth - 6 * kCell - kDepth.x()) / 2.0 - 4, kFloor - 10 * kCell);

    QImage image = atScale(QImage(kWidth * scale, kHeight * scale, QImage::Format_RGB32), scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paintSky(p);

    // the tower's reflection in the polished floor
    {
        // The tower is painted on a transparent picture of its own, so that it can be flipped and
        // faded without touching the sky already painted.
        QImage mirror = atScale(canvas(kWidth * scale, kHeight * scale), scale);
        QPainter m(&mirror);
        paintBlocks(m, tower, origin);
        m.end();
        // The flip moves the floor line from 254 to 284 - 254 = 30. The result is marked with the
        // scale again, so the fade and the drawing below keep working in design units.
        mirror = atScale(mirror.mirrored(false, true), scale);
        QPainter fade(&mirror);
        fade.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        // DestinationIn keeps the mirror's colours and multiplies its alpha by that of the
        // gradient: 90 of 255 at the floor line, falling to 0 thirty units further down.
        QLinearGradient g(0, kHeight - kFloor, 0, kHeight - kFloor + 30);
        g.setColorAt(0.0, QColor(0, 0, 0, 90));
        g.setColorAt(1.0, QColor(0, 0, 0, 0));
        fade.fillRect(QRectF(0, 0, kWidth, kHeight), g);
        fade.end();
        // The offset 2 * 254 - 284 = 224 puts the mirror's floor line at 224 + 30 = 254, so the
        // reflection starts where the tower ends.
        p.drawImage(QPointF(0, 2 * kFloor - kHeight), mirror);
    }
    // contact shadow where the tower stands
    QRadialGradient contact(QPointF(origin.x() + 3 * kCell + 8, kFloor + 1), 70);
    contact.setColorAt(0.0, QColor(0, 0, 20, 150));
    contact.setColorAt(1.0, QColor(0, 0, 20, 0));
    p.save();
    // Squeezes the round gradient about the floor line: moving kFloor to 0, scaling and moving
    // back leaves that line in place. The radius of 70 stays 70 across but becomes 8.4 in height.
    p.translate(0, kFloor);
    p.scale(1, 0.12);
    p.translate(0, -kFloor);
    p.fillRect(QRectF(0, kFloor - 80, kWidth, 160), contact);
    p.restore();

    paintBlocks(p, tower, origin);

    // light from the upper left across the front of the tower
    const QPainterPath front = frontShape(tower, origin);
    QLinearGradient light(origin, origin + QPointF(6 * kCell, 10 * kCell));
    light.setColorAt(0.0, QColor(255, 255, 255, 40));
    light.setColorAt(0.5, QColor(255, 255, 255, 0));
    light.setColorAt(1.0, QColor(10, 0, 40, 90));
    p.save();
    p.setClipPath(front);
    p.fillRect(front.boundingRect(), light);
    p.restore();

    // the last piece hovering over its place, its shadow on the gap below
    const QPointF lift(5, -38);
    // The squares already include the shift, (4, 6) plus half the depth, or (9.5, 2) in all. That
    // is why dropShadow gets an offset of zero.
    QPainterPath shadow;
    for (const QPoint& q : lifted.cells)
        shadow.addRect(QRectF(origin + QPointF(q.x() * kCell, q.y() * kCell) + QPointF(4, 6) + kDepth * 0.5,
                              QSizeF(kCell, kCell)));
    p.save();
    QPainterPath towerArea = front;
    for (const Block& b : tower)
        for (const QPoint& q : b.cells)
            towerArea.addPolygon(QPolygonF{origin + QPointF(q.x() * kCell, q.y() * kCell),
                                           origin + QPointF(q.x() * kCell + kCell, q.y() * kCell),
                                           origin + QPointF(q.x() * kCell + kCell, q.y() * kCell) + kDepth,
                                           origin + QPointF(q.x() * kCell, q.y() * kCell) + kDepth});
    // The clip is made of the fronts and the slanted tops of the tower's cells, so the shadow
    // falls on the tower and not on the sky.
    p.setClipPath(towerArea.simplified());
    dropShadow(p, shadow.simplified(), {0, 0}, 0.45, 3);
    p.restore();

    // The middle of the U's three columns and two rows after the lift: (44 + 72 + 5, 94 + 16 - 38)
    // = (121, 72). Turning about it tilts the piece without moving it sideways, and the arcs and
    // stars below are placed from it too.
    const QPointF pivot = origin + QPointF(4.5 * kCell, kCell) + lift;
    p.save();
    p.translate(pivot);
    p.rotate(-9);
    p.translate(-pivot);
    paintBlocks(p, {{lifted.type, lifted.cells}}, origin + lift);
    p.restore();

    // a breath of motion under the hovering piece
    p.setPen(QPen(QColor(255, 255, 255, 120), 1.3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const QPointF under = pivot + QPointF(2, 26);
    // Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock, so 200
    // to 340 degrees is the lower part of the ellipse.
    p.drawArc(QRectF(under.x() - 26, under.y() - 6, 52, 12), 200 * 16, 140 * 16);
    p.drawArc(QRectF(under.x() - 18, under.y() + 2, 36, 9), 210 * 16, 120 * 16);
    for (const QPointF& s : {pivot + QPointF(-38, -16), pivot + QPointF(36, -30), pivot + QPointF(44, 6)}) {
        QRadialGradient twinkle(s, 6);
        twinkle.setColorAt(0.0, QColor(255, 255, 255, 230));
        twinkle.setColorAt(1.0, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(twinkle);
        p.drawEllipse(s, 3, 3);
        p.setBrush(QColor(255, 255, 255, 230));
        p.drawPath(starPath(s, 6, 0.9, 4, 0));
    }
    return image;
}

// ---- link images ----------------------------------------------------------------------

QPen linkOutline(double width = 1.2)
{
    return QPen(QColor(0x1A, 0x22, 0x30), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The link images are 32 x 32; `scale` 2 paints the same design at 64 x 64 for HiDPI screens.
QImage globe(int scale)
{
    // shaded pixel by pixel: a sphere with land from seeded noise, lit from the upper left
    constexpr int sub = 4;
    const QPointF c(16, 16);
    const double r = 13.2;
    const TileNoise land(515, 4, 4, 0.5);
    const int size = 32 * scale;
    QImage image = canvas(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            Rgb acc;
            int inside = 0;
            for (int sy = 0; sy < sub; ++sy)
                for (int sx = 0; sx < sub; ++sx) {
                    // Takes the sample to design units and then to the unit disc. At scale 1, x =
                    // 16 and sx = 0 give (16.125 - 16) / 13.2, about 0.009. Dividing by scale
                    // gives the larger picture the same globe with finer samples.
                    const double px = ((x + (sx + 0.5) / sub) / scale - c.x()) / r;
                    const double py = ((y + (sy + 0.5) / sub) / scale - c.y()) / r;
                    const double d2 = px * px + py * py;
                    // Samples outside the disc are left out, which also keeps the square root for
                    // pz from getting a negative number.
                    if (d2 >= 1)
                        continue;
                    ++inside;
                    const double pz = std::sqrt(1 - d2);
                    // turn the globe a little so the land does not sit flat in the middle
                    const double lon = std::atan2(px, pz) / (2 * std::numbers::pi) + 0.62;
                    const double lat = std::asin(-py) / std::numbers::pi + 0.5;
                    // Half a turn of longitude spans 0.5 of the noise, and halving lat makes pole
                    // to pole span 0.5 as well, so the land is not stretched in one direction.
                    const double n = land.at(lon, lat * 0.5) - 0.06;
                    const double light = clamp01(0.35 + 0.75 * (-0.45 * px - 0.55 * py + 0.7 * pz));
                    Rgb col = n > 0.08 ? mix(hex(0x2E8B3A), hex(0x9BD46A), clamp01((n - 0.08) * 5))
                                       : mix(hex(0x1247A8), hex(0x49A4F0), clamp01(0.5 + n));
                    col = scaled(col, 0.45 + 0.75 * light);
                    acc.r += col.r;
                    acc.g += col.g;
                    acc.b += col.b;
                }
            if (inside == 0)
                continue;
            // The colour is the mean of the samples inside, and the share inside becomes the
            // alpha. With 4 of 16 inside, the pixel has its full colour at alpha 0.25, so the rim
            // has no dark fringe.
            const double a = static_cast<double>(inside) / (sub * sub);
            const Rgb mean = scaled(acc, 1.0 / inside);
            image.setPixel(x, y, qPremultiply(toQRgb(mean, a)));
        }
    QPainter p(&image);
    if (scale != 1)
        p.scale(scale, scale); // even a unit scale would take the painter off its exact 1x path
    p.setRenderHint(QPainter::Antialiasing);
    // meridians and parallels
    p.setClipRegion(QRegion(QRect(3, 3, 26, 26), QRegion::Ellipse));
    p.setPen(QPen(QColor(255, 255, 255, 80), 0.8));
    p.setBrush(Qt::NoBrush);
    for (double w : {0.0, 0.5, 0.85})
        p.drawEllipse(c, r * w, r);
    for (double h : {-0.5, 0.0, 0.5})
        p.drawLine(QPointF(0, c.y() + h * r), QPointF(32, c.y() + h * r));
    p.setClipping(false);
    QRadialGradient gloss(c + QPointF(-5, -6), 8);
    gloss.setColorAt(0.0, QColor(255, 255, 255, 150));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    p.drawEllipse(c, r, r);
    p.setPen(linkOutline());
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r, r);
    return image;
}

QImage envelope(int scale)
{
    QImage image = canvas(32 * scale, 32 * scale);
    QPainter p(&image);
    if (scale != 1)
        p.scale(scale, scale); // even a unit scale would take the painter off its exact 1x path
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF body(2.5, 7.5, 27, 18);
    QPainterPath shape;
    shape.addRoundedRect(body, 1.5, 1.5);
    dropShadow(p, shape, {1.2, 1.5}, 0.35, 1);
    QLinearGradient paper(0, body.top(), 0, body.bottom());
    paper.setColorAt(0.0, QColor(0xFF, 0xFF, 0xFF));
    paper.setColorAt(1.0, QColor(0xD6, 0xDE, 0xEA));
    p.setPen(linkOutline());
    p.setBrush(paper);
    p.drawPath(shape);
    // the folds: two side flaps meeting the closed top flap
    p.setPen(QPen(QColor(0x8A, 0x96, 0xAA), 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The folds are drawn before the flap and end just below its edge: at x = 13 the left slant of
    // the flap is at about y = 16.5, and the line stops at 17.
    p.drawLine(QPointF(body.left() + 1, body.bottom() - 1), QPointF(13, 17));
    p.drawLine(QPointF(body.right() - 1, body.bottom() - 1), QPointF(19, 17));
    QPainterPath flap;
    // The path stays open on purpose of the stroke: filling closes it, but the pen follows the two
    // slanted sides alone, and the top keeps the outline of the body.
    flap.moveTo(body.left() + 0.8, body.top() + 0.8);
    flap.lineTo(16, 19);
    flap.lineTo(body.right() - 0.8, body.top() + 0.8);
    QLinearGradient flapFill(0, body.top(), 0, 19);
    flapFill.setColorAt(0.0, QColor(0xF4, 0xF7, 0xFC));
    flapFill.setColorAt(1.0, QColor(0xE2, 0xE8, 0xF2));
    p.setBrush(flapFill);
    p.setPen(QPen(QColor(0x5A, 0x66, 0x7E), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(flap);
    // a red seal where the flap closes
    QRadialGradient seal(QPointF(15.3, 17.6), 3.6);
    seal.setColorAt(0.0, QColor(0xFF, 0x7A, 0x6A));
    seal.setColorAt(1.0, QColor(0xB0, 0x18, 0x18));
    p.setBrush(seal);
    p.setPen(QPen(QColor(0x6A, 0x08, 0x08), 0.8));
    p.drawEllipse(QPointF(16, 18.3), 3.0, 3.0);
    return image;
}

QImage editorLink(int scale)
{
    QImage image = canvas(32 * scale, 32 * scale);
    QPainter p(&image);
    if (scale != 1)
        p.scale(scale, scale); // even a unit scale would take the painter off its exact 1x path
    p.setRenderHint(QPainter::Antialiasing);
    const std::vector<QPoint> piece = oriented(pieceCells(2), 1, true); // an L standing up
    const double cell = 6.4;
    const QPointF o(3, 1.5);
    QPainterPath outline;
    outline.addPolygon(cellsOutline(piece, cell, o));
    // addPolygon leaves its subpath open, so it is closed here before the shadow is made from it.
    outline.closeSubpath();
    dropShadow(p, outline, {1.2, 1.5}, 0.35, 1);
    paintPiece(p, piece, 2, cell, o, linkOutline(1.0));
    paintPencil(p, QPointF(14.5, 25.5), 22, 6.2, 0);
    return image;
}

QImage playLink(int scale)
{
    QImage image = canvas(32 * scale, 32 * scale);
    QPainter p(&image);
    if (scale != 1)
        p.scale(scale, scale); // even a unit scale would take the painter off its exact 1x path
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(16, 16);
    QPainterPath disc;
    disc.addEllipse(c, 13.5, 13.5);
    dropShadow(p, disc, {1.2, 1.5}, 0.35, 1);
    QRadialGradient g(c + QPointF(-4, -5), 18);
    g.setColorAt(0.0, QColor(0x9E, 0xF2, 0x78));
    g.setColorAt(0.6, QColor(0x2E, 0xA8, 0x36));
    g.setColorAt(1.0, QColor(0x12, 0x62, 0x1C));
    p.setPen(linkOutline());
    p.setBrush(g);
    p.drawPath(disc);
    QPainterPath tri;
    // The corners average to x = (12.2 + 23.5 + 12.2) / 3, about 16, so the triangle balances on
    // the disc's centre although its box lies further right.
    tri.moveTo(12.2, 8.8);
    tri.lineTo(23.5, 16);
    tri.lineTo(12.2, 23.2);
    tri.closeSubpath();
    dropShadow(p, tri, {0.8, 1.0}, 0.35, 1);
    p.setPen(QPen(QColor(0x0E, 0x4A, 0x14), 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0xFF, 0xFF, 0xFF));
    p.drawPath(tri);
    // gloss on the upper half
    QPainterPath upper;
    upper.addEllipse(QRectF(6, 3.5, 20, 12));
    QLinearGradient gloss(0, 3.5, 0, 15.5);
    gloss.setColorAt(0.0, QColor(255, 255, 255, 140));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    p.drawPath(upper);
    return image;
}

} // namespace

// An exception from saving ends the run and leaves the files written so far. writeResourceList
// lists what the images folder holds at that moment, so it has to run after this to include these
// pictures.
void writeSplashPictures(const QString& dataDir)
{
    const QString dir = dataDir + "/images";
    for (int scale : {1, 2}) {
        // Qt looks for a picture with "@2x" before the extension on screens of scale 2, so the
        // names of a pair must otherwise match.
        const QString at = scale == 1 ? QString() : QStringLiteral("@2x");
        const QImage picture = splashPicture(scale);
        savePng(picture, dir + "/splash" + at + ".png");
        saveBmp256(picture, dir + "/About256" + at + ".bmp");
        const QString suffix = at + ".png";
        savePng(globe(scale), dir + "/link_visit" + suffix);
        savePng(envelope(scale), dir + "/link_email" + suffix);
        savePng(editorLink(scale), dir + "/link_edit" + suffix);
        savePng(playLink(scale), dir + "/link_play" + suffix);
    }
}

} // namespace art
