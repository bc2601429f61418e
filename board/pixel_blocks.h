// Block copies between Format_RGB32 images, in device pixels, for the board's composing: a
// painter costs more to set up than these copies take at the sizes a move redraws.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

namespace pixel_blocks {

/// Copies the `from` rectangle of src to dst with its top-left corner at `to`, clipped to both
/// images. Both must be Format_RGB32.
void Copy(QImage& dst, QPoint to, const QImage& src, const QRect& from);

/// Fills a rectangle of dst (clipped to it) with the pattern repeated so that dst pixel (x, y)
/// shows pattern pixel ((x + phase.x) mod width, (y + phase.y) mod height).
void Tile(QImage& dst, const QRect& area, const QImage& pattern, QPoint phase);

} // namespace pixel_blocks
