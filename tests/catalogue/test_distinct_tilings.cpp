// The solver's list of distinct tilings and the classes it sorts tilings into.
#include "model/pento.h"
#include "solver/solver.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>

namespace {

using solver::Figure;
using solver::PreparedFigure;
using solver::Tiling;

// Checks the solver's list of distinct tilings on 3 x 20 and 5 x 12 boxes, using one piece of
// every type. Each test prepares a figure, asks Distinct for tilings and compares them through
// ClassOf, whose result is equal for tilings of one class and empty for an invalid tiling. The two
// helpers rebuild a tiling's cover from its counters and turn a tiling half round.
const solver::PieceCounts kTwelve = solver::EveryType(1);

// The pieces rebuilt from their counters, as a puzzle file rebuilds them, cover the figure once.
void expectExactCover(const Figure& figure, const Tiling& tiling)
{
    std::set<std::pair<int, int>> covered;
    for (const solver::PlacedPiece& piece : tiling) {
        PENTO fresh;
        fresh.SetPentoType(piece.PentoType);
        fresh.Orient(piece.RotationCount, piece.FlipCount);
        for (int i = 0; i < 5; ++i) {
            const int x = piece.Origin.x + fresh.GridX(i), y = piece.Origin.y + fresh.GridY(i);
            EXPECT_TRUE(figure.At(x, y));
            EXPECT_TRUE(covered.insert({x, y}).second) << "cell covered twice";
        }
    }
    // With every cell inside the figure and none repeated, an equal count proves that no cell is
    // left open.
    EXPECT_EQ(static_cast<int>(covered.size()), figure.CellCount());
}

// The tiling turned half round inside the figure's box (a symmetry of every rectangle).
Tiling halfTurn(const Figure& figure, const Tiling& tiling)
{
    Tiling turned;
    for (const solver::PlacedPiece& piece : tiling) {
        solver::PlacedPiece t = piece;
        // Only Squares are turned; Origin and the counters keep their old values, so the result
        // suits ClassOf but not expectExactCover. In a 20 x 3 box, cell (0,0) goes to (19,2).
        for (solver::Cell& c : t.Squares)
            c = {figure.Width() - 1 - c.x, figure.Height() - 1 - c.y};
        turned.push_back(t);
    }
    return turned;
}

TEST(DistinctTilings, OneOfEachClassAsTheCountCountsThem)
{
    struct Case {
        const char* name;
        Figure figure;
        size_t classes;
    };
    const Case cases[] = {
        {"3 x 20", Figure::Rectangle(20, 3), 2},
        {"5 x 12", Figure::Rectangle(12, 5), 1010},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PreparedFigure figure(c.figure);
        // A limit of 0 means no limit, so the search must run to its end and report Complete.
        const solver::DistinctResult found = figure.Distinct(kTwelve, 0);
        EXPECT_TRUE(found.Complete);
        ASSERT_EQ(found.Tilings.size(), c.classes);
        std::set<std::vector<int>> classes;
        for (const Tiling& t : found.Tilings) {
            expectExactCover(c.figure, t);
            const std::vector<int> cls = figure.ClassOf(t);
            ASSERT_FALSE(cls.empty());
            EXPECT_TRUE(classes.insert(cls).second) << "two tilings of one class";
        }
    }
}

TEST(DistinctTilings, ACopyTurnedWithTheFigureIsTheSameClassAndItselfAnotherTiling)
{
    const Figure box = Figure::Rectangle(20, 3);
    const PreparedFigure figure(box);
    const Tiling first = figure.Distinct(kTwelve, 1).Tilings.at(0);
    const Tiling turned = halfTurn(box, first);
    EXPECT_EQ(figure.ClassOf(turned), figure.ClassOf(first));
    const solver::DistinctResult both = figure.Distinct(kTwelve, 0);
    // The box has just two classes, so this needs the limited search to have returned the class
    // that the full list puts first.
    EXPECT_NE(figure.ClassOf(both.Tilings.at(1)), figure.ClassOf(turned));
}

TEST(DistinctTilings, ClassOfIsEmptyForWhatDoesNotCoverTheFigure)
{
    const Figure box = Figure::Rectangle(20, 3);
    const PreparedFigure figure(box);
    const Tiling good = figure.Distinct(kTwelve, 1).Tilings.at(0);
    Tiling missing = good;
    missing.pop_back();
    Tiling overlapping = good;
    // The piece count stays the same, but one piece's cells are covered twice and another's are
    // left open.
    overlapping[1] = overlapping[0];
    Tiling outside = good;
    // Rows run from 0 to 2, so adding 3 moves all five cells out of the box.
    for (solver::Cell& c : outside[0].Squares)
        c.y += 3;
    Tiling badType = good;
    badType[0].PentoType = 12;
    for (const Tiling* t : {&missing, &overlapping, &outside, &badType})
        EXPECT_TRUE(figure.ClassOf(*t).empty());
}

TEST(DistinctTilings, StopsAtTheLimitTheBudgetOrTheCancelFlagAsIncomplete)
{
    const PreparedFigure figure(Figure::Rectangle(12, 5));
    const solver::DistinctResult limited = figure.Distinct(kTwelve, 3);
    EXPECT_EQ(limited.Tilings.size(), 3u);
    EXPECT_FALSE(limited.Complete);

    const solver::DistinctResult budgeted = figure.Distinct(kTwelve, 0, 1000);
    EXPECT_FALSE(budgeted.Complete);
    EXPECT_LE(budgeted.Nodes, 1000u);

    std::atomic<bool> cancel{true};
    const solver::DistinctResult cancelled = figure.Distinct(kTwelve, 0, 0, &cancel);
    EXPECT_FALSE(cancelled.Complete);
    // The bound leaves room for tilings found before the flag is noticed.
    EXPECT_LT(cancelled.Tilings.size(), 1010u);

    // Pieces that cannot cover the figure: nothing to list, and nothing left to search.
    const solver::DistinctResult wrong = figure.Distinct(solver::EveryType(2), 0);
    // Two of every type make 24 pieces, or 120 cells, against the figure's 60.
    EXPECT_TRUE(wrong.Tilings.empty());
}

} // namespace
