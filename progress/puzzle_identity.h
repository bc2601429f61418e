// What a puzzle file is, for the progress record: its content key and its number of solutions.
#pragma once

#include "progress/progress_record.h"
#include "puzzlefile/puzzle_format.h"
#include "solver/solver.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace progress {

/// Above this many distinct solutions a player's puzzle counts as "many".
inline constexpr int64_t CountCap = 1000;

/// The figure (the cells marked 0) and the piece types of a puzzle file's content.
std::string PuzzleKeyOf(const puzzle_format::PuzzleData& data);

/// The distinct solutions of a puzzle with exactly its pieces, counted as the record tells them
/// apart: the figure's own symmetries fold, copies of one type are interchangeable. Stops at cap
/// (then `many`); empty when cancelled or the figure is too large to count.
std::optional<SolutionCount> CountSolutions(const puzzle_format::PuzzleData& data, int64_t cap,
                                            const std::atomic<bool>* cancel = nullptr);

/// The shipped counts: lines "<catalogue key>\t<count>\t<puzzle key>"; other lines are skipped.
struct ShippedCount {
    std::string catalogueKey;
    int64_t count = 0;
    std::string puzzleKey;
};
std::vector<ShippedCount> ParseShippedCounts(const std::string& text);
std::string FormatShippedCounts(const std::vector<ShippedCount>& counts);

} // namespace progress
