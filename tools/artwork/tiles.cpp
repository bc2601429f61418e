// The texture sheet: one raised, lit 64 x 64 cell per piece type and a recessed empty cell.
#include "tools/artwork/artwork.h"
#include "tools/artwork/paint_kit.h"

#include <array>
#include <cmath>
#include <functional>
#include <numbers>

namespace art {
namespace {

// Computes the texture sheet from formulas and lends its tiles to the other painters. A pattern
// function gives colour, height and shine for a point of a cell; renderTile samples it on a fine
// grid, adds the bevel, lights the slopes and averages down to pixels. sheet() does this once, on
// first use, and keeps the result for textureSheet, sheetTile, paintPiece and writeTiles. A tile's
// index is the piece type for 0 to 11, 12 is the empty cell, and 13 to 15 are filler.
constexpr int kTile = 64;
constexpr int kSub = 4; // samples per pixel across; patterns are drawn at 4x and averaged down
constexpr int kSamples = kTile * kSub;
constexpr double kPi = std::numbers::pi;

// What a pattern says about one point of a cell: its colour, its height in pixels (for the
// lighting) and how metallic its highlight is.
struct Surface {
    // Pattern functions leave the lighting out of this colour; renderTile shades it later from the
    // height.
    Rgb albedo;
    double height = 0;
    double shine = 0;
};

using Pattern = std::function<Surface(double u, double v)>;

// All patterns repeat exactly once per cell (u, v in 0..1), so the five cells of a piece join
// without a seam; only the bevel marks the cell edges.

Surface goldBrushed(double u, double v)
{
    // The noise tables are static, so they are built on the first call and not again for each of
    // the 65536 samples of a tile.
    static const TileNoise streaks(11, 2, 3);
    static const TileNoise cloud(12, 2, 3);
    // Scaling v far more than u squeezes the noise into long horizontal streaks. The factors must
    // stay whole numbers, or the texture would no longer meet itself at the cell edge.
    const double s = streaks.at(u * 1, v * 16) * 0.5 + streaks.at(u * 2, v * 48) * 0.5;
    const double sheen = 0.5 + 0.5 * std::cos(2 * kPi * (v - 0.28));
    const double t = clamp01(0.36 + 0.34 * sheen + 0.8 * s + 0.08 * cloud.at(u, v));
    return {mix(hex(0xB27A12), hex(0xFFE689), t), 0.0, 0.9};
}

Surface iceStripes(double u, double v)
{
    static const TileNoise grain(21, 4, 3);
    // Three diagonal stripes per cell. Going from u = 0 to u = 1 adds exactly 3, which fract
    // drops, so the stripes run on into the next cell.
    const double t = fract((u + v) * 3.0);
    // soft-edged stripes with a slightly raised light band
    const double band = smoothstep(0.02, 0.08, t) * (1 - smoothstep(0.46, 0.52, t));
    const Rgb base = mix(hex(0x4FA6DA), hex(0xC4EAFB), band);
    return {mix(base, hex(0xFFFFFF), 0.06 * grain.at(u, v) + 0.03), band * 0.9, 0.15};
}

Surface pineWood(double u, double v)
{
    static const TileNoise warp(31, 2, 3);
    static const TileNoise fibre(32, 2, 3);
    // Four rings per cell along v, bent by the noise. Since 4 is whole, the ring at v = 1
    // continues the one at v = 0.
    const double d = v * 4.0 + 0.22 * warp.at(u, v) + 0.06 * warp.at(u * 2, v * 3);
    const double ring = fract(d);
    // light early wood darkening into a narrow late-wood line
    const double late = smoothstep(0.55, 0.9, ring) * (1 - smoothstep(0.9, 1.0, ring));
    const double f = fibre.at(u * 2, v * 40);
    const double t = clamp01(0.15 + 0.35 * ring * ring + 0.55 * late + 0.12 * f);
    return {mix(hex(0xF2BE7C), hex(0x9A4E1A), t), -late * 0.5 + f * 0.2, 0.1};
}

Surface malachite(double u, double v)
{
    static const TileNoise swirl(41, 2, 3, 0.45);
    static const TileNoise fine(42, 8, 2);
    // The slope 0.5 * u fits the doubling below: one cell to the right adds 0.5 to n and 1 to n *
    // 2, which fract removes. Another slope could leave a seam.
    const double n = swirl.at(u, v) * 2.2 + 0.5 * u + 0.04 * fine.at(u, v);
    const double b = fract(n * 2.0);
    const double band = smoothstep(0.0, 0.12, b) * (1 - smoothstep(0.45, 0.6, b));
    const double stripe = std::pow(0.5 + 0.5 * std::cos(2 * kPi * b * 3), 4.0);
    const Rgb c = mix(hex(0x093A24), hex(0x3BAA72), clamp01(band * 0.8 + stripe * 0.15));
    return {c, band * 0.4, 0.4};
}

Surface redChecks(double u, double v)
{
    static const TileNoise weave(51, 8, 2);
    const double x = u * 4, y = v * 4;
    // antialiased by the supersampling; a soft rim keeps the checks from looking printed
    const bool odd = (static_cast<int>(std::floor(x)) + static_cast<int>(std::floor(y))) % 2 != 0;
    // The distance to the nearest side of the check. It makes rim 0 on the sides, so sunk and
    // raised checks meet there at height 0 instead of in a step.
    const double ex = std::min(fract(x), 1 - fract(x)), ey = std::min(fract(y), 1 - fract(y));
    const double rim = smoothstep(0.0, 0.08, std::min(ex, ey));
    Rgb c = odd ? hex(0x8E1820) : hex(0xDE4A3E);
    c = mix(c, hex(0x000000), 0.08 * weave.at(u * 2, v * 2) + 0.04);
    return {c, odd ? -0.5 * rim : 0.4 * rim, 0.1};
}

Surface pinkDots(double u, double v)
{
    static const TileNoise grain(61, 4, 2);
    const double du = fract(u * 2) - 0.5, dv = fract(v * 2) - 0.5;
    const double r = std::sqrt(du * du + dv * dv);
    const double dot = 1 - smoothstep(0.22, 0.27, r);
    // The profile of a sphere: full height in the middle, 0 at r = 0.27. The max keeps the root
    // from getting a negative number further out.
    const double dome = dot * std::sqrt(std::max(0.0, 1 - (r / 0.27) * (r / 0.27)));
    const Rgb base = mix(hex(0xD9679D), hex(0xE07AAA), 0.5 + 0.5 * grain.at(u, v));
    return {mix(base, hex(0xFFE3F0), dot), dome * 2.2, 0.25};
}

Surface navyChevrons(double u, double v)
{
    static const TileNoise grain(71, 4, 3);
    // Runs from 0.5 down to 0 and back twice per cell, shifting the stripes by up to half a
    // period, which is 8 pixels.
    const double zig = std::abs(fract(u * 2) - 0.5);
    const double t = fract(v * 4 + zig * 1.0);
    const double band = smoothstep(0.0, 0.06, t) * (1 - smoothstep(0.44, 0.5, t));
    const Rgb c = mix(hex(0x15265C), hex(0x4169C0), band);
    return {mix(c, hex(0x000000), 0.06 * grain.at(u, v)), band * 0.8, 0.2};
}

Surface purpleRings(double u, double v)
{
    static const TileNoise grain(81, 4, 3);
    const double du = u - 0.5, dv = v - 0.5;
    // The distance is the same at (0, v) and (1, v), so the rings meet across cells although they
    // are centred in each one.
    const double r = std::sqrt(du * du + dv * dv);
    const double w = 0.5 + 0.5 * std::cos(2 * kPi * r * 5.0);
    const double ring = smoothstep(0.35, 0.65, w);
    const Rgb c = mix(hex(0x4A1F78), hex(0xA77BDA), ring);
    return {mix(c, hex(0xFFFFFF), 0.04 * grain.at(u, v)), ring * 0.9, 0.3};
}

Surface whiteMarble(double u, double v)
{
    static const TileNoise turb(91, 2, 4, 0.55);
    static const TileNoise cloud(92, 2, 3);
    const double phase = 2 * kPi * (u * 1 + v * 2) + 5.0 * turb.at(u, v);
    // The high power leaves thin lines where the sine crosses zero: at 0 the vein is 1, but at 0.1
    // it is already 0.9^14, about 0.23.
    const double vein = std::pow(1 - std::abs(std::sin(phase)), 14.0);
    const double phase2 = 2 * kPi * (u * 3 - v * 1) + 6.0 * turb.at(u + 0.3, v + 0.7);
    const double vein2 = std::pow(1 - std::abs(std::sin(phase2)), 30.0);
    Rgb c = mix(hex(0xF7F5EF), hex(0xDAD8D2), 0.5 + 0.5 * cloud.at(u, v));
    c = mix(c, hex(0x8A8C96), clamp01(vein * 0.75 + vein2 * 0.45));
    return {c, 0.0, 0.45};
}

Surface brick(double u, double v)
{
    static const TileNoise grit(101, 8, 2);
    static const TileNoise mottle(102, 2, 3);
    const double rowF = v * 4;
    const int row = static_cast<int>(std::floor(rowF));
    const double x = u * 2 + (row % 2 != 0 ? 0.5 : 0.0);
    // The remainder wraps a brick cut by the cell edge. In a shifted row, u = 0.95 gives x = 2.4
    // and column 0, the same brick as at u = 0, so both halves get one shade.
    const int col = static_cast<int>(std::floor(x)) % 2;
    const double ex = std::min(fract(x), 1 - fract(x)) * 32; // pixels to the brick's side
    const double ey = std::min(fract(rowF), 1 - fract(rowF)) * 16;
    const double inside = smoothstep(0.9, 1.9, std::min(ex, ey));
    // every brick a little different
    const uint32_t id = static_cast<uint32_t>((row * 2 + col) * 2654435761u);
    // Takes eight bits from the scrambled number of the brick, giving 0 to 1. The unsigned product
    // wraps by definition: brick 0 gives 0, and brick 1 gives 187 / 255, about 0.73.
    const double shade = ((id >> 13) & 255) / 255.0;
    Rgb b = mix(hex(0x6E2A18), hex(0x97432A), shade);
    b = mix(b, hex(0x3A1208), 0.22 * (0.5 + 0.5 * grit.at(u, v)) + 0.1 * mottle.at(u, v));
    const Rgb mortar = mix(hex(0xC9B89E), hex(0xA8987E), 0.5 + 0.5 * grit.at(u * 2, v * 2));
    return {mix(mortar, b, inside), inside * 1.2, 0.05};
}

Surface limeHoneycomb(double u, double v)
{
    // nearest two centres of a staggered lattice, 4 x 4 per cell, wrapped
    double d1 = 9, d2 = 9;
    // Rows and columns -1 and 4 lie outside the cell. They stand for the neighbours' centres,
    // without which the walls would break off at the edge.
    for (int r = -1; r <= 4; ++r)
        for (int k = -1; k <= 4; ++k) {
            const double cy = (r + 0.5) / 4.0;
            // Adding 2 before the second remainder makes row -1 count as odd, since -1 % 2 is -1
            // in C++; it must be staggered like row 3.
            const double cx = (k + ((r % 2 + 2) % 2 != 0 ? 0.75 : 0.25)) / 4.0;
            const double dx = (u - cx) * 64, dy = (v - cy) * 64 * 0.9;
            const double d = std::sqrt(dx * dx + dy * dy);
            // Keeps the two smallest distances. Both start at 9, so a point at least 9 pixels from
            // the centres keeps d1 = d2 and counts as wall, which fills the corners where three
            // cells meet.
            if (d < d1) {
                d2 = d1;
                d1 = d;
            } else if (d < d2) {
                d2 = d;
            }
        }
    const double edge = d2 - d1; // 0 on the walls between cells
    const double wall = 1 - smoothstep(0.6, 2.0, edge);
    const double dome = clamp01(1 - d1 / 9.0);
    const Rgb cellColour = mix(hex(0x8CC63A), hex(0xC4EC6C), dome * 0.7);
    return {mix(cellColour, hex(0x3F6A14), wall), (1 - wall) * (0.6 + dome * 0.8), 0.25};
}

Surface treadPlate(double u, double v)
{
    static const TileNoise brushed(111, 2, 3);
    const double bx = u * 4, by = v * 4;
    // Neighbouring bumps lean opposite ways. With four per side, an even number, the alternation
    // carries on into the next cell.
    const bool flip = (static_cast<int>(std::floor(bx)) + static_cast<int>(std::floor(by))) % 2 != 0;
    double x = fract(bx) - 0.5, y = fract(by) - 0.5;
    if (flip)
        x = -x;
    // a capsule along the diagonal
    const double a = (x + y) * std::numbers::sqrt2 / 2, b = (x - y) * std::numbers::sqrt2 / 2;
    // The distance beyond the bump's straight middle part; it is 0 along that part, so dist is
    // then just the distance to the axis, and the ends come out round.
    const double along = std::max(0.0, std::abs(a) - 0.24);
    const double dist = std::sqrt(along * along + b * b);
    const double bump = 1 - smoothstep(0.05, 0.12, dist);
    const double s = brushed.at(u * 1, v * 20);
    const Rgb base = mix(hex(0x7C838C), hex(0x9AA1AA), 0.5 + 0.5 * s);
    return {mix(base, hex(0xB4BAC2), bump * 0.5), bump * 2.0, 0.8};
}

Surface emptySlot(double u, double v)
{
    static const TileNoise grain(121, 4, 3);
    const Rgb c = mix(hex(0x505C63), hex(0x5E6A71), 0.5 + 0.5 * grain.at(u, v));
    return {c, 0.0, 0.0};
}

Surface unusedCell(double u, double v)
{
    static const TileNoise grain(131, 4, 2);
    return {mix(hex(0x7B8083), hex(0x858A8D), 0.5 + 0.5 * grain.at(u, v)), 0.0, 0.0};
}

enum class Relief { Raised, Recessed, Flat };

// Distance from a point of the cell to its rim, measured to a rectangle with rounded corners,
// so the bevel turns the corners softly instead of in a hard mitre.
double insideDistance(double px, double py)
{
    constexpr double r = 7.0, half = kTile / 2.0;
    const double qx = std::abs(px - half) - (half - r), qy = std::abs(py - half) - (half - r);
    const double ox = std::max(qx, 0.0), oy = std::max(qy, 0.0);
    // Negative inside the rounded rectangle, positive outside. The centre gives -25 - 7 = -32 and
    // so a distance of 32; the middle of a side gives 7 - 7 = 0. The corners lie outside the
    // rounding and are cut to 0 on return.
    const double sdf = std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0) - r;
    return std::max(0.0, -sdf);
}

// Works in two passes, because the slope at a sample needs the heights of its neighbours, which
// must all be known before lighting starts.
QImage renderTile(const Pattern& pattern, Relief relief)
{
    std::vector<Surface> s(static_cast<size_t>(kSamples) * kSamples);
    std::vector<double> h(s.size());
    for (int y = 0; y < kSamples; ++y)
        for (int x = 0; x < kSamples; ++x) {
            const double u = (x + 0.5) / kSamples, v = (y + 0.5) / kSamples;
            Surface p = pattern(u, v);
            // the cell itself: a low bevel along its rim
            const double px = u * kTile, py = v * kTile;
            const double bevel = smoothstep(0.0, 5.5, insideDistance(px, py));
            // The bevel is 0 at the rim and reaches 1 at 5.5 pixels inside. Raised and recessed
            // tiles therefore both start from the pattern's own height at the edge.
            if (relief == Relief::Raised)
                p.height += 2.6 * bevel;
            if (relief == Relief::Recessed)
                p.height -= 2.4 * bevel;
            s[static_cast<size_t>(y) * kSamples + x] = p;
            h[static_cast<size_t>(y) * kSamples + x] = p.height;
        }

    // The light comes from the upper left, in front of the picture. H is the direction halfway
    // between it and the viewer at (0, 0, 1), as the Blinn-Phong highlight needs.
    const double lx = -0.55, ly = -0.75, lz = 1.0;
    const double ll = std::sqrt(lx * lx + ly * ly + lz * lz);
    const double Lx = lx / ll, Ly = ly / ll, Lz = lz / ll;
    const double hx0 = Lx, hy0 = Ly, hz0 = Lz + 1;
    const double hl = std::sqrt(hx0 * hx0 + hy0 * hy0 + hz0 * hz0);
    const double Hx = hx0 / hl, Hy = hy0 / hl, Hz = hz0 / hl;
    // The highlight a level surface would get, about 0.06. It is taken off below, so level parts
    // keep the colour of their pattern and just the slopes shine.
    const double flatSpec = std::pow(Hz, 40);

    QImage out(kTile, kTile, QImage::Format_RGB32);
    for (int py = 0; py < kTile; ++py)
        for (int px = 0; px < kTile; ++px) {
            Rgb acc;
            for (int sy = 0; sy < kSub; ++sy)
                for (int sx = 0; sx < kSub; ++sx) {
                    const int x = px * kSub + sx, y = py * kSub + sy;
                    auto H = [&](int ix, int iy) {
                        // Wraps at the tile edge, so -1 reads sample 255. The slope there is that
                        // of the same tile repeated, which suits cells of one piece lying side by
                        // side.
                        ix = (ix + kSamples) % kSamples;
                        iy = (iy + kSamples) % kSamples;
                        return h[static_cast<size_t>(iy) * kSamples + ix];
                    };
                    // slopes in height pixels per image pixel
                    const double dx = (H(x + 1, y) - H(x - 1, y)) * kSub / 2.0;
                    // The two samples read are half a pixel apart, so the difference is divided by
                    // 0.5: a rise of 0.5 gives a slope of 1.
                    const double dy = (H(x, y + 1) - H(x, y - 1)) * kSub / 2.0;
                    const double nl = std::sqrt(dx * dx + dy * dy + 1);
                    const double nx = -dx / nl, ny = -dy / nl, nz = 1 / nl;
                    // Dividing by Lz makes a level surface exactly 1, and shade then stays 1 as
                    // well. A slope turned away from the light goes down to 0.2, not to black.
                    const double diffuse = std::max(0.0, nx * Lx + ny * Ly + nz * Lz) / Lz;
                    const Surface& p = s[static_cast<size_t>(y) * kSamples + x];
                    const double shade = 1 + 0.8 * (diffuse - 1);
                    const double spec
                        = std::max(0.0, std::pow(std::max(0.0, nx * Hx + ny * Hy + nz * Hz), 40) - flatSpec);
                    Rgb c = scaled(p.albedo, shade);
                    c = mix(c, hex(0xFFFFFF), clamp01(spec * (0.25 + 0.6 * p.shine)));
                    // light falls from the top: a faint gradient over the whole cell
                    if (relief == Relief::Raised)
                        c = scaled(c, 1.04 - 0.08 * (py + 0.5) / kTile);
                    acc.r += c.r;
                    acc.g += c.g;
                    acc.b += c.b;
                }
            out.setPixel(px, py, toQRgb(scaled(acc, 1.0 / (kSub * kSub))));
        }
    return out;
}

const QImage& sheet()
{
    static const QImage image = [] {
        // The position in this list is the piece type, so the order must follow the game's;
        // swapping two entries swaps the looks of two pieces.
        const std::array<Pattern, PieceTypeCount> pieces{
            goldBrushed,   // Y
            iceStripes,    // I
            pineWood,      // L
            malachite,     // W
            redChecks,     // Z
            pinkDots,      // P
            navyChevrons,  // V
            purpleRings,   // F
            whiteMarble,   // X
            brick,         // N
            limeHoneycomb, // U
            treadPlate,    // T
        };
        QImage img(4 * kTile, 4 * kTile, QImage::Format_RGB32);
        auto put = [&img](int index, const QImage& tile) {
            // Four tiles per row: index 6 goes to column 2 of row 1, with its top left corner at
            // (128, 64).
            for (int y = 0; y < kTile; ++y)
                for (int x = 0; x < kTile; ++x)
                    img.setPixel((index % 4) * kTile + x, (index / 4) * kTile + y, tile.pixel(x, y));
        };
        for (int t = 0; t < PieceTypeCount; ++t)
            put(t, renderTile(pieces[t], Relief::Raised));
        put(12, renderTile(emptySlot, Relief::Recessed));
        const QImage unused = renderTile(unusedCell, Relief::Flat);
        for (int t = 13; t < 16; ++t)
            put(t, unused);
        return img;
    }();
    return image;
}

} // namespace

