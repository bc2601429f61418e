// The canvas and the figure checks shared by the families.
#include "generator/canvas.h"

#include <vector>

namespace generator {

// Draws and tests figures cell by cell: rectangles are stacked runs, and the checks only read a
// figure. Connected and TwoThick look past a figure's border, so they rely on At giving false
// there.
void Canvas::Run(int y, int x0, int x1, bool on)
{
    for (int x = x0; x < x1; ++x)
        figure_.Set(x, y, on);
}

void Canvas::Rect(int x, int y, int w, int h, bool on)
{
    for (int r = y; r < y + h; ++r)
        Run(r, x, x + w, on);
}

void Canvas::MirrorLeftToRight(int axis2)
{
    // Cells are only switched on, never off. With axis2 12, column 0 lands on 11; with axis2 11,
    // column 5 lands on itself.
    for (int y = 0; y < FieldSize; ++y)
        for (int x = 0; 2 * x < axis2; ++x)
            if (figure_.At(x, y))
                figure_.Set(axis2 - 1 - x, y);
}

bool Connected(const solver::Figure& figure)
{
    const std::vector<solver::Cell> cells = figure.Cells();
    if (cells.empty())
        return false;
    const int w = figure.Width();
    std::vector<char> seen(static_cast<size_t>(w * figure.Height()), 0);
    std::vector<solver::Cell> stack{cells.front()};
    seen[static_cast<size_t>(cells.front().y * w + cells.front().x)] = 1;
    size_t reached = 0;
    while (!stack.empty()) {
        const solver::Cell c = stack.back();
        stack.pop_back();
        ++reached;
        const solver::Cell next[4] = {{c.x + 1, c.y}, {c.x - 1, c.y}, {c.x, c.y + 1}, {c.x, c.y - 1}};
        for (const solver::Cell& n : next)
            if (figure.At(n.x, n.y) && !seen[static_cast<size_t>(n.y * w + n.x)]) {
                // Marking on push, not on pop, keeps a cell from being stacked and counted twice.
                seen[static_cast<size_t>(n.y * w + n.x)] = 1;
                stack.push_back(n);
            }
    }
    return reached == cells.size();
}

bool TwoThick(const solver::Figure& f)
{
    auto block = [&](int x, int y) { return f.At(x, y) && f.At(x + 1, y) && f.At(x, y + 1) && f.At(x + 1, y + 1); };
    // A cell may be any corner of its block, hence four tries.
    for (const solver::Cell& c : f.Cells())
        if (!block(c.x, c.y) && !block(c.x - 1, c.y) && !block(c.x, c.y - 1) && !block(c.x - 1, c.y - 1))
            return false;
    return true;
}

int SelfSymmetries(const solver::Figure& figure)
{
    const solver::Figure f = figure.Trimmed();
    const int w = f.Width(), h = f.Height();
    int count = 0;
    // Bits 0 and 1 of t mirror, bit 2 swaps x and y, so 3 is the half turn; 0 always matches,
    // giving at least 1.
    for (int t = 0; t < 8; ++t) {
        const bool swap = t & 4;
        // Swapping turns a w x h box into h x w, which can match only when square.
        if (swap && w != h)
            continue;
        bool same = true;
        for (int y = 0; y < h && same; ++y)
            for (int x = 0; x < w && same; ++x) {
                int u = swap ? y : x, v = swap ? x : y;
                if (t & 1)
                    u = w - 1 - u;
                if (t & 2)
                    v = h - 1 - v;
                same = f.At(x, y) == f.At(u, v);
            }
        count += same ? 1 : 0;
    }
    return count;
}

} // namespace generator
