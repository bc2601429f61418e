// The hint ladder of the play window: what the board holds in the solver's terms, which step a
// press shows, and the third step's move. Free of windows, so tests drive it on bare grids.
#pragma once

#include "model/pento.h"
#include "model/pentogrid.h"
#include "solver/hint_search.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace hint_ladder {

/// The board as the hint search sees it: every figure cell, the pieces lying on the figure under
/// their grid ids, and as remaining pieces those on the panel plus the floating one.
hint_search::Position PositionOf(const PENTOGRID& figure, const PENTOGRID& panel, const PENTO* floating);

/// What a hint depends on: each lying piece's type and cells (not its id) and the remaining counts.
/// Two boards with the same key get the same hint.
std::vector<int32_t> KeyOf(const hint_search::Position& position);

enum class Step {
    /// Nothing is left to hint: the figure is covered.
    Nothing,
    /// First press: the empty cell to look at and the piece that covers it.
    Cell,
    /// Second press: the outline of that piece's place, turned as it must lie.
    Place,
    /// Third press: the piece goes there.
    Move,
    /// The lying pieces cannot all stay; the answer names the fewest to take off.
    Blocked,
    /// Undecided within the budget.
    TooHard,
};

class HintLadder {
public:
    /// Whether a press on this board goes on from an answer already known; otherwise the window
    /// searches and hands the answer to Start.
    bool Knows(const std::vector<int32_t>& key) const { return known_ && key == key_; }
    /// The first press on a board: the answer found for it decides the step.
    Step Start(const std::vector<int32_t>& key, const hint_search::Answer& answer);
    /// A further press on the board Start was given (Knows holds): one step up, the third one last.
    Step Next();
    /// The board changed (a move, another puzzle): the next press starts again.
    void Forget() { known_ = false; }

    const hint_search::Answer& Answer() const { return answer_; }
    Step Current() const { return step_; }

private:
    std::vector<int32_t> key_;
    hint_search::Answer answer_;
    Step step_ = Step::Nothing;
    bool known_ = false;
};

/// The piece the third step moves: one of the hinted type on the panel, else the floating piece
/// when it is of that type; null when neither is (the board is not the one the hint was for).
std::shared_ptr<PENTO> PieceFor(const PENTOGRID& panel, const std::shared_ptr<PENTO>& floating, int16_t type);

/// Turns the piece as the place says and puts it on the figure there, taking it off the panel
/// if it lies there. False, with nothing changed, when the place is not free or the piece is of
/// another type.
bool MovePiece(PENTOGRID& figure, PENTOGRID& panel, const std::shared_ptr<PENTO>& piece,
               const solver::PlacedPiece& place);

} // namespace hint_ladder
