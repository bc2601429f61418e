// Tile sizes and board placement of the play window.
#include "play/play_layout.h"

#include <gtest/gtest.h>

namespace {

struct TileCase {
    int width, height;
    int16_t expected;
};

TEST(PlayLayout, FigureTileSizeTakesTheSmallerQuotientWithHalvesToEven)
{
    const TileCase cases[] = {
        {800, 700, 44},  // 800/16 = 50; 700/16 = 43.75 is smaller
        {700, 648, 40},  // 43.75 -> 44; 648/16 = 40.5 is smaller and goes to 40
        {700, 664, 42},  // 41.5 goes up to the even 42
        {200, 1000, 12}, // 12.5 by width goes to 12; the taller height is not smaller
        {600, 600, 38},  // 37.5 both ways goes to 38
        {7, 7, 0},       // a tiny board gets 0, which the board ignores
    };
    for (const auto& c : cases)
        EXPECT_EQ(play_layout::FigureTileSize(c.width, c.height), c.expected) << c.width << " x " << c.height;
}

TEST(PlayLayout, PanelTileSizeComparesTheUnroundedHeightQuotient)
{
    const TileCase cases[] = {
        {200, 700, 18},  // 18.18 -> 18; 700/38 = 18.42 is not smaller
        {200, 680, 18},  // 680/38 = 17.89 is smaller than 18 and rounds back to 18
        {200, 600, 16},  // 15.79 -> 16
        {165, 1000, 15}, // 15 exactly by width
        {231, 1000, 21}, // 21 by width; 26.3 by height
        {253, 437, 12},  // 23 by width; 437/38 = 11.5 goes to 12
    };
    for (const auto& c : cases)
        EXPECT_EQ(play_layout::PanelTileSize(c.width, c.height), c.expected) << c.width << " x " << c.height;
}

TEST(PlayLayout, BoardsShareTheClientAreaOneFifthToFourFifths)
{
    const auto p = play_layout::PlaceBoards(1000, 700);
    EXPECT_EQ(p.panel, QRect(0, 0, 200, 700));
    EXPECT_EQ(p.figure, QRect(200, 0, 800, 700));
    EXPECT_EQ(play_layout::PanelTileSize(p.panel.width(), p.panel.height()), 18);
    EXPECT_EQ(play_layout::FigureTileSize(p.figure.width(), p.figure.height()), 44);

    // 1003 / 5 = 200.6 rounds to 201; 1002.5 cannot happen, 1010 / 5 is exact.
    const auto odd = play_layout::PlaceBoards(1003, 500);
    EXPECT_EQ(odd.panel.width(), 201);
    EXPECT_EQ(odd.figure.left(), 201);
    EXPECT_EQ(odd.figure.width(), 802);
    EXPECT_EQ(odd.figure.height(), 500);
}

} // namespace
