// The drop preview: the five cells a drop would give the floating piece, drawn over the board.
#include "pentowindow.h"

#include "board/board_surface.h"

#include <QPainter>
#include <QRegion>

#include <algorithm>

namespace {

/// How much of the look's colour the previewed cells take where the piece does not cover them.
constexpr int TintAlpha = 90;

bool hasSquare(const PENTO& piece, int x, int y)
{
    for (int i = 0; i < 5; ++i)
        if (piece.GridX(i) == x && piece.GridY(i) == y)
            return true;
    return false;
}

} // namespace

std::optional<PENTOWINDOW::PreviewSpot> PENTOWINDOW::previewSpot() const
{
    // Only where a left press would drop the piece: it floats here, shown, and the pointer is over
    // this board's surface; the cells are those the press would give it.
    if (!DropPreview || !pentoFloating_ || !floatShown_ || !captured_ || !pointerOnSurface_ || !floatingPento_
        || !gridAssigned_ || !grid_ || tileSize_ <= 0)
        return std::nullopt;
    if (!QRect(QPoint(0, 0), surface_->DrawingArea().size()).contains(pointerAt_))
        return std::nullopt;
    const PENTO& piece = *floatingPento_;
    const QPoint cell = dropCellFor(pointerAt_ - QPoint(grabX_, grabY_));
    return PreviewSpot{cell, grid_->CanAddPento(piece, cell.x(), cell.y())};
}

QList<QPoint> PENTOWINDOW::PreviewCells() const
{
    QList<QPoint> cells;
    if (const auto spot = previewSpot())
        for (int i = 0; i < 5; ++i)
            cells << spot->cell + QPoint(floatingPento_->GridX(i), floatingPento_->GridY(i));
    return cells;
}

bool PENTOWINDOW::PreviewAccepted() const
{
    const auto spot = previewSpot();
    return spot && spot->accepted;
}

void PENTOWINDOW::extendByPreview()
{
    const auto spot = previewSpot();
    if (!spot)
        return;
    const PENTO& piece = *floatingPento_;
    const int32_t t = tileSize_;
    repaintArea_.Left = std::min(repaintArea_.Left, spot->cell.x() * t);
    repaintArea_.Top = std::min(repaintArea_.Top, spot->cell.y() * t);
    repaintArea_.Right = std::max(repaintArea_.Right, (spot->cell.x() + piece.Width()) * t);
    repaintArea_.Bottom = std::max(repaintArea_.Bottom, (spot->cell.y() + piece.Height()) * t);
}

void PENTOWINDOW::drawPreview(QImage& buffer) const
{
    const auto spot = previewSpot();
    if (!spot)
        return;
    const PENTO& piece = *floatingPento_;
    const int t = tileSize_;
    const QColor look = QColor::fromRgb(spot->accepted ? PreviewAcceptedColour : PreviewRefusedColour);
    const QPoint origin(spot->cell.x() * t - repaintArea_.Left, spot->cell.y() * t - repaintArea_.Top);

    // A tint on the cells the piece leaves uncovered, as if drawn beneath it, and an outline
    // around the five cells over everything.
    QRegion tint;
    for (int i = 0; i < 5; ++i)
        tint += QRect(origin.x() + piece.GridX(i) * t, origin.y() + piece.GridY(i) * t, t, t);
    for (int i = 0; i < 5; ++i)
        tint -= QRect(piece.X() + piece.GridX(i) * t - repaintArea_.Left,
                      piece.Y() + piece.GridY(i) * t - repaintArea_.Top, t, t);
    QPainter p(&buffer);
    QColor tintColour = look;
    tintColour.setAlpha(TintAlpha);
    for (const QRect& r : tint)
        p.fillRect(r, tintColour);

    const int w = std::clamp(t / 10, 1, 4);
    for (int i = 0; i < 5; ++i) {
        const int gx = piece.GridX(i);
        const int gy = piece.GridY(i);
        const QRect cell(origin.x() + gx * t, origin.y() + gy * t, t, t);
        if (!hasSquare(piece, gx, gy - 1))
            p.fillRect(cell.left(), cell.top(), t, w, look);
        if (!hasSquare(piece, gx, gy + 1))
            p.fillRect(cell.left(), cell.top() + t - w, t, w, look);
        if (!hasSquare(piece, gx - 1, gy))
            p.fillRect(cell.left(), cell.top(), w, t, look);
        if (!hasSquare(piece, gx + 1, gy))
            p.fillRect(cell.left() + t - w, cell.top(), w, t, look);
    }
}
