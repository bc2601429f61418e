// The play window's layout arithmetic.
#include "play_layout.h"

#include "platform/rounding.h"

namespace play_layout {

// Both cell counts must be above zero. For 110 x 370 pixels and 11 x 38 cells, the width gives 10
// and the height 9.74, which is smaller but also rounds to 10.
int16_t TileSizeFor(int width, int height, int cellsAcross, int cellsDown)
{
    const int16_t byWidth = static_cast<int16_t>(platform::RoundHalfEven(static_cast<double>(width) / cellsAcross));
    const double byHeight = static_cast<double>(height) / cellsDown;
    if (byHeight < byWidth)
        return static_cast<int16_t>(platform::RoundHalfEven(byHeight));
    return byWidth;
}

int16_t PanelTileSize(int width, int height)
{
    return TileSizeFor(width, height, 11, 38);
}

int16_t FigureTileSize(int width, int height)
{
    return TileSizeFor(width, height, 16, 16);
}

Placement PlaceBoards(int clientWidth, int clientHeight)
{
    Placement p;
    // The figure takes what the rounded panel leaves, so the widths always add up: 803 gives 161
    // and 642.
    const int panelWidth = platform::RoundHalfEven(clientWidth / 5.0);
    p.panel = QRect(0, 0, panelWidth, clientHeight);
    const int left = p.panel.left() + panelWidth;
    const int top = 0;
    p.figure = QRect(left, top, clientWidth - left, clientHeight - 2 * top);
    return p;
}

} // namespace play_layout
