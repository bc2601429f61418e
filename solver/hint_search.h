// What a stuck player needs to know about a half-covered figure: can the placed pieces stay, which
// empty cell to look at, and which piece goes there.
#pragma once

#include "solver/solver.h"

#include <atomic>
#include <cstdint>
#include <vector>

namespace hint_search {

/// A piece lying on the figure, under the id its board gives it.
struct LyingPiece {
    int32_t id = 0;
    int16_t type = 0;
    std::array<solver::Cell, 5> cells{};
};

/// The board as it is: the whole figure, the pieces lying on it, and the pieces not yet placed.
struct Position {
    solver::Figure figure;
    std::vector<LyingPiece> lying;
    solver::PieceCounts remaining{};
};

struct Answer {
    enum class Kind {
        /// The figure is covered and no piece is left: nothing to hint.
        Nothing,
        /// The lying pieces can stay: `cell` is the empty cell with the fewest ways to be covered,
        /// `place` the remaining piece that covers it in a completion, as it must lie.
        Completable,
        /// No completion keeps every lying piece; taking off the pieces in `blocking` (as few as
        /// possible) lets the rest be completed.
        Blocked,
        /// The node budget ran out, or the search was cancelled, before the question was decided.
        TooHard,
    };
    Kind kind = Kind::Nothing;
    solver::Cell cell{};
    solver::PlacedPiece place{};
    std::vector<int32_t> blocking;
    uint64_t nodes = 0;
};

/// Decides the position within maxNodes search nodes in all (0: no budget). Pieces that do not fit
/// the figure's empty cells, or counts that do not add up to them, make a position Blocked or
/// TooHard, never a wrong Completable. Once cancel (when given) reads true the search stops with
/// TooHard; another thread may set it.
Answer Analyse(const Position& position, uint64_t maxNodes, const std::atomic<bool>* cancel = nullptr);

} // namespace hint_search
