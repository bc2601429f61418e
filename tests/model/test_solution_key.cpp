// Content keys of puzzles and canonical coverings, checked against every tiling of small figures.
#include "model/solution_key.h"
#include "solver/solver.h"
#include "tests/support/brute_force_tilings.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

using solution_key::Cell;
using solution_key::PlacedPiece;

namespace {

// Cells come row by row, and dx and dy shift the whole block: rectangle(10, 6, 3, 5) covers
// columns 3 to 12 and rows 5 to 10.
std::vector<Cell> rectangle(int w, int h, int dx = 0, int dy = 0)
{
    std::vector<Cell> cells;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            cells.push_back({static_cast<int16_t>(x + dx), static_cast<int16_t>(y + dy)});
    return cells;
}

// Only '#' makes a cell; every other character is a gap. Rows are read to their own length, so a
// figure may have rows of unequal width.
std::vector<Cell> fromRows(const std::vector<std::string>& rows)
{
    std::vector<Cell> cells;
    for (size_t y = 0; y < rows.size(); ++y)
        for (size_t x = 0; x < rows[y].size(); ++x)
            if (rows[y][x] == '#')
                cells.push_back({static_cast<int16_t>(x), static_cast<int16_t>(y)});
    return cells;
}

std::set<std::string> keysOf(const std::vector<Cell>& figure, const std::vector<std::vector<PlacedPiece>>& tilings)
{
    std::set<std::string> keys;
    for (const auto& t : tilings) {
        const std::string k = solution_key::CanonicalSolution(figure, t);
        // An empty key means the covering was refused. Without this check, refused tilings would
        // add one more entry to the set and pass for a class of their own.
        EXPECT_FALSE(k.empty());
        keys.insert(k);
    }
    return keys;
}

} // namespace

// Each class of tilings that the figure's symmetries map onto each other gets one key, and no two
// classes share one: the number of keys is the number of tilings up to symmetry, as the production
// solver counts it.
TEST(CanonicalSolution, KeysCountTheTilingsUpToTheFiguresSymmetry)
{
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        const char* pieces;
        // The expected number of tilings before symmetry is taken into account; zero leaves that
        // number unchecked.
        size_t all;
    };
    // In the boxes with twelve different pieces, 8 tilings under four symmetries make 2 classes,
    // and 1472 make 368. Repeated pieces break that division. The 2 x 10 box is two 2 x 5 halves
    // with two fillings each, so it has 4 coverings, but some are their own image and 2 classes
    // remain, not 1.
    const std::vector<Case> cases = {
        {"3 x 20 box", std::vector<std::string>(3, std::string(20, '#')), "FILNPTUVWXYZ", 8},
        {"4 x 15 box", std::vector<std::string>(4, std::string(15, '#')), "FILNPTUVWXYZ", 1472},
        {"20 x 3 box, standing", std::vector<std::string>(20, "###"), "FILNPTUVWXYZ", 8},
        {"plus", {"..##..", "..##..", "######", "######", "..##..", "..##.."}, "ZZZZ", 0},
        {"2 x 10 box", std::vector<std::string>(2, std::string(10, '#')), "LLLL", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Cell> figure = fromRows(c.rows);
        const auto tilings = brute_force::AllTilings(figure, solver::ParseCounts(c.pieces));
        // Stops a case from passing by comparing zero keys with zero classes.
        ASSERT_FALSE(tilings.empty());
        if (c.all > 0) {
            EXPECT_EQ(tilings.size(), c.all);
        }
        // The expected number comes from the solver, which shares neither the tilings nor the keys
        // with the other side of the comparison.
        const auto counted = solver::CountTilings(solver::Figure::FromRows(c.rows), solver::ParseCounts(c.pieces),
                                                  solver::Counting::UpToSymmetry);
        EXPECT_EQ(keysOf(figure, tilings).size(), counted.Count);
    }
}

TEST(CanonicalSolution, ImagesUnderEachSymmetryOfTheBoxShareTheKey)
{
    const std::vector<Cell> box = rectangle(10, 6);
    const auto found = solver::FindTiling(solver::Figure::Rectangle(10, 6), solver::ParseCounts("FILNPTUVWXYZ"));
    // The tiling is dereferenced below, so a search without a result has to end the test here.
    ASSERT_TRUE(found.Tiling);
    std::vector<PlacedPiece> t;
    // The solver has its own piece type, so type and five squares are copied into the form that
    // the key functions take.
    for (const solver::PlacedPiece& p : *found.Tiling) {
        PlacedPiece q{p.PentoType, {}};
        for (size_t i = 0; i < 5; ++i)
            q.cells[i] = {static_cast<int16_t>(p.Squares[i].x), static_cast<int16_t>(p.Squares[i].y)};
        t.push_back(q);
    }
    const std::string key = solution_key::CanonicalSolution(box, t);
    // The box's own symmetries: mirror left-right, upside down, half turn.
    const std::vector<std::function<Cell(Cell)>> maps = {
        [](Cell c) {
            // Columns run from 0 to 9, so 9 - x swaps column 0 with 9 and 4 with 5; rows use 5 - y
            // in the same way.
            return Cell{static_cast<int16_t>(9 - c.x), c.y};
        },
        [](Cell c) {
            return Cell{c.x, static_cast<int16_t>(5 - c.y)};
        },
        [](Cell c) {
            return Cell{static_cast<int16_t>(9 - c.x), static_cast<int16_t>(5 - c.y)};
        },
    };
    for (const auto& m : maps) {
        // Only coordinates change. Pieces and cells keep their places in the lists, so the key
        // must not depend on the cells arriving in reading order.
        std::vector<PlacedPiece> image = t;
        for (PlacedPiece& p : image)
            for (Cell& c : p.cells)
                c = m(c);
        EXPECT_EQ(solution_key::CanonicalSolution(box, image), key);
    }
    // A moved copy of the whole puzzle is the same covering.
    std::vector<PlacedPiece> moved = t;
    // Pieces and figure move by the same (3, 5), so only positions relative to the figure may
    // enter the key.
    for (PlacedPiece& p : moved)
        for (Cell& c : p.cells)
            c = {static_cast<int16_t>(c.x + 3), static_cast<int16_t>(c.y + 5)};
    EXPECT_EQ(solution_key::CanonicalSolution(rectangle(10, 6, 3, 5), moved), key);
}

