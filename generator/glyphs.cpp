// The bitmap alphabet: every stroke two cells wide, every glyph one edge-connected piece, so that
// pentominoes can cover it.
#include "generator/glyphs.h"

#include "generator/canvas.h"

namespace generator {

namespace {

using Rows = std::vector<std::string_view>;

// clang-format off
const std::vector<Glyph> kAlphabet = {
    {'A', {".####.",
           "######",
           "##..##",
           "##..##",
           "######",
           "######",
           "##..##",
           "##..##"}},
    {'B', {"#####.",
           "######",
           "##..##",
           "#####.",
           "#####.",
           "##..##",
           "######",
           "#####."}},
    {'C', {".#####",
           "######",
           "##....",
           "##....",
           "##....",
           "##....",
           "######",
           ".#####"}},
    {'D', {"#####.",
           "######",
           "##..##",
           "##..##",
           "##..##",
           "##..##",
           "######",
           "#####."}},
    {'E', {"######",
           "######",
           "##....",
           "#####.",
           "#####.",
           "##....",
           "######",
           "######"}},
    {'F', {"######",
           "######",
           "##....",
           "#####.",
           "#####.",
           "##....",
           "##....",
           "##...."}},
    {'G', {".#####",
           "######",
           "##....",
           "##.###",
           "##.###",
           "##..##",
           "######",
           ".#####"}},
    {'H', {"##..##",
           "##..##",
           "##..##",
           "######",
           "######",
           "##..##",
           "##..##",
           "##..##"}},
    {'I', {"######",
           "######",
           "..##..",
           "..##..",
           "..##..",
           "..##..",
           "######",
           "######"}},
    {'J', {"..####",
           "..####",
           "....##",
           "....##",
           "....##",
           "##..##",
           "######",
           ".####."}},
    {'K', {"##..##",
           "##.###",
           "#####.",
           "####..",
           "####..",
           "#####.",
           "##.###",
           "##..##"}},
    {'L', {"##....",
           "##....",
           "##....",
           "##....",
           "##....",
           "##....",
           "######",
           "######"}},
    {'M', {"##....##",
           "###..###",
           "########",
           "##.##.##",
           "##....##",
           "##....##",
           "##....##",
           "##....##"}},
    {'N', {"##..##",
           "###.##",
           "######",
           "######",
           "##.###",
           "##..##",
           "##..##",
           "##..##"}},
    {'O', {".####.",
           "######",
           "##..##",
           "##..##",
           "##..##",
           "##..##",
           "######",
           ".####."}},
    {'P', {"#####.",
           "######",
           "##..##",
           "######",
           "#####.",
           "##....",
           "##....",
           "##...."}},
    {'Q', {".####.",
           "######",
           "##..##",
           "##..##",
           "##..##",
           "##.###",
           "######",
           ".#####"}},
    {'R', {"#####.",
           "######",
           "##..##",
           "######",
           "#####.",
           "##.###",
           "##..##",
           "##..##"}},
    {'S', {".#####",
           "######",
           "##....",
           "#####.",
           ".#####",
           "....##",
           "######",
           "#####."}},
    {'T', {"######",
           "######",
           "..##..",
           "..##..",
           "..##..",
           "..##..",
           "..##..",
           "..##.."}},
    {'U', {"##..##",
           "##..##",
           "##..##",
           "##..##",
           "##..##",
           "##..##",
           "######",
           ".####."}},
    {'V', {"##..##",
           "##..##",
           "##..##",
           "##..##",
           "##..##",
           "######",
           ".####.",
           "..##.."}},
    {'W', {"##....##",
           "##....##",
           "##....##",
           "##.##.##",
           "##.##.##",
           "########",
           "###..###",
           "##....##"}},
    {'X', {"##..##",
           "##..##",
           "######",
           ".####.",
           ".####.",
           "######",
           "##..##",
           "##..##"}},
    {'Y', {"##..##",
           "##..##",
           "######",
           ".####.",
           "..##..",
           "..##..",
           "..##..",
           "..##.."}},
    {'Z', {"######",
           "######",
           "...###",
           "..###.",
           ".###..",
           "###...",
           "######",
           "######"}},
    {'0', {"#####",
           "#####",
           "##.##",
           "##.##",
           "##.##",
           "##.##",
           "#####",
           "#####"}},
    {'1', {".###..",
           "####..",
           "####..",
           "..##..",
           "..##..",
           "..##..",
           "######",
           "######"}},
    {'2', {".####.",
           "######",
           "##..##",
           "...###",
           "..###.",
           ".###..",
           "######",
           "######"}},
    {'3', {"#####.",
           "######",
           "....##",
           ".#####",
           ".#####",
           "....##",
           "######",
           "#####."}},
    {'4', {"##..##",
           "##..##",
           "##..##",
           "######",
           "######",
           "....##",
           "....##",
           "....##"}},
    {'5', {"######",
           "######",
           "##....",
           "#####.",
           "######",
           "....##",
           "######",
           "#####."}},
    {'6', {".#####",
           "######",
           "##....",
           "#####.",
           "######",
           "##..##",
           "######",
           ".####."}},
    {'7', {"######",
           "######",
           "...###",
           "..###.",
           "..##..",
           "..##..",
           "..##..",
           "..##.."}},
    {'8', {".####.",
           "######",
           "##..##",
           ".####.",
           "######",
           "##..##",
           "######",
           ".####."}},
    {'9', {".####.",
           "######",
           "##..##",
           "######",
           ".#####",
           "....##",
           "######",
           "#####."}},
};
// clang-format on

// The glyph as a grid of rows that can be copied or dropped line by line.
using Grid = std::vector<std::string>;

// Copies each string_view row into a string of its own, so later edits work on private storage and
// the shared alphabet stays as drawn.
Grid toGrid(const Glyph& glyph)
{
    Grid grid;
    for (std::string_view row : glyph.Rows)
        grid.emplace_back(row);
    return grid;
}

// Turns columns into rows so that editRow can serve both directions; a second call restores the
// original layout. The grid must have at least one row, because front() is read, and all rows must
// be equally long: a 6 by 8 glyph becomes six strings of eight characters.
Grid transposed(const Grid& g)
{
    Grid t(g.front().size(), std::string(g.size(), '.'));
    for (size_t y = 0; y < g.size(); ++y)
        for (size_t x = 0; x < g[y].size(); ++x)
            t[x][y] = g[y][x];
    return t;
}

// Whether copying row r keeps every stroke as thick as it was: in each column the row's cell is
// empty or inside a vertical run of three or more (a stroke being lengthened), never part of a
// two-cell bar that would grow to three.
bool copyKeepsThickness(const Grid& g, size_t r)
{
    // In 'T', row 2 passes because its two filled columns run through all eight rows. Row 0 fails
    // at column 0, where the bar is only two cells deep and a copy would make it three.
    for (size_t x = 0; x < g[r].size(); ++x) {
        if (g[r][x] != '#')
            continue;
        // Measures the whole vertical run through this cell, row r included, by walking both ways
        // until a gap or the edge of the grid.
        size_t top = r, bottom = r;
        while (top > 0 && g[top - 1][x] == '#')
            --top;
        while (bottom + 1 < g.size() && g[bottom + 1][x] == '#')
            ++bottom;
        if (bottom - top + 1 < 3)
            return false;
    }
    return true;
}

// Copies row r (stretching), or drops it when it and both neighbours are alike, so that no
// stroke gets thinner or thicker than it was.
bool editRow(Grid& g, size_t r, bool copy)
{
    if (copy) {
        // The size limit counts rows. For a column edit the grid arrives transposed, so the same
        // test then limits the width.
        if (g.size() >= FieldSize || !copyKeepsThickness(g, r))
            return false;
        // The inserted value is a reference into g itself; std::vector::insert has to handle that
        // even when it shifts or reallocates the elements. The copy lies against its source, so
        // the glyph stays in one piece.
        g.insert(g.begin() + static_cast<std::ptrdiff_t>(r), g[r]);
        return true;
    }
    // The edge tests come first because they guard the reads of r - 1 and r + 1. Needing both
    // neighbours alike means at least two equal rows remain. In 'L', rows 1 to 4 can go, but not
    // row 0 at the edge, nor row 5, whose lower neighbour is the foot.
    if (r == 0 || r + 1 >= g.size() || g[r - 1] != g[r] || g[r + 1] != g[r])
        return false;
    g.erase(g.begin() + static_cast<std::ptrdiff_t>(r));
    return true;
}

int cellsOf(const Grid& g)
{
    int n = 0;
    for (const std::string& row : g)
        for (char c : row)
            n += c == '#' ? 1 : 0;
    return n;
}

} // namespace

// The reference stays valid for the whole run, but the vector is filled during static
// initialisation, so static initialisers in other source files must not depend on it.
const std::vector<Glyph>& Alphabet()
{
    return kAlphabet;
}

// Anything that is not a digit is called a letter, without a check. The std::string on the right
// is what makes + a concatenation, since the conditional yields a plain character pointer.
std::string GlyphName(char symbol)
{
    return (symbol >= '0' && symbol <= '9' ? "Digit " : "Letter ") + std::string(1, symbol);
}

namespace {

// One candidate edit: a column index when columns is set, otherwise a row index. The index is
// valid only for the grid it was listed from, as an edit shifts the lines after it.
struct Edit {
    bool columns;
    size_t line;
};

// Up to `depth` more edits, each towards the size asked, tried in a drawn order; gives up after
// `budget` grids.
bool reach(Grid& g, int cells, int depth, Rng& rng, int& budget)
{
    // Tested before depth and budget, so a grid that already has the right size counts even when
    // both are used up.
    const int now = cellsOf(g);
    if (now == cells)
        return true;
    // The budget is shared by reference across the whole recursion, so once it is spent the
    // remaining branches fail quickly instead of starting afresh. Grids reached at depth 0 cost
    // nothing, because the first condition short-circuits.
    if (depth == 0 || --budget < 0)
        return false;
    // The direction is chosen again at each level, so an overshoot can be corrected. 'I' has 32
    // cells: for 34, copying an outer column gives 36, and dropping a middle row of the stem then
    // gives 34.
    const bool copy = now < cells;
    std::vector<Edit> edits;
    // Lists every row and column, legal or not; editRow does the filtering later. 'L' starts with
    // 8 rows and 6 columns, so 14 candidates.
    for (int columns = 0; columns < 2; ++columns) {
        const size_t lines = columns ? g.front().size() : g.size();
        for (size_t i = 0; i < lines; ++i)
            edits.push_back({columns == 1, i});
    }
    // The search takes the first path that succeeds, so this order decides which of several
    // possible variants comes out.
    rng.Shuffle(edits);
    for (const Edit& e : edits) {
        // Each attempt edits a fresh copy, so a refused edit or a dead end leaves g ready for the
        // next candidate.
        Grid next = e.columns ? transposed(g) : g;
        if (!editRow(next, e.line, copy))
            continue;
        // Back to the normal orientation before the width test and the recursion, both of which
        // expect rows from the top.
        if (e.columns)
            next = transposed(next);
        if (next.front().size() > static_cast<size_t>(FieldSize))
            continue;
        // On success the deeper call has left the finished grid in next, and each level hands it
        // up through g. On failure g is never written, so the caller still holds its own grid.
        if (reach(next, cells, depth - 1, rng, budget)) {
            g = next;
            return true;
        }
    }
    return false;
}

} // namespace

// Asking for the glyph's own cell count returns it unchanged without a draw from rng. Some sizes
// are out of reach: 'L' has 24 cells and each edit allowed on it adds or removes two, so 30 takes
// three copies while an odd size always fails.
std::optional<solver::Figure> GlyphVariant(const Glyph& glyph, int cells, Rng& rng)
{
    Grid g = toGrid(glyph);
    // Limits the search to 400 expanded grids, and the call below to six edits in a row. An empty
    // result can therefore mean the budget ran out, and another call with the advanced rng may
    // still succeed.
    int budget = 400;
    if (!reach(g, cells, 6, rng, budget))
        return std::nullopt;
    return solver::Figure::FromRows(g);
}

} // namespace generator
