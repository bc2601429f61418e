// The icon of .pzl files in a file manager: a sheet of paper, its corner turned down, with a
// puzzle's figure on it in the application icon's colours. PNGs of the usual sizes.
#include "tools/artwork/artwork.h"
#include "tools/artwork/paint_kit.h"

#include <QLinearGradient>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace art {
namespace {

// Three pentominoes filling a 5 x 3 rectangle, in the application icon's blue, red and yellow.
const std::vector<const char*> kFigure{"LLLLP", "LXXPP", "XXXPP"};
constexpr uint32_t kInk = 0x1B2140;

QColor colour(uint32_t rgb)
{
    return QColor::fromRgb(rgb);
}

QImage mimeIcon(int size)
{
    QImage image = canvas(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The page: three quarters of the width, the full height less a pixel row each side.
    const double stroke = std::max(1.0, size / 48.0);
    const double w = std::round(size * 0.78), h = size - 2.0;
    const double left = std::round((size - w) / 2) + 0.5, top = 1.5;
    const double fold = std::round(w * 0.3);
    QPainterPath page;
    page.moveTo(left, top);
    page.lineTo(left + w - fold, top);
    page.lineTo(left + w - 1, top + fold);
    page.lineTo(left + w - 1, top + h - 1);
    page.lineTo(left, top + h - 1);
    page.closeSubpath();
    QLinearGradient paper(0, top, 0, top + h);
    paper.setColorAt(0.0, QColor(0xFF, 0xFF, 0xFF));
    paper.setColorAt(1.0, QColor(0xE4, 0xE8, 0xF0));
    p.setBrush(paper);
    p.setPen(QPen(colour(0x6A7390), stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(page);
    QPainterPath corner;
    corner.moveTo(left + w - fold, top);
    corner.lineTo(left + w - fold, top + fold);
    corner.lineTo(left + w - 1, top + fold);
    corner.closeSubpath();
    p.setBrush(QColor(0xC9, 0xCF, 0xDC));
    p.drawPath(corner);

    // The figure, centred below the fold, on whole pixels where the cells are small.
    const double room = w - 2 * std::max(2.0, size / 10.0);
    const double cell = size < 32 ? std::max(2.0, std::floor(room / 5)) : room / 5;
    const QPointF origin(std::round(left + (w - 5 * cell) / 2), std::round(top + fold + (h - fold - 3 * cell) / 2 - 1));
    const uint32_t hues[][2] = {{0x7CC4FF, 0x1E88E5}, {0xFF7A6E, 0xE53935}, {0xFFF07A, 0xFDC825}};
    for (const Placed& piece : piecesOfFigure(kFigure)) {
        const int hue = piece.letter == 'L' ? 0 : piece.letter == 'X' ? 1 : 2;
        const QPolygonF outline = cellsOutline(piece.cells, cell, origin);
        QLinearGradient fill(outline.boundingRect().topLeft(), outline.boundingRect().bottomRight());
        fill.setColorAt(0.0, colour(hues[hue][0]));
        fill.setColorAt(1.0, colour(hues[hue][1]));
        p.setBrush(fill);
        p.setPen(QPen(colour(kInk), size < 32 ? 1.0 : stroke, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.drawPolygon(outline);
    }
    return image;
}

} // namespace

void writeMimeIcon(const QString& dataDir)
{
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        savePng(mimeIcon(size),
                QStringLiteral("%1/icons/hicolor/%2x%2/mimetypes/application-x-tessorumba-puzzle.png").arg(dataDir).arg(size));
}

} // namespace art
