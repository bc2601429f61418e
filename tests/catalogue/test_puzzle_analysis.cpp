// Difficulty rules against the catalogue's tabs, and filling drawn figures.
#include "solver/puzzle_analysis.h"

#include <gtest/gtest.h>

#include <set>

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
        const char* text;
    };
    const Case cases[] = {
        {"empty", solver::Figure(5, 5), Refusal::Empty, 0, "The figure has no cells yet: paint some first."},
        {"23 cells", solver::Figure::FromRows({"#####", "#####", "#####", "#####", "###"}), Refusal::NotMultipleOfFive,
         23, "The figure has 23 cells; pentominoes cover a multiple of 5."},
        {"cut off", solver::Figure::FromRows({"#######..###"}), Refusal::CutOffPart, 3,
         "A part of 3 cells is cut off from the rest; every part needs a multiple of 5 cells."},
        {"16 pieces", solver::Figure::Rectangle(16, 5), Refusal::TooManyPieces, 16,
         "The figure needs 16 pieces; a puzzle holds at most 15."},
        {"no tiling", solver::Figure::FromRows({"#.#.#", "#####", "#...#"}), Refusal::NoTiling, 0,
         "No covering by pentominoes exists for this figure."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = puzzle_analysis::Fill(c.figure);
        EXPECT_FALSE(r.tiling);
        EXPECT_EQ(r.refusal, c.refusal);
        EXPECT_EQ(r.number, c.number);
        EXPECT_EQ(puzzle_analysis::RefusalText(r.refusal, r.number), c.text);
    }
}

TEST(PuzzleAnalysis, FillGivesUpWhenTheBudgetRunsOut)
{
    const auto r = puzzle_analysis::Fill(solver::Figure::Rectangle(12, 5), 10);
    EXPECT_FALSE(r.tiling);
    EXPECT_EQ(r.refusal, Refusal::TooHard);
    EXPECT_EQ(puzzle_analysis::RefusalText(r.refusal, r.number),
              "No covering was found in time; try a simpler figure.");
    EXPECT_TRUE(puzzle_analysis::Fill(solver::Figure::Rectangle(12, 5)).tiling);
}
