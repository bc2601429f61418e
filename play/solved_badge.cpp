// The check badge on the pictures of solved puzzles.
#include "solved_badge.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace solved_badge {

// Paints a green disc with a white rim and tick onto a copy, so the caller's picture stays
// untouched; a null picture comes back as it is.
QPixmap WithSolvedBadge(const QPixmap& picture)
{
    if (picture.isNull())
        return picture;
    QPixmap out = picture.copy();
    out.setDevicePixelRatio(picture.devicePixelRatio());
    // The painter draws in these logical units: 200x100 pixels at ratio 2 give 100x50, so d is 25.
    const QSizeF size = out.deviceIndependentSize();
    const qreal d = std::min(size.width(), size.height()) * 0.5;
    const QRectF disc(size.width() - d, size.height() - d, d, d);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, d / 10.0));
    p.setBrush(QColor(24, 150, 48));
    // The pen straddles the outline; the inset of half its width keeps the rim from being cut off
    // at the picture's edge.
    p.drawEllipse(disc.adjusted(d / 20.0, d / 20.0, -d / 20.0, -d / 20.0));
    QPainterPath check;
    check.moveTo(disc.left() + d * 0.26, disc.top() + d * 0.52);
    check.lineTo(disc.left() + d * 0.43, disc.top() + d * 0.70);
    check.lineTo(disc.left() + d * 0.75, disc.top() + d * 0.32);
    p.setPen(QPen(Qt::white, d * 0.14, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(check);
    return out;
}

} // namespace solved_badge
