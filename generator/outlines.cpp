// Things put together by a small grammar of parts, top to bottom about a vertical axis:
//
//   House    -> Roof Walls+Door [Chimney]      Castle  -> Battlements Walls+Gate
//   Tower    -> Battlements Shaft Foot         Tree    -> Tier Tier [Tier] Trunk
//   Rocket   -> Nose Hull Fins                 Mushroom-> Cap Stem
//   Arch     -> Lintel Legs                    Robot   -> Head Neck Body+Arms Legs
//   Boat     -> Mast+Sail Hull                 Mug     -> Cup+Handle
//   Lamp     -> Shade Pole Base                Car     -> Cabin Body Wheels
//   Arrow    -> Head Shaft, turned to one of four directions
//
// A part is a run of rows, each row a set of steps out from the axis drawn on both sides; parts
// that are not symmetric (chimney, sail, handle) are drawn after the mirror.
#include "generator/canvas.h"
#include "generator/shapes.h"

#include <algorithm>
#include <vector>

namespace generator {

namespace {

// Rows of steps from the axis: bit s set draws the cells s steps left and right of it.
class Stack {
public:
    explicit Stack(bool odd) : odd_(odd) { }

    // Steps 0 to half.
    void Block(int half, int rows) { Steps(0, half, rows); }
    void Steps(int from, int to, int rows)
    {
        for (int i = 0; i < rows; ++i)
            rows_.push_back(bits(from, to));
    }
    // From reach a to reach b one step a row, each reach held `hold` rows.
    void Taper(int a, int b, int hold)
    {
        const int step = a <= b ? 1 : -1;
        for (int h = a;; h += step) {
            Block(h, hold);
            if (h == b)
                break;
        }
    }
    // A top edge of teeth `tooth` steps wide, the outermost tooth at the edge.
    void Battlements(int half, int tooth)
    {
        uint32_t row = 0;
        for (int s = 0; s <= half; ++s)
            if (((half - s) / tooth) % 2 == 0)
                row |= 1u << s;
        rows_.push_back(row);
    }
    // Adds steps from..to to the last `rows` rows (arms beside a body).
    void Add(int from, int to, int rows)
    {
        for (int i = 0; i < rows && i < static_cast<int>(rows_.size()); ++i)
            rows_[rows_.size() - 1 - static_cast<size_t>(i)] |= bits(from, to);
    }
    // Clears steps from..to in the last `rows` rows (a door, a gate, the gap between legs).
    void Cut(int from, int to, int rows)
    {
        for (int i = 0; i < rows && i < static_cast<int>(rows_.size()); ++i)
            rows_[rows_.size() - 1 - static_cast<size_t>(i)] &= ~bits(from, to);
    }
    int Height() const { return static_cast<int>(rows_.size()); }

    // The rows onto the canvas from row `top`; the axis between columns 5 and 6, or through 5.
    void Draw(Canvas& canvas, int top) const
    {
        for (size_t y = 0; y < rows_.size(); ++y)
            for (int s = 0; s < 8; ++s)
                if (rows_[y] & (1u << s)) {
                    canvas.Set(5 - s, top + static_cast<int>(y));
                    canvas.Set(odd_ ? 5 + s : 6 + s, top + static_cast<int>(y));
                }
    }
    // The column of the cell `s` steps right of the axis.
    int Right(int s) const { return odd_ ? 5 + s : 6 + s; }

private:
    static uint32_t bits(int from, int to)
    {
        uint32_t b = 0;
        for (int s = std::max(0, from); s <= to && s < 8; ++s)
            b |= 1u << s;
        return b;
    }

