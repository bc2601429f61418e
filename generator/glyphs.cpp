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
    {'M', {"##...##",
           "###.###",
           "#######",
           "##.#.##",
           "##...##",
           "##...##",
           "##...##",
           "##...##"}},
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
    {'W', {"##...##",
           "##...##",
           "##...##",
           "##.#.##",
           "##.#.##",
           "#######",
           "###.###",
           "##...##"}},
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
    {'1', {"..##..",
           ".###..",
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

Grid toGrid(const Glyph& glyph)
{
    Grid grid;
    for (std::string_view row : glyph.Rows)
        grid.emplace_back(row);
    return grid;
}

Grid transposed(const Grid& g)
{
    Grid t(g.front().size(), std::string(g.size(), '.'));
    for (size_t y = 0; y < g.size(); ++y)
        for (size_t x = 0; x < g[y].size(); ++x)
            t[x][y] = g[y][x];
    return t;
}

// Copies row r (stretching), or drops it when it and both neighbours are alike, so that no
// stroke gets thinner than two cells.
bool editRow(Grid& g, size_t r, bool copy)
{
    if (copy) {
        if (g.size() >= FieldSize)
            return false;
        g.insert(g.begin() + static_cast<std::ptrdiff_t>(r), g[r]);
        return true;
    }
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

const std::vector<Glyph>& Alphabet()
{
    return kAlphabet;
}

std::string GlyphName(char symbol)
{
    return (symbol >= '0' && symbol <= '9' ? "Digit " : "Letter ") + std::string(1, symbol);
}

std::optional<solver::Figure> GlyphVariant(const Glyph& glyph, int cells, Rng& rng)
{
    const Grid base = toGrid(glyph);
    const int baseCells = cellsOf(base);
    // A line holds at most 12 cells and at most four edits are made.
    if (cells < baseCells - 4 * FieldSize || cells > baseCells + 4 * FieldSize)
        return std::nullopt;
    for (int attempt = 0; attempt < 64; ++attempt) {
        Grid g = base;
        const int edits = static_cast<int>(rng.Below(5));
        for (int e = 0; e < edits; ++e) {
            const bool columns = rng.Chance(1, 2);
            const bool copy = cellsOf(g) < cells;
            if (columns)
                g = transposed(g);
            editRow(g, rng.Below(static_cast<uint32_t>(g.size())), copy);
            if (columns)
                g = transposed(g);
            if (g.front().size() > static_cast<size_t>(FieldSize))
                break;
        }
        if (cellsOf(g) != cells || g.size() > static_cast<size_t>(FieldSize)
            || g.front().size() > static_cast<size_t>(FieldSize))
            continue;
        return solver::Figure::FromRows(g);
    }
    return std::nullopt;
}

} // namespace generator
