// Puzzle keys and solution counts straight from a puzzle file's content.
#include "puzzle_identity.h"

#include "model/solution_key.h"

#include <charconv>
#include <sstream>
#include <stdexcept>

namespace progress {

namespace {

// Cells are gathered row by row, and only the value 0 belongs to the figure.
std::vector<solution_key::Cell> figureCells(const puzzle_format::PuzzleData& data)
{
    std::vector<solution_key::Cell> cells;
    for (int16_t y = 0; y < puzzle_format::Height; ++y)
        for (int16_t x = 0; x < puzzle_format::Width; ++x)
            if (data.Cells[puzzle_format::CellIndex(x, y)] == 0)
                cells.push_back({x, y});
    return cells;
}

} // namespace

// One type is passed for each piece record, so several copies of a type all enter the key.
std::string PuzzleKeyOf(const puzzle_format::PuzzleData& data)
{
    std::vector<int16_t> types;
    types.reserve(data.Pieces.size());
    for (const puzzle_format::PieceRecord& r : data.Pieces)
        types.push_back(r.PentoType);
    return solution_key::PuzzleKey(figureCells(data), std::move(types));
}

// An empty result means that no count was obtained, whereas {0, false} is a real answer: the
// puzzle has no solution. cap must not be negative, as it is converted to unsigned.
std::optional<SolutionCount> CountSolutions(const puzzle_format::PuzzleData& data, int64_t cap,
                                            const std::atomic<bool>* cancel)
{
    const std::vector<solution_key::Cell> cells = figureCells(data);
    if (cells.empty() || static_cast<int>(cells.size()) > solver::MaxCells)
        return std::nullopt;
    solver::Figure figure(puzzle_format::Width, puzzle_format::Height);
    for (const solution_key::Cell& c : cells)
        figure.Set(c.x, c.y);
    solver::PieceCounts pieces{};
    // The range check guards the array index; pieces of an unknown type are left out of the total
    // below.
    for (const puzzle_format::PieceRecord& r : data.Pieces)
        if (r.PentoType >= 0 && r.PentoType < solver::TypeCount)
            ++pieces[static_cast<size_t>(r.PentoType)];
    // A piece covers five cells, so 12 pieces need exactly 60. Any other area cannot be filled
    // exactly, and the answer is zero without a search.
    if (solver::PieceTotal(pieces) * 5 != static_cast<int>(cells.size()))
        return SolutionCount{0, false};
    solver::CountOptions options;
    // One more than the cap tells "exactly cap" from "more than cap".
    options.Cap = static_cast<uint64_t>(cap) + 1;
    options.Cancel = cancel;
    const solver::CountResult r
        = solver::PreparedFigure(figure.Trimmed()).Count(pieces, solver::Counting::UpToSymmetry, options);
    // Checked before the count is used, because a cancelled search may have stopped early and its
    // number would pass for an exact one.
    if (cancel && cancel->load())
        return std::nullopt;
    // With a cap of 1000 the search may reach 1001: that gives {1000, true}, while 1000 is
    // reported as exact.
    if (r.Count > static_cast<uint64_t>(cap))
        return SolutionCount{cap, true};
    return SolutionCount{static_cast<int64_t>(r.Count), false};
}

std::vector<ShippedCount> ParseShippedCounts(const std::string& text)
{
    std::vector<ShippedCount> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        const size_t a = line.find('\t');
        // If there is no first tab, b becomes npos as well, so the next test rejects lines with
        // fewer than two tabs along with those that have more.
        const size_t b = a == std::string::npos ? a : line.find('\t', a + 1);
        if (b == std::string::npos || line.find('\t', b + 1) != std::string::npos)
            continue;
        int64_t n = 0;
        const char* first = line.data() + a + 1;
        const char* last = line.data() + b;
        const auto [p, ec] = std::from_chars(first, last, n);
        // The count must fill its field completely, and b + 1 == line.size() means the puzzle key
        // is empty.
        if (ec != std::errc() || p != last || n < 0 || b + 1 == line.size())
            continue;
        out.push_back({line.substr(0, a), n, line.substr(b + 1)});
    }
    return out;
}

// The heading starts with '#', so ParseShippedCounts skips it when reading this text back.
std::string FormatShippedCounts(const std::vector<ShippedCount>& counts)
{
    std::string out
        = "# Distinct solutions of the built-in puzzles, up to the figure's symmetry: key, count, puzzle key\n";
    for (const ShippedCount& c : counts)
        out += c.catalogueKey + "\t" + std::to_string(c.count) + "\t" + c.puzzleKey + "\n";
    return out;
}

} // namespace progress
