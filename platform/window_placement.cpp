// Window placement on the screen.
#include "window_placement.h"

#include <QScreen>
#include <QWidget>

namespace platform {

// Centres a rectangle of the frame's size on the available area, then moves the window to that
// rectangle's top left corner.
void CentreOnScreen(QWidget& window, const QScreen* screen)
{
    if (!screen)
        return;
    QRect frame(QPoint(), window.frameGeometry().size());
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

} // namespace platform
