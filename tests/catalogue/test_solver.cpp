// The pentomino solver against figures whose tilings are known.
#include "model/pento.h"
#include "solver/solver.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>

namespace {

using solver::Counting;
using solver::Figure;

const solver::PieceCounts kTwelve = solver::EveryType(1);

// Every piece rebuilt the way a puzzle file rebuilds it lands on its squares, and together the
// pieces cover the figure exactly once.
void expectExactCover(const Figure& figure, const solver::Tiling& tiling)
{
    std::set<std::pair<int, int>> covered;
    for (const solver::PlacedPiece& piece : tiling) {
        PENTO fresh;
        fresh.SetPentoType(piece.PentoType);
        fresh.Orient(piece.RotationCount, piece.FlipCount);
        for (int i = 0; i < 5; ++i) {
            const solver::Cell& s = piece.Squares[static_cast<size_t>(i)];
            EXPECT_EQ(s.x, piece.Origin.x + fresh.GridX(i));
            EXPECT_EQ(s.y, piece.Origin.y + fresh.GridY(i));
            EXPECT_TRUE(figure.At(s.x, s.y)) << "square outside the figure at " << s.x << "," << s.y;
            EXPECT_TRUE(covered.insert({s.x, s.y}).second) << "square covered twice at " << s.x << "," << s.y;
        }
    }
    EXPECT_EQ(static_cast<int>(covered.size()), figure.CellCount());
}

TEST(Orientations, DistinctCountsAndCountersRebuildTheSquares)
{
    // Y I L W Z P V F X N U T
    const int expected[solver::TypeCount] = {8, 2, 8, 4, 4, 8, 4, 8, 1, 8, 4, 4};
    for (int t = 0; t < solver::TypeCount; ++t) {
        const auto& orientations = solver::Orientations(t);
        EXPECT_EQ(static_cast<int>(orientations.size()), expected[t]) << "type " << t;
        EXPECT_EQ(orientations.front().RotationCount, 0);
        EXPECT_EQ(orientations.front().FlipCount, 0);
    }
    EXPECT_THROW(solver::Orientations(12), std::out_of_range);
}

struct RectangleCase {
    int width;
    int height;
    uint64_t upToSymmetry;
    uint64_t all;
};

// The classic counts for the twelve different pentominoes; 3 x 20 is wider than the game's field
// but still fits the bitboard.
TEST(CountTilings, RectanglesWithTheTwelvePentominoes)
{
    const RectangleCase cases[]
        = {{10, 6, 2339, 9356}, {12, 5, 1010, 4040}, {20, 3, 2, 8}, {6, 10, 2339, 9356}, {15, 4, 368, 1472}};
    for (const RectangleCase& c : cases) {
        const Figure rect = Figure::Rectangle(c.width, c.height);
        EXPECT_EQ(solver::SymmetryCount(rect), 4);
        const auto distinct = solver::CountTilings(rect, kTwelve, Counting::UpToSymmetry);
        EXPECT_TRUE(distinct.Complete);
        EXPECT_EQ(distinct.Count, c.upToSymmetry) << c.width << " x " << c.height;
    }
    // A search this long is split over threads; the sums are those of one thread.
    solver::CountOptions threads;
    threads.Threads = 4;
    const auto split = solver::PreparedFigure(Figure::Rectangle(10, 6)).Count(kTwelve, Counting::UpToSymmetry, threads);
    const auto single = solver::CountTilings(Figure::Rectangle(10, 6), kTwelve, Counting::UpToSymmetry);
    EXPECT_EQ(split.Count, 2339u);
    EXPECT_EQ(split.Nodes, single.Nodes);
    // Threads join a count only after a few million nodes: all the tilings of 5 x 12 take that long.
    const auto longSplit
        = solver::PreparedFigure(Figure::Rectangle(12, 5)).Count(kTwelve, Counting::AllTilings, threads);
    const auto longSingle = solver::CountTilings(Figure::Rectangle(12, 5), kTwelve, Counting::AllTilings);
    EXPECT_EQ(longSplit.Count, 4040u);
    EXPECT_EQ(longSplit.Nodes, longSingle.Nodes);
    // Counting every copy is the slow way; the short rectangles keep it quick.
    for (const RectangleCase& c : {cases[1], cases[2], cases[4]}) {
        const auto all = solver::CountTilings(Figure::Rectangle(c.width, c.height), kTwelve, Counting::AllTilings);
        EXPECT_EQ(all.Count, c.all) << c.width << " x " << c.height;
    }
}

// The 8 x 8 square without its four centre cells: eight symmetries, and the X can sit on the
// diagonals, where a reflection keeps it in place.
TEST(CountTilings, SquareWithoutItsCentre)
{
    Figure board = Figure::Rectangle(8, 8);
    for (int x : {3, 4})
        for (int y : {3, 4})
            board.Set(x, y, false);
    EXPECT_EQ(solver::SymmetryCount(board), 8);
    EXPECT_EQ(solver::CountTilings(board, kTwelve, Counting::UpToSymmetry).Count, 65u);
    EXPECT_EQ(solver::CountTilings(board, kTwelve, Counting::AllTilings).Count, 520u);
}

// One prepared figure serves many piece sets: each count is the one a fresh figure gives, with
// one thread or many, and a cancel flag that is already set stops the count, incomplete.
TEST(PreparedFigure, CountsManyPieceSetsAsFreshFiguresDo)
{
    const Figure figure = Figure::FromRows({
        "....###....",
        "...#####...",
        "..#######..",
        ".#########.",
        "###########",
    });
    ASSERT_EQ(figure.CellCount(), 35);
    const solver::PreparedFigure prepared(figure);
    EXPECT_EQ(prepared.CellCount(), 35);
    EXPECT_EQ(prepared.Symmetries(), 2);
    struct Case {
        const char* pieces;
        uint64_t upToSymmetry;
    };
    // No tiling of this figure is its own mirror image, so counting all gives twice as many.
    const Case cases[] = {{"YIWZPVN", 10}, {"YLWPFNU", 9}, {"ILPVNUT", 0}, {"YILWPPP", 66},
                          {"YILWWWP", 34}, {"YILWZPN", 1}, {"XXXXXXX", 0}};
    for (const Case& c : cases) {
        const auto set = solver::ParseCounts(c.pieces);
        for (Counting counting : {Counting::UpToSymmetry, Counting::AllTilings}) {
            const auto fresh = solver::CountTilings(figure, set, counting);
            EXPECT_EQ(fresh.Count, c.upToSymmetry * (counting == Counting::AllTilings ? 2 : 1)) << c.pieces;
            solver::CountOptions many;
            many.Threads = 0;
            for (const auto& options : {solver::CountOptions{}, many}) {
                const auto again = prepared.Count(set, counting, options);
                EXPECT_EQ(again.Count, fresh.Count) << c.pieces;
                EXPECT_EQ(again.Nodes, fresh.Nodes) << c.pieces;
                EXPECT_TRUE(again.Complete);
            }
        }
    }
    const auto found = prepared.Find(solver::ParseCounts("YIWZPVN"));
    ASSERT_TRUE(found.Tiling);
    EXPECT_EQ(found.Tiling->front().Origin,
              solver::FindTiling(figure, solver::ParseCounts("YIWZPVN")).Tiling->front().Origin);

    const std::atomic<bool> cancelled{true};
    solver::CountOptions options;
    options.Cancel = &cancelled;
    const auto stopped = solver::PreparedFigure(Figure::Rectangle(10, 6)).Count(kTwelve, Counting::AllTilings, options);
    EXPECT_FALSE(stopped.Complete);
    EXPECT_LT(stopped.Count, 9356u);
}

// Copies of a type are interchangeable, and symmetric tilings count once: the 5 x 10 rectangle
// has 8 tilings by ten I pieces, which its four symmetries fold into 5 classes (by Burnside:
// (8 + 2 + 8 + 2) / 4). The 5 x 5 square has 2 (all across, all down), one class.
TEST(CountTilings, RepeatedTypesAndSymmetricTilings)
{
    struct Case {
        Figure figure;
        const char* pieces;
        uint64_t all;
        uint64_t upToSymmetry;
    };
    const Case cases[] = {
        {Figure::Rectangle(10, 5), "IIIIIIIIII", 8, 5},
        {Figure::Rectangle(5, 5), "IIIII", 2, 1},
        {Figure::Rectangle(5, 2), "II", 1, 1},
        {Figure::Rectangle(5, 2), "LL", 2, 1},
    };
    for (const Case& c : cases) {
        const auto pieces = solver::ParseCounts(c.pieces);
        EXPECT_EQ(solver::CountTilings(c.figure, pieces, Counting::AllTilings).Count, c.all) << c.pieces;
        EXPECT_EQ(solver::CountTilings(c.figure, pieces, Counting::UpToSymmetry).Count, c.upToSymmetry) << c.pieces;
    }
}

TEST(CountTilings, FiguresWithoutTiling)
{
    const Figure twoByFive = Figure::Rectangle(5, 2);
    // No two different pentominoes make a 2 x 5 box, and the X makes no rectangle at all.
    for (const char* pieces : {"LP", "PU", "IL", "NY"}) {
        EXPECT_EQ(solver::CountTilings(twoByFive, solver::ParseCounts(pieces), Counting::AllTilings).Count, 0u)
            << pieces;
        EXPECT_FALSE(solver::FindTiling(twoByFive, solver::ParseCounts(pieces)).Tiling) << pieces;
    }
    EXPECT_EQ(solver::CountTilings(Figure::Rectangle(5, 4), solver::ParseCounts("XXXX"), Counting::UpToSymmetry).Count,
              0u);
    // The 8 x 8 board without two opposite corners has 62 cells: no cover by pentominoes at all.
    Figure board = Figure::Rectangle(8, 8);
    board.Set(0, 0, false);
    board.Set(7, 7, false);
    EXPECT_FALSE(solver::FindTilingFewestRepeats(board).Tiling);
    // Pieces that do not add up to the figure's cells.
    EXPECT_EQ(
        solver::CountTilings(Figure::Rectangle(10, 6), solver::ParseCounts("FILNPTUVWXY"), Counting::AllTilings).Count,
        0u);
}

// A type used once that has no place in the figure at all (an X in a strip two or one cell high,
// any piece where the cells fall apart into parts too small): counting up to symmetry puts such
// a type down first and so has nowhere to start from; sizing that search once divided by zero.
TEST(CountTilings, ATypeUsedOnceWithNoPlaceInTheFigure)
{
    Figure apart = Figure::FromRows({"######", "#....#", "#.##.#", "#....#", "######"});
    const struct {
        Figure figure;
        const char* pieces;
    } cases[] = {{Figure::Rectangle(10, 2), "LLNX"}, {Figure::Rectangle(10, 2), "ILNX"},
                 {Figure::Rectangle(15, 1), "IIX"},  {apart, "YILW"}};
    for (const auto& c : cases) {
        const solver::PreparedFigure prepared(c.figure);
        const solver::PieceCounts pieces = solver::ParseCounts(c.pieces);
        for (const Counting counting : {Counting::UpToSymmetry, Counting::AllTilings}) {
            const auto counted = prepared.Count(pieces, counting);
            EXPECT_EQ(counted.Count, 0u) << c.pieces;
            EXPECT_TRUE(counted.Complete) << c.pieces;
            // Capped, as the editor counts.
            solver::CountOptions capped;
            capped.Cap = 10;
            EXPECT_EQ(prepared.Count(pieces, counting, capped).Count, 0u) << c.pieces;
        }
        const auto distinct = prepared.Distinct(pieces, 5);
        EXPECT_TRUE(distinct.Tilings.empty()) << c.pieces;
        EXPECT_TRUE(distinct.Complete) << c.pieces;
    }
    // The same strip with pieces that do fit still counts its tilings.
    EXPECT_GT(solver::CountTilings(Figure::Rectangle(10, 2), solver::ParseCounts("LLII"), Counting::UpToSymmetry).Count,
              0u);
}

TEST(CountTilings, CapAndNodeBudgetStopEarlyAndSaySo)
{
    const Figure rect = Figure::Rectangle(12, 5);
    const auto capped = solver::CountTilings(rect, kTwelve, Counting::UpToSymmetry, 100);
    EXPECT_FALSE(capped.Complete);
    EXPECT_EQ(capped.Count, 100u);
    const auto budget = solver::CountTilings(rect, kTwelve, Counting::UpToSymmetry, 0, 1000);
    EXPECT_FALSE(budget.Complete);
    EXPECT_LE(budget.Nodes, 1000u);
    const auto found = solver::FindTiling(rect, kTwelve, 10);
    EXPECT_FALSE(found.Complete);
    EXPECT_FALSE(found.Tiling);
}

TEST(FindTiling, GivenPiecesCoverTheFigureAndMatchTheMultiset)
{
    // Offset in its box on purpose: results come back in the caller's coordinates.
    const Figure figure = Figure::FromRows({
        "..........",
        "...#......",
        "..###.....",
        "..#####...",
        "..######..",
        "..#####...",
    });
    ASSERT_EQ(figure.CellCount(), 20);
    struct Case {
        const char* pieces;
        bool tiles;
    };
    for (const Case& c : {Case{"YPVF", true}, Case{"LPTY", false}, Case{"FILU", false}}) {
        const auto result = solver::FindTiling(figure, solver::ParseCounts(c.pieces));
        EXPECT_TRUE(result.Complete);
        ASSERT_EQ(result.Tiling.has_value(), c.tiles) << c.pieces;
        if (!result.Tiling)
            continue;
        const char* pieces = c.pieces;
        expectExactCover(figure, *result.Tiling);
        solver::PieceCounts used{};
        for (const auto& piece : *result.Tiling)
            ++used[static_cast<size_t>(piece.PentoType)];
        EXPECT_EQ(used, solver::ParseCounts(pieces));
    }
    const auto rect = solver::FindTiling(Figure::Rectangle(10, 6), kTwelve);
    ASSERT_TRUE(rect.Tiling);
    expectExactCover(Figure::Rectangle(10, 6), *rect.Tiling);
}

TEST(FindTiling, FreeChoiceUsesFewestRepeats)
{
    struct Case {
        Figure figure;
        int repeats;
    };
    const Case cases[] = {
        {Figure::Rectangle(10, 6), 0}, // the twelve, each once
        {Figure::Rectangle(5, 2), 1},  // two of one type
        {Figure::Rectangle(5, 5), 0},
        {Figure::Rectangle(13, 5), 1}, // thirteen pieces: at least one repeat
    };
    for (const Case& c : cases) {
        const auto result = solver::FindTilingFewestRepeats(c.figure);
        ASSERT_TRUE(result.Tiling) << c.figure.Width() << " x " << c.figure.Height();
        expectExactCover(c.figure, *result.Tiling);
        std::set<int> types;
        for (const auto& piece : *result.Tiling)
            types.insert(piece.PentoType);
        EXPECT_EQ(static_cast<int>(result.Tiling->size() - types.size()), c.repeats);
    }
}

TEST(Solver, FiguresBeyondTheBitboardAreRefused)
{
    EXPECT_THROW(solver::CountTilings(Figure::Rectangle(14, 14), solver::EveryType(4), Counting::AllTilings),
                 std::invalid_argument);
    EXPECT_NO_THROW(solver::FindTiling(Figure::Rectangle(12, 16), solver::EveryType(4), 1));
}

TEST(Counts, LettersRoundTrip)
{
    EXPECT_EQ(solver::FormatCounts(solver::ParseCounts("ZYXTLL")), "YLLZXT");
    EXPECT_EQ(solver::PieceTotal(solver::ParseCounts("FILNPTUVWXYZ")), 12);
    EXPECT_EQ(solver::ParseCounts("FILNPTUVWXYZ"), kTwelve);
    EXPECT_THROW(solver::ParseCounts("Q"), std::invalid_argument);
}

} // namespace
