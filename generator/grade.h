// The grade of a puzzle, on the four tabs of the selection dialog, from its piece count and the
// solver's count of its solutions up to the figure's symmetry.
#pragma once

#include "solver/solver.h"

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

/// Measured on the 36 built-in puzzles, whose tabs follow the piece count first: up to 5 pieces
/// Novice, 6 or 7 Easy, 13 or more Expert. From 8 to 12 pieces a puzzle is Expert when it has one
/// solution and 9 or more pieces and the count had to search (UniqueSearch nodes or more: a single
/// forced way is no harder than an Intermediate one), or when the count searched HardSearch nodes
/// or more at HardPerSolution or more per solution; otherwise Intermediate. A count stopped early
/// is a lower bound, never unique.
Grade GradeOf(int pieces, const solver::CountResult& upToSymmetry);

inline constexpr uint64_t UniqueSearch = 1000;
inline constexpr uint64_t HardSearch = 100000;
inline constexpr uint64_t HardPerSolution = 1500;

/// The piece counts a generated puzzle of the grade can have (the generator makes 3 to 12).
struct PieceRange {
    int Min = 0;
    int Max = 0;
};
PieceRange PiecesFor(Grade grade);

} // namespace generator
