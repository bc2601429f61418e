// Drawing a piece for its button from the texture sheet with QPainter.
#include "piece_pictures.h"

#include "model/pento.h"

#include <QPainter>

#include <algorithm>

namespace piece_pictures {

namespace {

constexpr int SheetTile = 64;
constexpr int Margin = 3;

bool covers(const PENTO& p, int x, int y)
{
    for (int i = 0; i < 5; ++i)
        if (p.GridX(i) == x && p.GridY(i) == y)
            return true;
    return false;
}

} // namespace

int CellSizeFor(QSize picture)
{
    return std::max(1, std::min((picture.width() - 2 * Margin) / 5, (picture.height() - 2 * Margin) / 3));
}

QImage Draw(int16_t pentoType, QSize picture, const QImage& sheet)
{
    QImage image(picture, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    PENTO piece;
    piece.SetPentoType(pentoType);
    if (piece.SquareCount() == 0)
        return image;
    if (piece.Height() > piece.Width())
        piece.Rotate();

    const int s = CellSizeFor(picture);
    const int left = (picture.width() - piece.Width() * s) / 2;
    const int top = (picture.height() - piece.Height() * s) / 2;
    // The tile is cut out before scaling, so no neighbouring tile bleeds in at its edges.
    QImage tile;
    if (!sheet.isNull())
        tile = sheet.copy(SheetTile * (pentoType % 4), SheetTile * (pentoType / 4), SheetTile, SheetTile)
                   .convertToFormat(QImage::Format_RGB32)
                   .scaled(s, s, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    QPainter p(&image);
    // A faint shadow to the lower right lifts pale textures off the grey button.
    for (int i = 0; i < 5; ++i)
        p.fillRect(QRect(left + piece.GridX(i) * s + 1, top + piece.GridY(i) * s + 1, s, s), QColor(0, 0, 0, 90));
    for (int i = 0; i < 5; ++i) {
        const QPoint at(left + piece.GridX(i) * s, top + piece.GridY(i) * s);
        if (tile.isNull())
            p.fillRect(QRect(at, QSize(s, s)), QColor(128, 128, 128));
        else
            p.drawImage(at, tile);
    }
    // The outline runs along the piece's edge only, as on the board.
    p.setPen(QPen(Qt::white, 1));
    for (int i = 0; i < 5; ++i) {
        const int x = piece.GridX(i);
        const int y = piece.GridY(i);
        const int px = left + x * s;
        const int py = top + y * s;
        if (!covers(piece, x, y - 1))
            p.drawLine(px, py, px + s - 1, py);
        if (!covers(piece, x, y + 1))
            p.drawLine(px, py + s - 1, px + s - 1, py + s - 1);
        if (!covers(piece, x - 1, y))
            p.drawLine(px, py, px, py + s - 1);
        if (!covers(piece, x + 1, y))
            p.drawLine(px + s - 1, py, px + s - 1, py + s - 1);
    }
    p.end();
    return image;
}

} // namespace piece_pictures
