// Symmetric figures: mirror-symmetric outlines drawn row by row (vases, bells, hearts), mirrored
// creatures with legs, and shapes with four-fold turns (crosses, windmills).
#include "generator/canvas.h"
#include "generator/shapes.h"

#include <algorithm>
#include <vector>

namespace generator {

namespace {

// One row of a mirror-symmetric outline: cells from lo to hi steps out from the axis on both
// sides (0 is the cell next to the axis, or the axis column itself for an odd width).
struct Span {
    int lo = 0;
    int hi = 0;
};

// The axis: between columns 5 and 6 (even widths) or through column 5 (odd widths).
struct Axis {
    bool odd = false;
    int HalfMax() const { return odd ? 5 : 5; }
    int Left(int step) const { return 5 - step; }
    int Right(int step) const { return odd ? 5 + step : 6 + step; }
};

void drawSpans(Canvas& canvas, const Axis& axis, const std::vector<Span>& rows)
{
    for (size_t y = 0; y < rows.size(); ++y)
        for (int s = rows[y].lo; s <= rows[y].hi; ++s) {
            canvas.Set(axis.Left(s), static_cast<int>(y));
            canvas.Set(axis.Right(s), static_cast<int>(y));
        }
}

void add(std::vector<Span>& rows, int hi, int count = 1)
{
    for (int i = 0; i < count; ++i)
        rows.push_back({0, hi});
}

// Rows whose reach runs from a to b one step at a time, each reach held `hold` rows.
void ramp(std::vector<Span>& rows, int a, int b, int hold)
{
    const int step = a <= b ? 1 : -1;
    for (int h = a;; h += step) {
        add(rows, h, hold);
        if (h == b)
            break;
    }
}

std::vector<Span> diamond(Rng& rng)
{
    std::vector<Span> rows;
    const int top = rng.Between(0, 1), widest = rng.Between(2, 5), hold = rng.Between(1, 2);
    ramp(rows, top, widest, hold);
    add(rows, widest, rng.Between(0, 2));
    ramp(rows, widest - 1, top, hold);
    return rows;
}

std::vector<Span> hourglass(Rng& rng)
{
    std::vector<Span> rows;
    const int wide = rng.Between(3, 5), waist = rng.Between(0, 1);
    add(rows, wide, rng.Between(1, 2));
    ramp(rows, wide - 1, waist, 1);
    add(rows, waist, rng.Between(0, 1));
    ramp(rows, waist + 1, wide - 1, 1);
    add(rows, wide, rng.Between(1, 2));
    return rows;
}

std::vector<Span> vase(Rng& rng)
{
    std::vector<Span> rows;
    const int lip = rng.Between(1, 3), neck = std::max(0, lip - rng.Between(1, 2));
    const int body = rng.Between(std::max(2, lip + 1), 5), foot = rng.Between(1, 2);
    add(rows, lip);
    add(rows, neck, rng.Between(1, 2));
    ramp(rows, neck + 1, body, 1);
    add(rows, body, rng.Between(0, 3));
    ramp(rows, body - 1, foot, 1);
    add(rows, foot + 1, rng.Between(0, 1));
    return rows;
}

// A knob, a round crown, straight sides and a flared lip.
std::vector<Span> bell(Rng& rng)
{
    std::vector<Span> rows;
    const int side = rng.Between(1, 3);
    add(rows, 0, rng.Between(0, 1));
    add(rows, side, 1);
    add(rows, side, rng.Between(1, 4));
    add(rows, side + 1, 1);
    add(rows, side + 2, rng.Between(1, 2));
    return rows;
}

std::vector<Span> goblet(Rng& rng)
{
    std::vector<Span> rows;
    const int cup = rng.Between(2, 5), base = rng.Between(2, 4);
    add(rows, cup, rng.Between(1, 2));
    ramp(rows, cup - 1, 1, 1);
    add(rows, 0, rng.Between(1, 3));
    add(rows, base, rng.Between(1, 2));
    return rows;
}

// Two lobes over a point: the rows start away from the axis and close in.
std::vector<Span> heart(Rng& rng)
{
    std::vector<Span> rows;
    const int lobe = rng.Between(3, 5);
    rows.push_back({1, lobe - 1});
    rows.push_back({0, lobe});
    add(rows, lobe, rng.Between(0, 2));
    ramp(rows, lobe - 1, 0, 1);
    return rows;
}

std::optional<Shape> outline(Rng& rng, int cells)
{
    static const char* const names[] = {"Diamond", "Hourglass", "Vase", "Bell", "Goblet", "Heart"};
    for (int attempt = 0; attempt < 60; ++attempt) {
        const size_t kind = rng.Below(6);
        std::vector<Span> rows;
        switch (kind) {
        case 0:
            rows = diamond(rng);
            break;
        case 1:
            rows = hourglass(rng);
            break;
        case 2:
            rows = vase(rng);
            break;
        case 3:
            rows = bell(rng);
            break;
        case 4:
            rows = goblet(rng);
            break;
        default:
            rows = heart(rng);
            break;
        }
        const Axis axis{kind == 5 ? false : rng.Chance(1, 2)};
        if (rows.size() > static_cast<size_t>(FieldSize))
            continue;
        Canvas canvas;
        drawSpans(canvas, axis, rows);
        if (canvas.CellCount() == cells)
            return Shape{canvas.Figure(), names[kind]};
    }
    return std::nullopt;
}

// A body down the axis with a head, and legs or claws on the left, mirrored onto the right.
std::optional<Shape> creature(Rng& rng, int cells)
{
    for (int attempt = 0; attempt < 60; ++attempt) {
        Canvas canvas;
        const bool crab = rng.Chance(1, 3);
        const int headRows = crab ? 0 : rng.Between(1, 2), headHalf = rng.Between(1, 2);
        const int bodyRows = rng.Between(3, 8), bodyHalf = rng.Between(1, 3);
        const int top = crab ? 3 : 2;
        // Left half only, at x <= 5; the mirror makes the right.
        canvas.Rect(6 - headHalf, top - headRows, headHalf, headRows);
        canvas.Rect(6 - bodyHalf, top, bodyHalf, bodyRows);
        // Legs two rows thick, three rows apart: the front pair bends up, the back pair down.
        const int pairs = crab ? 1 : std::min(rng.Between(1, 3), (bodyRows + 1) / 3);
        const int reach = rng.Between(1, 3), bend = rng.Between(1, 2);
        for (int p = 0; p < pairs; ++p) {
            const int y = top + 3 * p;
            const int x = 6 - bodyHalf - reach;
            canvas.Rect(x, y, reach, 2);
            if (crab || (p == 0 && pairs > 1))
                canvas.Rect(x, y - bend, 2, bend);
            else if (p == pairs - 1)
                canvas.Rect(x, y + 2, 2, bend);
        }
        canvas.MirrorLeftToRight(12);
        if (canvas.CellCount() == cells)
            return Shape{canvas.Figure(), crab ? "Crab" : "Beetle"};
    }
    return std::nullopt;
}

// The four quarter turns of the cells drawn so far about the centre of the field (c2 = 12: the
// corner between cells 5 and 6; c2 = 11: the middle of cell 5), and with `mirror` their mirror
// images too.
void turnFour(Canvas& canvas, int c2, bool mirror)
{
    const solver::Figure drawn = canvas.Figure();
    for (const solver::Cell& c : drawn.Cells()) {
        int dx = 2 * c.x + 1 - c2, dy = 2 * c.y + 1 - c2;
        for (int turn = 0; turn < 4; ++turn) {
            const int t = dx;
            dx = -dy;
            dy = t;
            canvas.Set((c2 + dx - 1) / 2, (c2 + dy - 1) / 2);
            if (mirror)
                canvas.Set((c2 + dy - 1) / 2, (c2 + dx - 1) / 2);
        }
    }
}

std::optional<Shape> fourFold(Rng& rng, int cells)
{
    for (int attempt = 0; attempt < 60; ++attempt) {
        Canvas canvas;
        const bool windmill = rng.Chance(1, 2);
        if (windmill) {
            // A 2 x 2 hub, an arm up from it and a blade widening along the arm's right side.
            const int length = rng.Between(2, 5), blade = rng.Between(1, 3);
            canvas.Rect(5, 5, 2, 2);
            canvas.Rect(5, 5 - length, 2, length);
            for (int d = 1; d <= length; ++d)
                canvas.Run(5 - d, 7, 7 + (d * blade + length - 1) / length);
            turnFour(canvas, 12, false);
            if (canvas.CellCount() == cells)
                return Shape{canvas.Figure(), "Windmill"};
        } else {
            // Arms of width 2 (even centre) or 3 (odd), each with an optional cross bar at its end.
            const bool odd = rng.Chance(1, 2);
            const int width = odd ? 3 : 2, c = odd ? 4 : 5, length = rng.Between(1, 5 - (odd ? 1 : 0));
            const int bar = rng.Between(0, 1), barDepth = rng.Between(1, 2);
            canvas.Rect(c, c, width, width);
            canvas.Rect(c, c - length, width, length);
            if (bar)
                canvas.Rect(c - 1, c - length, width + 2, barDepth);
            turnFour(canvas, odd ? 11 : 12, true);
            if (canvas.CellCount() == cells)
                return Shape{canvas.Figure(), bar ? "Cross" : "Plus"};
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<Shape> MakeSymmetric(Rng& rng, int cells)
{
    switch (rng.Weighted(std::array<uint32_t, 3>{5, 3, 2})) {
    case 0:
        return outline(rng, cells);
    case 1:
        return creature(rng, cells);
    default:
        return fourFold(rng, cells);
    }
}

} // namespace generator
