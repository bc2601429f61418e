// A layout of a puzzle's pieces on the piece panel found by search rather than by chance: what the
// reader falls back on when its random passes found no room for a crowded puzzle.
#pragma once

#include "puzzlefile/puzzle_format.h"

#include <span>

class PENTOGRID;

namespace panel_packing {

/// Which turns a piece may take: the saved ones, or any a random draw of the reader can give
/// (0 to 2 quarter turns, mirrored or not).
struct Freedom {
    bool Rotation = true;
    bool Flip = true;
};

/// Steps of the orderly search before it gives up, and scattering passes after it. Between them
/// they placed every set of pieces the reader's random passes were seen to place, and far more
/// crowded ones.
inline constexpr long StepBudget = 100'000;
inline constexpr int ScatterPasses = 200;

/// Adds every piece to the panel, in the given order, on empty cells the panel shows (never its hidden
/// column and row). The same pieces always get the same layout. False, with the panel unchanged, when
/// no layout exists or neither search found one; a panel wider than 64 cells is not searched.
bool Pack(std::span<const puzzle_format::PieceRecord> pieces, Freedom freedom, PENTOGRID& panel);

} // namespace panel_packing
