// Rectangles with holes: a frame, a window of four panes, a die showing its pips, and a box with
// holes set symmetrically.
#include "generator/canvas.h"
#include "generator/shapes.h"

#include <string>

namespace generator {

namespace {

// Pip positions on a 3 x 3 grid of places, for the faces 1 to 6.
constexpr const char* kPips[6] = {"....#....", "#.......#", "#...#...#", "#.#...#.#", "#.#.#.#.#", "#.##.##.#"};

std::optional<Shape> frame(Rng& rng, int cells)
{
    const int w = rng.Between(4, FieldSize), h = rng.Between(4, FieldSize), wall = rng.Between(1, 2);
    if (w - 2 * wall < 1 || h - 2 * wall < 1)
        return std::nullopt;
    Canvas canvas;
    canvas.Rect(0, 0, w, h);
    canvas.Rect(wall, wall, w - 2 * wall, h - 2 * wall, false);
    if (canvas.CellCount() != cells)
        return std::nullopt;
    return Shape{canvas.Figure(), "Frame"};
}

std::optional<Shape> window(Rng& rng, int cells)
{
    // Panes pw x ph, walls of one or two cells between and around them.
    const int pw = rng.Between(1, 3), ph = rng.Between(1, 3), wall = rng.Between(1, 2), bar = rng.Between(1, 2);
    const int w = 2 * wall + 2 * pw + bar, h = 2 * wall + 2 * ph + bar;
    if (w > FieldSize || h > FieldSize)
        return std::nullopt;
    Canvas canvas;
    canvas.Rect(0, 0, w, h);
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            canvas.Rect(wall + i * (pw + bar), wall + j * (ph + bar), pw, ph, false);
    if (canvas.CellCount() != cells)
        return std::nullopt;
    return Shape{canvas.Figure(), "Window"};
}

std::optional<Shape> die(Rng& rng, int cells)
{
    // A square face with pips of one cell (two by two on a large face) at three places a side,
    // the pips never touching one another.
    const int face = rng.Between(1, 6), side = rng.Between(5, 9), pip = side >= 8 ? 2 : 1;
    const int lo = 1, hi = side - 1 - pip, mid = (lo + hi) / 2;
    const char* pips = kPips[face - 1];
    bool middleColumn = false, middleRow = false;
    for (int i = 0; i < 9; ++i)
        if (pips[i] == '#') {
            middleColumn = middleColumn || i % 3 == 1;
            middleRow = middleRow || i / 3 == 1;
        }
    auto room = [&](bool middle) { return middle ? mid - lo >= pip + 1 && hi - mid >= pip + 1 : hi - lo >= pip + 1; };
    if (!room(middleColumn) || !room(middleRow))
        return std::nullopt;
    const int place[3] = {lo, mid, hi};
    Canvas canvas;
    canvas.Rect(0, 0, side, side);
    for (int i = 0; i < 9; ++i)
        if (pips[i] == '#')
            canvas.Rect(place[i % 3], place[i / 3], pip, pip, false);
    if (canvas.CellCount() != cells)
        return std::nullopt;
    return Shape{canvas.Figure(), "Die " + std::to_string(face)};
}

std::optional<Shape> holed(Rng& rng, int cells)
{
    // Holes mirrored across both middle lines, away from the outer edge.
    const int w = rng.Between(4, FieldSize), h = rng.Between(4, FieldSize);
    Canvas canvas;
    canvas.Rect(0, 0, w, h);
    const int holes = rng.Between(1, 3);
    for (int i = 0; i < holes; ++i) {
        const int hw = rng.Between(1, 2), hh = rng.Between(1, 2);
        if (w / 2 - 1 < 1 || h / 2 - 1 < 1)
            break;
        const int x = rng.Between(1, std::max(1, w / 2 - hw)), y = rng.Between(1, std::max(1, h / 2 - hh));
        canvas.Rect(x, y, hw, hh, false);
        canvas.Rect(w - x - hw, y, hw, hh, false);
        canvas.Rect(x, h - y - hh, hw, hh, false);
        canvas.Rect(w - x - hw, h - y - hh, hw, hh, false);
    }
    if (canvas.CellCount() != cells)
        return std::nullopt;
    return Shape{canvas.Figure(), "Box"};
}

} // namespace

std::optional<Shape> MakeBox(Rng& rng, int cells)
{
    for (int attempt = 0; attempt < 200; ++attempt) {
        std::optional<Shape> shape;
        switch (rng.Weighted(std::array<uint32_t, 4>{2, 2, 2, 3})) {
        case 0:
            shape = frame(rng, cells);
            break;
        case 1:
            shape = window(rng, cells);
            break;
        case 2:
            shape = die(rng, cells);
            break;
        default:
            shape = holed(rng, cells);
            break;
        }
        if (shape && Connected(shape->Figure))
            return shape;
    }
    return std::nullopt;
}

} // namespace generator
