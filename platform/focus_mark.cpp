// A ring round the focused control of a window.
#include "focus_mark.h"

#include "readable_colours.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QVariant>

namespace platform {

namespace {

// Keeps a masked child widget of the window placed round the focused control. Focus changes in the
// application, and activations, moves, resizes, shows and hides of the filtered widgets, lead to
// follow(), which works out the box and colour afresh. It passes the marked widgets to watch(),
// which shifts the event filters so that their next change comes back here. A control can have
// other widgets ringed through two dynamic properties, written by MarkAround and read by follow().
constexpr char AroundProperty[] = "trFocusMarkAround";
constexpr char MarginProperty[] = "trFocusMarkMargin";

// What a widget shows of itself: a caption's text rather than its whole box, which may be far
// wider than its words or reach past the window's edge.
QRect drawnBox(const QWidget* w)
{
    const auto* label = qobject_cast<const QLabel*>(w);
    if (!label || label->text().isEmpty())
        return w->rect();
    const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
    return QFontMetrics(label->font()).boundingRect(label->contentsRect(), flags, label->text()) & w->rect();
}

} // namespace

QColor FocusMark::ColourOver(const QColor& back)
{
    const QColor pale(225, 225, 255);
    return ContrastRatio(Colour(), back) >= 3.0 ? Colour() : pale;
}

FocusMark::FocusMark(QWidget& window) : QWidget(&window)
{
    setObjectName(QStringLiteral("focusMark"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
    window.installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this] { follow(); });
}

void FocusMark::MarkAround(QWidget& control, const QList<QWidget*>& shown, int margin)
{
    QObjectList around;
    for (QWidget* w : shown)
        around.append(w);
    control.setProperty(AroundProperty, QVariant::fromValue(around));
    control.setProperty(MarginProperty, margin);
}

void FocusMark::follow()
{
    QWidget* window = parentWidget();
    // An inactive window still remembers its focus widget, so activity is tested first.
    QWidget* focus = window->isActiveWindow() ? window->focusWidget() : nullptr;
    QList<QWidget*> shown;
    int margin = DefaultMargin;
    if (focus) {
        const QVariant around = focus->property(AroundProperty);
        if (around.isValid()) {
            for (QObject* o : around.value<QObjectList>())
                if (auto* w = qobject_cast<QWidget*>(o))
                    shown.append(w);
            margin = focus->property(MarginProperty).toInt();
        } else {
            shown.append(focus);
        }
    }
    QRect box;
    for (QWidget* w : shown)
        if (w->isVisible() && w->window() == window)
            box |= drawnBox(w).translated(w->mapTo(window, QPoint(0, 0)));
    // Comes before the early return: a marked control that is hidden now stays watched, and its
    // Show event brings the ring back.
    watch(shown);
    if (box.isEmpty()) {
        hide();
        return;
    }
    // With margin 3, a control at (10,10) of 80x20 gives a box at (7,7) of 86x26. Thickness 2 then
    // leaves a hole at (9,9) of 82x22, one pixel clear of the control.
    box = box.adjusted(-margin, -margin, margin, margin) & window->rect();
    // The ring lies on the background round the control: its parent's.
    const QWidget* under = shown.first()->parentWidget() ? shown.first()->parentWidget() : window;
    const QColor drawn = ColourOver(under->palette().color(under->backgroundRole()));
    if (drawn != drawn_) {
        drawn_ = drawn;
        update();
    }
    if (box != geometry()) {
        setGeometry(box);
        const QRect inner = rect().adjusted(Thickness, Thickness, -Thickness, -Thickness);
        setMask(QRegion(rect()).subtracted(QRegion(inner)));
    }
    // Above anything made since, such as a note added under the choices.
    raise();
    show();
}

void FocusMark::watch(const QList<QWidget*>& widgets)
{
    QList<QPointer<QWidget>> now;
    // The climb stops below the window, whose own filter from the constructor must stay to report
    // activation even when nothing is marked.
    for (QWidget* w : widgets)
        for (QWidget* a = w; a && a != parentWidget(); a = a->parentWidget())
            if (!now.contains(a))
                now.append(a);
    // Widgets deleted meanwhile have become null here and are skipped.
    for (const QPointer<QWidget>& w : watched_)
        if (w && !now.contains(w))
            w->removeEventFilter(this);
    for (const QPointer<QWidget>& w : now)
        if (!watched_.contains(w))
            w->installEventFilter(this);
    watched_ = now;
}

bool FocusMark::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        // follow() itself moves, shows and hides the ring, so reacting to the ring's own events
        // would re-enter it.
        if (watched != this)
            follow();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void FocusMark::paintEvent(QPaintEvent*)
{
    // Fills the whole box; the mask set in follow() cuts it down to the frame.
    QPainter(this).fillRect(rect(), drawn_);
}

} // namespace platform
