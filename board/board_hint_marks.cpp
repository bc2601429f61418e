// The marks on a board: the hint's, a band along the outer edge of each marked set of cells over a
// light wash, and the keyboard's, a tint and a dark edge on the marked piece; drawn into whatever
// part of the board is being recomposed.
#include "board_renderer.h"

#include <QPainter>

#include <algorithm>
#include <cstddef>
#include <limits>

namespace {

const QColor MarkTint(255, 255, 255, 110);
const QColor MarkEdge(20, 20, 70);
constexpr int MarkEdgeWidth = 3;

QColor markColour(BoardHintMark::Kind kind)
{
    switch (kind) {
    case BoardHintMark::Kind::Cell:
        return QColor(255, 215, 0);
    case BoardHintMark::Kind::Place:
        return QColor(255, 255, 255);
    case BoardHintMark::Kind::Blocking:
        return QColor(230, 20, 20);
    case BoardHintMark::Kind::Piece:
        return QColor(255, 215, 0);
    }
    return Qt::white;
}

bool holds(const std::vector<QPoint>& cells, QPoint c)
{
    return std::find(cells.begin(), cells.end(), c) != cells.end();
}

/// The surface rectangle the marks cover, empty when there are none.
QRect markedArea(const std::vector<BoardHintMark>& marks, int t)
{
    QRect area;
    for (const BoardHintMark& m : marks)
        for (const QPoint& c : m.cells)
            area |= QRect(c.x() * t, c.y() * t, t, t);
    return area;
}

} // namespace

void BoardRenderer::SetHintMarks(std::vector<BoardHintMark> marks, bool mayRedraw)
{
    if (marks == hintMarks_)
        return;
    const int t = cells_.tile;
    const QRect changed = markedArea(hintMarks_, t) | markedArea(marks, t);
    hintMarks_ = std::move(marks);
    if (changed.isEmpty() || !mayRedraw)
        return;
    // Only the marked cells are recomposed; a floating piece's box stays in the area, as it is
    // the part still to be erased at the next move.
    const BoardArea cells{changed.left(), changed.top(), changed.right() + 1, changed.bottom() + 1};
    if (carry_->Floating() && carry_->Piece()) {
        repaintArea_.Left = std::min(repaintArea_.Left, cells.Left);
        repaintArea_.Top = std::min(repaintArea_.Top, cells.Top);
        repaintArea_.Right = std::max(repaintArea_.Right, cells.Right);
        repaintArea_.Bottom = std::max(repaintArea_.Bottom, cells.Bottom);
    } else {
        repaintArea_ = cells;
    }
    RedrawArea();
}

void BoardRenderer::drawHintMarks(QImage& buffer) const
{
    const int t = cells_.tile;
    if (hintMarks_.empty() || t <= 0)
        return;
    QPainter p(&buffer);
    p.translate(-repaintArea_.Left, -repaintArea_.Top);
    const int band = std::max(2, t / 8);
    for (const BoardHintMark& m : hintMarks_) {
        const QColor colour = markColour(m.kind);
        QColor wash = colour;
        wash.setAlpha(m.kind == BoardHintMark::Kind::Cell ? 110 : 70);
        for (const QPoint& c : m.cells) {
            const int x = c.x() * t;
            const int y = c.y() * t;
            p.fillRect(x, y, t, t, wash);
            if (!holds(m.cells, c + QPoint(0, -1)))
                p.fillRect(x, y, t, band, colour);
            if (!holds(m.cells, c + QPoint(0, 1)))
                p.fillRect(x, y + t - band, t, band, colour);
            if (!holds(m.cells, c + QPoint(-1, 0)))
                p.fillRect(x, y, band, t, colour);
            if (!holds(m.cells, c + QPoint(1, 0)))
                p.fillRect(x + t - band, y, band, t, colour);
        }
    }
}

BoardArea BoardRenderer::CellsBoxOf(int32_t id) const
{
    BoardArea box{std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max(), 0, 0};
    if (!cells_.grid || id <= 0)
        return {};
    const int32_t t = cells_.tile;
    bool any = false;
    for (int c = 0; c < cells_.grid->Width(); ++c)
        for (int r = 0; r < cells_.grid->Height(); ++r)
            if (cells_.grid->PentoID(c, r) == id) {
                any = true;
                box.Left = std::min(box.Left, c * t);
                box.Top = std::min(box.Top, r * t);
                box.Right = std::max(box.Right, (c + 1) * t);
                box.Bottom = std::max(box.Bottom, (r + 1) * t);
            }
    return any ? box : BoardArea{};
}

void BoardRenderer::SetKeyMark(int32_t id, bool mayRedraw)
{
    const BoardArea before = CellsBoxOf(keyMark_);
    keyMark_ = id;
    const BoardArea after = CellsBoxOf(keyMark_);
    // Only the two marks' boxes (and the floating piece's, which RedrawArea keeps) are composed.
    BoardArea area = carry_->Floating() ? repaintArea_ : BoardArea{};
    bool empty = !carry_->Floating();
    for (const BoardArea& a : {before, after}) {
        if (a.Right <= a.Left)
            continue;
        if (empty) {
            area = a;
            empty = false;
        } else {
            area = {std::min(area.Left, a.Left), std::min(area.Top, a.Top), std::max(area.Right, a.Right),
                    std::max(area.Bottom, a.Bottom)};
        }
    }
    if (empty || !mayRedraw)
        return;
    repaintArea_ = area;
    RedrawArea();
}

void BoardRenderer::drawKeyMark(QImage& buffer) const
{
    if (keyMark_ <= 0 || !cells_.grid || !cells_.assigned || cells_.tile <= 0)
        return;
    const int t = cells_.tile;
    QPainter p(&buffer);
    for (int c = 0; c < cells_.grid->Width(); ++c)
        for (int r = 0; r < cells_.grid->Height(); ++r) {
            if (cells_.grid->PentoID(c, r) != keyMark_)
                continue;
            const int x = c * t - repaintArea_.Left;
            const int y = r * t - repaintArea_.Top;
            p.fillRect(x, y, t, t, MarkTint);
            // A dark edge along the piece's border, inside its cells.
            const int w = std::min(MarkEdgeWidth, t / 4 + 1);
            if (cells_.grid->PentoID(c, r - 1) != keyMark_)
                p.fillRect(x, y, t, w, MarkEdge);
            if (cells_.grid->PentoID(c, r + 1) != keyMark_)
                p.fillRect(x, y + t - w, t, w, MarkEdge);
            if (cells_.grid->PentoID(c - 1, r) != keyMark_)
                p.fillRect(x, y, w, t, MarkEdge);
            if (cells_.grid->PentoID(c + 1, r) != keyMark_)
                p.fillRect(x + t - w, y, w, t, MarkEdge);
        }
}
