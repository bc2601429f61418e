// The solution counts the program ships: one line for every built-in puzzle, its key as the
// program computes it from the shipped file, and its count as the solver counts that file.
#include "play/catalogue.h"
#include "progress/puzzle_identity.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

namespace {

namespace fs = std::filesystem;

fs::path sourceDir()
{
    const char* dir = std::getenv("TR_SOURCE_DIR");
    return dir ? fs::path(dir) : fs::path(".");
}

std::string readText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

TEST(ShippedCounts, EveryBuiltInPuzzleCountedByTheSolver)
{
    const auto table
        = progress::ParseShippedCounts(readText(sourceDir() / "data" / "progress" / "solution_counts.txt"));
    ASSERT_EQ(table.size(), catalogue::Entries.size());
    std::set<std::string> keys;
    for (const catalogue::Entry& e : catalogue::Entries) {
        SCOPED_TRACE(std::string(e.Key));
        const auto row
            = std::find_if(table.begin(), table.end(), [&](const auto& r) { return r.catalogueKey == e.Key; });
        ASSERT_NE(row, table.end());
        const std::string bytes = readText(sourceDir() / "data" / "puzzles" / (std::string(e.Key) + ".pzl"));
        const auto file
            = puzzle_format::Decode(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
        ASSERT_EQ(file.Error, puzzle_format::DecodeError::None);
        EXPECT_EQ(row->puzzleKey, progress::PuzzleKeyOf(file.Data));
        keys.insert(row->puzzleKey);

        solver::Figure figure(puzzle_format::Width, puzzle_format::Height);
        for (int x = 0; x < puzzle_format::Width; ++x)
            for (int y = 0; y < puzzle_format::Height; ++y)
                figure.Set(x, y, file.Data.Cells[puzzle_format::CellIndex(x, y)] == 0);
        std::string letters;
        for (const auto& p : file.Data.Pieces)
            letters += solver::TypeLetters[static_cast<size_t>(p.PentoType)];
        const auto counted = solver::CountTilings(figure, solver::ParseCounts(letters), solver::Counting::UpToSymmetry);
        EXPECT_TRUE(counted.Complete);
        EXPECT_EQ(static_cast<uint64_t>(row->count), counted.Count);
    }
    // Built-in puzzles of one content would share their progress; they are all different.
    EXPECT_EQ(keys.size(), catalogue::Entries.size());
}
