// Placements counted cell by cell with the generator's own orientations.
#include "generator/measure.h"

#include "generator/tiler.h"

namespace generator {

FigureMeasures Measure(const solver::Figure& figure, const solver::PieceCounts& pieces)
{
    FigureMeasures m;
    m.Pieces = solver::PieceTotal(pieces);
    m.Cells = figure.CellCount();
    for (int t = 0; t < solver::TypeCount; ++t) {
        if (pieces[static_cast<size_t>(t)] <= 0)
            continue;
        ++m.Types;
        // Squares are offsets from the orientation's box, so its corner lies inside the figure's.
        for (const PieceOrientation& o : PieceOrientations(t))
            for (int y = 0; y < figure.Height(); ++y)
                for (int x = 0; x < figure.Width(); ++x) {
                    bool fits = true;
                    for (const solver::Cell& q : o.Squares)
                        fits = fits && figure.At(x + q.x, y + q.y);
                    m.Placements += fits ? 1 : 0;
                }
    }
    return m;
}

} // namespace generator
