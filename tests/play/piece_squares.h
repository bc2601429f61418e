// The squares a piece covers as it lies, to tell whether it is turned the way a solution needs.
#pragma once

#include "model/pento.h"
#include "puzzlefile/puzzle_format.h"

#include <set>
#include <utility>

namespace play_test {

using Squares = std::set<std::pair<int, int>>;

inline Squares SquaresOf(const PENTO& piece)
{
    Squares s;
    for (int i = 0; i < 5; ++i)
        s.insert({piece.GridX(i), piece.GridY(i)});
    return s;
}

/// The squares of the piece a puzzle file stores, in its stored orientation.
inline Squares SquaresOf(const puzzle_format::PieceRecord& record)
{
    PENTO piece;
    piece.SetPentoType(record.PentoType);
    piece.Orient(record.RotationCount, record.FlipCount);
    return SquaresOf(piece);
}

} // namespace play_test
