// The board's two cursor images: an invisible one for a floating piece and a pointing hand.
#pragma once

#include <QCursor>
#include <QImage>

namespace board {

/// 32 x 32, fully transparent, hot spot (0, 0).
QCursor ClearCursor();
/// 32 x 32 pointing hand, hot spot (12, 1) at the tip of the index finger.
QCursor HandCursor();
/// The hand's picture, for looking at it.
QImage HandImage();

} // namespace board
