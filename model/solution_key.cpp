// Canonical texts for puzzles and coverings: translation removed, symmetries of the figure folded.
#include "solution_key.h"

#include <algorithm>
#include <stdexcept>

namespace solution_key {

namespace {

// Turns a figure and the pieces on it into texts that can be compared as strings. PuzzleKey
// describes the outline and the piece types; it drops the figure's place in the grid but not its
// orientation. CanonicalSolution describes a full covering and picks one text for all its images
// under the figure's own symmetries. FigureOf and PiecesOf read both inputs from a grid in the
// same coordinates.
constexpr char kLetters[] = "YILWZPVFXNUT";

// The eight turns and mirrors of the square, as maps of (x, y).
Cell transform(int t, Cell c)
{
    const int16_t x = c.x;
    const int16_t y = c.y;
    switch (t) {
    case 0:
        return {x, y};
    case 1:
        return {static_cast<int16_t>(-y), x};
    case 2:
        return {static_cast<int16_t>(-x), static_cast<int16_t>(-y)};
    case 3:
        return {y, static_cast<int16_t>(-x)};
    case 4:
        return {static_cast<int16_t>(-x), y};
    case 5:
        return {y, x};
    case 6:
        return {x, static_cast<int16_t>(-y)};
    default:
        return {static_cast<int16_t>(-y), static_cast<int16_t>(-x)};
    }
}

bool before(const Cell& a, const Cell& b)
{
    // Reading order: by row, then from left to right.
    return a.y != b.y ? a.y < b.y : a.x < b.x;
}

// The offset that moves a cell set's bounding box to the origin.
Cell originOf(const std::vector<Cell>& cells)
{
    // With no cells the start values come back; normalised then has nothing to move.
    Cell o{INT16_MAX, INT16_MAX};
    for (const Cell& c : cells) {
        o.x = std::min(o.x, c.x);
        o.y = std::min(o.y, c.y);
    }
    return o;
}

std::vector<Cell> normalised(std::vector<Cell> cells)
{
    const Cell o = originOf(cells);
    for (Cell& c : cells)
        c = {static_cast<int16_t>(c.x - o.x), static_cast<int16_t>(c.y - o.y)};
    // Sorting lets two cell sets be compared with a plain == whatever order they were listed in.
    std::sort(cells.begin(), cells.end(), before);
    return cells;
}

std::vector<Cell> transformed(int t, const std::vector<Cell>& cells)
{
    std::vector<Cell> out;
    out.reserve(cells.size());
    // The images may have negative coordinates, so they need normalised or originOf before use.
    for (const Cell& c : cells)
        out.push_back(transform(t, c));
    return out;
}

} // namespace

char TypeLetter(int16_t type)
{
    if (type < 0 || type >= PENTO::TypeCount)
        throw std::out_of_range("solution_key: piece type out of range");
    // The letters follow the type numbers of PENTO, 0 for Y up to 11 for T; a change of order here
    // would change the keys.
    return kLetters[type];
}

std::string PuzzleKey(const std::vector<Cell>& figure, std::vector<int16_t> types)
{
    const std::vector<Cell> cells = normalised(figure);
    int16_t w = 0;
    int16_t h = 0;
    for (const Cell& c : cells) {
        w = std::max<int16_t>(w, static_cast<int16_t>(c.x + 1));
        h = std::max<int16_t>(h, static_cast<int16_t>(c.y + 1));
    }
    std::string key = std::to_string(w) + "x" + std::to_string(h) + ":";
    // Row by row, four cells to a hex digit.
    std::vector<bool> bits(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (const Cell& c : cells)
        bits[static_cast<size_t>(c.y) * static_cast<size_t>(w) + static_cast<size_t>(c.x)] = true;
    for (size_t i = 0; i < bits.size(); i += 4) {
        int digit = 0;
        // The first cell is the highest bit, and the last digit is filled up with zeros. The
        // unturned P has the rows 110 and 111, read as 1101 and 1100, so its key is "3x2:dc:P".
        for (size_t b = 0; b < 4; ++b)
            digit = digit * 2 + (i + b < bits.size() && bits[i + b] ? 1 : 0);
        key += "0123456789abcdef"[digit];
    }
    key += ":";
    // Sorted by type number, not by letter, so the caller's order does not matter; repeated types
    // stay repeated.
    std::sort(types.begin(), types.end());
    for (int16_t t : types)
        key += TypeLetter(t);
    return key;
}

std::string CanonicalSolution(const std::vector<Cell>& figure, const std::vector<PlacedPiece>& pieces)
{
    const std::vector<Cell> shape = normalised(figure);
    std::vector<Cell> covered;
    for (const PlacedPiece& p : pieces)
        covered.insert(covered.end(), p.cells.begin(), p.cells.end());
    // An incomplete covering gives an empty text, and so does one with overlaps, since the doubled
    // cells make the list longer than the figure.
    if (shape.empty() || normalised(covered) != shape || covered.size() != shape.size())
        return {};
    // Called only for its exception: a bad type throws before any text is built.
    for (const PlacedPiece& p : pieces)
        TypeLetter(p.type);

    std::string best;
    for (int t = 0; t < 8; ++t) {
        const std::vector<Cell> image = transformed(t, figure);
        // The unchanged image, t = 0, passes, so at least one text is made. A 10 x 6 rectangle
        // keeps four of the eight maps, an 8 x 8 square keeps them all.
        if (normalised(image) != shape)
            continue; // not one of the figure's own symmetries
        const Cell o = originOf(image);
        // Each cell of the figure, in reading order, labelled with the piece that covers it; pieces
        // are lettered by first appearance, so ids and the order of identical copies drop out.
        std::vector<std::pair<Cell, size_t>> owner;
        owner.reserve(covered.size());
        for (size_t i = 0; i < pieces.size(); ++i)
            for (const Cell& c : pieces[i].cells) {
                // The pieces go through the same map and offset as the figure, so both stay
                // aligned.
                const Cell m = transform(t, c);
                owner.push_back({{static_cast<int16_t>(m.x - o.x), static_cast<int16_t>(m.y - o.y)}, i});
            }
        std::sort(owner.begin(), owner.end(), [](const auto& a, const auto& b) { return before(a.first, b.first); });
        std::vector<int> letterOf(pieces.size(), -1);
        std::string types;
        std::string labels;
        for (const auto& [cell, piece] : owner) {
            if (letterOf[piece] < 0) {
                letterOf[piece] = static_cast<int>(types.size());
                types += TypeLetter(pieces[piece].type);
            }
            labels += static_cast<char>('a' + letterOf[piece]);
        }
        std::string text = types + "/" + labels;
        // The smallest text wins, so coverings that are turned or mirrored forms of each other end
        // with the same one.
        if (best.empty() || text < best)
            best = std::move(text);
    }
    return best;
}

std::vector<Cell> FigureOf(const PENTOGRID& grid)
{
    std::vector<Cell> cells;
    // Stops short of the store's extra column and row, which are not background and would
    // otherwise count as figure. Cells under a piece belong to the figure too.
    for (int16_t y = 0; y < grid.Height(); ++y)
        for (int16_t x = 0; x < grid.Width(); ++x)
            if (!grid.IsBackground(x, y))
                cells.push_back({x, y});
    return cells;
}

std::vector<PlacedPiece> PiecesOf(const PENTOGRID& grid)
{
    std::vector<PlacedPiece> out;
    for (const PENTOGRID::Entry& e : grid.PentoCollection()) {
        PlacedPiece p;
        p.type = e.Pento->PentoType();
        // The offsets are added to the position that AddPento and the shifts maintain, giving grid
        // cells.
        for (int i = 0; i < 5; ++i)
            p.cells[static_cast<size_t>(i)] = {static_cast<int16_t>(e.Pento->X() + e.Pento->GridX(i)),
                                               static_cast<int16_t>(e.Pento->Y() + e.Pento->GridY(i))};
        out.push_back(p);
    }
    return out;
}

} // namespace solution_key
