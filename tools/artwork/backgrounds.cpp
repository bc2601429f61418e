// The two seamless 128 x 128 background textures: mottled teal and mottled light blue-violet.
#include "tools/artwork/artwork.h"
#include "tools/artwork/paint_kit.h"

namespace art {
namespace {

constexpr int kSize = 128;

// Soft clouds of two close colours with a fine grain on top; calm enough to sit under the tiles.
QImage mottled(uint32_t seed, const Rgb& dark, const Rgb& light, double grain)
{
    const TileNoise clouds(seed, 4, 4, 0.6);
    const TileNoise flecks(seed + 1, 32, 2, 0.5);
    QImage image(kSize, kSize, QImage::Format_RGB32);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const double u = (x + 0.5) / kSize, v = (y + 0.5) / kSize;
            const double c = 0.5 + 0.9 * clouds.at(u, v);
            const double f = flecks.at(u, v);
            Rgb col = mix(dark, light, clamp01(c));
            col = mix(col, f > 0 ? hex(0xFFFFFF) : hex(0x000000), std::abs(f) * grain);
            image.setPixel(x, y, toQRgb(col));
        }
    return image;
}

} // namespace

void writeBackgrounds(const QString& dataDir)
{
    const QString dir = dataDir + "/images";
    savePng(mottled(701, hex(0x1C7476), hex(0x2F8F8E), 0.08), dir + "/back_teal.png");
    savePng(mottled(733, hex(0xABADE9), hex(0xBEBFF4), 0.05), dir + "/back_violet.png");
}

} // namespace art
