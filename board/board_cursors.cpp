// Draws the board's cursor images in code: nothing to ship, and they look the same everywhere.
#include "board_cursors.h"

#include "platform/mouse_and_windows.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <algorithm>

namespace board {

QCursor ClearCursor()
{
    QPixmap clear(32, 32);
    clear.fill(Qt::transparent);
    return QCursor(clear, 0, 0);
}

QImage HandImage(qreal devicePixelRatio)
{
    // Drawn anew at the screen's pixels, so the outline stays one sharp pixel of the design wide.
    const qreal ratio = std::max<qreal>(devicePixelRatio, 1.0);
    const int side = qRound(32 * ratio);
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);

    // A white hand with a black outline: the index finger points up with its tip at (12, 1),
    // three folded fingers to its right and the thumb lying across the palm on the left.
    QPainterPath hand;
    hand.moveTo(10.5, 3.0);
    hand.cubicTo(10.5, 0.5, 14.5, 0.5, 14.5, 3.0); // tip of the index finger
    hand.lineTo(14.5, 12.0);
    hand.cubicTo(14.5, 10.0, 18.5, 10.0, 18.5, 12.0); // middle finger knuckle
    hand.lineTo(18.5, 13.0);
    hand.cubicTo(18.5, 11.0, 22.5, 11.0, 22.5, 13.0); // ring finger knuckle
    hand.lineTo(22.5, 14.0);
    hand.cubicTo(22.5, 12.0, 26.5, 12.0, 26.5, 14.0); // little finger knuckle
    hand.lineTo(26.5, 22.0);
    hand.cubicTo(26.5, 25.0, 25.0, 27.0, 23.5, 28.5); // heel of the hand
    hand.lineTo(23.5, 30.5);
    hand.lineTo(11.5, 30.5);
    hand.lineTo(11.5, 28.5);
    hand.cubicTo(9.5, 26.5, 7.5, 23.0, 5.0, 20.0); // wrist side of the thumb
    hand.cubicTo(3.5, 18.0, 4.5, 15.5, 7.0, 16.5); // tip of the thumb
    hand.lineTo(10.5, 19.0);
    hand.closeSubpath();

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(hand);

    // Creases between the folded fingers.
    p.drawLine(QPointF(18.5, 13.0), QPointF(18.5, 18.0));
    p.drawLine(QPointF(22.5, 14.0), QPointF(22.5, 18.0));
    return image;
}

QCursor HandCursor(qreal devicePixelRatio)
{
    return platform::CursorWithHotSpot(QPixmap::fromImage(HandImage(devicePixelRatio)), QPoint(12, 1));
}

} // namespace board
