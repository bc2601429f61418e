// The generator's own search for one covering of a figure, in an order drawn from its random
// stream: which covering it finds decides the puzzle's pieces and saved solution, so it must not
// change when the solver's search does.
#pragma once

#include "generator/random.h"
#include "solver/solver.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace generator {

/// One distinct orientation of a type, under the first (rotations, flips) pair that gives it, as
/// the model's PENTO builds it: squares as offsets from the bounding box's top-left corner.
struct PieceOrientation {
    int16_t RotationCount = 0;
    int16_t FlipCount = 0;
    std::array<solver::Cell, 5> Squares{};
};
const std::vector<PieceOrientation>& PieceOrientations(int type);

struct TilingSearch {
    std::optional<solver::Tiling> Tiling;
    uint64_t Nodes = 0;
};

/// A covering of the figure (at most 64 cells) using at most limits[t] pieces of type t, found by
/// backtracking with placements tried in an order drawn from rng; gives up after maxNodes
/// placements. The same figure, limits and stream state give the same covering.
TilingSearch RandomTiling(const solver::Figure& figure, const solver::PieceCounts& limits, Rng& rng,
                          uint64_t maxNodes);

/// The pieces a tiling uses, by type.
solver::PieceCounts PiecesOf(const solver::Tiling& tiling);

} // namespace generator
