// One pentomino: its type, its squares in the current orientation and a position the holder owns.
#pragma once

#include <array>
#include <cstdint>

/// A pentomino of one of the twelve types (0 Y, 1 I, 2 L, 3 W, 4 Z, 5 P, 6 V, 7 F, 8 X, 9 N, 10 U, 11 T).
///
/// The squares are offsets from the top-left corner of the bounding box. RotationCount and FlipCount
/// always describe the orientation exactly: a fresh piece given RotationCount rotations and then
/// FlipCount flips has the same squares in the same order, which is what puzzle files rely on.
class PENTO {
public:
    static constexpr int16_t TypeCount = 12;

    int16_t RotationCount = 0;
    int16_t FlipCount = 0;

    /// Offset of square i (0 to 5); throws std::out_of_range for any other index.
    int16_t GridX(int i) const;
    int16_t GridY(int i) const;

    /// Bounding box over the five used entries, whatever SquareCount is.
    int16_t Width() const;
    int16_t Height() const;

    int16_t X() const { return x_; }
    int16_t Y() const { return y_; }
    void SetPosition(int16_t x, int16_t y);

    int16_t PentoType() const { return type_; }
    /// Rebuilds the squares in the base orientation of type t; a type outside 0..11 leaves none.
    /// Position and counters are left alone.
    void SetPentoType(int16_t t);

    int16_t SquareCount() const { return squareCount_; }

    /// A quarter turn clockwise (y grows downward).
    void Rotate();
    /// Mirror left-right.
    void Flip();
    /// A stored orientation applied: rotations quarter turns, then flips mirrorings, taken modulo 4
    /// and 2 (a negative count as none), so that a hostile count costs no more than three turns.
    void Orient(int rotations, int flips);

private:
    void AddSquare(int16_t x, int16_t y);
    void Normalize();

    std::array<int16_t, 6> gridX_{};
    std::array<int16_t, 6> gridY_{};
    int16_t squareCount_ = 0;
    int16_t type_ = 0;
    int16_t x_ = 0;
    int16_t y_ = 0;
};
