// Plain exhaustive search over the figure's first empty cell.
#include "puzzle_solutions.h"

#include "model/pento.h"
#include "model/solution_key.h"
#include "solver/solver.h"

#include <algorithm>
#include <array>
#include <set>

namespace play_test {

namespace {

using Board = std::array<int, puzzle_format::Width * puzzle_format::Height>; // -1 outside, 0 empty, 1 covered

// The cells come out row by row, since y is the outer loop, and a value of 0 in Cells marks a cell
// of the figure. Both CanonicalSolutionOf and CanonicalOf pass this list on, so their results for
// one puzzle rest on the same figure.
std::vector<solution_key::Cell> figureOf(const puzzle_format::PuzzleData& puzzle)
{
    std::vector<solution_key::Cell> cells;
    for (int16_t y = 0; y < puzzle_format::Height; ++y)
        for (int16_t x = 0; x < puzzle_format::Width; ++x)
            if (puzzle.Cells[puzzle_format::CellIndex(x, y)] == 0)
                cells.push_back({x, y});
    return cells;
}

// A record holds only an origin and an orientation, so a PENTO is turned the same way and its
// square offsets are added to the record's X and Y. The squares keep the piece's own order, not
// reading order.
std::array<solution_key::Cell, 5> cellsOf(const puzzle_format::PieceRecord& r)
{
    PENTO piece;
    piece.SetPentoType(r.PentoType);
    piece.Orient(r.RotationCount, r.FlipCount);
    std::array<solution_key::Cell, 5> cells{};
    for (int i = 0; i < 5; ++i)
        cells[static_cast<size_t>(i)]
            = {static_cast<int16_t>(r.X + piece.GridX(i)), static_cast<int16_t>(r.Y + piece.GridY(i))};
    return cells;
}

// Depth-first search with undo. DistinctSolutions must fill board, left and figure before run is
// called. During the search board, left and placed always change together: a placed piece has its
// five squares at 1, is taken out of left and is the last record in placed.
struct Search {
    Board board{};
    std::array<int, solver::TypeCount> left{};
    std::vector<puzzle_format::PieceRecord> placed;
    std::vector<solution_key::Cell> figure;
    std::set<std::string> seen;
    std::vector<FoundSolution> found;

    int& at(int x, int y) { return board[static_cast<size_t>(y * puzzle_format::Width + x)]; }

    // Each call fills just the first empty cell in reading order and recurses for the rest. Any
    // covering has to cover that cell somehow, so trying each remaining type and orientation there
    // misses none and never reaches the same placement by two orders of laying.
    void run()
    {
        int cx = -1;
        int cy = -1;
        // Both loop conditions test cx, so the first hit ends the outer loop too. Without that a
        // later row would overwrite the cell.
        for (int y = 0; y < puzzle_format::Height && cx < 0; ++y)
            for (int x = 0; x < puzzle_format::Width && cx < 0; ++x)
                if (at(x, y) == 0) {
                    cx = x;
                    cy = y;
                }
        // With no empty cell left, placed is a whole covering. It is copied into found, because
        // the callers up the recursion go on to pop their records from it.
        if (cx < 0) {
            std::string canonical = CanonicalSolutionOf();
            // insert reports false for a canonical string met before, so the first covering found
            // stands for all that share the string. The set takes a copy, which leaves canonical
            // free to be moved afterwards.
            if (seen.insert(canonical).second)
                found.push_back({placed, std::move(canonical)});
            return;
        }
        for (int t = 0; t < solver::TypeCount; ++t) {
            if (left[static_cast<size_t>(t)] == 0)
                continue;
            for (const solver::Orientation& o : solver::Orientations(t)) {
                // The square first in reading order goes onto the first empty cell.
                const solver::Cell first = *std::min_element(o.Squares.begin(), o.Squares.end(), [](auto a, auto b) {
                    // Row first, then column. Any other square on the empty cell would push this
                    // first one to an earlier cell, and all earlier cells are already covered or
                    // outside the figure.
                    return a.y != b.y ? a.y < b.y : a.x < b.x;
                });
                // The shift that brings the first square onto the cell. For a plus shape the first
                // square is (1,0); with the empty cell at (4,2) the origin becomes (3,2), a cell
                // the piece itself does not cover.
                const int ox = cx - first.x;
                const int oy = cy - first.y;
                const bool fits = std::all_of(o.Squares.begin(), o.Squares.end(), [&](const solver::Cell& s) {
                    const int x = ox + s.x;
                    const int y = oy + s.y;
                    // The range tests must come before at(), which indexes the array unchecked.
                    // Comparing with 0 refuses covered cells (1) and cells outside the figure (-1)
                    // alike.
                    return x >= 0 && y >= 0 && x < puzzle_format::Width && y < puzzle_format::Height && at(x, y) == 0;
                });
                if (!fits)
                    continue;
                for (const solver::Cell& s : o.Squares)
                    at(ox + s.x, oy + s.y) = 1;
                --left[static_cast<size_t>(t)];
                placed.push_back({static_cast<int16_t>(t), static_cast<int16_t>(ox), static_cast<int16_t>(oy),
                                  o.RotationCount, o.FlipCount});
                run();
                // Everything done before the recursion is taken back, so the next orientation
                // starts from the same board, counts and records.
                placed.pop_back();
                ++left[static_cast<size_t>(t)];
                for (const solver::Cell& s : o.Squares)
                    at(ox + s.x, oy + s.y) = 0;
            }
        }
    }

    std::string CanonicalSolutionOf() const
    {
        std::vector<solution_key::PlacedPiece> pieces;
        for (const puzzle_format::PieceRecord& r : placed)
            pieces.push_back({r.PentoType, cellsOf(r)});
        return solution_key::CanonicalSolution(figure, pieces);
    }
};

} // namespace

std::vector<FoundSolution> DistinctSolutions(const puzzle_format::PuzzleData& puzzle)
{
    Search s;
    s.figure = figureOf(puzzle);
    for (int x = 0; x < puzzle_format::Width; ++x)
        for (int y = 0; y < puzzle_format::Height; ++y)
            s.at(x, y) = puzzle.Cells[puzzle_format::CellIndex(x, y)] == 0 ? 0 : -1;
    // Types outside the solver's range are passed over, as they would index beyond left. Several
    // records of one type simply raise its count.
    for (const puzzle_format::PieceRecord& r : puzzle.Pieces)
        if (r.PentoType >= 0 && r.PentoType < solver::TypeCount)
            ++s.left[static_cast<size_t>(r.PentoType)];
    s.run();
    return s.found;
}

// The pieces come from the argument and only the figure from the puzzle, so any covering of that
// figure can be turned into a string comparable with FoundSolution::canonical.
std::string CanonicalOf(const puzzle_format::PuzzleData& puzzle, const std::vector<puzzle_format::PieceRecord>& pieces)
{
    std::vector<solution_key::PlacedPiece> placed;
    for (const puzzle_format::PieceRecord& r : pieces)
        placed.push_back({r.PentoType, cellsOf(r)});
    return solution_key::CanonicalSolution(figureOf(puzzle), placed);
}

} // namespace play_test
