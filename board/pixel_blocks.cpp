// Block copies for composing; see pixel_blocks.h.
#include "pixel_blocks.h"

#include <QtGlobal>

#include <algorithm>
#include <cstring>

namespace pixel_blocks {

namespace {

// The % operator keeps the sign of v, so a negative remainder is lifted into 0..m-1: -3 with m = 8
// gives 5. m must be positive.
int positiveMod(int v, int m)
{
    const int r = v % m;
    return r < 0 ? r + m : r;
}

} // namespace

// Clips against both images before touching memory, so either rectangle may reach outside its
// image.
void Copy(QImage& dst, QPoint to, const QImage& src, const QRect& from)
{
    Q_ASSERT(dst.format() == QImage::Format_RGB32 && src.format() == QImage::Format_RGB32);
    QRect source = from & src.rect();
    // Whatever clipping cut from the source's left or top moves the target equally: from.left() -3
    // and to.x() 5 start at source 0, target 8.
    QPoint target = to + (source.topLeft() - from.topLeft());
    const QRect onDst = QRect(target, source.size()) & dst.rect();
    if (onDst.isEmpty())
        return;
    source = QRect(source.topLeft() + (onDst.topLeft() - target), onDst.size());
    target = onDst.topLeft();
    const size_t bytes = static_cast<size_t>(source.width()) * 4;
    const qsizetype dstLine = dst.bytesPerLine();
    const qsizetype srcLine = src.bytesPerLine();
    uchar* out = dst.bits() + target.y() * dstLine + target.x() * 4;
    const uchar* in = src.constBits() + source.top() * srcLine + source.left() * 4;
    for (int y = 0; y < source.height(); ++y, out += dstLine, in += srcLine)
        std::memcpy(out, in, bytes);
}

// Pixel (x, y) takes the pattern pixel at (x + phase.x(), y + phase.y()), wrapped, so areas drawn
// separately with one phase join seamlessly.
void Tile(QImage& dst, const QRect& area, const QImage& pattern, QPoint phase)
{
    Q_ASSERT(dst.format() == QImage::Format_RGB32 && pattern.format() == QImage::Format_RGB32);
    const QRect r = area & dst.rect();
    const int pw = pattern.width();
    const int ph = pattern.height();
    if (r.isEmpty() || pw <= 0 || ph <= 0)
        return;
    const int firstColumn = positiveMod(r.left() + phase.x(), pw);
    const qsizetype dstLine = dst.bytesPerLine();
    uchar* bits = dst.bits();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const uchar* from = pattern.constScanLine(positiveMod(y + phase.y(), ph));
        uchar* line = bits + y * dstLine + r.left() * 4;
        int column = firstColumn;
        // Copies whole runs up to the pattern's right edge; width 20, pattern 8 and first column 5
        // give runs 3, 8, 8, 1.
        for (int left = r.width(); left > 0;) {
            const int run = std::min(left, pw - column);
            std::memcpy(line, from + column * 4, static_cast<size_t>(run) * 4);
            line += run * 4;
            left -= run;
            column = 0;
        }
    }
}

} // namespace pixel_blocks
