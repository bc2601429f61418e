// A 12 x 12 drawing surface for the figure families: runs, rectangles, mirror images, and the
// checks every figure must pass (one piece, inside the field).
#pragma once

#include "solver/figure.h"

namespace generator {

/// The part of the 14 x 14 board a figure may use: columns and rows 1 to 12 inside the ring.
inline constexpr int FieldSize = 12;

class Canvas {
public:
    Canvas() : figure_(FieldSize, FieldSize) { }

    void Set(int x, int y, bool on = true) { figure_.Set(x, y, on); }
    bool At(int x, int y) const { return figure_.At(x, y); }
    /// Cells x0 <= x < x1 of row y; cells outside the field are dropped.
    void Run(int y, int x0, int x1, bool on = true);
    void Rect(int x, int y, int w, int h, bool on = true);
    /// Mirror images of the left half onto the right, about the axis between columns axis2 / 2 - 1
    /// and axis2 / 2 (axis2 even) or through column axis2 / 2 (axis2 odd).
    void MirrorLeftToRight(int axis2);

    int CellCount() const { return figure_.CellCount(); }
    /// The drawing in field coordinates; anything drawn outside the field was dropped.
    const solver::Figure& Figure() const { return figure_; }

private:
    solver::Figure figure_;
};

/// Edge-connected and not empty.
bool Connected(const solver::Figure& figure);
/// Every cell lies in a 2 x 2 block of the figure: strokes at least two cells thick.
bool TwoThick(const solver::Figure& figure);
/// How many of the eight turns and mirrorings map the trimmed figure onto itself.
int SelfSymmetries(const solver::Figure& figure);

} // namespace generator
