#include "tools/catalogue/puzzle_icon.h"

#include "solver/solver.h"

#include <QBuffer>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace puzzle_icon {

namespace {

// One pixel left clear on every side, so that neighbouring pictures in the list do not touch.
constexpr int Margin = 1;

// Pixel positions of the cell borders 0..count along one axis. Rounded from both ends towards the
// middle, so that a symmetric figure keeps its symmetry when cells come out 2 or 3 pixels wide.
std::vector<int> borders(int count, double scale)
{
    const int extent = static_cast<int>(std::lround(count * scale));
    std::vector<int> at(static_cast<size_t>(count) + 1);
    for (int i = 0; i <= count; ++i)
        at[static_cast<size_t>(i)] = 2 * i <= count ? static_cast<int>(std::lround(i * scale))
                                                    : extent - static_cast<int>(std::lround((count - i) * scale));
    return at;
}

// Integer blend, so that every machine makes the same pixels.
int blend(int from, int to, int step, int steps)
{
    return steps == 0 ? from : from + ((to - from) * step + (to > from ? steps / 2 : -steps / 2)) / steps;
}

} // namespace

Hue TabHue(int tab)
{
    // Novice green, Easy blue, Intermediate amber, Expert red, Other violet: calm, and told
    // apart without reading the tab.
    static const std::array<Hue, 5> hues = {{
        {QColor(0x8f, 0xd6, 0x7a), QColor(0x4f, 0xa8, 0x46), QColor(0x25, 0x5c, 0x22)},
        {QColor(0x8c, 0xc3, 0xf2), QColor(0x3f, 0x80, 0xcf), QColor(0x1d, 0x43, 0x7a)},
        {QColor(0xfb, 0xd0, 0x6e), QColor(0xe8, 0x93, 0x2c), QColor(0x7c, 0x48, 0x0e)},
        {QColor(0xf2, 0x8e, 0x8a), QColor(0xc8, 0x45, 0x4f), QColor(0x6e, 0x1c, 0x26)},
        {QColor(0xc4, 0xae, 0xec), QColor(0x80, 0x62, 0xc4), QColor(0x42, 0x2c, 0x72)},
    }};
    return hues[static_cast<size_t>(std::clamp(tab, 0, static_cast<int>(hues.size()) - 1))];
}

QImage Render(const std::vector<solver::Cell>& cells, const Hue& hue, int scale)
{
    if (scale < 1)
        throw std::runtime_error("a picture needs a scale of at least 1");
    if (cells.empty())
        throw std::runtime_error("a picture without cells");
    int minX = cells[0].x, maxX = cells[0].x, minY = cells[0].y, maxY = cells[0].y;
    for (const solver::Cell& c : cells) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    const int w = maxX - minX + 1, h = maxY - minY + 1;
    // At a larger scale the cells are laid out anew on the finer pixels, not blown up.
    const int size = Size * scale, margin = Margin * scale;
    const double cell = double(size - 2 * margin) / std::max(w, h);
    const std::vector<int> xs = borders(w, cell), ys = borders(h, cell);
    const int left = (size - xs.back()) / 2, top = (size - ys.back()) / 2;

    std::vector<bool> inside(static_cast<size_t>(size) * static_cast<size_t>(size));
    for (const solver::Cell& c : cells)
        for (int y = ys[static_cast<size_t>(c.y - minY)]; y < ys[static_cast<size_t>(c.y - minY + 1)]; ++y)
            for (int x = xs[static_cast<size_t>(c.x - minX)]; x < xs[static_cast<size_t>(c.x - minX + 1)]; ++x)
                inside[static_cast<size_t>(top + y) * static_cast<size_t>(size) + static_cast<size_t>(left + x)] = true;
    auto in = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < size && y < size
            && inside[static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x)];
    };

    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // Fixed, or the PNG's resolution would follow the screen of whatever process draws it.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    const int steps = ys.back() - 1;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            if (!in(x, y))
                continue;
            // The outline, `scale` pixels thick: every figure pixel near the outside,
            // corners included, so the line stays closed around inner corners.
            bool edge = false;
            for (int dy = -scale; dy <= scale; ++dy)
                for (int dx = -scale; dx <= scale; ++dx)
                    edge = edge || !in(x + dx, y + dy);
            if (edge) {
                image.setPixel(x, y, hue.Outline.rgb());
                continue;
            }
            const int step = y - top;
            image.setPixel(x, y,
                           qRgb(blend(hue.Top.red(), hue.Bottom.red(), step, steps),
                                blend(hue.Top.green(), hue.Bottom.green(), step, steps),
                                blend(hue.Top.blue(), hue.Bottom.blue(), step, steps)));
        }
    return image;
}

QImage RenderPuzzle(const puzzle_format::PuzzleData& data, int tab, int scale)
{
    std::vector<solver::Cell> figure;
    for (int y = 0; y < puzzle_format::Height; ++y)
        for (int x = 0; x < puzzle_format::Width; ++x)
            if (data.Cells[puzzle_format::CellIndex(x, y)] == 0)
                figure.push_back({x, y});
    return Render(figure, TabHue(tab), scale);
}

QImage RenderOwnPuzzles(int scale)
{
    std::vector<solver::Cell> cells;
    // Set apart by at least one cell, so that each keeps its own outline.
    auto piece = [&](int type, int orientation, int x, int y) {
        for (const solver::Cell& s : solver::Orientations(type)[static_cast<size_t>(orientation)].Squares)
            cells.push_back({x + s.x, y + s.y});
    };
    piece(11, 0, 0, 0); // T
    piece(8, 0, 4, 1);  // X
    piece(5, 0, 1, 4);  // P
    return Render(cells, TabHue(4), scale);
}

QByteArray EncodePng(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        throw std::runtime_error("cannot encode a picture as PNG");
    return bytes;
}

} // namespace puzzle_icon
