// Shared helpers of the artwork generator: seeded noise, colours, pentomino shapes and file output.
#include "tools/artwork/paint_kit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QLinearGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>

namespace art {

// Fills a period by period lattice with one random direction per point. Each is the cosine and
// sine of a single angle, so every gradient has length 1, which the scaling in at() relies on.
PeriodicNoise::PeriodicNoise(uint32_t seed, int period) : period_(period)
{
    Rng rng(seed);
    gx_.resize(period * period);
    gy_.resize(period * period);
    for (int i = 0; i < period * period; ++i) {
        const double a = rng.uniform() * 2 * std::numbers::pi;
        gx_[i] = std::cos(a);
        gy_[i] = std::sin(a);
    }
}

// Gradient noise: each of the four lattice points around (x, y) gives the dot product of its
// gradient with the offset to the sample, and the four are blended. The result is zero exactly on
// lattice points and repeats every period_ units in both directions.
double PeriodicNoise::at(double x, double y) const
{
    const double fx = std::floor(x), fy = std::floor(y);
    const double dx = x - fx, dy = y - fy;
    // fmod keeps the sign of its input, so negative coordinates need the extra step: with a period
    // of 4, -1 becomes 3 and -4 becomes 0.
    auto wrap = [this](double v) {
        int i = static_cast<int>(std::fmod(v, period_));
        return i < 0 ? i + period_ : i;
    };
    const int x0 = wrap(fx), y0 = wrap(fy);
    // The modulo joins the last column and row to the first ones. Without it the index would run
    // past the row and the repeat would show a seam.
    const int x1 = (x0 + 1) % period_, y1 = (y0 + 1) % period_;
    auto dot = [this](int ix, int iy, double ox, double oy) {
        const int k = iy * period_ + ix;
        return gx_[k] * ox + gy_[k] * oy;
    };
    // This curve has zero first and second derivatives at 0 and 1, so no creases show along the
    // lattice lines.
    auto fade = [](double t) { return t * t * t * (t * (t * 6 - 15) + 10); };
    const double u = fade(dx), v = fade(dy);
    const double a = dot(x0, y0, dx, dy) + u * (dot(x1, y0, dx - 1, dy) - dot(x0, y0, dx, dy));
    const double b = dot(x0, y1, dx, dy - 1) + u * (dot(x1, y1, dx - 1, dy - 1) - dot(x0, y1, dx, dy - 1));
    // With unit gradients the blend peaks at about 0.707 in the middle of a cell; 1.4 stretches
    // that to nearly -1..1.
    return (a + v * (b - a)) * 1.4;
}

// Stacks noise layers, each with twice the period of the one before and gain times its weight. The
// weights are then divided by their sum, so extra octaves add detail without widening the range:
// three octaves at gain 0.5 weigh about 0.57, 0.29 and 0.14.
TileNoise::TileNoise(uint32_t seed, int basePeriod, int octaves, double gain)
{
    double w = 1.0, total = 0.0;
    for (int i = 0; i < octaves; ++i) {
        const int period = basePeriod << i;
        // Each layer gets a seed of its own so the octaves do not repeat one pattern at different
        // sizes. The arithmetic is unsigned, so overflow simply wraps.
        layers_.emplace_back(seed * 7919u + static_cast<uint32_t>(i) * 104729u + 17u, period);
        periods_.push_back(period);
        weights_.push_back(w);
        total += w;
        w *= gain;
    }
    for (double& x : weights_)
        x /= total;
}

// u and v count whole tiles. Multiplying by a layer's integer period makes 0 and 1 land on the
// same lattice point, so the left edge meets the right and the top meets the bottom in every
// octave.
double TileNoise::at(double u, double v) const
{
    double sum = 0.0;
    for (size_t i = 0; i < layers_.size(); ++i)
        sum += weights_[i] * layers_[i].at(u * periods_[i], v * periods_[i]);
    return sum;
}

// Takes 0xRRGGBB and maps each byte to 0..1 without gamma conversion: 0xFF8000 gives 1.0, about
// 0.502 and 0.
Rgb hex(uint32_t rgb)
{
    return {((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0, (rgb & 255) / 255.0};
}

// t is not clamped; values outside 0..1 extrapolate beyond a or b.
Rgb mix(const Rgb& a, const Rgb& b, double t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// A factor above 1 can push channels past 1. They stay that way through further arithmetic and are
// clamped only on conversion in toQRgb.
Rgb scaled(const Rgb& c, double f)
{
    return {c.r * f, c.g * f, c.b * f};
}

double luma(const Rgb& c)
{
    return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
}

double clamp01(double v)
{
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}

static int byteOf(double v)
{
    return static_cast<int>(std::lround(clamp01(v) * 255.0));
}

// The colour is not multiplied by alpha, as qRgba expects.
QRgb toQRgb(const Rgb& c, double alpha)
{
    return qRgba(byteOf(c.r), byteOf(c.g), byteOf(c.b), byteOf(alpha));
}

QColor toQColor(const Rgb& c, double alpha)
{
    return QColor::fromRgba(toQRgb(c, alpha));
}

// Eases from 0 at e0 to 1 at e1, flat outside. Passing e0 greater than e1 gives a falling edge,
// but the two must differ because their difference is the divisor.
double smoothstep(double e0, double e1, double x)
{
    const double t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

// Measured from the floor, so negative input also lands in 0..1: -0.25 gives 0.75.
double fract(double x)
{
    return x - std::floor(x);
}

// The position in this table is the type number, and typeOfLetter keeps its letters in the same
// order, so both must change together. A type outside the table, negative ones included, makes
// at() throw.
std::vector<QPoint> pieceCells(int type)
{
    static const std::array<std::array<QPoint, 5>, PieceTypeCount> shapes{{
        {{{0, 0}, {1, 0}, {2, 0}, {1, 1}, {3, 0}}}, // Y
        {{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}}, // I
        {{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}}}, // L
        {{{0, 0}, {0, 1}, {1, 1}, {1, 2}, {2, 2}}}, // W
        {{{0, 0}, {0, 1}, {1, 1}, {2, 1}, {2, 2}}}, // Z
        {{{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 1}}}, // P
        {{{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}}}, // V
        {{{1, 0}, {1, 1}, {0, 1}, {2, 1}, {2, 2}}}, // F
        {{{1, 0}, {1, 1}, {0, 1}, {2, 1}, {1, 2}}}, // X
        {{{0, 0}, {1, 0}, {1, 1}, {2, 1}, {3, 1}}}, // N
        {{{0, 0}, {0, 1}, {1, 1}, {2, 1}, {2, 0}}}, // U
        {{{0, 0}, {1, 0}, {2, 0}, {1, 1}, {1, 2}}}, // T
    }};
    const auto& s = shapes.at(static_cast<size_t>(type));
    return {s.begin(), s.end()};
}

// Turns first and flips second; the order matters, since flipping first would give a different
// orientation for odd turns. Cells keep their order in the list, and the list must not be empty
// because front() is read.
std::vector<QPoint> oriented(std::vector<QPoint> cells, int turns, bool flip)
{
    for (int i = 0; i < turns; ++i)
        for (QPoint& p : cells)
            p = QPoint(-p.y(), p.x());
    if (flip)
        for (QPoint& p : cells)
            p.setX(-p.x());
    // Turning and flipping leave negative coordinates, so the shape is moved back until its
    // smallest x and y are both 0.
    int minX = cells.front().x(), minY = cells.front().y();
    for (const QPoint& p : cells) {
        minX = std::min(minX, p.x());
        minY = std::min(minY, p.y());
    }
    for (QPoint& p : cells)
        p -= QPoint(minX, minY);
    return cells;
}

// Returns only the corners, clockwise on screen, scaled by cell and shifted by origin. The map
// holds one outgoing edge per lattice point, so the cells must not touch merely at a corner. It
// needs at least one cell, and follows just the loop through the leftmost points, so a hole would
// be left out.
QPolygonF cellsOutline(const std::vector<QPoint>& cells, double cell, QPointF origin)
{
    // Each cell contributes its four edges clockwise; edges shared by two cells cancel, and the
    // rest chain into the boundary.
    std::map<std::pair<int, int>, std::pair<int, int>> next;
    auto has = [&](int x, int y) { return std::find(cells.begin(), cells.end(), QPoint(x, y)) != cells.end(); };
    for (const QPoint& c : cells) {
        const int x = c.x(), y = c.y();
        if (!has(x, y - 1))
            next[{x, y}] = {x + 1, y};
        if (!has(x + 1, y))
            next[{x + 1, y}] = {x + 1, y + 1};
        if (!has(x, y + 1))
            next[{x + 1, y + 1}] = {x, y + 1};
        if (!has(x - 1, y))
            next[{x, y + 1}] = {x, y};
    }
    std::vector<std::pair<int, int>> loop;
    auto start = next.begin()->first;
    auto at = start;
    do {
        // The size test is a backstop that ends the walk if the edges never lead back to the
        // start.
        loop.push_back(at);
        at = next.at(at);
    } while (at != start && loop.size() <= next.size());
    QPolygonF poly;
    const size_t n = loop.size();
    for (size_t i = 0; i < n; ++i) {
        const auto& a = loop[(i + n - 1) % n];
        const auto& b = loop[i];
        const auto& c = loop[(i + 1) % n];
        // Three successive points sharing an x or a y lie on one line, so the middle one is
        // dropped. A straight row of five cells has 12 boundary points and keeps 4.
        const bool straight
            = (a.first == b.first && b.first == c.first) || (a.second == b.second && b.second == c.second);
        if (!straight)
            poly << origin + QPointF(b.first * cell, b.second * cell);
    }
    return poly;
}

// The index found here is the type that pieceCells accepts. A letter outside the list throws
// instead of returning a marker value.
int typeOfLetter(char letter)
{
    static const char* letters = "YILWZPVFXNUT";
    for (int i = 0; i < PieceTypeCount; ++i)
        if (letters[i] == letter)
            return i;
    throw std::runtime_error(std::string("unknown piece letter ") + letter);
}

// Reads a drawing in which a dot is empty and each letter marks a cell of its piece. Pieces come
// out in order of first appearance, with cells row by row in figure coordinates. Rows may differ
// in length, since each is read to its terminator.
std::vector<Placed> piecesOfFigure(const std::vector<const char*>& rows)
{
    std::vector<Placed> pieces;
    for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
        for (int x = 0; rows[y][x] != '\0'; ++x) {
            const char l = rows[y][x];
            if (l == '.')
                continue;
            auto it = std::find_if(pieces.begin(), pieces.end(), [l](const Placed& p) { return p.letter == l; });
            if (it == pieces.end()) {
                pieces.push_back({l, typeOfLetter(l), {}});
                // push_back may move the storage, so the iterator has to be taken again before
                // use.
                it = pieces.end() - 1;
            }
            it->cells.emplace_back(x, y);
        }
    }
    for (const Placed& p : pieces)
        if (p.cells.size() != 5)
            throw std::runtime_error(std::string("figure piece is not five cells: ") + p.letter);
    return pieces;
}

QImage canvas(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels; painting with transparency on them would blend with
    // garbage.
    image.fill(Qt::transparent);
    return image;
}

// Changes no pixels, only how Qt measures them: a 200 pixel wide image at scale 2 is painted on as
// if 100 units wide.
QImage atScale(QImage image, int scale)
{
    image.setDevicePixelRatio(scale);
    return image;
}

// Every pass has the same low alpha, and the overlap builds the falloff. With opacity 0.4 and
// spread 3, strokes 6, 4 and 2 wide plus the fill each use alpha 25; the outermost ring gets one
// pass, while points just inside the edge get all four. The shadow reaches spread units beyond the
// path.
void dropShadow(QPainter& painter, const QPainterPath& path, QPointF offset, double opacity, int spread)
{
    // widening strokes of falling strength approximate a blur
    painter.save();
    painter.setBrush(Qt::NoBrush);
    const QPainterPath moved = path.translated(offset);
    for (int i = spread; i >= 1; --i) {
        QColor c(0, 0, 0, static_cast<int>(255 * opacity / (spread + 1)));
        painter.setPen(QPen(c, 2.0 * i, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(moved);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, static_cast<int>(255 * opacity / (spread + 1))));
    painter.drawPath(moved);
    painter.restore();
}

// Alternates outer and inner radius over twice as many vertices as points. The -90 puts the first
// tip straight up, and turn, in degrees, rotates clockwise on screen from there; five points step
// by 36 degrees.
QPainterPath starPath(QPointF centre, double outer, double inner, int points, double turn)
{
    QPainterPath p;
    for (int i = 0; i < points * 2; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        const double a = (turn + i * 180.0 / points - 90.0) * std::numbers::pi / 180.0;
        const QPointF q = centre + QPointF(r * std::cos(a), r * std::sin(a));
        if (i == 0)
            p.moveTo(q);
        else
            p.lineTo(q);
    }
    p.closeSubpath();
    return p;
}

void paintPencil(QPainter& painter, QPointF tip, double length, double width, double angle)
{
    // drawn pointing to the left along the x axis, then turned into place
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(tip);
    // The body extends from the tip along positive x, so at angle 0 the tip points to the lower
    // left and the eraser to the upper right.
    painter.rotate(-45.0 + angle);
    // The parts are laid out from these sizes: at width 10 and length 100, wood spans 0 to 12.5,
    // body to 91, ferrule to 95.5 and eraser to 100. The length must exceed 2.15 times the width
    // for any body to remain.
    const double w = width / 2, cone = width * 1.25;
    const QPen outline(QColor(0x3A, 0x2A, 0x12), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    QPainterPath body;
    body.addRect(QRectF(cone, -w, length - cone - width * 0.9, width));
    QLinearGradient paint(0, -w, 0, w);
    paint.setColorAt(0.0, QColor(0xFF, 0xE5, 0x7A));
    paint.setColorAt(0.45, QColor(0xF7, 0xB5, 0x1E));
    paint.setColorAt(1.0, QColor(0xB8, 0x74, 0x08));
    painter.setPen(outline);
    painter.setBrush(paint);
    painter.drawPath(body);
    // facet line along the pencil
    painter.setPen(QPen(QColor(0xC8, 0x84, 0x10), 0.7));
    painter.drawLine(QPointF(cone, w * 0.25), QPointF(length - width * 0.9, w * 0.25));

    // ferrule and eraser
    const double fx = length - width * 0.9;
    QLinearGradient metal(0, -w, 0, w);
    metal.setColorAt(0.0, QColor(0xF2, 0xF2, 0xF2));
    metal.setColorAt(0.5, QColor(0xA8, 0xAE, 0xB4));
    metal.setColorAt(1.0, QColor(0x6A, 0x70, 0x78));
    painter.setPen(outline);
    painter.setBrush(metal);
    painter.drawRect(QRectF(fx, -w, width * 0.45, width));
    QLinearGradient rubber(0, -w, 0, w);
    rubber.setColorAt(0.0, QColor(0xFF, 0xA8, 0xB8));
    rubber.setColorAt(1.0, QColor(0xC8, 0x4A, 0x62));
    painter.setBrush(rubber);
    painter.drawRoundedRect(QRectF(fx + width * 0.45, -w, width * 0.45, width), width * 0.2, width * 0.2);

    // sharpened wood and the lead
    QPainterPath wood;
    wood.moveTo(0, 0);
    wood.lineTo(cone, -w);
    wood.lineTo(cone, w);
    wood.closeSubpath();
    painter.setBrush(QColor(0xF3, 0xD2, 0xA2));
    painter.drawPath(wood);
    QPainterPath lead;
    lead.moveTo(0, 0);
    // Scaling both coordinates by the same 0.38 keeps the lead's edges exactly on the slopes of
    // the wood.
    lead.lineTo(cone * 0.38, -w * 0.38);
    lead.lineTo(cone * 0.38, w * 0.38);
    lead.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x30, 0x30, 0x34));
    painter.drawPath(lead);
    painter.restore();
}

// An existing folder counts as success, so callers need not check first.
void ensureDir(const QString& path)
{
    if (!QDir().mkpath(path))
        throw std::runtime_error("cannot create folder " + path.toStdString());
}

// Common end of the image savers: creates the parent folder, then turns a failed write into an
// exception, which main reports with exit code 1. A negative quality leaves the writer's default
// in place.
static void save(const QImage& image, const QString& path, const char* format, int quality)
{
    ensureDir(QFileInfo(path).absolutePath());
    QImageWriter writer(path, format);
    if (quality >= 0)
        writer.setQuality(quality);
    if (!writer.write(image))
        throw std::runtime_error("cannot write " + path.toStdString() + ": " + writer.errorString().toStdString());
}

void savePng(const QImage& image, const QString& path)
{
    // PNG stores colour not multiplied by alpha, so premultiplied canvases are converted back
    // first. Images without an alpha channel are written without one.
    save(image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32), path, "png",
         -1);
}

void saveJpeg(const QImage& image, const QString& path, int quality)
{
    // JPEG has no alpha channel, so it is dropped before writing.
    save(image.convertToFormat(QImage::Format_RGB32), path, "jpg", quality);
}

void writeText(const QString& path, const QByteArray& text)
{
    ensureDir(QFileInfo(path).absolutePath());
    QFile f(path);
    // Replaces the whole file. The write is attempted only after a successful open, and accepting
    // fewer bytes than given counts as failure.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(text) != text.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

namespace {

// Red, green and blue in 0..1, in the same order as kWeight. Doubles let it also hold sums and
// signed errors.
struct Px {
    double c[3];
};

// Differences in green weigh most to the eye, blue least.
constexpr double kWeight[3] = {0.30, 0.50, 0.20};

// Squared distance, enough for comparing candidates without a square root. The weights add up to
// 1, so black to white is 1.
double distance2(const double* a, const double* b)
{
    double d = 0;
    for (int k = 0; k < 3; ++k)
        d += kWeight[k] * (a[k] - b[k]) * (a[k] - b[k]);
    return d;
}

// Median cut, then a few rounds of k-means to settle the colours on what the picture holds.
std::vector<Px> fitPalette(const std::vector<Px>& pixels, int size)
{
    struct Box {
        std::vector<int> members;
    };
    std::vector<Box> boxes(1);
    for (int i = 0; i < static_cast<int>(pixels.size()); ++i)
        boxes[0].members.push_back(i);
    // Scores a box by its widest weighted channel times the root of its population, so large areas
    // are split before rare outliers. The weight is rooted because distance2 applies it to
    // squares. The chosen channel is returned through the reference.
    auto spread = [&](const Box& b, int& channel) {
        double best = -1;
        for (int k = 0; k < 3; ++k) {
            double lo = 1e9, hi = -1e9;
            for (int i : b.members) {
                lo = std::min(lo, pixels[i].c[k]);
                hi = std::max(hi, pixels[i].c[k]);
            }
            const double s = (hi - lo) * std::sqrt(kWeight[k]);
            if (s > best) {
                best = s;
                channel = k;
            }
        }
        return best * std::sqrt(static_cast<double>(b.members.size()));
    };
    while (static_cast<int>(boxes.size()) < size) {
        int pick = -1, channel = 0;
        double best = 0;
        for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
            if (boxes[i].members.size() < 2)
                continue;
            int ch = 0;
            const double s = spread(boxes[i], ch);
            if (s > best) {
                best = s;
                pick = i;
                channel = ch;
            }
        }
        // Every remaining box holds a single colour, so another split would only produce
        // duplicates.
        if (pick < 0 || best <= 0)
            break;
        auto& m = boxes[pick].members;
        std::sort(m.begin(), m.end(), [&](int a, int b) { return pixels[a].c[channel] < pixels[b].c[channel]; });
        Box upper;
        // Splits by count, not by value: five members become two and three. Boxes of fewer than
        // two were skipped, so neither half is empty.
        upper.members.assign(m.begin() + m.size() / 2, m.end());
        m.resize(m.size() / 2);
        // This comes last because growing the vector may invalidate m, which refers into it.
        boxes.push_back(std::move(upper));
    }
    std::vector<Px> palette;
    for (const Box& b : boxes) {
        Px mean{{0, 0, 0}};
        for (int i : b.members)
            for (int k = 0; k < 3; ++k)
                mean.c[k] += pixels[i].c[k];
        for (double& v : mean.c)
            v /= static_cast<double>(b.members.size());
        palette.push_back(mean);
    }
    // Each round assigns every pixel to its nearest colour, then moves each colour to the mean of
    // its pixels. A colour nobody chose keeps its value, which also avoids dividing by zero.
    for (int round = 0; round < 6; ++round) {
        std::vector<Px> sum(palette.size(), Px{{0, 0, 0}});
        std::vector<int> count(palette.size(), 0);
        for (const Px& p : pixels) {
            int best = 0;
            double bd = 1e18;
            for (int j = 0; j < static_cast<int>(palette.size()); ++j) {
                const double d = distance2(p.c, palette[j].c);
                if (d < bd) {
                    bd = d;
                    best = j;
                }
            }
            for (int k = 0; k < 3; ++k)
                sum[best].c[k] += p.c[k];
            ++count[best];
        }
        for (size_t j = 0; j < palette.size(); ++j)
            if (count[j] > 0)
                for (int k = 0; k < 3; ++k)
                    palette[j].c[k] = sum[j].c[k] / count[j];
    }
    return palette;
}

} // namespace

// Fits one palette to the whole picture, then dithers block by block. With a positive block size
// no error crosses a block edge, so neighbouring blocks do not affect each other's dither pattern;
// zero or less treats the picture as one block. A dither of 0 gives plain nearest-colour mapping.
QImage toIndexed256(const QImage& source, int block, double dither)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const int w = image.width(), h = image.height();
    std::vector<Px> pixels;
    pixels.reserve(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb c = image.pixel(x, y);
            pixels.push_back({{qRed(c) / 255.0, qGreen(c) / 255.0, qBlue(c) / 255.0}});
        }
    const std::vector<Px> palette = fitPalette(pixels, 256);

    QImage out(w, h, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (const Px& p : palette)
        table << toQRgb({p.c[0], p.c[1], p.c[2]});
    // Padding brings the table to a full 256 entries. Pixels are matched against palette alone, so
    // none refers to a padded entry.
    while (table.size() < 256)
        table << qRgb(0, 0, 0);
    out.setColorTable(table);

    // Floyd-Steinberg, serpentine; damped so flat areas stay quiet.
    const int bw = block > 0 ? block : w, bh = block > 0 ? block : h;
    std::vector<Px> err(static_cast<size_t>(w) * h, Px{{0, 0, 0}});
    for (int by = 0; by < h; by += bh)
        for (int bx = 0; bx < w; bx += bw) {
            const int x1 = std::min(w, bx + bw), y1 = std::min(h, by + bh);
            for (int y = by; y < y1; ++y) {
                // Direction is counted from the block's own top row, so every block starts left to
                // right wherever it lies.
                const bool ltr = ((y - by) % 2) == 0;
                for (int i = bx; i < x1; ++i) {
                    // Mirrors i within the block on return rows: for a block from 64 to 128, i =
                    // 64 gives 127 and i = 127 gives 64.
                    const int x = ltr ? i : bx + x1 - 1 - i;
                    Px want = pixels[static_cast<size_t>(y) * w + x];
                    // Clamping keeps piled-up error from asking for a colour outside the
                    // displayable range and smearing it onwards.
                    for (int k = 0; k < 3; ++k)
                        want.c[k] = clamp01(want.c[k] + err[static_cast<size_t>(y) * w + x].c[k]);
                    int best = 0;
                    double bd = 1e18;
                    for (int j = 0; j < static_cast<int>(palette.size()); ++j) {
                        const double d = distance2(want.c, palette[j].c);
                        if (d < bd) {
                            bd = d;
                            best = j;
                        }
                    }
                    out.setPixel(x, y, static_cast<uint>(best));
                    const int dir = ltr ? 1 : -1;
                    // Passes a share of the remaining error to a pixel not yet visited. Shares
                    // falling outside the block are discarded. There is no upper check because dy
                    // is never negative. An error of 0.1 with dither 0.5 sends about 0.022 to the
                    // next pixel in the row.
                    auto spill = [&](int dx, int dy, double f) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < bx || nx >= x1 || ny >= y1)
                            return;
                        for (int k = 0; k < 3; ++k)
                            err[static_cast<size_t>(ny) * w + nx].c[k] += dither * f * (want.c[k] - palette[best].c[k]);
                    };
                    // The shares add up to 16/16 before damping. The sideways ones follow dir, so
                    // on return rows the pattern is mirrored and still points at unvisited pixels.
                    spill(dir, 0, 7.0 / 16);
                    spill(-dir, 1, 3.0 / 16);
                    spill(0, 1, 5.0 / 16);
                    spill(dir, 1, 1.0 / 16);
                }
            }
        }
    return out;
}

// The indexed image makes the BMP writer store 8 bits per pixel with a colour table.
void saveBmp256(const QImage& image, const QString& path, int block, double dither)
{
    save(toIndexed256(image, block, dither), path, "bmp", -1);
}

} // namespace art
