// Where a window first appears on the screen.
#pragma once

class QScreen;
class QWidget;

namespace platform {

/// Moves the window so that its frame sits in the middle of the screen's free area; nothing
/// happens without a screen.
void CentreOnScreen(QWidget& window, const QScreen* screen);

} // namespace platform
