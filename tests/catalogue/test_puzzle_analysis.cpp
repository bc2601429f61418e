// Difficulty rules against the catalogue's tabs, and filling drawn figures.
#include "solver/puzzle_analysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <random>
#include <set>
#include <string>
#include <vector>

using puzzle_analysis::Difficulty;
using puzzle_analysis::Refusal;

// The rules give every built-in puzzle its tab, except two whose tabs were set by hand: "square"
// (12 pieces, 65 solutions) and "question" (11 pieces, 3 solutions) are Intermediate by the
// rules and Expert in the catalogue.
TEST(PuzzleAnalysis, RulesGiveTheCataloguesTabs)
{
    struct Row {
        const char* key;
        int pieces;
        uint64_t solutions;
        Difficulty tab;
    };
    const Row rows[] = {
        {"blue circle", 4, 2, Difficulty::Novice},
        {"critter", 5, 2, Difficulty::Novice},
        {"ten", 3, 2, Difficulty::Novice},
        {"plus", 4, 1, Difficulty::Novice},
        {"smile", 4, 1, Difficulty::Novice},
        {"coffee", 5, 10, Difficulty::Novice},
        {"tiny triangle", 4, 4, Difficulty::Novice},
        {"tiny box", 3, 1, Difficulty::Novice},
        {"donut", 4, 2, Difficulty::Novice},
        {"pento01", 6, 9, Difficulty::Easy},
        {"pento02", 6, 9, Difficulty::Easy},
        {"pento03", 6, 5, Difficulty::Easy},
        {"pento04", 6, 2, Difficulty::Easy},
        {"pento05", 6, 1, Difficulty::Easy},
        {"pento06", 6, 30, Difficulty::Easy},
        {"pento10", 6, 11, Difficulty::Easy},
        {"pento11", 6, 3, Difficulty::Easy},
        {"pento12", 6, 2, Difficulty::Easy},
        {"triangle", 10, 110, Difficulty::Intermediate},
        {"small box", 8, 141, Difficulty::Intermediate},
        {"arrow #1", 10, 49, Difficulty::Intermediate},
        {"p", 10, 57, Difficulty::Intermediate},
        {"m", 12, 20, Difficulty::Intermediate},
        {"bigger box", 12, 2339, Difficulty::Intermediate},
        {"face", 12, 2, Difficulty::Intermediate},
        {"rocket", 12, 5, Difficulty::Intermediate},
        {"eight", 12, 12, Difficulty::Intermediate},
        {"large triangle", 14, 107, Difficulty::Expert},
        {"square", 12, 65, Difficulty::Expert},
        {"plane", 14, 2, Difficulty::Expert},
        {"pento07", 9, 1, Difficulty::Expert},
        {"pento08", 9, 1, Difficulty::Expert},
        {"pento09", 9, 1, Difficulty::Expert},
        {"question", 11, 3, Difficulty::Expert},
        {"christmas", 14, 1, Difficulty::Expert},
        {"big house", 15, 1, Difficulty::Expert},
    };
    const std::set<std::string> setByHand = {"square", "question"};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.key);
        const Difficulty rated = puzzle_analysis::Rate(r.pieces, r.solutions, true);
        if (setByHand.count(r.key)) {
            EXPECT_EQ(rated, Difficulty::Intermediate);
        } else {
            EXPECT_EQ(rated, r.tab);
        }
    }
    // A count stopped at its cap says nothing about uniqueness.
    EXPECT_EQ(puzzle_analysis::Rate(9, 1, false), Difficulty::Intermediate);
    EXPECT_STREQ(puzzle_analysis::DifficultyName(Difficulty::Intermediate), "Intermediate");
}

