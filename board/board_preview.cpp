// The drop preview: an outline of the five cells a drop would give the floating piece.
#include "pentowindow.h"

#include "board/board_surface.h"

#include <algorithm>

namespace {

bool hasSquare(const PENTO& piece, int x, int y)
{
    for (int i = 0; i < 5; ++i)
        if (piece.GridX(i) == x && piece.GridY(i) == y)
            return true;
    return false;
}

/// Sets the device pixels of a surface rectangle of the buffer, clipped to it.
void fillPixels(QImage& buffer, const QRect& r, QRgb colour)
{
    const int s = std::max(1, qRound(buffer.devicePixelRatio()));
    const int left = std::max(r.left() * s, 0);
    const int right = std::min((r.left() + r.width()) * s, buffer.width());
    const int top = std::max(r.top() * s, 0);
    const int bottom = std::min((r.top() + r.height()) * s, buffer.height());
    for (int row = top; row < bottom; ++row) {
        auto* line = reinterpret_cast<QRgb*>(buffer.scanLine(row));
        std::fill(line + left, line + std::max(left, right), colour);
    }
}

bool isEmpty(const PENTOWINDOW::Area& a)
{
    return a.Right <= a.Left || a.Bottom <= a.Top;
}

PENTOWINDOW::Area united(const PENTOWINDOW::Area& a, const PENTOWINDOW::Area& b)
{
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right), std::max(a.Bottom, b.Bottom)};
}

bool inside(const PENTOWINDOW::Area& a, const PENTOWINDOW::Area& outer)
{
    return a.Left >= outer.Left && a.Top >= outer.Top && a.Right <= outer.Right && a.Bottom <= outer.Bottom;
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

std::optional<PENTOWINDOW::ShownPreview> PENTOWINDOW::previewNow() const
{
    const auto spot = previewSpot();
    if (!spot)
        return std::nullopt;
    const PENTO& piece = *floatingPento_;
    const int32_t t = tileSize_;
    ShownPreview shown;
    for (int i = 0; i < 5; ++i)
        shown.cells[i] = spot->cell + QPoint(piece.GridX(i), piece.GridY(i));
    shown.accepted = spot->accepted;
    shown.box = {spot->cell.x() * t, spot->cell.y() * t, (spot->cell.x() + piece.Width()) * t,
                 (spot->cell.y() + piece.Height()) * t};
    return shown;
}

void PENTOWINDOW::extendByPreview()
{
    // An outline that stays as it is needs no repaint of its own: where the piece passes over
    // it, the piece's boxes bring it back. Only an outline that goes, comes or changes does.
    const auto now = previewNow();
    if (now == previewShown_ && isEmpty(previewStale_))
        return;
    for (const Area& a : {now ? now->box : Area{}, previewShown_ ? previewShown_->box : Area{}, previewStale_})
        if (!isEmpty(a))
            repaintArea_ = united(repaintArea_, a);
}

void PENTOWINDOW::notePreviewShown(const Area& composed)
{
    // What lies outside the composed area still shows what was there before.
    const auto now = previewNow();
    Area stale;
    for (const Area& a : {now ? now->box : Area{}, previewShown_ ? previewShown_->box : Area{}, previewStale_})
        if (!isEmpty(a) && !inside(a, composed))
            stale = isEmpty(stale) ? a : united(stale, a);
    previewShown_ = now;
    previewStale_ = stale;
}

void PENTOWINDOW::drawPreview(QImage& buffer) const
{
    const auto spot = previewSpot();
    if (!spot)
        return;
    const PENTO& piece = *floatingPento_;
    const int t = tileSize_;
    const QRgb look = spot->accepted ? PreviewAcceptedColour : PreviewRefusedColour;
    const QPoint origin(spot->cell.x() * t - repaintArea_.Left, spot->cell.y() * t - repaintArea_.Top);
    // An outline around the five cells, over the piece too, so that it shows however the piece
    // lies; written straight into the pixels, as the cell outlines are, for it is drawn on every move.
    const int w = std::clamp(t / 10, 1, 4);
    for (int i = 0; i < 5; ++i) {
        const int gx = piece.GridX(i);
        const int gy = piece.GridY(i);
        const int x = origin.x() + gx * t;
        const int y = origin.y() + gy * t;
        if (!hasSquare(piece, gx, gy - 1))
            fillPixels(buffer, QRect(x, y, t, w), look);
        if (!hasSquare(piece, gx, gy + 1))
            fillPixels(buffer, QRect(x, y + t - w, t, w), look);
        if (!hasSquare(piece, gx - 1, gy))
            fillPixels(buffer, QRect(x, y, w, t), look);
        if (!hasSquare(piece, gx + 1, gy))
            fillPixels(buffer, QRect(x + t - w, y, w, t), look);
    }
}
