// The play window's layout arithmetic: where the two boards go and how big their tiles are.
#pragma once

#include <QRect>

#include <cstdint>

namespace play_layout {

/// The tile size for a board of w x h pixels sized against cellsAcross x cellsDown cells: the
/// width's quotient, unless the height's quotient is smaller; halves go to the even neighbour.
/// The comparison uses the unrounded height quotient, as the play window always has.
int16_t TileSizeFor(int width, int height, int cellsAcross, int cellsDown);

/// The piece panel (9 x 36 cells) leaves room for 11 x 38.
int16_t PanelTileSize(int width, int height);
/// The figure board (14 x 14 cells) leaves room for 16 x 16.
int16_t FigureTileSize(int width, int height);

struct Placement {
    QRect panel;
    QRect figure;
};

/// The panel sits at the client area's top-left corner with a fifth of its width (rounded, halves
/// to even) and its full height; the figure board fills the rest to the right of it.
Placement PlaceBoards(int clientWidth, int clientHeight);

} // namespace play_layout