TEST(CanonicalSolution, IdenticalTypesSwappedAreOneSolutionButAnotherSplitIsNot)
{
    // Two L pieces fill a 2 x 5 box in two ways that are mirror images of each other.
    const std::vector<Cell> box = rectangle(2, 5);
    const auto tilings = brute_force::AllTilings(box, solver::ParseCounts("LL"));
    ASSERT_FALSE(tilings.empty());
    // Reversing the list exchanges the two L pieces while the covered cells stay the same.
    std::vector<PlacedPiece> swapped(tilings[0].rbegin(), tilings[0].rend());
    EXPECT_EQ(solution_key::CanonicalSolution(box, swapped), solution_key::CanonicalSolution(box, tilings[0]));
    EXPECT_EQ(keysOf(box, tilings).size(), 1u);

    // A figure without symmetry keeps coverings apart that only differ by a mirror of its parts.
    const std::vector<Cell> lopsided = fromRows({"##", "##", "##", "##", "#######"});
    const auto ways = brute_force::AllTilings(lopsided, solver::ParseCounts("LLI"));
    ASSERT_GE(ways.size(), 2u);
    EXPECT_EQ(keysOf(lopsided, ways).size(), ways.size());
}

TEST(CanonicalSolution, RefusesPiecesThatDoNotCoverTheFigure)
{
    const std::vector<Cell> box = rectangle(5, 1);
    // Type 1 is the straight piece, which covers the 5 x 1 box exactly. This valid covering is the
    // baseline for the refusals below.
    PlacedPiece i{1, {}};
    for (int x = 0; x < 5; ++x)
        i.cells[static_cast<size_t>(x)] = {static_cast<int16_t>(x), 0};
    EXPECT_FALSE(solution_key::CanonicalSolution(box, {i}).empty());
    EXPECT_TRUE(solution_key::CanonicalSolution(box, {}).empty());
    // Each cell would be covered twice.
    EXPECT_TRUE(solution_key::CanonicalSolution(box, {i, i}).empty());
    PlacedPiece off = i;
    // The piece still has five cells, but (4, 1) lies outside the box and (4, 0) stays open.
    off.cells[4] = {4, 1};
    EXPECT_TRUE(solution_key::CanonicalSolution(box, {off}).empty());
}

TEST(PuzzleKey, DependsOnFigureAndPieceSetOnly)
{
    const std::string key = solution_key::PuzzleKey(rectangle(10, 6), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    // Neither the figure's position nor the order of the piece list may change the key.
    EXPECT_EQ(solution_key::PuzzleKey(rectangle(10, 6, 2, 4), {11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}), key);
    // A turned box is another puzzle: figures are not brought to a common orientation here.
    EXPECT_NE(solution_key::PuzzleKey(rectangle(6, 10), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}), key);
    // Still twelve pieces, but type 0 appears twice and type 1 is absent, so the key has to
    // reflect how often each type occurs.
    EXPECT_NE(solution_key::PuzzleKey(rectangle(10, 6), {0, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}), key);
    EXPECT_EQ(key.substr(0, 5), "10x6:");
}

TEST(PuzzleKey, GridFigureAndPiecesReadBack)
{
    PENTOGRID g;
    g.SetGridSize(14, 14);
    // With every cell set to background first, the figure consists of just the five cells opened
    // next, (3, 6) to (7, 6).
    for (int x = 0; x < 14; ++x)
        for (int y = 0; y < 14; ++y)
            g.SetGridBackground(x, y);
    for (int x = 3; x < 8; ++x)
        g.SetGridEmpty(x, 6);
    auto piece = std::make_shared<PENTO>();
    piece->SetPentoType(1);
    ASSERT_TRUE(g.AddPento(piece, 3, 6));
    const auto figure = solution_key::FigureOf(g);
    EXPECT_EQ(figure.size(), 5u);
    const auto pieces = solution_key::PiecesOf(g);
    ASSERT_EQ(pieces.size(), 1u);
    // Cells are read back in grid coordinates, not relative to the figure's corner.
    EXPECT_EQ(pieces[0].cells[0], (Cell{3, 6}));
    EXPECT_EQ(solution_key::CanonicalSolution(figure, pieces), "I/aaaaa");
}
