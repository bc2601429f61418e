// The focus ring a window of the game draws, as a test sees it: where it is and whether it shows.
#pragma once

#include <QList>
#include <QRect>
#include <QString>

class QWidget;

namespace support {

/// The outer edge of window's focus ring in window coordinates; empty while it shows none.
QRect FocusRing(const QWidget& window);

/// True when the ring lies round every one of shown, clear of their drawn parts, and the window
/// as it is drawn has the ring's colour all the way along its four sides. Says why not otherwise.
bool RingDrawnRound(QWidget& window, const QList<QWidget*>& shown, QString* why = nullptr);

/// True when the window as it is drawn has the ring's colour all the way along its four sides.
bool RingDrawn(QWidget& window, QString* why = nullptr);

} // namespace support
