// What the grade reads of a figure and its piece set besides the solution count: counted on the
// cells alone, so that no change to a search, the solver's or the generator's, can move it.
#pragma once

#include "solver/solver.h"

namespace generator {

struct FigureMeasures {
    int Pieces = 0;
    /// Types in the set, a repeated type once.
    int Types = 0;
    int Cells = 0;
    /// Ways to lay one piece of a type of the set on cells of the figure: every distinct
    /// orientation at every position where all five squares are figure cells.
    int Placements = 0;
};

FigureMeasures Measure(const solver::Figure& figure, const solver::PieceCounts& pieces);

} // namespace generator
