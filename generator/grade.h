// The grade of a puzzle, on the four tabs of the selection dialog, from quantities no search can
// change: the piece count, the solutions up to the figure's symmetry and the figure's geometry.
// A faster solver, or one that searches in another order, grades every puzzle the same.
#pragma once

#include "generator/measure.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace generator {

enum class Grade { Novice, Easy, Intermediate, Expert };
inline constexpr int GradeCount = 4;

/// "novice", "easy", "intermediate", "expert": the words of the command line.
std::string_view GradeWord(Grade grade);
/// "Novice" ... "Expert": the tab captions.
std::string_view GradeCaption(Grade grade);
/// A grade from its word or caption, in any letter case.
std::optional<Grade> ParseGrade(std::string_view text);

/// Solutions up to the figure's symmetry, counted to the end or to a cap: when Capped there are
/// Count or more. "More than N" is as exact as a whole count, whatever search made it.
struct SolutionCount {
    uint64_t Count = 0;
    bool Capped = false;
};

/// Measured on the 36 built-in puzzles, whose tabs follow the piece count first: up to 5 pieces
/// Novice, 6 or 7 Easy, 13 or more Expert. From 9 to 12 pieces a puzzle is Expert when its
/// figure is open, a piece of the set fitting almost anywhere (OpenPlacements or more placements
/// per cell for each type of the set, on average), and it has at most ExpertSolutions(pieces)
/// solutions; otherwise, and with 8 pieces, Intermediate. Thin strokes and holes leave few places
/// for each piece, so even a single solution is found by following them. This puts 35 of the 36
/// on their own tab; the Question (11 pieces on thin strokes, 3 solutions) comes out Intermediate.
/// Nothing when there is no solution or a capped count cannot tell.
std::optional<Grade> GradeOf(const SolutionCount& solutions, const FigureMeasures& figure);

/// Placements per cell and type from which a figure is open: 5 * Placements >= OpenPlacements *
/// Cells * Types.
inline constexpr int OpenPlacements = 9;
/// The most solutions an Expert puzzle of 9 to 12 pieces has: 1 with 9 pieces and five times as
/// many for each piece more (5, 25, 125), a larger figure being harder to search by hand; 0
/// below 9 pieces.
uint64_t ExpertSolutions(int pieces);

/// The piece counts a generated puzzle of the grade can have (the generator makes 3 to 12).
struct PieceRange {
    int Min = 0;
    int Max = 0;
};
PieceRange PiecesFor(Grade grade);

} // namespace generator
