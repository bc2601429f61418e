// Shared helpers of the artwork generator: seeded noise, colours, pentomino shapes and file output.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPoint>
#include <QPolygonF>
#include <QString>

#include <cstdint>
#include <random>
#include <vector>

namespace art {

/// Seeded random numbers. The standard distributions differ between library vendors, so the
/// values are made from the raw bits of mt19937, which is the same everywhere.
class Rng {
public:
    explicit Rng(uint32_t seed) : gen_(seed) { }
    double uniform() { return (gen_() >> 8) * (1.0 / 16777216.0); }
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    int below(int n) { return static_cast<int>(uniform() * n); }

private:
    std::mt19937 gen_;
};

/// Gradient noise on a lattice that wraps every `period` cells, so that textures built from it
/// tile without a seam. Values lie roughly in -1..1.
class PeriodicNoise {
public:
    PeriodicNoise(uint32_t seed, int period);
    double at(double x, double y) const;

private:
    int period_;
    std::vector<double> gx_, gy_;
};

/// Fractal sum of periodic noise. u and v are in repeats: the value at (u + 1, v) equals the one
/// at (u, v), for any integer scaling of u and v as well.
class TileNoise {
public:
    TileNoise(uint32_t seed, int basePeriod, int octaves, double gain = 0.5);
    double at(double u, double v) const;

private:
    std::vector<PeriodicNoise> layers_;
    std::vector<int> periods_;
    std::vector<double> weights_;
};

struct Rgb {
    double r = 0, g = 0, b = 0;
};

Rgb hex(uint32_t rgb);
Rgb mix(const Rgb& a, const Rgb& b, double t);
Rgb scaled(const Rgb& c, double f);
double luma(const Rgb& c);
QRgb toQRgb(const Rgb& c, double alpha = 1.0);
QColor toQColor(const Rgb& c, double alpha = 1.0);

double clamp01(double v);
double smoothstep(double e0, double e1, double x);
double fract(double x);

/// The twelve piece types in the game's order Y, I, L, W, Z, P, V, F, X, N, U, T.
constexpr int PieceTypeCount = 12;
std::vector<QPoint> pieceCells(int type);
/// A quarter turn clockwise `turns` times, then mirrored when `flip`; moved back to the origin.
std::vector<QPoint> oriented(std::vector<QPoint> cells, int turns, bool flip);
/// The outline of a connected set of unit cells, scaled by `cell` and moved by `origin`.
QPolygonF cellsOutline(const std::vector<QPoint>& cells, double cell, QPointF origin = {});

/// Five-cell groups of a solved figure, given as rows of letters (one letter per piece).
struct Placed {
    char letter;
    int type;
    std::vector<QPoint> cells;
};
std::vector<Placed> piecesOfFigure(const std::vector<const char*>& rows);
int typeOfLetter(char letter);

/// A transparent picture to paint an icon on.
QImage canvas(int width, int height);
/// `image`, which holds `scale` times the pixels of the design, marked with that device pixel
/// ratio: a painter on it draws in the design's units, with `scale` times the detail.
QImage atScale(QImage image, int scale);
/// Paints a soft drop shadow of `path`, moved by `offset`, under what comes next.
void dropShadow(QPainter& painter, const QPainterPath& path, QPointF offset, double opacity, int spread = 2);

/// A star with `points` tips, the first pointing straight up when `turn` is 0 (degrees).
QPainterPath starPath(QPointF centre, double outer, double inner, int points = 5, double turn = 0);
/// A yellow pencil with its tip at `tip`; at `angle` 0 it points down-left at 45 degrees.
void paintPencil(QPainter& painter, QPointF tip, double length, double width, double angle);

/// Writes an image or throws std::runtime_error naming the file.
void savePng(const QImage& image, const QString& path);
void saveJpeg(const QImage& image, const QString& path, int quality);
/// 8-bit BMP with a palette fitted to the picture and error-diffusion dithering of the given
/// strength (0 none, 1 full). With `block` > 0 every block x block square is dithered on its
/// own, so no error leaks between tiles.
void saveBmp256(const QImage& image, const QString& path, int block = 0, double dither = 0.85);
/// The 256-colour picture saveBmp256 writes.
QImage toIndexed256(const QImage& image, int block = 0, double dither = 0.85);

void writeText(const QString& path, const QByteArray& text);
void ensureDir(const QString& path);

} // namespace art
