// QCursor and QWidget geometry behind the mouse interface.
#include "mouse_and_windows.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPixmap>
#include <QWidget>

namespace platform {

QPoint QtMouseAndWindows::CursorPos() const
{
    return QCursor::pos();
}

void QtMouseAndWindows::SetCursorPos(QPoint p)
{
    QCursor::setPos(p);
}

// The right and bottom edges lie one past the last pixel: a widget 50 wide at x 100 gives left 100
// and right 150.
ScreenRect QtMouseAndWindows::ScreenRectOf(const QWidget* w) const
{
    const QPoint origin = w->mapToGlobal(QPoint(0, 0));
    return {origin.x(), origin.y(), origin.x() + w->width(), origin.y() + w->height()};
}

bool QtMouseAndWindows::IsActiveWindow(const QWidget* w) const
{
    return w->isActiveWindow();
}

bool QtMouseAndWindows::OwnsPointer() const
{
    // Matched by prefix, so variants such as "wayland-egl" count as Wayland too.
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

QCursor CursorWithHotSpot(const QPixmap& picture, QPoint hotSpot)
{
    // With a pixel ratio of 2 on xcb, a hot spot of (8, 8) is passed as (16, 16); elsewhere it
    // stays (8, 8).
    const qreal spot = QGuiApplication::platformName() == QLatin1String("xcb") ? picture.devicePixelRatio() : 1.0;
    return QCursor(picture, qRound(hotSpot.x() * spot), qRound(hotSpot.y() * spot));
}

} // namespace platform
