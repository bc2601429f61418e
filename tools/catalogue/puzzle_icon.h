// The 32 x 32 list pictures of the selection dialog (and their 64 x 64 versions for screens of
// scale 2): a puzzle's figure as a silhouette.
#pragma once

#include "puzzlefile/puzzle_format.h"
#include "solver/figure.h"

#include <QByteArray>
#include <QColor>
#include <QImage>

#include <vector>

namespace puzzle_icon {

inline constexpr int Size = 32;

/// The colours of one tab's pictures: the fill runs from Top to Bottom down the figure.
struct Hue {
    QColor Top;
    QColor Bottom;
    QColor Outline;
};

/// One hue per tab of the selection dialog, "Other" included; tab is clamped into range.
Hue TabHue(int tab);

/// The cells as one silhouette, centred with a transparent margin: a shaded fill in one hue and
/// a one-pixel darker outline along the outer border and around every hole. Drawn on whole
/// pixels, without antialiasing, so that it stays crisp at this size. At `scale` 2 the picture is
/// drawn anew at 64 x 64 (margin and outline two pixels), for screens of scale 2. Throws
/// std::runtime_error for no cells or a scale below 1.
QImage Render(const std::vector<solver::Cell>& cells, const Hue& hue, int scale = 1);

/// A puzzle's picture: its figure (the board cells of value 0) only, never its saved pieces, so
/// that the picture gives no solution away.
QImage RenderPuzzle(const puzzle_format::PuzzleData& data, int tab, int scale = 1);

/// The picture of the player's own puzzles on the "Other" tab: a few loose pentominoes, not any
/// one figure.
QImage RenderOwnPuzzles(int scale = 1);

/// The PNG bytes of a picture as the generator writes them; the same image gives the same bytes.
QByteArray EncodePng(const QImage& image);

} // namespace puzzle_icon
