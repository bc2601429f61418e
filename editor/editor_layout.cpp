// The editor's board placement and tile size, step by step with failing steps skipped.
#include "editor_layout.h"

#include "platform/rounding.h"

#include <cmath>
#include <limits>

namespace editor_layout {

namespace {

// A tile size must be a positive 16-bit value; anything else fails the step.
std::optional<int16_t> validTile(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const int t = platform::RoundHalfEven(value);
    if (t < 0 || t > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return static_cast<int16_t>(t);
}

} // namespace

Arrangement Arrange(double clientWidth, double clientHeight, double twipsPerPixelX, double twipsPerPixelY,
                    const Twips& board)
{
    Arrangement a;
    a.Board = board;
    a.Board.Left = PentoColumnLefts[2] + PentoWidth + BoardGap;
    a.Board.Top = BoardTop;

    const double width = clientWidth - a.Board.Left;
    if (width >= 0)
        a.Board.Width = width;
    else
        a.WidthSkipped = true;

    const double height = clientHeight - 2 * a.Board.Top;
    if (height >= 0)
        a.Board.Height = height;
    else
        a.HeightSkipped = true;

    if (twipsPerPixelX <= 0 || twipsPerPixelY <= 0)
        return a;
    std::optional<int16_t> t = validTile(a.Board.Width / 16 / twipsPerPixelX);
    const float h = static_cast<float>(a.Board.Height / 16 / twipsPerPixelY);
    if (t && h < *t)
        t = validTile(h);
    a.TileSize = t;
    return a;
}

} // namespace editor_layout