TEST(PuzzleAnalysis, FillCoversWithFewestRepeats)
{
    struct Case {
        const char* name;
        solver::Figure figure;
        int repeats; // the fewest the figure allows
    };
    const Case cases[] = {
        {"6 x 10", solver::Figure::Rectangle(10, 6), 0},
        {"5 x 5", solver::Figure::Rectangle(5, 5), 0},
        // 65 cells: thirteen pieces need at least one type twice.
        {"5 x 13", solver::Figure::Rectangle(13, 5), 1},
        {"I in a row", solver::Figure::Rectangle(15, 1), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = puzzle_analysis::Fill(c.figure);
        ASSERT_EQ(r.refusal, Refusal::None);
        ASSERT_TRUE(r.tiling);
        solver::Figure covered(c.figure.Width(), c.figure.Height());
        std::array<int, solver::TypeCount> used{};
        for (const solver::PlacedPiece& p : *r.tiling) {
            used[static_cast<size_t>(p.PentoType)]++;
            for (const solver::Cell& q : p.Squares) {
                EXPECT_TRUE(c.figure.At(q.x, q.y));
                EXPECT_FALSE(covered.At(q.x, q.y));
                covered.Set(q.x, q.y);
            }
        }
        EXPECT_EQ(covered, c.figure);
        int repeats = 0;
        for (int n : used)
            repeats += n > 1 ? n - 1 : 0;
        EXPECT_EQ(repeats, c.repeats);
    }
}

TEST(PuzzleAnalysis, FillSaysWhyAFigureCannotBeCovered)
{
    struct Case {
        const char* name;
        solver::Figure figure;
        Refusal refusal;
        int number;
    };
    const Case cases[] = {
        {"empty", solver::Figure(5, 5), Refusal::Empty, 0},
        {"23 cells", solver::Figure::FromRows({"#####", "#####", "#####", "#####", "###"}), Refusal::NotMultipleOfFive,
         23},
        {"cut off", solver::Figure::FromRows({"#######..###"}), Refusal::CutOffPart, 3},
        {"16 pieces", solver::Figure::Rectangle(16, 5), Refusal::TooManyPieces, 16},
        {"no tiling", solver::Figure::FromRows({"#.#.#", "#####", "#...#"}), Refusal::NoTiling, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = puzzle_analysis::Fill(c.figure);
        EXPECT_FALSE(r.tiling);
        EXPECT_EQ(r.refusal, c.refusal);
        EXPECT_EQ(r.number, c.number);
    }
}

TEST(PuzzleAnalysis, FillGivesUpWhenTheBudgetRunsOutOrItIsCancelled)
{
    const auto r = puzzle_analysis::Fill(solver::Figure::Rectangle(12, 5), 10);
    EXPECT_FALSE(r.tiling);
    EXPECT_EQ(r.refusal, Refusal::TooHard);
    EXPECT_LE(r.nodes, 10u);
    EXPECT_TRUE(puzzle_analysis::Fill(solver::Figure::Rectangle(12, 5)).tiling);
    const std::atomic<bool> cancelled{true};
    const auto stopped = puzzle_analysis::Fill(solver::Figure::Rectangle(12, 5), 0, &cancelled);
    EXPECT_FALSE(stopped.tiling);
    EXPECT_EQ(stopped.refusal, Refusal::TooHard);
}

namespace {

int repeatsOf(const solver::Tiling& tiling)
{
    std::set<int> types;
    for (const solver::PlacedPiece& p : tiling)
        types.insert(p.PentoType);
    return static_cast<int>(tiling.size() - types.size());
}

// True when the tiling covers exactly the figure's cells, each once.
bool coversExactly(const solver::Figure& figure, const solver::Tiling& tiling)
{
    solver::Figure covered(figure.Width(), figure.Height());
    for (const solver::PlacedPiece& p : tiling)
        for (const solver::Cell& q : p.Squares) {
            if (!figure.At(q.x, q.y) || covered.At(q.x, q.y))
                return false;
            covered.Set(q.x, q.y);
        }
    return covered == figure;
}

// Every covering of the figure tried, the plain way, for the fewest repeats any of them has;
// -1 when there is none.
class BruteForce {
public:
    explicit BruteForce(const solver::Figure& figure) : figure_(figure), filled_(figure.Width(), figure.Height()) { }

    int FewestRepeats()
    {
        search();
        return mostTypes_ < 0 ? -1 : figure_.CellCount() / 5 - mostTypes_;
    }

private:
    void search()
    {
        int fx = -1, fy = -1;
        for (int y = 0; y < figure_.Height() && fx < 0; ++y)
            for (int x = 0; x < figure_.Width() && fx < 0; ++x)
                if (figure_.At(x, y) && !filled_.At(x, y))
                    fx = x, fy = y;
        if (fx < 0) {
            mostTypes_ = std::max(mostTypes_, types_);
            return;
        }
        for (int t = 0; t < solver::TypeCount; ++t)
            for (const solver::Orientation& o : solver::Orientations(t)) {
                // The orientation's first square in reading order goes on the first free cell.
                solver::Cell first = o.Squares[0];
                for (const solver::Cell& q : o.Squares)
                    if (q.y < first.y || (q.y == first.y && q.x < first.x))
                        first = q;
                std::array<solver::Cell, 5> cells{};
                for (size_t k = 0; k < 5; ++k)
                    cells[k] = {fx + o.Squares[k].x - first.x, fy + o.Squares[k].y - first.y};
                if (!std::all_of(cells.begin(), cells.end(),
                                 [&](const solver::Cell& c) { return figure_.At(c.x, c.y) && !filled_.At(c.x, c.y); }))
                    continue;
                for (const solver::Cell& c : cells)
                    filled_.Set(c.x, c.y);
                types_ += used_[static_cast<size_t>(t)]++ == 0;
                search();
                types_ -= --used_[static_cast<size_t>(t)] == 0;
                for (const solver::Cell& c : cells)
                    filled_.Set(c.x, c.y, false);
            }
    }

    const solver::Figure& figure_;
    solver::Figure filled_;
    std::array<int, solver::TypeCount> used_{};
    int types_ = 0;
    int mostTypes_ = -1;
};

// A figure in the 12 x 12 field made of pieces of only a few types, each put down touching the
// ones before: its coverings need repeats, and the searches with fewer run long before they fail.
solver::Figure fewTypesFigure(std::mt19937& random, int pieces, int types)
{
    std::array<int, solver::TypeCount> order{};
    for (int t = 0; t < solver::TypeCount; ++t)
        order[static_cast<size_t>(t)] = t;
    std::shuffle(order.begin(), order.end(), random);
    solver::Figure figure(12, 12);
    for (int placed = 0; placed < pieces;) {
        const auto& orientations = solver::Orientations(order[random() % static_cast<unsigned>(types)]);
        const solver::Orientation& o = orientations[random() % orientations.size()];
        const int left = static_cast<int>(random() % 12), top = static_cast<int>(random() % 12);
        bool open = true, touches = placed == 0;
        for (const solver::Cell& q : o.Squares) {
            const int x = left + q.x, y = top + q.y;
            open = open && x >= 0 && y >= 0 && x < 12 && y < 12 && !figure.At(x, y);
            touches = touches || figure.At(x - 1, y) || figure.At(x + 1, y) || figure.At(x, y - 1)
                || figure.At(x, y + 1);
        }
        if (!open || !touches)
            continue;
        for (const solver::Cell& q : o.Squares)
            figure.Set(left + q.x, top + q.y);
        ++placed;
    }
    return figure;
}

} // namespace

// With any budget Fill answers with the fewest repeats, or says it found none in time: a search
// that ran out for fewer repeats is never followed by a covering with more, nor by "no covering".
TEST(PuzzleAnalysis, ABudgetedFillIsRightOrSaysItRanOutOfTime)
{
    std::mt19937 random(2024);
    const uint64_t budgets[] = {0, 30, 100, 300, 1000, 3000};
    int ranOut = 0;
    for (int i = 0; i < 100; ++i) {
        const int pieces = 6 + static_cast<int>(random() % 3), types = 2 + static_cast<int>(random() % 3);
        const solver::Figure figure = fewTypesFigure(random, pieces, types);
        const int fewest = BruteForce(figure).FewestRepeats();
        ASSERT_GE(fewest, 0) << "made of pieces, so it has a covering";
        for (const uint64_t budget : budgets) {
            SCOPED_TRACE("figure " + std::to_string(i) + ", budget " + std::to_string(budget));
            const auto r = puzzle_analysis::Fill(figure, budget);
            if (budget != 0) {
                EXPECT_LE(r.nodes, budget);
            }
            if (r.tiling) {
                EXPECT_TRUE(coversExactly(figure, *r.tiling));
                EXPECT_EQ(repeatsOf(*r.tiling), fewest);
            } else {
                EXPECT_NE(budget, 0u);
                EXPECT_EQ(r.refusal, Refusal::TooHard);
                ++ranOut;
            }
        }
    }
    // The table reaches the case it is about.
    EXPECT_GT(ranOut, 0);
}

// Large figures on which a budget per repeat count ran out and Fill went on: it answered "not in
// time" for the first, four repeats for three on the second. The fewest repeats are those of the
// search without a budget (6.4 and 4.4 million placements).
TEST(PuzzleAnalysis, FillAnswersLargeFiguresWithinTheEditorsBudget)
{
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        int fewest;
    };
    const Case cases[] = {
        {"70 cells",
         {"......#.....", "..#...##....", "..###.#.....", ".######.....", "...#.######.", "...#..######",
          "...##.######", "..##.#######", "..#...######", ".##..###.###", "##...####.##", "........#..#"},
         3},
        {"75 cells",
         {"...##.....#.", "...##.....#.", "############", ".#.#########", ".#.##...#.##", "..#####.#..#",
          "......###..#", "......####..", ".##########.", ".#######.#..", ".#######.#..", "............"},
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const solver::Figure figure = solver::Figure::FromRows(c.rows);
        const auto r = puzzle_analysis::Fill(figure, puzzle_analysis::FillBudget);
        ASSERT_TRUE(r.tiling);
        EXPECT_TRUE(coversExactly(figure, *r.tiling));
        EXPECT_EQ(repeatsOf(*r.tiling), c.fewest);
        // Less than the search needs: no claim at all.
        const auto tooShort = puzzle_analysis::Fill(figure, 1'000'000);
        EXPECT_FALSE(tooShort.tiling);
        EXPECT_EQ(tooShort.refusal, Refusal::TooHard);
    }
}
