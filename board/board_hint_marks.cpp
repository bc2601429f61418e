// The hint's marks on a board: a band along the outer edge of each marked set of cells over a
// light wash, drawn into whatever part of the board is being recomposed.
#include "pentowindow.h"

#include <QPainter>

#include <algorithm>
#include <limits>

namespace {

QColor markColour(PENTOWINDOW::HintMark::Kind kind)
{
    switch (kind) {
    case PENTOWINDOW::HintMark::Kind::Cell:
        return QColor(255, 215, 0);
    case PENTOWINDOW::HintMark::Kind::Place:
        return QColor(255, 255, 255);
    case PENTOWINDOW::HintMark::Kind::Blocking:
        return QColor(230, 20, 20);
    case PENTOWINDOW::HintMark::Kind::Piece:
        return QColor(255, 215, 0);
    }
    return Qt::white;
}

bool holds(const std::vector<QPoint>& cells, QPoint c)
{
    return std::find(cells.begin(), cells.end(), c) != cells.end();
}

/// The surface rectangle the marks cover, empty when there are none.
QRect markedArea(const std::vector<PENTOWINDOW::HintMark>& marks, int t)
{
    QRect area;
    for (const PENTOWINDOW::HintMark& m : marks)
        for (const QPoint& c : m.cells)
            area |= QRect(c.x() * t, c.y() * t, t, t);
    return area;
}

} // namespace

void PENTOWINDOW::SetHintMarks(std::vector<HintMark> marks)
{
    if (marks == hintMarks_)
        return;
    const int t = tileSize_;
    const QRect changed = markedArea(hintMarks_, t) | markedArea(marks, t);
    hintMarks_ = std::move(marks);
    if (changed.isEmpty() || resizing_ || !Redraw)
        return;
    // Only the marked cells are recomposed; a floating piece's box stays in the area, as it is
    // the part still to be erased at the next move.
    const Area cells{changed.left(), changed.top(), changed.right() + 1, changed.bottom() + 1};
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

void PENTOWINDOW::drawHintMarks(QImage& buffer) const
{
    const int t = tileSize_;
    if (hintMarks_.empty() || t <= 0)
        return;
    QPainter p(&buffer);
    p.translate(-repaintArea_.Left, -repaintArea_.Top);
    const int band = std::max(2, t / 8);
    for (const HintMark& m : hintMarks_) {
        const QColor colour = markColour(m.kind);
        QColor wash = colour;
        wash.setAlpha(m.kind == HintMark::Kind::Cell ? 110 : 70);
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
