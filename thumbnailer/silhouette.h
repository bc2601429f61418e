// A puzzle's figure drawn as one silhouette, for the file manager's thumbnails of .pzl files.
#pragma once

#include "puzzlefile/puzzle_format.h"

#include <QImage>

namespace thumbnailer {

/// The figure (the cells of value 0) filling a picture whose longer side is `size` pixels and whose
/// shorter side follows the figure's proportions, on a transparent ground: a shaded fill with the
/// cells' seams faintly drawn and a darker outline along the border and around every hole. The
/// saved pieces are never drawn, so the picture gives no solution away. A null image when the
/// figure has no cell or the size is below 1.
QImage DrawSilhouette(const puzzle_format::PuzzleData& data, int size);

} // namespace thumbnailer