QImage textureSheet()
{
    return sheet();
}

// Cuts a 64 x 64 copy out of the shared sheet, so a caller can change it freely. The index has to
// be 0 to 15.
QImage sheetTile(int index)
{
    return sheet().copy((index % 4) * kTile, (index / 4) * kTile, kTile, kTile);
}

// Draws the same tile into each cell, then the outline on top. The outline follows the true cell
// size, not the widened targets, and a pen of style NoPen skips it. The painter's state is
// restored at the end.
void paintPiece(QPainter& painter, const std::vector<QPoint>& cells, int type, double cell, QPointF origin,
                const QPen& outline)
{
    const QImage tile = sheetTile(type);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const QPoint& c : cells) {
        // a hair of overlap so no background shows between cells under a turned painter
        const QRectF target(origin.x() + c.x() * cell - 0.25, origin.y() + c.y() * cell - 0.25, cell + 0.5, cell + 0.5);
        painter.drawImage(target, tile);
    }
    if (outline.style() != Qt::NoPen) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(outline);
        painter.setBrush(Qt::NoBrush);
        painter.drawPolygon(cellsOutline(cells, cell, origin));
    }
    painter.restore();
}

void writeTiles(const QString& dataDir)
{
    // Both files come from the one stored sheet. For the BMP the block size is the tile size, so
    // dithering starts anew in each tile and no colour error passes to a neighbour.
    const QString dir = dataDir + "/tiles";
    saveJpeg(sheet(), dir + "/tiles.jpg", 92);
    // the board scales the tiles down, which turns strong dithering into speckle
    saveBmp256(sheet(), dir + "/tiles.bmp", kTile, 0.5);
}

} // namespace art
