// What a designer wants to know of a figure: how many solutions, how hard, and a covering for a
// figure drawn cell by cell.
#pragma once

#include "solver/solver.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

namespace puzzle_analysis {

enum class Difficulty { Novice, Easy, Intermediate, Expert };

/// "Novice", "Easy", "Intermediate", "Expert": the names of the selection dialog's tabs.
const char* DifficultyName(Difficulty d);

/// The rules, from the pieces and the solutions counted up to the figure's symmetry:
/// up to 5 pieces Novice; 6 or 7 Easy; 13 or more Expert, and so is a figure of 9 or more pieces
/// with a single solution; everything else Intermediate. A count stopped at a cap is not unique.
Difficulty Rate(int pieces, uint64_t solutions, bool complete);

/// Why a drawn figure cannot be filled; None when it can.
enum class Refusal { None, Empty, NotMultipleOfFive, CutOffPart, TooManyPieces, NoTiling, TooHard };

/// The message for a refusal, with the numbers that explain it.
std::string RefusalText(Refusal r, int number = 0);

struct FillResult {
    std::optional<solver::Tiling> tiling;
    Refusal refusal = Refusal::None;
    /// The cell count behind NotMultipleOfFive, CutOffPart and TooManyPieces.
    int number = 0;
};

/// The most pieces a puzzle holds.
inline constexpr int MaxPieces = 15;

/// Covers the figure with pentominoes, each type at most once where the figure allows and
/// otherwise with as few repeats as it allows. The budget is per attempt (0: none).
FillResult Fill(const solver::Figure& figure, uint64_t maxNodesPerAttempt = 0);

} // namespace puzzle_analysis
