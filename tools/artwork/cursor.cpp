// The board's pointing-hand cursor: 32 x 32, black outline, white fill, fingertip at (12, 1).
#include "tools/artwork/artwork.h"
#include "tools/artwork/paint_kit.h"

#include <stdexcept>

namespace art {
namespace {

// Drawn pixel by pixel: a cursor must be crisp, and antialiased edges would smear on any
// background. X outline, o fill, . transparent.
constexpr const char* kHand[32] = {
    "................................", "...........XXX..................", "..........XoooX.................",
    "..........XoooX.................", "..........XoooX.................", "..........XoooX.................",
    "..........XoooX.................", "..........XoooX.................", "..........XoooXXXX..............",
    "..........XoooXoooXXXX..........", "..........XoooXoooXoooX.........", "..........XoooXoooXoooXXX.......",
    "..........XoooXoooXoooXooX......", "..........XoooXoooXoooXoooX.....", ".......X..XoooXoooXoooXoooX.....",
    "......XoX.XoooXoooXoooXoooX.....", ".....XoooXXoooXoooXoooXoooX.....", ".....XooooXoooooooooooXoooX.....",
    "......XoooooooooooooooooooX.....", "......XoooooooooooooooooooX.....", ".......XooooooooooooooooooX.....",
    ".......XooooooooooooooooooX.....", "........XoooooooooooooooooX.....", "........XoooooooooooooooooX.....",
    ".........XooooooooooooooooX.....", "..........XoooooooooooooooX.....", "...........XXooooooooooooX......",
    "............XooooooooooooX......", "............XooooooooooooX......", ".............XooooooooooX.......",
    "..............XXXXXXXXXX........", "................................",
};

} // namespace

void writeCursor(const QString& dataDir)
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const char c = kHand[y][x];
            if (c == 'X')
                image.setPixel(x, y, qRgba(0, 0, 0, 255));
            if (c == 'o')
                image.setPixel(x, y, qRgba(255, 255, 255, 255));
        }
    // the hot spot the board uses must sit on the fingertip
    if (qAlpha(image.pixel(12, 1)) != 255)
        throw std::logic_error("hand cursor tip is not at (12, 1)");
    savePng(image, dataDir + "/images/cursor_hand.png");
}

} // namespace art
