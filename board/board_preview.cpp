// The drop preview: an outline of the five cells a drop would give the floating piece.
#include "board_renderer.h"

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

} // namespace

std::optional<BoardRenderer::PreviewSpot> BoardRenderer::previewSpot() const
{
    // The carry's next drop, where this board shows it: where Enter puts the piece down while the
    // keys carry it, else where a left press at the pointer would.
    if (!dropPreview_ || !cells_.assigned || !cells_.grid)
        return std::nullopt;
    const std::optional<Carry::Landing> landing = carry_->NextLanding();
    if (!landing || landing->board != &view_)
        return std::nullopt;
    return PreviewSpot{landing->cell, landing->accepted};
}

QList<QPoint> BoardRenderer::PreviewCells() const
{
    QList<QPoint> cells;
    if (const auto spot = previewSpot())
        for (int i = 0; i < 5; ++i)
            cells << spot->cell + QPoint(carry_->Piece()->GridX(i), carry_->Piece()->GridY(i));
    return cells;
}

bool BoardRenderer::PreviewAccepted() const
{
    const auto spot = previewSpot();
    return spot && spot->accepted;
}

std::optional<BoardRenderer::PreviewOutline> BoardRenderer::previewOutline() const
{
    const auto spot = previewSpot();
    if (!spot)
        return std::nullopt;
    PreviewOutline outline{{}, spot->accepted};
    for (int i = 0; i < 5; ++i)
        outline.cells[static_cast<size_t>(i)]
            = spot->cell + QPoint(carry_->Piece()->GridX(i), carry_->Piece()->GridY(i));
    return outline;
}

void BoardRenderer::extendByPreview()
{
    // An outline that stays as it was needs no redraw beyond the piece's own boxes, which show
    // whatever part of it they cover.
    const auto outline = previewOutline();
    if (outline == shownPreview_)
        return;
    const int32_t t = cells_.tile;
    for (const auto& o : {outline, shownPreview_}) {
        if (!o)
            continue;
        for (const QPoint& c : o->cells) {
            repaintArea_.Left = std::min(repaintArea_.Left, c.x() * t);
            repaintArea_.Top = std::min(repaintArea_.Top, c.y() * t);
            repaintArea_.Right = std::max(repaintArea_.Right, (c.x() + 1) * t);
            repaintArea_.Bottom = std::max(repaintArea_.Bottom, (c.y() + 1) * t);
        }
    }
}

void BoardRenderer::drawPreview(QImage& buffer) const
{
    const auto spot = previewSpot();
    if (!spot)
        return;
    const PENTO& piece = *carry_->Piece();
    const int t = cells_.tile;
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
