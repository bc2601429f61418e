// A stroke of grid cells; see cell_stroke.h.
#include "cell_stroke.h"

#include <cstdlib>

void CellStroke::Begin(QPoint cell, Qt::MouseButton button)
{
    active_ = true;
    button_ = button;
    start_ = cell;
    last_ = cell;
}

std::vector<QPoint> CellStroke::MoveTo(std::optional<QPoint> cell)
{
    if (!active_ || cell == last_)
        return {};
    std::vector<QPoint> cells = last_ && cell ? Between(*last_, *cell) : std::vector<QPoint>();
    if (!last_ && cell)
        cells.push_back(*cell);
    last_ = cell;
    return cells;
}

std::vector<QPoint> CellStroke::Between(QPoint from, QPoint to)
{
    // Walks the cells the segment between the two cell centres crosses; at an exact corner it
    // steps across first.
    const int dx = std::abs(to.x() - from.x());
    const int dy = std::abs(to.y() - from.y());
    const int sx = to.x() > from.x() ? 1 : -1;
    const int sy = to.y() > from.y() ? 1 : -1;
    std::vector<QPoint> cells;
    cells.reserve(static_cast<size_t>(dx + dy));
    QPoint at = from;
    // Twice the distance still to go across, weighed against the distance down.
    int error = dx - dy;
    for (int n = dx + dy; n > 0; --n) {
        if (error >= 0 && at.x() != to.x()) {
            at.rx() += sx;
            error -= 2 * dy;
        } else {
            at.ry() += sy;
            error += 2 * dx;
        }
        cells.push_back(at);
    }
    return cells;
}
