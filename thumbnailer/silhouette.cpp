#include "thumbnailer/silhouette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace thumbnailer {

namespace {

// The application icon's blue: the thumbnail reads as the game's without any text on it.
const QColor Light(0x8c, 0xc3, 0xf2);
const QColor Base(0x3f, 0x80, 0xcf);
const QColor Ink(0x1d, 0x43, 0x7a);

bool InFigure(const puzzle_format::PuzzleData& data, int x, int y)
{
    return x >= 0 && y >= 0 && x < puzzle_format::Width && y < puzzle_format::Height
        && data.Cells[puzzle_format::CellIndex(x, y)] == 0;
}

} // namespace

QImage DrawSilhouette(const puzzle_format::PuzzleData& data, int size)
{
    int minX = puzzle_format::Width, maxX = -1, minY = puzzle_format::Height, maxY = -1;
    for (int x = 0; x < puzzle_format::Width; ++x)
        for (int y = 0; y < puzzle_format::Height; ++y)
            if (InFigure(data, x, y)) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
    if (maxX < 0 || size < 1)
        return {};
    const int columns = maxX - minX + 1, rows = maxY - minY + 1;
    // A margin so that the outline is not cut at the picture's edge.
    const double margin = std::max(1.0, size / 40.0);
    const double cell = (size - 2 * margin) / std::max(columns, rows);
    const int width = std::max(1, int(std::lround(columns * cell + 2 * margin)));
    const int height = std::max(1, int(std::lround(rows * cell + 2 * margin)));

    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainterPath figure;
    for (int x = minX; x <= maxX; ++x)
        for (int y = minY; y <= maxY; ++y)
            if (InFigure(data, x, y))
                figure.addRect(QRectF(margin + (x - minX) * cell, margin + (y - minY) * cell, cell, cell));
    figure = figure.simplified();

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, margin, 0, margin + rows * cell);
    fill.setColorAt(0.0, Light);
    fill.setColorAt(1.0, Base);
    p.fillPath(figure, fill);

    // Inside the figure only: the seams between cells, then the outline, drawn twice as wide
    // and clipped to the figure so that it lies within the border.
    p.setClipPath(figure);
    if (cell >= 6) {
        QColor seam = Ink;
        seam.setAlphaF(0.22);
        p.setPen(QPen(seam, std::max(1.0, cell / 24)));
        for (int x = 1; x < columns; ++x)
            p.drawLine(QPointF(margin + x * cell, margin), QPointF(margin + x * cell, margin + rows * cell));
        for (int y = 1; y < rows; ++y)
            p.drawLine(QPointF(margin, margin + y * cell), QPointF(margin + columns * cell, margin + y * cell));
    }
    p.setPen(QPen(Ink, 2 * std::clamp(cell / 8, 1.0, margin * 2), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(figure);
    p.end();
    return image;
}

} // namespace thumbnailer
