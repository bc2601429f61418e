// The finished dialog's pictures: the "Well done!" fanfare and its four 32 x 32 choice icons, each
// also at twice the size for screens of scale 2.
#include "tools/artwork/artwork.h"
#include "tools/artwork/paint_kit.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPathStroker>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace art {
namespace {

// Paints the fanfare picture and the four icons in fixed units, 400 x 200 and 32 x 32, and saves
// each at scale 1 and 2. Only paintPlaque works on real pixels and converts them back to units.
// wayToGo stacks the fanfare from back to front, so the order of its calls decides what covers
// what. The veil and the confetti both ask plaqueCover where the dialog's text will lie. The
// confetti uses a fixed seed, so its layout is not meant to differ between runs.
constexpr int kWidth = 400, kHeight = 200;

// Where the dialog lays its two lines of dark bold text over the picture; kept pale and calm.
const QRectF kTextArea(82, 94, 254, 86);

// paintConfetti picks an index below 8, so the length of this table and that number must change
// together.
const QColor kConfetti[]
    = {QColor(0xE8, 0x3A, 0x3A), QColor(0x2F, 0x7D, 0xE8), QColor(0x2E, 0xB3, 0x4F), QColor(0x9B, 0x4D, 0xD8),
       QColor(0xFF, 0xFF, 0xFF), QColor(0x1F, 0xB8, 0xC8), QColor(0xFF, 0x5C, 0xA8), QColor(0xFF, 0xD0, 0x20)};

// How strongly the calm plaque covers a point: 1 inside the text area, fading over `feather`.
double plaqueCover(double x, double y, double feather)
{
    // Shrinking the area by 20 and taking 20 off the distance again gives a rectangle with round
    // corners. Its left edge stays at 82, but the sharp corner (82, 94) is 28.3 from the inner one
    // and so already 8.3 outside.
    const double r = 20.0;
    const QRectF inner = kTextArea.adjusted(r, r, -r, -r);
    // Zero while x lies between the inner edges, otherwise the distance to the nearer one; dy
    // works the same way.
    const double dx = std::max({inner.left() - x, 0.0, x - inner.right()});
    const double dy = std::max({inner.top() - y, 0.0, y - inner.bottom()});
    const double d = std::sqrt(dx * dx + dy * dy) - r;
    // Full cover up to the rounded edge, where d is 0 or less, and none once d reaches the feather
    // width.
    return 1.0 - smoothstep(0.0, feather, d);
}

void paintSunburst(QPainter& p, QPointF centre)
{
    // Seen from (200, 60), the farthest corner of the picture is about 244 away, or 0.74 of this
    // radius. The picture therefore ends just past the orange stop, with only a hint of the pink.
    QRadialGradient sky(centre, 330);
    sky.setColorAt(0.0, QColor(0xFF, 0xF8, 0xD2));
    sky.setColorAt(0.35, QColor(0xFF, 0xD0, 0x4A));
    sky.setColorAt(0.7, QColor(0xFF, 0x8C, 0x3A));
    sky.setColorAt(1.0, QColor(0xE0, 0x3F, 0x7C));
    p.fillRect(QRectF(0, 0, kWidth, kHeight), sky);

    // Every second sector is painted, giving 14 wedges of about 12.9 degrees with equal gaps. The
    // number must be even, or the last wedge would touch the first.
    constexpr int rays = 28;
    p.setPen(Qt::NoPen);
    for (int i = 0; i < rays; i += 2) {
        const double a0 = 360.0 * i / rays, a1 = 360.0 * (i + 1) / rays;
        QPainterPath wedge;
        wedge.moveTo(centre);
        // A radius of 500 puts the arc well outside the picture, so only the straight sides of a
        // wedge are seen.
        wedge.arcTo(QRectF(centre.x() - 500, centre.y() - 500, 1000, 1000), a0, a1 - a0);
        wedge.closeSubpath();
        QRadialGradient fade(centre, 320);
        // Clear at the centre, so the wedges do not meet in a hard white point.
        fade.setColorAt(0.0, QColor(255, 255, 255, 0));
        fade.setColorAt(0.15, QColor(255, 255, 255, 70));
        fade.setColorAt(1.0, QColor(255, 255, 255, 25));
        p.setBrush(fade);
        p.drawPath(wedge);
    }
}

// Washes the sunburst out where the text will lie, by a cream veil with soft edges.
void paintPlaque(QImage& image, int scale)
{
    const QColor cream(0xFF, 0xFA, 0xEA);
    // Runs over real pixels, so no painter scaling applies here.
    for (int y = 0; y < kHeight * scale; ++y)
        for (int x = 0; x < kWidth * scale; ++x) {
            // Pixel centres are turned back into picture units, so both scales get the same veil:
            // at scale 2, pixel 101 is at 50.75. The factor 0.9 lets a tenth of the sunburst
            // through even in the middle.
            const double a = 0.9 * plaqueCover((x + 0.5) / scale, (y + 0.5) / scale, 26.0);
            if (a <= 0)
                continue;
            const QColor c = image.pixelColor(x, y);
            image.setPixelColor(x, y,
                                QColor::fromRgbF(c.redF() + (cream.redF() - c.redF()) * a,
                                                 c.greenF() + (cream.greenF() - c.greenF()) * a,
                                                 c.blueF() + (cream.blueF() - c.blueF()) * a));
        }
}

// Turns the words into an outline, which can then be stroked, filled, clipped and shadowed like
// any shape. The box returned through bounds keeps confetti off the letters and places two of the
// sparkles.
QPainterPath letteringPath(QRectF& bounds)
{
    // Qt substitutes another font if this one is not installed, and then the shape and box of the
    // lettering change.
    QFont font("Liberation Sans");
    font.setBold(true);
    font.setItalic(true);
    // Set in pixels, not points, so the size does not depend on the screen's DPI.
    font.setPixelSize(56);
    const QString text = QStringLiteral("Well done!");
    const QFontMetricsF fm(font);
    QPainterPath path;
    // 66 is the baseline, not the top; the 4 moves the words right of the exact centre.
    path.addText((kWidth - fm.horizontalAdvance(text)) / 2.0 + 4, 66, font, text);
    bounds = path.boundingRect();
    return path;
}

void paintLettering(QPainter& p, const QPainterPath& text)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    dropShadow(p, text, {2.5, 3.5}, 0.45, 3);
    // a white halo, then the dark rim, then the golden face
    p.setBrush(Qt::NoBrush);
    // Pens are centred on the outline, so half their width shows outside the letters: 4.5 for the
    // halo and 2.25 for the rim. The wider one must come first, and the face then covers the inner
    // halves of both.
    p.setPen(QPen(QColor(255, 255, 255, 230), 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(text);
    p.setPen(QPen(QColor(0x4B, 0x16, 0x6E), 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(text);
    const QRectF b = text.boundingRect();
    QLinearGradient face(0, b.top(), 0, b.bottom());
    // Most of the change lies at the two ends; the short step from 0.42 to 0.58 forms a metallic
    // band across the middle.
    face.setColorAt(0.0, QColor(0xFF, 0xFF, 0xF2));
    face.setColorAt(0.42, QColor(0xFF, 0xE0, 0x4A));
    face.setColorAt(0.58, QColor(0xFF, 0xB8, 0x10));
    face.setColorAt(1.0, QColor(0xF0, 0x6A, 0x00));
    p.setPen(Qt::NoPen);
    p.setBrush(face);
    p.drawPath(text);
    // glossy upper half
    p.setClipPath(text);
    QLinearGradient gloss(0, b.top(), 0, b.center().y());
    gloss.setColorAt(0.0, QColor(255, 255, 255, 150));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    // Stops a little before the gradient does, where about 15 of the 150 alpha is left. The clip
    // to the letters ends with the restore below.
    p.fillRect(QRectF(b.left(), b.top(), b.width(), b.height() * 0.45), gloss);
    p.restore();
}

void paintStar(QPainter& p, QPointF c, double r, double turn)
{
    const QPainterPath star = starPath(c, r, r * 0.45, 5, turn);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    dropShadow(p, star, {1.2, 1.8}, 0.3, 1);
    // The bright spot sits up and to the left of the centre, and the radius of 1.3 r lets the dark
    // edge colour reach only towards the lower right.
    QRadialGradient g(c - QPointF(r * 0.3, r * 0.35), r * 1.3);
    g.setColorAt(0.0, QColor(0xFF, 0xFC, 0xD8));
    g.setColorAt(0.5, QColor(0xFF, 0xD2, 0x2E));
    g.setColorAt(1.0, QColor(0xE0, 0x8A, 0x00));
    p.setBrush(g);
    // The line thins with the star but not below 1: a radius of 9 or less gets 1, a radius of 10
    // gets 1.1.
    p.setPen(QPen(QColor(0x8A, 0x4A, 0x00), std::max(1.0, r / 9.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(star);
    p.restore();
}

void paintSparkle(QPainter& p, QPointF c, double r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient glow(c, r);
    glow.setColorAt(0.0, QColor(255, 255, 255, 230));
    glow.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    // The glow fades over r but is drawn only to half of it, so it ends at about half strength,
    // under the arms of the star.
    p.drawEllipse(c, r * 0.5, r * 0.5);
    p.setBrush(QColor(255, 255, 255, 240));
    p.drawPath(starPath(c, r, r * 0.16, 4, 0));
    p.restore();
}

// base is the middle of the foot. Everything is drawn upwards from it with negative y, so a base
// of (42, 194) puts the top of the cup at 194 - 78 = 116.
void paintTrophy(QPainter& p, QPointF base)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(base);
    const QPen rim(QColor(0x6B, 0x40, 0x00), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // A gradient across the width of one part. Each part passes its own left and right edge, so
    // the highlight sits left of the middle on all of them.
    auto gold = [](double x0, double x1) {
        QLinearGradient g(x0, 0, x1, 0);
        g.setColorAt(0.0, QColor(0xB0, 0x6A, 0x00));
        g.setColorAt(0.3, QColor(0xFF, 0xF0, 0x9A));
        g.setColorAt(0.55, QColor(0xFF, 0xC8, 0x2A));
        g.setColorAt(1.0, QColor(0xA0, 0x58, 0x00));
        return g;
    };
    QPainterPath cup;
    // The outline is mirrored about x = 0; a change on one side needs its twin on the other.
    cup.moveTo(-22, -78);
    cup.lineTo(22, -78);
    cup.cubicTo(22, -52, 14, -40, 4, -36);
    cup.lineTo(3, -22);
    cup.lineTo(-3, -22);
    cup.lineTo(-4, -36);
    cup.cubicTo(-14, -40, -22, -52, -22, -78);
    cup.closeSubpath();
    QPainterPath handles;
    handles.moveTo(-20, -72);
    handles.cubicTo(-36, -72, -34, -50, -12, -44);
    handles.moveTo(20, -72);
    handles.cubicTo(36, -72, 34, -50, 12, -44);
    // The handles are open curves. Stroking them into a closed shape lets them take a gold fill, a
    // dark rim and a share of the common shadow.
    QPainterPathStroker stroker;
    stroker.setWidth(4.5);
    stroker.setCapStyle(Qt::RoundCap);
    const QPainterPath handleShape = stroker.createStroke(handles);
    QPainterPath plinth;
    plinth.addRoundedRect(QRectF(-14, -24, 28, 7), 2, 2);
    QPainterPath block;
    block.addRoundedRect(QRectF(-19, -17, 38, 15), 2.5, 2.5);

    dropShadow(p, cup.united(handleShape).united(plinth).united(block), {2, 2.5}, 0.35, 2);
    p.setPen(rim);
    p.setBrush(gold(-30, 30));
    // Painted before the cup, which hides the ends where the handles join it.
    p.drawPath(handleShape);
    p.setBrush(gold(-22, 22));
    p.drawPath(cup);
    p.setBrush(gold(-14, 14));
    p.drawPath(plinth);
    QLinearGradient wood(0, -17, 0, -2);
    wood.setColorAt(0.0, QColor(0x8A, 0x4A, 0x24));
    wood.setColorAt(1.0, QColor(0x4E, 0x24, 0x0E));
    p.setBrush(wood);
    p.drawPath(block);
    // a little gold plate and a star on the cup
    p.setPen(QPen(QColor(0x6B, 0x40, 0x00), 0.8));
    p.setBrush(gold(-9, 9));
    p.drawRect(QRectF(-9, -13, 18, 6));
    p.setPen(QPen(QColor(0x8A, 0x4A, 0x00), 0.9));
    p.setBrush(QColor(0xFF, 0xF6, 0xC0));
    p.drawPath(starPath(QPointF(0, -60), 8, 3.6, 5, 0));
    // rim of the bowl
    p.setPen(rim);
    p.setBrush(QColor(0x9A, 0x5C, 0x00));
    // Centred on the cup's upper edge at -78, this dark ellipse turns the flat top into an open
    // mouth, so it has to follow the cup.
    p.drawEllipse(QRectF(-22, -81, 44, 6));
    p.restore();
}

// A piece tumbling through the air, with speed lines trailing behind it.
void paintFlyingPiece(QPainter& p, int type, int turns, QPointF centre, double cell, double angle, QPointF motion)
{
    const std::vector<QPoint> cells = oriented(pieceCells(type), turns, false);
    int w = 0, h = 0;
    for (const QPoint& c : cells) {
        // The size is the highest index plus one, which relies on the turned cells starting at
        // column and row 0.
        w = std::max(w, c.x() + 1);
        h = std::max(h, c.y() + 1);
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // speed lines
    const double len = std::hypot(motion.x(), motion.y());
    // motion is divided by its own length, so it must not be zero. side is the same unit vector
    // turned by a quarter, used to spread the lines.
    const QPointF dir = motion / len, side(-dir.y(), dir.x());
    for (int i = -1; i <= 1; ++i) {
        // With a cell of 11 the three lines begin 17.6 behind the centre and lie 9.9 apart.
        const QPointF start = centre - dir * (cell * 1.6) + side * (i * cell * 0.9);
        // Fades over the full motion. The two outer lines stop at 0.7 of it, where an alpha of 57
        // is left of the 190.
        QLinearGradient trail(start, start - motion);
        trail.setColorAt(0.0, QColor(255, 255, 255, 190));
        trail.setColorAt(1.0, QColor(255, 255, 255, 0));
        p.setPen(QPen(QBrush(trail), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(start, start - motion * (i == 0 ? 1.0 : 0.7));
    }
    // Only now does the painter move and turn: the speed lines above are in picture coordinates
    // and must follow the motion, not the tilt of the piece.
    p.translate(centre);
    p.rotate(angle);
    // Puts the middle of the piece's box at 0, 0, so that it turns about its own centre.
    const QPointF origin(-w * cell / 2, -h * cell / 2);
    const QPainterPath outline = [&] {
        QPainterPath path;
        path.addPolygon(cellsOutline(cells, cell, origin));
        path.closeSubpath();
        return path;
    }();
    dropShadow(p, outline, {2.0, 3.0}, 0.35, 2);
    paintPiece(p, cells, type, cell, origin, QPen(QColor(255, 255, 255), 1.2));
    p.restore();
}

void paintConfetti(QPainter& p, const QRectF& avoid)
{
    Rng rng(4242);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    int placed = 0;
    // Throws random points and keeps those that miss the text and the lettering. The limit on
    // tries ends the loop even if the free area gets too small for 130 pieces.
    for (int tries = 0; placed < 130 && tries < 5000; ++tries) {
        const QPointF c(rng.range(0, kWidth), rng.range(0, kHeight));
        const QColor colour = kConfetti[rng.below(8)];
        // Drawn before the point is tested, so a rejected try uses up numbers too. Adding,
        // dropping or moving a draw changes the confetti that follows.
        const double size = rng.range(2.5, 5.0), turn = rng.range(0, 180), kind = rng.uniform();
        // The feather of 12 is narrower than the veil's 26, so confetti may lie on the outer fade
        // of the veil but not close to the text.
        if (plaqueCover(c.x(), c.y(), 12.0) > 0.02 || avoid.adjusted(-4, -4, 4, 4).contains(c))
            continue;
        ++placed;
        p.save();
        p.translate(c);
        p.rotate(turn);
        p.setPen(QPen(colour.darker(150), 0.6));
        p.setBrush(colour);
        // kind splits the pieces into about 55% strips, 25% dots and 20% curls.
        if (kind < 0.55) {
            // a paper strip seen at an angle: narrower the more it is turned away
            p.drawRect(QRectF(-size, -size * 0.35 * rng.range(0.5, 1.0), size * 2, size * 0.7));
        } else if (kind < 0.8) {
            p.drawEllipse(QPointF(0, 0), size * 0.6, size * 0.6);
        } else {
            QPainterPath curl;
            curl.moveTo(-size * 1.5, 0);
            curl.cubicTo(-size * 0.5, -size * 1.5, size * 0.5, size * 1.5, size * 1.5, 0);
            // A curl is an open line, so the fill is switched off and the confetti colour moves to
            // the pen.
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(curl);
        }
        p.restore();
    }
    p.restore();
}

QImage wayToGo(int scale)
{
    // A new QImage holds undefined pixels; the sunburst fills the whole area before anything reads
    // them. The picture is opaque, so no alpha channel is needed.
    QImage image = atScale(QImage(kWidth * scale, kHeight * scale, QImage::Format_RGB32), scale);
    QRectF letterBox;
    // Computed early because the confetti needs its box, although the words are painted much
    // later.
    const QPainterPath lettering = letteringPath(letterBox);
    {
        // This painter ends with the block, so none is active while paintPlaque changes the pixels
        // directly.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        paintSunburst(p, QPointF(200, 60));
    }
    paintPlaque(image, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Comes after the veil so that it keeps its full colour, and before the trophy, pieces and
    // stars so that they cover it.
    paintConfetti(p, letterBox);
    paintTrophy(p, QPointF(42, 194));
    paintFlyingPiece(p, 7, 0, QPointF(30, 44), 11, -20, QPointF(-26, 26));  // F
    paintFlyingPiece(p, 4, 1, QPointF(368, 40), 11, 16, QPointF(26, 24));   // Z
    paintFlyingPiece(p, 5, 1, QPointF(368, 124), 10, -12, QPointF(28, -8)); // P
    paintFlyingPiece(p, 10, 0, QPointF(352, 178), 9, 18, QPointF(24, 10));  // U
    paintStar(p, QPointF(76, 84), 10, 8);
    paintStar(p, QPointF(334, 80), 9, -10);
    paintStar(p, QPointF(394, 88), 5, 20);
    paintStar(p, QPointF(8, 92), 5, -14);
    // Late in the order, so no piece or star covers the words; only the sparkles go on top.
    paintLettering(p, lettering);
    paintSparkle(p, QPointF(letterBox.left() + 6, letterBox.top() + 4), 9);
    paintSparkle(p, QPointF(letterBox.right() - 10, letterBox.bottom() - 4), 8);
    paintSparkle(p, QPointF(200, 8), 6);
    paintSparkle(p, QPointF(104, 86), 5);
    paintSparkle(p, QPointF(318, 172), 5);
    return image;
}

// ---- the four choice icons -------------------------------------------------------------

QPen iconOutline(double width = 1.2)
{
    return QPen(QColor(0x1C, 0x22, 0x2C), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QImage redoIcon(int scale)
{
    QImage image = atScale(canvas(32 * scale, 32 * scale), scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(16, 17);
    const double r = 10.0;
    // a ring broken at the top right, its end turned into an arrowhead
    QPainterPath arc;
    // Qt counts degrees anticlockwise from three o'clock. The ring starts just left of the top,
    // runs down the left side and ends at 370, which is 10 degrees above the right, leaving the
    // top right quarter open.
    const double startDeg = 100, sweep = 270;
    arc.arcMoveTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), startDeg);
    arc.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), startDeg, sweep);
    QPainterPathStroker stroker;
    // Around the radius of 10 this gives a band from 7 to 13.
    stroker.setWidth(6.0);
    stroker.setCapStyle(Qt::FlatCap);
    QPainterPath shape = stroker.createStroke(arc);
    const double endRad = (startDeg + sweep) * std::numbers::pi / 180.0;
    // The sine is negated because y grows downwards in the image. The end lies at about (25.8,
    // 15.3).
    const QPointF end = c + QPointF(r * std::cos(endRad), -r * std::sin(endRad));
    const QPointF radial(std::cos(endRad), -std::sin(endRad));
    const QPointF along(-std::sin(endRad), -std::cos(endRad)); // the way the ring runs at its end
    QPainterPath head;
    // The head is 14 wide against the band's 6 and reaches 8 ahead. Its base is set back by 0.5 so
    // that it overlaps the band and the union leaves no gap.
    head.moveTo(end + radial * 7.0 - along * 0.5);
    head.lineTo(end + along * 8.0);
    head.lineTo(end - radial * 7.0 - along * 0.5);
    head.closeSubpath();
    // Joined into one outline, or the pen would draw a line where head and ring meet.
    shape = shape.united(head).simplified();

    dropShadow(p, shape, {1.2, 1.5}, 0.35, 1);
    QLinearGradient g(6, 5, 26, 29);
    g.setColorAt(0.0, QColor(0x9C, 0xF0, 0x7A));
    g.setColorAt(0.5, QColor(0x34, 0xB0, 0x3C));
    g.setColorAt(1.0, QColor(0x17, 0x6E, 0x22));
    p.setBrush(g);
    p.setPen(iconOutline());
    p.drawPath(shape);
    p.setClipPath(shape);
    p.setPen(QPen(QColor(255, 255, 255, 120), 1.4));
    p.setBrush(Qt::NoBrush);
    // The clip keeps only the part of the shifted copy inside the shape, a light line along its
    // upper left edges.
    p.drawPath(shape.translated(1.0, 1.2));
    return image;
}

// The order makes the depth: the back of the folder, then the piece, then the front flap, which
// hides the lower part of the piece.
QImage openIcon(int scale)
{
    QImage image = atScale(canvas(32 * scale, 32 * scale), scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath back;
    back.moveTo(2.5, 8);
    back.lineTo(2.5, 27);
    back.lineTo(26, 27);
    back.lineTo(26, 10.5);
    back.lineTo(14, 10.5);
    back.lineTo(11.5, 7);
    back.lineTo(4, 7);
    back.closeSubpath();
    QPainterPath front;
    front.moveTo(2.5, 27);
    front.lineTo(7.5, 14.5);
    front.lineTo(30.5, 14.5);
    front.lineTo(26, 27);
    front.closeSubpath();

    dropShadow(p, back.united(front), {1.2, 1.5}, 0.35, 1);
    QLinearGradient backFill(0, 7, 0, 27);
    backFill.setColorAt(0.0, QColor(0xF0, 0xB8, 0x3A));
    backFill.setColorAt(1.0, QColor(0xB8, 0x74, 0x10));
    p.setPen(iconOutline());
    p.setBrush(backFill);
    p.drawPath(back);

    // a puzzle piece sticking out of the folder
    p.save();
    p.translate(17, 9);
    p.rotate(14);
    // The origin is minus 1.5 and minus 1 cells of 5.2, so the tilt turns about the middle of a
    // box three cells wide and two high.
    paintPiece(p, oriented(pieceCells(5), 0, false), 5, 5.2, QPointF(-7.8, -5.2), QPen(QColor(0x5A, 0x10, 0x30), 0.9));
    p.restore();

    QLinearGradient frontFill(0, 14.5, 0, 27);
    frontFill.setColorAt(0.0, QColor(0xFF, 0xE6, 0x8A));
    frontFill.setColorAt(1.0, QColor(0xF0, 0xA8, 0x28));
    p.setPen(iconOutline());
    p.setBrush(frontFill);
    p.drawPath(front);
    p.setPen(QPen(QColor(255, 255, 255, 150), 1.0));
    p.drawLine(QPointF(8.6, 15.8), QPointF(29, 15.8));
    return image;
}

QImage editIcon(int scale)
{
    QImage image = atScale(canvas(32 * scale, 32 * scale), scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // a small board: 4 x 4 cells, some holding a piece
    const double cell = 6.0;
    const QPointF o(2.5, 6.5);
    QPainterPath board;
    board.addRect(QRectF(o, QSizeF(4 * cell, 4 * cell)));
    dropShadow(p, board, {1.2, 1.5}, 0.3, 1);
    p.fillRect(QRectF(o, QSizeF(4 * cell, 4 * cell)), QColor(0xF4, 0xF6, 0xFA));
    // Column and row, counted from the top left: two cells in the third row and three in the last,
    // which fills the lower left of the board.
    const std::vector<QPoint> piece{{0, 2}, {0, 3}, {1, 3}, {2, 3}, {1, 2}};
    paintPiece(p, piece, 4, cell, o, QPen(Qt::NoPen));
    p.setPen(QPen(QColor(0x7A, 0x88, 0xA0), 0.8));
    // Inner lines only, drawn over the piece so that the cells stay visible; the darker border
    // follows with its own pen.
    for (int i = 1; i < 4; ++i) {
        p.drawLine(o + QPointF(i * cell, 0), o + QPointF(i * cell, 4 * cell));
        p.drawLine(o + QPointF(0, i * cell), o + QPointF(4 * cell, i * cell));
    }
    p.setPen(iconOutline(1.1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(o, QSizeF(4 * cell, 4 * cell)));
    // Painted last so that it lies across the finished board.
    paintPencil(p, QPointF(15.5, 17.5), 22, 6.2, 0);
    return image;
}

QImage exitIcon(int scale)
{
    QImage image = atScale(canvas(32 * scale, 32 * scale), scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // the door frame, a dark doorway and the door swung open toward us
    const QRectF frame(4, 3, 17, 26);
    QPainterPath framePath;
    framePath.addRect(frame);
    dropShadow(p, framePath, {1.2, 1.5}, 0.3, 1);
    p.setPen(iconOutline());
    p.setBrush(QColor(0x7A, 0x4A, 0x26));
    p.drawRect(frame);
    QLinearGradient dark(0, 5, 0, 29);
    dark.setColorAt(0.0, QColor(0x1E, 0x24, 0x34));
    dark.setColorAt(1.0, QColor(0x3A, 0x44, 0x5E));
    p.setBrush(dark);
    p.setPen(Qt::NoPen);
    // Inset by 2 at the left, top and right but not at the bottom, so the doorway reaches the
    // floor without a sill.
    p.drawRect(frame.adjusted(2, 2, -2, 0));

    QPainterPath door;
    // The hinged edge stands at the left of the doorway, from 5 to 29. The free edge runs from 8
    // to 31, below the frame, which makes the door seem to come towards the viewer.
    door.moveTo(6, 5);
    door.lineTo(13, 8);
    door.lineTo(13, 31);
    door.lineTo(6, 29);
    door.closeSubpath();
    QLinearGradient wood(6, 0, 13, 0);
    wood.setColorAt(0.0, QColor(0xE0, 0x9A, 0x52));
    wood.setColorAt(1.0, QColor(0xA8, 0x5E, 0x24));
    p.setPen(iconOutline());
    p.setBrush(wood);
    p.drawPath(door);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xD8, 0x40));
    p.drawEllipse(QPointF(11.3, 19), 1.1, 1.3);

    // the way out
    QPainterPath arrow;
    // Starts inside the doorway, which ends at 19, and its tip at 30.5 lies well past the frame's
    // edge at 21.
    arrow.moveTo(15, 14.5);
    arrow.lineTo(23, 14.5);
    arrow.lineTo(23, 10);
    arrow.lineTo(30.5, 17.5);
    arrow.lineTo(23, 25);
    arrow.lineTo(23, 20.5);
    arrow.lineTo(15, 20.5);
    arrow.closeSubpath();
    // A shadow of its own, painted after the door, so that it falls on the frame and doorway and
    // lifts the arrow off them.
    dropShadow(p, arrow, {1.0, 1.3}, 0.35, 1);
    QLinearGradient g(15, 10, 28, 25);
    g.setColorAt(0.0, QColor(0xA0, 0xF0, 0x80));
    g.setColorAt(0.5, QColor(0x34, 0xB0, 0x3C));
    g.setColorAt(1.0, QColor(0x17, 0x6E, 0x22));
    p.setBrush(g);
    p.setPen(iconOutline());
    p.drawPath(arrow);
    return image;
}

} // namespace

void writeFinishedPictures(const QString& dataDir)
{
    const QString dir = dataDir + "/images";
    for (int scale : {1, 2}) {
        const QString at = scale == 1 ? QString() : QStringLiteral("@2x");
        // Painted once per scale and used for both files, so the PNG and the BMP come from the
        // same picture.
        const QImage picture = wayToGo(scale);
        savePng(picture, dir + "/waytogo" + at + ".png");
        saveBmp256(picture, dir + "/waytogo256" + at + ".bmp");
        savePng(redoIcon(scale), dir + "/icon_redo" + at + ".png");
        savePng(openIcon(scale), dir + "/icon_open" + at + ".png");
        savePng(editIcon(scale), dir + "/icon_edit" + at + ".png");
        savePng(exitIcon(scale), dir + "/icon_exit" + at + ".png");
    }
}

} // namespace art
