// The editor's picture buttons: four arrows that shift the figure and a trash can, at 32 x 32 and
// at 64 x 64 for screens of scale 2.
#include "tools/artwork/artwork.h"
#include "tools/artwork/paint_kit.h"

#include <QLinearGradient>
#include <QTransform>

namespace art {
namespace {

// Draws the buttons with vector paths in a 32 x 32 coordinate system and saves each at two scales.
// Only the canvas grows with the scale; atScale receives it together with the factor, and the
// drawing code uses the same coordinates for both. One arrow outline serves all four directions,
// turned before it is painted. Each picture starts with its shadow, so that the shapes cover the
// inner part of it.
constexpr int kSize = 32;

// A block arrow pointing up; the others are turns of it. The light stays top-left whatever the
// direction, so only the outline turns, not the shading.
QPainterPath upArrow()
{
    QPainterPath p;
    p.moveTo(16, 2.5);
    p.lineTo(29, 16);
    p.lineTo(21.5, 16);
    p.lineTo(21.5, 28.5);
    p.lineTo(10.5, 28.5);
    p.lineTo(10.5, 16);
    p.lineTo(3, 16);
    p.closeSubpath();
    return p;
}

// quarterTurns counts clockwise: 0 is up, 1 right, 2 down, 3 left.
QImage arrow(int quarterTurns, int scale)
{
    QImage image = atScale(canvas(kSize * scale, kSize * scale), scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QTransform turn;
    // The steps reach a point in reverse order: the centre moves to 0, 0, the turn is made, and
    // the centre moves back. With one turn the tip at (16, 2.5) lands on (29.5, 16).
    turn.translate(16, 16);
    turn.rotate(90.0 * quarterTurns);
    turn.translate(-16, -16);
    const QPainterPath shape = turn.map(upArrow());

    dropShadow(p, shape, {1.2, 1.6}, 0.35, 1);
    QLinearGradient fill(6, 4, 26, 28);
    fill.setColorAt(0.0, QColor(0x8F, 0xB8, 0xFF));
    fill.setColorAt(0.45, QColor(0x3A, 0x6E, 0xE0));
    fill.setColorAt(1.0, QColor(0x17, 0x3C, 0x9E));
    p.setBrush(fill);
    p.setPen(QPen(QColor(0x0B, 0x1E, 0x52), 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(shape);

    // a glint along the lit edges, inside the outline
    p.setClipPath(shape);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 110), 1.6));
    // Shifted right and down, the copy's upper left edges fall inside the arrow and show, while
    // its lower right edges fall outside the clip.
    p.drawPath(shape.translated(1.3, 1.3));
    return image;
}

// Parts are painted from the bottom layer up: can, ribs, handle, lid. The lid comes last because
// it hides the top edge of the can and the foot of the handle.
QImage trash(int scale)
{
    QImage image = atScale(canvas(kSize * scale, kSize * scale), scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor outline(0x1E, 0x25, 0x2E);

    QPainterPath body;
    body.moveTo(7.5, 10);
    body.lineTo(24.5, 10);
    body.lineTo(22.5, 28);
    body.quadTo(22.3, 29.5, 20.5, 29.5);
    body.lineTo(11.5, 29.5);
    body.quadTo(9.7, 29.5, 9.5, 28);
    body.closeSubpath();

    QPainterPath lid;
    lid.addRoundedRect(QRectF(5, 6.5, 22, 4), 1.5, 1.5);
    QPainterPath handle;
    handle.addRoundedRect(QRectF(12.5, 3, 7, 4.5), 1.5, 1.5);
    QPainterPath handleHole;
    handleHole.addRect(QRectF(14.5, 5, 3, 2));
    // Cut out rather than painted over, so the background shows through the handle.
    handle = handle.subtracted(handleHole);

    // One shadow for the joined outline; separate ones would darken the parts painted before them.
    dropShadow(p, body.united(lid).united(handle), {1.2, 1.5}, 0.35, 1);

    // a rounded can: dark at the sides, lit left of the middle
    QLinearGradient metal(7, 0, 25, 0);
    metal.setColorAt(0.0, QColor(0x46, 0x51, 0x5E));
    metal.setColorAt(0.35, QColor(0xC9, 0xD3, 0xDD));
    metal.setColorAt(0.55, QColor(0x93, 0x9F, 0xAC));
    metal.setColorAt(1.0, QColor(0x3A, 0x43, 0x4E));
    p.setPen(QPen(outline, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(metal);
    p.drawPath(body);

    // ribs
    p.setClipPath(body);
    for (double x : {12.0, 16.0, 20.0}) {
        const double top = 12.5, bottom = 27.0;
        // Makes the ribs follow the taper of the can: the one at 12 ends at 12.48, the one at 20
        // at 19.52, and the middle one stays upright.
        const double lean = (x - 16.0) * 0.12;
        p.setPen(QPen(QColor(0x2A, 0x32, 0x3C, 200), 1.3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, top), QPointF(x - lean, bottom));
        // A thin light line one unit to the right of the dark one gives the rib depth.
        p.setPen(QPen(QColor(255, 255, 255, 90), 0.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x + 1.0, top), QPointF(x + 1.0 - lean, bottom));
    }
    // The lid spans 5 to 27 and the can only 7.5 to 24.5, so the clip would cut the lid's ends.
    p.setClipping(false);

    QLinearGradient lidMetal(5, 0, 27, 0);
    lidMetal.setColorAt(0.0, QColor(0x55, 0x60, 0x6D));
    lidMetal.setColorAt(0.35, QColor(0xDD, 0xE5, 0xEC));
    lidMetal.setColorAt(1.0, QColor(0x48, 0x52, 0x5E));
    p.setPen(QPen(outline, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(lidMetal);
    p.drawPath(handle);
    p.drawPath(lid);
    return image;
}

} // namespace

void writeEditorButtons(const QString& dataDir)
{
    const QString dir = dataDir + "/images";
    for (int scale : {1, 2}) {
        // The @2x ending is Qt's naming rule for the double-size variant of a picture.
        const QString suffix = scale == 1 ? QStringLiteral(".png") : QStringLiteral("@2x.png");
        savePng(arrow(0, scale), dir + "/arrow_up" + suffix);
        savePng(arrow(3, scale), dir + "/arrow_left" + suffix);
        savePng(arrow(1, scale), dir + "/arrow_right" + suffix);
        savePng(arrow(2, scale), dir + "/arrow_down" + suffix);
        savePng(trash(scale), dir + "/trash" + suffix);
    }
}

} // namespace art
