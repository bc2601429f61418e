// A stroke of grid cells drawn with one button held: which cells it enters, in order, without gaps.
#pragma once

#include <QPoint>

#include <Qt>

#include <optional>
#include <vector>

/// Pointer moves come far apart when the hand is fast; the stroke fills in the cells between two
/// of them, each a side-neighbour of the one before, so a fast stroke leaves no gaps. Off the grid
/// the stroke goes on but forgets where it was: coming back in starts from the cell it comes to.
class CellStroke {
public:
    bool Active() const { return active_; }
    Qt::MouseButton Button() const { return button_; }
    /// The last cell entered.
    QPoint Last() const { return last_.value_or(start_); }

    void Begin(QPoint cell, Qt::MouseButton button);
    /// The cells entered on the way to `cell` (none off the grid), ending with it; empty when the
    /// pointer is still in the last cell.
    std::vector<QPoint> MoveTo(std::optional<QPoint> cell);
    void End() { active_ = false; }

    /// The cells from `from` (left out) to `to` (included), each a side-neighbour of the one before.
    static std::vector<QPoint> Between(QPoint from, QPoint to);

private:
    bool active_ = false;
    Qt::MouseButton button_ = Qt::NoButton;
    QPoint start_;
    std::optional<QPoint> last_;
};
