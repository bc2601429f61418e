// The board's two cursor images: an invisible one for a floating piece and a pointing hand.
#pragma once

#include <QCursor>
#include <QImage>

namespace board {

/// 32 x 32, fully transparent, hot spot (0, 0).
QCursor ClearCursor();
/// 32 x 32 pointing hand, hot spot (12, 1) at the tip of the index finger, in device-independent
/// pixels; drawn at `devicePixelRatio` times the pixels (that of the widget it is for).
QCursor HandCursor(qreal devicePixelRatio = 1.0);
/// The hand's picture, 32 x 32 times the ratio, marked with that device pixel ratio.
QImage HandImage(qreal devicePixelRatio = 1.0);

} // namespace board
