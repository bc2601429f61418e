// The focus ring as a test sees it.
#include "focus_ring.h"

#include "platform/focus_mark.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace support {

namespace {

// Checks a window's focus ring by rendering the window to an image and comparing pixels, with the
// geometry taken from its FocusMark child. RingDrawnRound renders with the mark hidden to find
// what the controls paint, then leaves the ring's four sides to RingDrawn, which renders again
// with the mark in view. Both fail when there is no ring.
platform::FocusMark* markOf(const QWidget& window)
{
    return window.findChild<platform::FocusMark*>(QString(), Qt::FindDirectChildrenOnly);
}

QImage picture(QWidget& window)
{
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

QRect FocusRing(const QWidget& window)
{
    const platform::FocusMark* mark = markOf(window);
    return mark ? mark->Ring() : QRect();
}

bool RingDrawnRound(QWidget& window, const QList<QWidget*>& shown, QString* why)
{
    auto fail = [&](const QString& reason) {
        if (why)
            *why = reason;
        return false;
    };
    platform::FocusMark* mark = markOf(window);
    const QRect ring = FocusRing(window);
    // Covers a missing mark as well, since FocusRing returns an empty rectangle for it; mark is
    // therefore not null below.
    if (ring.isEmpty())
        return fail(QStringLiteral("no ring"));
    const int t = platform::FocusMark::Thickness;
    // The area within the ring's band: were t 2, a ring at 10,10 of 50x30 would leave 12,12 of
    // 46x26.
    const QRect inside = ring.adjusted(t, t, -t, -t);

    // What the controls draw: their pixels that differ from the window's colour, with the ring away.
    mark->hide();
    const QImage bare = picture(window);
    mark->show();
    const qreal ratio = bare.devicePixelRatio();
    const QRgb background = window.palette().color(QPalette::Window).rgb();
    for (const QWidget* w : shown) {
        const QRect box(w->mapTo(&window, QPoint(0, 0)), w->size());
        QRect drawn;
        // Clamped to the window, because a control may reach past its edge, where the image has no
        // pixels.
        for (int y = std::max(box.top(), 0); y <= std::min(box.bottom(), window.height() - 1); ++y)
            for (int x = std::max(box.left(), 0); x <= std::min(box.right(), window.width() - 1); ++x)
                if (bare.pixel(int(x * ratio), int(y * ratio)) != background)
                    drawn |= QRect(x, y, 1, 1);
        // A control that shows nothing but background fails too: an empty drawn area would prove
        // nothing about the ring.
        if (drawn.isEmpty() || !inside.contains(drawn))
            return fail(QStringLiteral("%1 draws at %2,%3 %4x%5, not inside the ring %6,%7 %8x%9")
                            .arg(w->objectName())
                            .arg(drawn.x())
                            .arg(drawn.y())
                            .arg(drawn.width())
                            .arg(drawn.height())
                            .arg(ring.x())
                            .arg(ring.y())
                            .arg(ring.width())
                            .arg(ring.height()));
    }
    return RingDrawn(window, why);
}

bool RingDrawn(QWidget& window, QString* why)
{
    const QRect ring = FocusRing(window);
    if (ring.isEmpty()) {
        if (why)
            *why = QStringLiteral("no ring");
        return false;
    }
    const QImage marked = picture(window);
    const qreal ratio = marked.devicePixelRatio();
    const QRgb colour = markOf(window)->Drawn().rgb();
    // Window coordinates become image pixels here: at a ratio of 2, x 10 is read at 20.
    auto at = [&](int x, int y) { return marked.pixel(int(x * ratio), int(y * ratio)) == colour; };
    QString missing;
    // Stops at the first gap, so the reason names one place; the second loop is skipped once this
    // one has found a gap.
    for (int x = ring.left(); x <= ring.right() && missing.isEmpty(); ++x)
        if (!at(x, ring.top()) || !at(x, ring.bottom()))
            missing = QStringLiteral("the ring's top or bottom is not drawn at x %1").arg(x);
    for (int y = ring.top(); y <= ring.bottom() && missing.isEmpty(); ++y)
        if (!at(ring.left(), y) || !at(ring.right(), y))
            missing = QStringLiteral("the ring's left or right side is not drawn at y %1").arg(y);
    // Written on success too, which clears a reason left from an earlier call.
    if (why)
        *why = missing;
    return missing.isEmpty();
}

} // namespace support
