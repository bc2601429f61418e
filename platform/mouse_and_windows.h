// The cursor's screen position, widgets' screen rectangles and the active window.
#pragma once

#include <QCursor>
#include <QPoint>

class QPixmap;
class QWidget;

namespace platform {

/// A screen rectangle whose right (left + width) and bottom (top + height) edges count as inside.
struct ScreenRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool Contains(QPoint p) const { return left <= p.x() && p.x() <= right && top <= p.y() && p.y() <= bottom; }
};

class MouseAndWindows {
public:
    virtual ~MouseAndWindows() = default;
    virtual QPoint CursorPos() const = 0;
    /// Moves the cursor; the platform then delivers a mouse move to whatever lies there.
    virtual void SetCursorPos(QPoint p) = 0;
    virtual ScreenRect ScreenRectOf(const QWidget* w) const = 0;
    /// Whether the top-level window holding w is the application's active window.
    virtual bool IsActiveWindow(const QWidget* w) const = 0;
    /// False where the display server keeps the pointer to itself (Wayland): SetCursorPos does
    /// nothing and CursorPos knows only positions over the program's own windows.
    virtual bool OwnsPointer() const { return true; }
};

class QtMouseAndWindows final : public MouseAndWindows {
public:
    QPoint CursorPos() const override;
    void SetCursorPos(QPoint p) override;
    ScreenRect ScreenRectOf(const QWidget* w) const override;
    bool IsActiveWindow(const QWidget* w) const override;
    bool OwnsPointer() const override;
};

/// A cursor of picture with its hot spot given in device-independent pixels: X11 takes the spot in
/// the picture's own pixels, Wayland in device-independent ones.
QCursor CursorWithHotSpot(const QPixmap& picture, QPoint hotSpot);

} // namespace platform
