// Shapes and orientation arithmetic of the twelve pentominoes.
#include "pento.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Holds the base squares of each type and turns or mirrors them in place. SetPentoType copies one
// row of the table into the offset arrays; Rotate and Flip then map each square, update their
// counter and call Normalize, which pulls the shape back to offset 0. The squares keep their table
// order throughout, and the piece's position plays no part in this.
struct Square {
    int16_t x;
    int16_t y;
};

// Base orientations; the order of the squares is part of the puzzle file contract.
constexpr Square kShapes[PENTO::TypeCount][5] = {
    {{0, 0}, {1, 0}, {2, 0}, {1, 1}, {3, 0}}, // Y
    {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}, // I
    {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}}, // L
    {{0, 0}, {0, 1}, {1, 1}, {1, 2}, {2, 2}}, // W
    {{0, 0}, {0, 1}, {1, 1}, {2, 1}, {2, 2}}, // Z
    {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 1}}, // P
    {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}}, // V
    {{1, 0}, {1, 1}, {0, 1}, {2, 1}, {2, 2}}, // F
    {{1, 0}, {1, 1}, {0, 1}, {2, 1}, {1, 2}}, // X
    {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {3, 1}}, // N
    {{0, 0}, {0, 1}, {1, 1}, {2, 1}, {2, 0}}, // U
    {{0, 0}, {1, 0}, {2, 0}, {1, 1}, {1, 2}}, // T
};

void checkIndex(int i)
{
    // A shape has five squares but the arrays have six slots, so index 5 passes and 6 throws.
    if (i < 0 || i > 5)
        throw std::out_of_range("PENTO: square index out of range");
}

} // namespace

int16_t PENTO::GridX(int i) const
{
    checkIndex(i);
    return gridX_[static_cast<size_t>(i)];
}

int16_t PENTO::GridY(int i) const
{
    checkIndex(i);
    return gridY_[static_cast<size_t>(i)];
}

int16_t PENTO::Width() const
{
    return static_cast<int16_t>(1 + *std::max_element(gridX_.begin(), gridX_.begin() + 5));
}

int16_t PENTO::Height() const
{
    return static_cast<int16_t>(1 + *std::max_element(gridY_.begin(), gridY_.begin() + 5));
}

void PENTO::SetPosition(int16_t x, int16_t y)
{
    x_ = x;
    y_ = y;
}

void PENTO::SetPentoType(int16_t t)
{
    // The new squares overwrite the arrays from slot 0. With a bad type the count stays 0 and the
    // old offsets remain, so Width and Height still report them.
    squareCount_ = 0;
    type_ = t;
    if (t < 0 || t >= TypeCount)
        return;
    for (const Square& s : kShapes[t])
        AddSquare(s.x, s.y);
}

void PENTO::AddSquare(int16_t x, int16_t y)
{
    checkIndex(squareCount_);
    gridX_[static_cast<size_t>(squareCount_)] = x;
    gridY_[static_cast<size_t>(squareCount_)] = y;
    ++squareCount_;
}

void PENTO::Rotate()
{
    for (int i = 0; i < squareCount_; ++i) {
        const int16_t x = gridX_[static_cast<size_t>(i)];
        const int16_t y = gridY_[static_cast<size_t>(i)];
        gridX_[static_cast<size_t>(i)] = static_cast<int16_t>(5 - y);
        gridY_[static_cast<size_t>(i)] = x;
    }
    // Counting down while mirrored keeps the counters an exact description of the orientation.
    RotationCount = static_cast<int16_t>(FlipCount == 0 ? (RotationCount + 1) % 4 : (RotationCount + 3) % 4);
    Normalize();
}

void PENTO::Flip()
{
    for (int i = 0; i < squareCount_; ++i)
        gridX_[static_cast<size_t>(i)] = static_cast<int16_t>(5 - gridX_[static_cast<size_t>(i)]);
    FlipCount = static_cast<int16_t>((FlipCount + 1) % 2);
    Normalize();
}

void PENTO::Orient(int rotations, int flips)
{
    // Turns come before the mirroring because the counters are read in that order: a fresh piece
    // turned once and then flipped has counts 1 and 1, while flipped first it would end with 3 and
    // 1.
    for (int i = 0; i < (rotations > 0 ? rotations % 4 : 0); ++i)
        Rotate();
    for (int i = 0; i < (flips > 0 ? flips % 2 : 0); ++i)
        Flip();
}

void PENTO::Normalize()
{
    if (squareCount_ == 0)
        return;
    const auto n = static_cast<ptrdiff_t>(squareCount_);
    const int16_t minX = *std::min_element(gridX_.begin(), gridX_.begin() + n);
    const int16_t minY = *std::min_element(gridY_.begin(), gridY_.begin() + n);
    for (int i = 0; i < squareCount_; ++i) {
        gridX_[static_cast<size_t>(i)] = static_cast<int16_t>(gridX_[static_cast<size_t>(i)] - minX);
        gridY_[static_cast<size_t>(i)] = static_cast<int16_t>(gridY_[static_cast<size_t>(i)] - minY);
    }
}
