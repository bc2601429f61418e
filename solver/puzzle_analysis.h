// What a designer wants to know of a figure: how many solutions, how hard, and a covering for a
// figure drawn cell by cell.
#pragma once

#include "solver/solver.h"

#include <atomic>
#include <cstdint>
#include <optional>

namespace puzzle_analysis {

enum class Difficulty { Novice, Easy, Intermediate, Expert };

/// "Novice", "Easy", "Intermediate", "Expert": the names of the selection dialog's tabs.
const char* DifficultyName(Difficulty d);

/// The rules, from the pieces and the solutions counted up to the figure's symmetry:
/// up to 5 pieces Novice; 6 or 7 Easy; 13 or more Expert, and so is a figure of 9 or more pieces
/// with a single solution; everything else Intermediate. A count stopped at a cap is not unique.
Difficulty Rate(int pieces, uint64_t solutions, bool complete);

/// Why a drawn figure cannot be filled; None when it can. TooHard: the budget ran out (or the
/// search was cancelled) before the search was decided.
enum class Refusal { None, Empty, NotMultipleOfFive, CutOffPart, TooManyPieces, NoTiling, TooHard };

struct FillResult {
    std::optional<solver::Tiling> tiling;
    Refusal refusal = Refusal::None;
    /// The cell count behind NotMultipleOfFive, CutOffPart and TooManyPieces.
    int number = 0;
    /// Placements the search tried.
    uint64_t nodes = 0;
};

/// The most pieces a puzzle holds.
inline constexpr int MaxPieces = 15;

/// The editor's budget for Fill, in placements for the whole search: a few seconds at most in a
/// release build, several times what the hardest random 65-75-cell figures measured need.
inline constexpr uint64_t FillBudget = 60'000'000;

/// Covers the figure with pentominoes, each type at most once where the figure allows and
/// otherwise with as few repeats as it allows. maxNodes (0: none) budgets the whole search; once
/// it runs out, or cancel reads true, the answer is TooHard, never a covering that might use
/// more repeats than needed.
FillResult Fill(const solver::Figure& figure, uint64_t maxNodes = 0, const std::atomic<bool>* cancel = nullptr);

} // namespace puzzle_analysis
