// Twips (1/1440 inch) to pixels: every window's design places and sizes go through here, so they
// all round the same way (halves to the even neighbour).
#pragma once

#include "platform/display.h"
#include "platform/rounding.h"

#include <QRect>

namespace platform {

/// At 96 DPI, when a window has no display to ask.
inline constexpr double DefaultTwipsPerPixel = 15.0;

inline int TwipsToPixels(double twips, double twipsPerPixel)
{
    return RoundHalfEven(twips / twipsPerPixel);
}

/// Each of the four values is rounded on its own, so a width does not depend on where it starts.
inline QRect TwipsToPixels(const Display* display, double left, double top, double width, double height)
{
    const double tx = display ? display->TwipsPerPixelX() : DefaultTwipsPerPixel;
    const double ty = display ? display->TwipsPerPixelY() : DefaultTwipsPerPixel;
    return QRect(TwipsToPixels(left, tx), TwipsToPixels(top, ty), TwipsToPixels(width, tx), TwipsToPixels(height, ty));
}

} // namespace platform
