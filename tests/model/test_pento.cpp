// The piece: shapes, turning, mirroring and the orientation rule that puzzle files depend on.
#include "model/pento.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

using Squares = std::vector<std::pair<int, int>>;

// The squares keep the piece's own order, so comparing two results with == also checks that square
// i is still square i. Tests that care only about the covered cells put them in a std::set first.
Squares squaresOf(const PENTO& p)
{
    Squares s;
    for (int i = 0; i < 5; ++i)
        s.emplace_back(p.GridX(i), p.GridY(i));
    return s;
}

// The number is passed on without a range check, which lets the bounds test ask for type 12, one
// past the last shape.
PENTO typed(int t)
{
    PENTO p;
    p.SetPentoType(static_cast<int16_t>(t));
    return p;
}

} // namespace

TEST(Pento, BaseShapesHaveTheirBoundingBoxes)
{
    const std::pair<int, int> sizes[12]
        = {{4, 2}, {5, 1}, {4, 2}, {3, 3}, {3, 3}, {3, 2}, {3, 3}, {3, 3}, {3, 3}, {4, 2}, {3, 2}, {3, 3}};
    for (int t = 0; t < 12; ++t) {
        const PENTO p = typed(t);
        EXPECT_EQ(p.SquareCount(), 5) << t;
        EXPECT_EQ(std::make_pair(int(p.Width()), int(p.Height())), sizes[t]) << "type " << t;
    }
}

TEST(Pento, RotateLTurnsClockwiseOnScreen)
{
    PENTO l = typed(2);
    l.Rotate();
    // With y growing downwards, a clockwise turn of a piece of height h takes (x, y) to (h - 1 -
    // y, x). The lying L has height 2, so (0, 0) lands on (1, 0) and (3, 1) on (0, 3).
    EXPECT_EQ(squaresOf(l), (Squares{{1, 0}, {1, 1}, {1, 2}, {1, 3}, {0, 3}}));
    EXPECT_EQ(l.RotationCount, 1);
    EXPECT_EQ(l.Width(), 2);
    EXPECT_EQ(l.Height(), 4);

    PENTO i = typed(1);
    i.Rotate();
    EXPECT_EQ(squaresOf(i), (Squares{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}}));
    EXPECT_EQ(i.Width(), 1);
    EXPECT_EQ(i.Height(), 5);
}

TEST(Pento, FourTurnsAndTwoFlipsGiveTheSamePiece)
{
    for (int t = 0; t < 12; ++t) {
        PENTO p = typed(t);
        const Squares base = squaresOf(p);
        for (int k = 0; k < 4; ++k)
            p.Rotate();
        EXPECT_EQ(squaresOf(p), base) << t;
        // The counter has to wrap to 0 here; a plain count would stand at 4.
        EXPECT_EQ(p.RotationCount, 0);
        p.Flip();
        p.Flip();
        EXPECT_EQ(squaresOf(p), base) << t;
        EXPECT_EQ(p.FlipCount, 0);
    }
}

TEST(Pento, RotatingAMirroredPieceCountsDown)
{
    PENTO p = typed(7);
    p.Flip();
    // The counters mean turns first, then flips. A turn made after a flip equals one turn back
    // made before it, so the count falls by one modulo 4: from 0 to 3, then 2, 1, 0 and 3 again.
    const int16_t expected[] = {3, 2, 1, 0, 3};
    for (int16_t e : expected) {
        p.Rotate();
        EXPECT_EQ(p.RotationCount, e);
        EXPECT_EQ(p.FlipCount, 1);
    }
}

TEST(Pento, XChangesItsCountersThoughItLooksTheSame)
{
    PENTO x = typed(8);
    const Squares base = squaresOf(x);
    x.Rotate();
    x.Flip();
    EXPECT_EQ(x.RotationCount, 1);
    EXPECT_EQ(x.FlipCount, 1);
    const Squares turned = squaresOf(x);
    // Sets are compared because turning and flipping move the arms of the X to other places in the
    // list while covering the same cells.
    EXPECT_EQ(std::set(base.begin(), base.end()), std::set(turned.begin(), turned.end()));
}

// Any sequence of turns and flips equals a fresh piece given RotationCount turns then FlipCount flips,
// square by square in the same order.
TEST(Pento, CountersDescribeTheOrientationExactly)
{
    // The fixed seed makes the same sequences come up on every run, so a reported type and trial
    // can be reached again.
    std::mt19937 rng(20261218);
    for (int t = 0; t < 12; ++t) {
        for (int trial = 0; trial < 200; ++trial) {
            PENTO p = typed(t);
            const int steps = static_cast<int>(rng() % 12);
            for (int s = 0; s < steps; ++s)
                (rng() % 2) ? p.Rotate() : p.Flip();
            // The order of the two loops below matters: one turn then one flip differs by a half
            // turn from one flip then one turn.
            PENTO fresh = typed(t);
            for (int r = 0; r < p.RotationCount; ++r)
                fresh.Rotate();
            for (int f = 0; f < p.FlipCount; ++f)
                fresh.Flip();
            ASSERT_EQ(squaresOf(p), squaresOf(fresh)) << "type " << t << " trial " << trial;
        }
    }
}

TEST(Pento, DistinctOrientationsPerType)
{
    // Y I L W Z P V F X N U T
    const size_t expected[12] = {8, 2, 8, 4, 4, 8, 4, 8, 1, 8, 4, 4};
    for (int t = 0; t < 12; ++t) {
        std::set<std::set<std::pair<int, int>>> shapes;
        for (int f = 0; f < 2; ++f) {
            for (int r = 0; r < 4; ++r) {
                PENTO p = typed(t);
                for (int k = 0; k < r; ++k)
                    p.Rotate();
                for (int k = 0; k < f; ++k)
                    p.Flip();
                const Squares s = squaresOf(p);
                shapes.insert(std::set(s.begin(), s.end()));
            }
        }
        EXPECT_EQ(shapes.size(), expected[t]) << "type " << t;
    }
}

TEST(Pento, UntypedPieceAndIndexBounds)
{
    PENTO p;
    EXPECT_EQ(p.SquareCount(), 0);
    EXPECT_EQ(p.Width(), 1);
    EXPECT_EQ(p.Height(), 1);

    PENTO outside = typed(12);
    EXPECT_EQ(outside.SquareCount(), 0);
    EXPECT_EQ(outside.PentoType(), 12);

    // Index 5, one past the last square, can still be read and gives 0; only from 6 upwards or
    // below 0 does the access throw.
    const PENTO y = typed(0);
    EXPECT_EQ(y.GridX(5), 0);
    EXPECT_EQ(y.GridY(5), 0);
    EXPECT_THROW((void)y.GridX(6), std::out_of_range);
    EXPECT_THROW((void)y.GridY(-1), std::out_of_range);
}

TEST(Pento, TurningKeepsThePosition)
{
    PENTO p = typed(9);
    p.SetPosition(7, -3);
    p.Rotate();
    p.Flip();
    EXPECT_EQ(p.X(), 7);
    EXPECT_EQ(p.Y(), -3);
}
