// Twips to pixels: the one rounding rule every window's design goes through.
#include "platform/twips.h"

#include <gtest/gtest.h>

#include <cfenv>

namespace {

class FixedDisplay final : public platform::Display {
public:
    FixedDisplay(double x, double y) : x_(x), y_(y) { }
    int ColorDepth(const QWidget*) const override { return 24; }
    double TwipsPerPixelX() const override { return x_; }
    double TwipsPerPixelY() const override { return y_; }

private:
    double x_, y_;
};

} // namespace

TEST(TwipsToPixels, HalvesGoToTheEvenNeighbour)
{
    struct Case {
        double twips;
        double perPixel;
        int pixels;
    };
    const Case cases[] = {
        // 180 DPI (8 twips a pixel): the splash title's left edge and the notice's top are halves.
        {2820, 8, 352},
        {1140, 8, 142},
        {60, 8, 8},     // 7.5
        {12, 8, 2},     // 1.5
        {4476, 8, 560}, // 559.5
        // 144 DPI (10 twips a pixel).
        {125, 10, 12},
        {135, 10, 14},
        {5, 10, 0},
        // Negative places (a line drawn from left of the window) round the same way.
        {-60, 8, -8},
        {-1140, 8, -142},
        {-5, 10, 0},
        // 96 DPI: no halves; fractions go to the nearest pixel.
        {5412, 15, 361},
        {3960, 15, 264},
        {2484, 15, 166},
        {12, 15, 1},
        {7, 15, 0},
        {0, 15, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::TwipsToPixels(c.twips, c.perPixel), c.pixels) << c.twips << " twips at " << c.perPixel;
}

TEST(TwipsToPixels, RectanglesRoundEachValueWithTheDisplaysRatios)
{
    const FixedDisplay display(8, 12);
    EXPECT_EQ(platform::TwipsToPixels(&display, 2820, 1140, 4032, 792), QRect(352, 95, 504, 66));
    const FixedDisplay wide(10, 8);
    // 12.5 across and 142.5 down, 2.5 x 1.5 in size.
    EXPECT_EQ(platform::TwipsToPixels(&wide, 125, 1140, 25, 12), QRect(12, 142, 2, 2));
    // Without a display, 96 DPI.
    EXPECT_EQ(platform::TwipsToPixels(nullptr, 4140, 60, 1095, 375), QRect(276, 4, 73, 25));
}

TEST(RoundHalfEven, TheRuleHoldsInTheDefaultRoundingMode)
{
    ASSERT_EQ(std::fegetround(), FE_TONEAREST);
    const std::pair<double, int> cases[]
        = {{0.5, 0},   {1.5, 2},   {2.5, 2},       {3.5, 4},       {-0.5, 0},        {-1.5, -2},           {-2.5, -2},
           {12.5, 12}, {37.5, 38}, {0.4999999, 0}, {0.5000001, 1}, {-0.5000001, -1}, {1e6 + 0.5, 1000000}, {40.5, 40}};
    for (auto [v, expected] : cases)
        EXPECT_EQ(platform::RoundHalfEven(v), expected) << v;
}
