// Every covering of a small puzzle's figure by exactly its pieces, found by plain search, one per
// distinct solution: tests lay out a second solution with it and check the counts against it.
#pragma once

#include "puzzlefile/puzzle_format.h"

#include <string>
#include <vector>

namespace play_test {

struct FoundSolution {
    std::vector<puzzle_format::PieceRecord> pieces; ///< where each piece lies, as a puzzle file stores it
    std::string canonical;                          ///< solution_key::CanonicalSolution of it
};

/// One covering for each distinct solution, in the order the search meets them. For figures of a
/// few pieces only: the search tries every piece at the first empty cell.
std::vector<FoundSolution> DistinctSolutions(const puzzle_format::PuzzleData& puzzle);

/// The canonical form of the covering a puzzle file stores.
std::string CanonicalOf(const puzzle_format::PuzzleData& puzzle, const std::vector<puzzle_format::PieceRecord>& pieces);

} // namespace play_test
