// The hint ladder's steps and the board in the hint search's terms.
#include "rules/hint_ladder.h"

#include <algorithm>

namespace hint_ladder {

namespace {

// Compares addresses, not types, so another piece of the same type on the grid is not taken for
// this one.
bool onGrid(const PENTOGRID& grid, const PENTO* piece)
{
    for (const PENTOGRID::Entry& e : grid.PentoCollection())
        if (e.Pento.get() == piece)
            return true;
    return false;
}

// Types index the remaining counts, so PositionOf tests each one here before using it as a
// subscript.
bool validType(int16_t type)
{
    return type >= 0 && type < PENTO::TypeCount;
}

} // namespace

hint_search::Position PositionOf(const PENTOGRID& figure, const PENTOGRID& panel, const PENTO* floating)
{
    hint_search::Position position;
    position.figure = solver::Figure(figure.Width(), figure.Height());
    for (int y = 0; y < figure.Height(); ++y)
        for (int x = 0; x < figure.Width(); ++x)
            if (!figure.IsBackground(x, y))
                position.figure.Set(x, y);
    // A lying piece with a type out of range is left out of the position, though the figure cells
    // under it stay in.
    for (const PENTOGRID::Entry& e : figure.PentoCollection()) {
        const PENTO& p = *e.Pento;
        if (!validType(p.PentoType()))
            continue;
        hint_search::LyingPiece lying;
        lying.type = p.PentoType();
        for (int i = 0; i < 5; ++i)
            lying.cells[static_cast<size_t>(i)] = {p.X() + p.GridX(i), p.Y() + p.GridY(i)};
        // The id is looked up through the piece's first cell; KeyOf leaves it out.
        lying.id = figure.PentoID(lying.cells[0].x, lying.cells[0].y);
        position.lying.push_back(lying);
    }
    for (const PENTOGRID::Entry& e : panel.PentoCollection())
        if (validType(e.Pento->PentoType()))
            position.remaining[static_cast<size_t>(e.Pento->PentoType())]++;
    // A board that does not lift a carried piece off its grid still holds it there.
    if (floating && validType(floating->PentoType()) && !onGrid(figure, floating) && !onGrid(panel, floating))
        position.remaining[static_cast<size_t>(floating->PentoType())]++;
    return position;
}

// The key holds the remaining counts first, then six numbers for each lying piece: its type and
// its five cells. The figure's shape is not part of it, so keys compare only boards of one figure,
// and another puzzle needs Forget.
std::vector<int32_t> KeyOf(const hint_search::Position& position)
{
    // Each cell becomes y * width + x: on a figure 10 wide, cell (3, 2) gives 23.
    std::vector<std::vector<int32_t>> pieces;
    for (const hint_search::LyingPiece& l : position.lying) {
        std::vector<int32_t> piece{l.type};
        std::vector<int32_t> cells;
        for (const solver::Cell& c : l.cells)
            cells.push_back(c.y * position.figure.Width() + c.x);
        // Sorted, so the order in which a turned or mirrored piece numbers its cells does not
        // change the key.
        std::sort(cells.begin(), cells.end());
        piece.insert(piece.end(), cells.begin(), cells.end());
        pieces.push_back(piece);
    }
    // Sorted again, so the order in which the pieces were laid does not matter either.
    std::sort(pieces.begin(), pieces.end());
    std::vector<int32_t> key(position.remaining.begin(), position.remaining.end());
    for (const std::vector<int32_t>& p : pieces)
        key.insert(key.end(), p.begin(), p.end());
    return key;
}

Step HintLadder::Start(const std::vector<int32_t>& key, const hint_search::Answer& answer)
{
    key_ = key;
    answer_ = answer;
    // An undecided board is asked again in full, as the player was told to change it.
    known_ = answer.kind != hint_search::Answer::Kind::TooHard;
    switch (answer.kind) {
    case hint_search::Answer::Kind::Nothing:
        step_ = Step::Nothing;
        break;
    case hint_search::Answer::Kind::Completable:
        step_ = Step::Cell;
        break;
    case hint_search::Answer::Kind::Blocked:
        step_ = Step::Blocked;
        break;
    case hint_search::Answer::Kind::TooHard:
        step_ = Step::TooHard;
        break;
    }
    return step_;
}

// Climbs from Cell to Place to Move and stays there; Nothing, Blocked and TooHard have no further
// step and are returned as they are.
Step HintLadder::Next()
{
    if (step_ == Step::Cell)
        step_ = Step::Place;
    else if (step_ == Step::Place)
        step_ = Step::Move;
    return step_;
}

std::shared_ptr<PENTO> PieceFor(const PENTOGRID& panel, const std::shared_ptr<PENTO>& floating, int16_t type)
{
    // The floating piece may still be listed on the panel; it is passed over here so that another
    // piece of its type goes first.
    for (const PENTOGRID::Entry& e : panel.PentoCollection())
        if (e.Pento->PentoType() == type && e.Pento != floating)
            return e.Pento;
    if (floating && floating->PentoType() == type)
        return floating;
    return nullptr;
}

bool MovePiece(PENTOGRID& figure, PENTOGRID& panel, const std::shared_ptr<PENTO>& piece,
               const solver::PlacedPiece& place)
{
    if (!piece || piece->PentoType() != place.PentoType)
        return false;
    // Turned on a fresh piece, so the way the player's piece lies now has no effect on the result.
    PENTO turned;
    turned.SetPentoType(place.PentoType);
    turned.Orient(place.RotationCount, place.FlipCount);
    // All five cells are tested before either board is touched, the bounds before IsEmpty. On a
    // figure 10 wide, origin x 8 with offset 2 gives 10 and is refused.
    for (int i = 0; i < 5; ++i) {
        const int x = place.Origin.x + turned.GridX(i);
        const int y = place.Origin.y + turned.GridY(i);
        if (x < 0 || y < 0 || x >= figure.Width() || y >= figure.Height() || !figure.IsEmpty(x, y))
            return false;
    }
    // Must come before the assignment below: the panel finds the piece by a cell computed from its
    // old position and turn. Assigning through the pointer then keeps the same object for everyone
    // who holds it.
    if (onGrid(panel, piece.get()))
        panel.RemovePento(piece->X() + piece->GridX(0), piece->Y() + piece->GridY(0));
    *piece = turned;
    return figure.AddPento(piece, place.Origin.x, place.Origin.y);
}

} // namespace hint_ladder
