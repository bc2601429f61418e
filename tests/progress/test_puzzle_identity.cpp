// Puzzle keys and solution counts from a puzzle file's content, and the shipped table's lines.
#include "progress/puzzle_identity.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using puzzle_format::PieceRecord;
using puzzle_format::PuzzleData;

// A puzzle whose figure is the given rows drawn with '#' from (left, top), with pieces of the given
// letters lying nowhere in particular.
PuzzleData puzzle(const std::vector<std::string>& rows, const std::string& letters, int left = 1, int top = 1)
{
    PuzzleData data;
    data.Cells.fill(-1);
    for (size_t y = 0; y < rows.size(); ++y)
        for (size_t x = 0; x < rows[y].size(); ++x)
            if (rows[y][x] == '#')
                data.Cells[puzzle_format::CellIndex(left + static_cast<int>(x), top + static_cast<int>(y))] = 0;
    const solver::PieceCounts counts = solver::ParseCounts(letters);
    for (int t = 0; t < solver::TypeCount; ++t)
        for (int i = 0; i < counts[static_cast<size_t>(t)]; ++i)
            data.Pieces.push_back(PieceRecord{static_cast<int16_t>(t), static_cast<int16_t>(i), 0, 0, 0});
    return data;
}

std::vector<std::string> rectangle(int w, int h)
{
    return std::vector<std::string>(static_cast<size_t>(h), std::string(static_cast<size_t>(w), '#'));
}

// The twelve pentominoes on a 5 x 12 box: 1010 solutions up to symmetry.
const std::string kTwelve = "FILNPTUVWXYZ";

} // namespace

TEST(PuzzleKeyOf, DependsOnTheFigureAndThePieceTypesOnly)
{
    const std::vector<std::string> ten = {"#####", "#####", "#####"};
    PuzzleData here = puzzle(ten, "LLY");
    PuzzleData moved = puzzle(ten, "YLL", 6, 9);
    // Where the pieces were saved and how they were turned is no part of the puzzle.
    moved.Pieces[0].RotationCount = 3;
    moved.Pieces[1].FlipCount = 1;
    EXPECT_EQ(progress::PuzzleKeyOf(here), progress::PuzzleKeyOf(moved));
    EXPECT_NE(progress::PuzzleKeyOf(here), progress::PuzzleKeyOf(puzzle(ten, "LLP")));
    EXPECT_NE(progress::PuzzleKeyOf(here), progress::PuzzleKeyOf(puzzle(rectangle(3, 5), "LLY")));
}

TEST(CountSolutions, ExactBelowTheCapManyAboveIt)
{
    struct Case {
        const char* name;
        PuzzleData data;
        int64_t cap;
        int64_t count;
        bool many;
    };
    const Case cases[] = {
        // 2 x 5 with two L: one covering up to the box's symmetry.
        {"one solution", puzzle(rectangle(5, 2), "LL"), 10, 1, false},
        {"count at the cap is exact", puzzle(rectangle(12, 5), kTwelve), 1010, 1010, false},
        {"count above the cap is many", puzzle(rectangle(12, 5), kTwelve), 1009, 1009, true},
        {"small cap", puzzle(rectangle(10, 6), kTwelve), 50, 50, true},
        {"pieces that do not add up", puzzle(rectangle(5, 2), "L"), 10, 0, false},
        {"pieces that do not fit", puzzle(rectangle(5, 2), "XX"), 10, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto n = progress::CountSolutions(c.data, c.cap);
        ASSERT_TRUE(n);
        EXPECT_EQ(n->count, c.count);
        EXPECT_EQ(n->many, c.many);
    }
}

TEST(CountSolutions, CancelledOrEmptyGivesNoCount)
{
    const std::atomic<bool> cancelled{true};
    EXPECT_FALSE(progress::CountSolutions(puzzle(rectangle(10, 6), kTwelve), 100000, &cancelled));
    EXPECT_FALSE(progress::CountSolutions(puzzle({}, "L"), 10));
}

TEST(ShippedCounts, MalformedLinesAreSkippedAndGoodOnesReadBack)
{
    const std::vector<progress::ShippedCount> table = {{"ten", 2, "5x3:fff:LLY"}, {"big house", 1, "k"}};
    const std::string text = progress::FormatShippedCounts(table) + "only\ttwo\n" + "ten\t-1\tkey\n" + "ten\tx\tkey\n"
        + "ten\t3\t\n" + "a\t1\tb\tc\n" + "# ten\t9\tkey\n";
    const auto read = progress::ParseShippedCounts(text);
    ASSERT_EQ(read.size(), 2u);
    for (size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(read[i].catalogueKey, table[i].catalogueKey);
        EXPECT_EQ(read[i].count, table[i].count);
        EXPECT_EQ(read[i].puzzleKey, table[i].puzzleKey);
    }
}
