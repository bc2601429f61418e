// The keyboard focus of a window, drawn as a ring round the control that has it.
#pragma once

#include <QColor>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace platform {

/// The styles show the focus faintly or not at all (on a selected list entry, a tab, a picture
/// label, a board whose keys a hidden field takes), so each window of the game carries one of
/// these: while the window is active, a ring round its focused control, drawn over whatever lies
/// there. Clicks go through it, and only the ring itself is ever painted.
class FocusMark final : public QWidget {
    Q_OBJECT
public:
    static constexpr int Thickness = 2;
    /// How far the ring lies outside a control: one pixel of gap, so it reads as a frame of its own.
    static constexpr int DefaultMargin = Thickness + 1;
    /// The board's mark colour, so that a marked piece and a focused control look alike.
    static QColor Colour() { return {20, 20, 70}; }
    /// The ring's colour over a background: the mark colour where it stands 3:1 from it, as a
    /// focus indicator should, else a pale one (on the dark backgrounds of dark desktop palettes).
    static QColor ColourOver(const QColor& back);
    /// The colour the ring has now, by what lies round the focused control.
    QColor Drawn() const { return drawn_; }

    /// Becomes a child of window and follows its focus from then on.
    explicit FocusMark(QWidget& window);

    /// The ring of control goes round shown instead (their joint box, margin pixels out): a
    /// caption and its picture, a board whose keys a hidden field takes.
    static void MarkAround(QWidget& control, const QList<QWidget*>& shown, int margin = DefaultMargin);

    /// The ring's outer edge in the window's coordinates; empty while none is shown.
    QRect Ring() const { return isVisible() ? geometry() : QRect(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void follow();
    void watch(const QList<QWidget*>& widgets);

    /// The marked widgets and their ancestors: a move or resize of any of them moves the ring.
    QList<QPointer<QWidget>> watched_;
    QColor drawn_ = Colour();
};

} // namespace platform