    bool odd_;
    std::vector<uint32_t> rows_;
};

struct Drawn {
    Canvas canvas;
    const char* name;
};

Drawn house(Rng& rng)
{
    // A roof overhanging the walls by one step, a door in the middle of a wide front.
    Stack s(rng.Chance(1, 2));
    const int walls = rng.Between(2, 4), ridge = rng.Between(0, 1);
    s.Taper(ridge, walls + 1, 1);
    s.Block(walls, rng.Between(2, 4));
    if (walls >= 3)
        s.Cut(0, 0, 2);
    Drawn d{{}, "House"};
    s.Draw(d.canvas, 2);
    if (rng.Chance(1, 2)) { // a chimney standing on the right slope
        const int step = ridge + 1;
        d.canvas.Rect(s.Right(step + 1), 1, 1, 3);
    }
    return d;
}

Drawn castle(Rng& rng)
{
    Stack s(rng.Chance(1, 2));
    const int half = rng.Between(3, 5);
    if (rng.Chance(1, 2)) { // corner towers above the wall
        s.Battlements(half, 1);
        s.Steps(half - 1, half, rng.Between(1, 2));
    } else {
        s.Battlements(half, rng.Between(1, 2));
    }
    s.Block(half, rng.Between(2, 5));
    s.Cut(0, rng.Between(0, 1), rng.Between(1, 2));
    Drawn d{{}, "Castle"};
    s.Draw(d.canvas, 0);
    return d;
}

Drawn tower(Rng& rng)
{
    Stack s(rng.Chance(1, 2));
    const int half = rng.Between(1, 2);
    s.Battlements(half + 1, 1);
    s.Block(half + 1, 1);
    s.Block(half, rng.Between(3, 7));
    s.Block(half + 1, rng.Between(1, 2));
    Drawn d{{}, "Tower"};
    s.Draw(d.canvas, 0);
    return d;
}

Drawn tree(Rng& rng)
{
    Stack s(rng.Chance(1, 2));
    const int tiers = rng.Between(2, 3);
    int reach = rng.Between(1, 2);
    for (int t = 0; t < tiers; ++t) {
        const int start = t == 0 ? 0 : std::max(0, reach - 2);
        reach = std::min(5, reach + rng.Between(0, 1));
        s.Taper(start, reach, 1);
    }
    s.Block(rng.Between(0, 1), rng.Between(1, 2));
    Drawn d{{}, "Tree"};
    s.Draw(d.canvas, 0);
    return d;
}

Drawn rocket(Rng& rng)
{
    Stack s(rng.Chance(1, 2));
    const int half = rng.Between(0, 1), fin = rng.Between(1, 2);
    s.Taper(0, half, rng.Between(1, 2));
    s.Block(half, rng.Between(3, 6));
    s.Block(half + fin, rng.Between(1, 2));
    s.Steps(half + 1, half + fin, rng.Between(1, 2));
    Drawn d{{}, "Rocket"};
    s.Draw(d.canvas, 0);
    return d;
}

Drawn mushroom(Rng& rng)
{
    Stack s(rng.Chance(1, 2));
    const int cap = rng.Between(2, 5);
    s.Taper(std::max(0, cap - 3), cap, 1);
    s.Block(cap, rng.Between(0, 1));
    s.Block(rng.Between(0, 1), rng.Between(2, 4));
    Drawn d{{}, "Mushroom"};
    s.Draw(d.canvas, 0);
    return d;
}

Drawn arch(Rng& rng)
{
    Stack s(rng.Chance(1, 2));
    const int half = rng.Between(2, 5), leg = rng.Between(1, 2);
    s.Block(half, rng.Between(1, 2));
    s.Steps(half - leg + 1, half, rng.Between(2, 6));
    Drawn d{{}, "Arch"};
    s.Draw(d.canvas, 0);
    return d;
}

Drawn robot(Rng& rng)
{
    // A body three steps wide each side, arms two wide hanging from the shoulders, apart from it.
    Stack s(false);
    const int rows = rng.Between(2, 4);
    s.Block(rng.Between(0, 1), 2); // head
    s.Block(0, 1);                 // neck
    s.Block(5, 1);                 // shoulders
    s.Block(2, rows);
    s.Add(4, 5, rows);
    s.Steps(1, 2, rng.Between(1, 3)); // legs
    Drawn d{{}, "Robot"};
    s.Draw(d.canvas, 0);
    return d;
}

Drawn boat(Rng& rng)
{
    Stack s(true);
    const int hull = rng.Between(3, 5), mast = rng.Between(2, 5);
    s.Block(0, mast);
    s.Taper(hull, hull - rng.Between(1, 2), 1);
    Drawn d{{}, "Boat"};
    s.Draw(d.canvas, 1);
    // A sail to the right of the mast, a right triangle narrowing upward.
    for (int r = 0; r < mast; ++r)
        d.canvas.Run(1 + r, 6, 6 + std::min(hull, (r + 2) * hull / (mast + 1)));
    return d;
}

Drawn mug(Rng& rng)
{
    Stack s(rng.Chance(1, 2));
    const int half = rng.Between(1, 3), rows = rng.Between(3, 6);
    s.Block(half, rows);
    Drawn d{{}, "Mug"};
    s.Draw(d.canvas, 1);
    const int x = s.Right(half) + 1, h = std::min(rows, rng.Between(3, 4));
    d.canvas.Rect(x, 1 + (rows - h) / 2, 2, h);
    d.canvas.Rect(x, 2 + (rows - h) / 2, 1, h - 2, false);
    return d;
}

Drawn lamp(Rng& rng)
{
    Stack s(rng.Chance(1, 2));
    const int shade = rng.Between(2, 4);
    s.Taper(std::max(0, shade - 2), shade, 1);
    s.Block(0, rng.Between(2, 4));
    s.Block(rng.Between(1, 3), rng.Between(1, 2));
    Drawn d{{}, "Lamp"};
    s.Draw(d.canvas, 0);
    return d;
}

Drawn car(Rng& rng)
{
    Stack s(false);
    const int body = rng.Between(3, 5), cabin = rng.Between(1, body - 1);
    s.Block(cabin, rng.Between(1, 2));
    s.Block(body, rng.Between(1, 2));
    s.Steps(body - 2, body - 1, rng.Between(1, 2));
    Drawn d{{}, "Car"};
    s.Draw(d.canvas, 0);
    return d;
}

Drawn arrow(Rng& rng)
{
    // A head and a shaft at least as long as the head is deep.
    Stack s(rng.Chance(1, 2));
    const int head = rng.Between(2, 4), shaft = rng.Between(0, 1);
    s.Taper(0, head, 1);
    s.Block(shaft, rng.Between(head + 1, head + 5));
    Drawn d{{}, "Arrow"};
    s.Draw(d.canvas, 0);
    return d;
}

solver::Figure turned(const solver::Figure& f, int quarterTurns)
{
    solver::Figure g = f;
    for (int t = 0; t < quarterTurns; ++t) {
        solver::Figure r(g.Height(), g.Width());
        for (const solver::Cell& c : g.Cells())
            r.Set(g.Height() - 1 - c.y, c.x);
        g = r;
    }
    return g;
}

} // namespace

std::optional<Shape> MakeOutline(Rng& rng, int cells)
{
    using Maker = Drawn (*)(Rng&);
    static const Maker makers[] = {house, castle, tower, tree, rocket, mushroom, arch,
                                   robot, boat,   mug,   lamp, car,    arrow};
    constexpr uint32_t count = sizeof(makers) / sizeof(makers[0]);
    for (int attempt = 0; attempt < 200; ++attempt) {
        const uint32_t kind = rng.Below(count);
        Drawn d = makers[kind](rng);
        if (d.canvas.CellCount() != cells || !Connected(d.canvas.Figure()))
            continue;
        solver::Figure f = d.canvas.Figure().Trimmed();
        if (makers[kind] == arrow)
            f = turned(f, static_cast<int>(rng.Below(4)));
        return Shape{f, d.name};
    }
    return std::nullopt;
}

} // namespace generator
