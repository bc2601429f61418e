// Cells for a host that edits them: the cell under a point, and strokes of cells with a button held.
#include "pentowindow.h"

#include "board/board_surface.h"

#include <QMouseEvent>

std::optional<QPoint> PENTOWINDOW::CellAt(QPoint pos) const
{
    const int f = surface_->FrameWidth();
    const QPoint onSurface = pos - surface_->pos() - QPoint(f, f);
    // The frame is not the drawing area, even where a cell lies under it.
    const QRect area = surface_->DrawingArea().translated(-f, -f);
    if (!area.contains(onSurface))
        return std::nullopt;
    return cellAtSurface(onSurface);
}

std::optional<QPoint> PENTOWINDOW::cellAtSurface(QPoint surfacePos) const
{
    if (!cells_.grid || cells_.tile <= 0 || surfacePos.x() < 0 || surfacePos.y() < 0)
        return std::nullopt;
    const QPoint cell(surfacePos.x() / cells_.tile, surfacePos.y() / cells_.tile);
    if (cell.x() >= cells_.grid->Width() || cell.y() >= cells_.grid->Height())
        return std::nullopt;
    return cell;
}

void PENTOWINDOW::SetCellStrokes(bool on)
{
    if (!on)
        endStroke();
    cellStrokes_ = on;
}

void PENTOWINDOW::endStroke()
{
    if (!stroke_.Active())
        return;
    stroke_.End();
    emit Stroke(StrokeStep::End, stroke_.Last(), stroke_.Button());
}

bool PENTOWINDOW::strokeInput(const QMouseEvent& event, QPoint surfacePos)
{
    if (!cellStrokes_ || (carry_->Floating() && !stroke_.Active()))
        return false;
    const Qt::MouseButton button = event.button();
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // A second button while one is held changes nothing: the stroke keeps its own.
        if (!stroke_.Active()) {
            if (const std::optional<QPoint> cell = cellAtSurface(surfacePos)) {
                stroke_.Begin(*cell, button);
                emit Stroke(StrokeStep::Begin, *cell, button);
            }
        }
        return true;
    case QEvent::MouseMove:
        if (stroke_.Active() && !(event.buttons() & stroke_.Button())) {
            endStroke(); // the release went elsewhere (a popup took it)
        } else {
            for (const QPoint& cell : stroke_.MoveTo(cellAtSurface(surfacePos))) {
                emit Stroke(StrokeStep::Extend, cell, stroke_.Button());
                // A handler may have switched strokes off.
                if (!stroke_.Active())
                    break;
            }
        }
        return true;
    case QEvent::MouseButtonRelease:
        if (button == stroke_.Button())
            endStroke();
        return true;
    default:
        return false;
    }
}
