// The application icon: five bright pentominoes forming a square, as PNGs of the usual sizes and SVG.
#include "tools/artwork/artwork.h"
#include "tools/artwork/paint_kit.h"

#include <QLinearGradient>
#include <QTextStream>

#include <cmath>

namespace art {
namespace {

// Five pieces that fill a 5 x 5 square; the X in the middle of the top edge reads even at 16 px.
const std::vector<const char*> kSquare{"UUXLL", "UXXXL", "UUXTL", "PPPTL", "PPTTT"};

// The three colours are 0xRRGGBB and run from the lit corner of a piece to its dark one. The
// letter ties an entry to the characters in kSquare and also forms the gradient's id in the SVG.
struct Hue {
    char letter;
    uint32_t light, base, dark;
};
// Each letter used in kSquare needs an entry: the PNGs would paint an unlisted one in the first
// entry's colours, and the SVG would point to a gradient that is not defined.
const Hue kHues[] = {
    {'X', 0xFF7A6E, 0xE53935, 0xA81E1E}, {'U', 0xFFF07A, 0xFDC825, 0xD08A00}, {'L', 0x7CC4FF, 0x1E88E5, 0x0D4FA8},
    {'T', 0x8EE08A, 0x3FA845, 0x1E6E24}, {'P', 0xC99AF5, 0x8E44D0, 0x5A1E96},
};
constexpr uint32_t kInk = 0x1B2140;

const Hue& hueOf(char letter)
{
    for (const Hue& h : kHues)
        if (h.letter == letter)
            return h;
    return kHues[0];
}

// Per size: cell side, outline width and the top-left corner of the square. Small sizes keep
// whole-pixel cells with the outline centred on pixel rows, so the seams stay sharp.
struct Layout {
    // An odd stroke goes with an origin ending in .5 and an even one with a whole origin. At 16
    // the cells span 0.5 to 15.5, and their 1 pixel outline covers exactly 0 to 16.
    int size;
    double cell, stroke, origin;
};
// The 256 entry must stay last: iconSvg takes the last one and writes a fixed 256 x 256 view box.
const Layout kLayouts[] = {
    {16, 3, 1, 0.5}, {22, 4, 1, 1.5}, {24, 4, 1, 2.5},   {32, 6, 1, 1.5},
    {48, 9, 2, 1},   {64, 12, 2, 2},  {128, 24, 3, 3.5}, {256, 48, 5, 6.5},
};

// fromRgb ignores the alpha byte, so these values with a zero top byte still come out opaque.
QColor colour(uint32_t rgb)
{
    return QColor::fromRgb(rgb);
}

// Paints back to front: shadow, piece fills, gloss, piece outlines, outer rim. iconSvg repeats
// this order and these proportions in text form, so a change to the look belongs in both.
QImage iconImage(const Layout& l)
{
    QImage image = canvas(l.size, l.size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double side = 5 * l.cell;
    const QRectF square(l.origin, l.origin, side, side);
    // Gives 1.35 for the 3 pixel cells and 21.6 for the 48 pixel ones.
    const double radius = std::max(1.0, l.cell * 0.45);
    QPainterPath rounded;
    // Grown by half a stroke to take in the full width of the pieces' outer outlines; at size 256
    // it runs from 4 to 249.
    rounded.addRoundedRect(square.adjusted(-l.stroke / 2, -l.stroke / 2, l.stroke / 2, l.stroke / 2), radius, radius);

    // Scales with the icon: size 64 is offset by 1 and 1.6, size 256 by 4 and 6.4. The last
    // argument is a whole-number division, 1 for size 64 and 6 for 256.
    if (l.size >= 48)
        dropShadow(p, rounded, {l.size / 64.0, l.size / 40.0}, 0.35, std::max(1, l.size / 40));
    // Set after the shadow, which has to show outside this shape. From here on the clip rounds off
    // the corner pieces.
    p.setClipPath(rounded);
    for (const Placed& piece : piecesOfFigure(kSquare)) {
        const Hue& h = hueOf(piece.letter);
        const QPolygonF outline = cellsOutline(piece.cells, l.cell, square.topLeft());
        const QRectF box = outline.boundingRect();
        // Spans the piece's own box, so each piece runs through the whole range from light to
        // dark, wherever it lies in the square.
        QLinearGradient fill(box.topLeft(), box.bottomRight());
        if (l.size >= 32) {
            fill.setColorAt(0.0, colour(h.light));
            fill.setColorAt(0.45, colour(h.base));
            fill.setColorAt(1.0, colour(h.dark));
        } else {
            // tiny sizes: nearly flat, bright colour carries the shape
            fill.setColorAt(0.0, colour(h.base).lighter(112));
            fill.setColorAt(1.0, colour(h.base).darker(112));
        }
        p.setBrush(fill);
        p.setPen(Qt::NoPen);
        p.drawPolygon(outline);
    }
    if (l.size >= 32) {
        // gloss over the upper half
        QPainterPath gloss;
        // The lower edge is a wave from 36% of the side at the right to 46% at the left. No pen is
        // set, as the one from the fill loop is still off.
        gloss.moveTo(square.topLeft());
        gloss.lineTo(square.topRight());
        gloss.lineTo(square.right(), square.top() + side * 0.36);
        gloss.cubicTo(square.left() + side * 0.7, square.top() + side * 0.5, square.left() + side * 0.3,
                      square.top() + side * 0.34, square.left(), square.top() + side * 0.46);
        gloss.closeSubpath();
        QLinearGradient g(0, square.top(), 0, square.top() + side * 0.5);
        g.setColorAt(0.0, QColor(255, 255, 255, 120));
        g.setColorAt(1.0, QColor(255, 255, 255, 20));
        p.setBrush(g);
        p.drawPath(gloss);
    }
    // Outlines wait until all fills and the gloss are done; otherwise the next piece's fill would
    // cover half of the line it shares with its neighbour.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour(kInk), l.stroke, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    for (const Placed& piece : piecesOfFigure(kSquare))
        p.drawPolygon(cellsOutline(piece.cells, l.cell, square.topLeft()));
    // The rim is centred on the clip path itself, so with the clip still on its outer half would
    // be lost.
    p.setClipping(false);
    p.setPen(QPen(colour(kInk), l.stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(rounded);
    return image;
}

QString hexColour(uint32_t rgb)
{
    // Padding to six digits matters for colours with a small red part: 0x0D4FA8 must give #0D4FA8,
    // not the five digits D4FA8.
    return QStringLiteral("#%1").arg(rgb, 6, 16, QChar('0')).toUpper();
}

// Writes the 256 layout as text, in the same coordinates as the PNG of that size. Gradient stops,
// gloss curve and shadow are spelled out again here rather than shared with iconImage.
QByteArray iconSvg()
{
    const Layout& l = kLayouts[std::size(kLayouts) - 1];
    const double side = 5 * l.cell;
    const double radius = l.cell * 0.45;
    // The same growth by half a stroke as in iconImage: 6.5 - 2.5 = 4 for the corner and 240 + 5 =
    // 245 for the side.
    const double o = l.origin - l.stroke / 2, s = side + l.stroke;
    QString out;
    QTextStream t(&out);
    t << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<!-- TessoRumba: five pentominoes forming a square. Written by tools/artwork. -->\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n"
      << "  <defs>\n"
      << "    <filter id=\"shadow\" x=\"-10%\" y=\"-10%\" width=\"130%\" height=\"130%\">\n"
      << "      <feGaussianBlur stdDeviation=\"4\"/>\n"
      << "    </filter>\n"
      << "    <clipPath id=\"square\">\n"
      << "      <rect x=\"" << o << "\" y=\"" << o << "\" width=\"" << s << "\" height=\"" << s << "\" rx=\"" << radius
      << "\"/>\n"
      << "    </clipPath>\n";
    for (const Hue& h : kHues) {
        t << "    <linearGradient id=\"fill" << h.letter << "\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\">\n"
          << "      <stop offset=\"0\" stop-color=\"" << hexColour(h.light) << "\"/>\n"
          << "      <stop offset=\"0.45\" stop-color=\"" << hexColour(h.base) << "\"/>\n"
          << "      <stop offset=\"1\" stop-color=\"" << hexColour(h.dark) << "\"/>\n"
          << "    </linearGradient>\n";
    }
    // The opacities are the PNG's alpha values as fractions: 120 / 255 = 0.47 and 20 / 255 = 0.08.
    t << "    <linearGradient id=\"gloss\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">\n"
      << "      <stop offset=\"0\" stop-color=\"#FFFFFF\" stop-opacity=\"0.47\"/>\n"
      << "      <stop offset=\"1\" stop-color=\"#FFFFFF\" stop-opacity=\"0.08\"/>\n"
      << "    </linearGradient>\n"
      << "  </defs>\n";
    // Offsets 4 and 6.4 are 256 / 64 and 256 / 40, as in iconImage. It stands before the clipped
    // group, so the clip does not cut it off.
    t << "  <rect x=\"" << o + 4 << "\" y=\"" << o + 6.4 << "\" width=\"" << s << "\" height=\"" << s << "\" rx=\""
      << radius << "\" fill=\"#000000\" fill-opacity=\"0.35\" filter=\"url(#shadow)\"/>\n";
    t << "  <g clip-path=\"url(#square)\">\n";
    // Moves to the first point, draws lines to the others and closes with Z, so the outline needs
    // no repeated end point.
    auto pathData = [&](const QPolygonF& poly) {
        QString d;
        for (int i = 0; i < poly.size(); ++i)
            d += QStringLiteral("%1%2 %3 ").arg(i == 0 ? "M" : "L").arg(poly[i].x()).arg(poly[i].y());
        return d + "Z";
    };
    const auto pieces = piecesOfFigure(kSquare);
    for (const Placed& piece : pieces)
        t << "    <path d=\"" << pathData(cellsOutline(piece.cells, l.cell, QPointF(l.origin, l.origin)))
          << "\" fill=\"url(#fill" << piece.letter << ")\"/>\n";
    const double x0 = l.origin, y0 = l.origin;
    t << "    <path d=\"M" << x0 << " " << y0 << " L" << x0 + side << " " << y0 << " L" << x0 + side << " "
      << y0 + side * 0.36 << " C" << x0 + side * 0.7 << " " << y0 + side * 0.5 << " " << x0 + side * 0.3 << " "
      << y0 + side * 0.34 << " " << x0 << " " << y0 + side * 0.46 << " Z\" fill=\"url(#gloss)\"/>\n";
    // A second pass over the pieces, after the gloss, keeps the ink lines on top and unlightened.
    for (const Placed& piece : pieces)
        t << "    <path d=\"" << pathData(cellsOutline(piece.cells, l.cell, QPointF(l.origin, l.origin)))
          << "\" fill=\"none\" stroke=\"" << hexColour(kInk) << "\" stroke-width=\"" << l.stroke << "\"/>\n";
    t << "  </g>\n"
      << "  <rect x=\"" << o << "\" y=\"" << o << "\" width=\"" << s << "\" height=\"" << s << "\" rx=\"" << radius
      << "\" fill=\"none\" stroke=\"" << hexColour(kInk) << "\" stroke-width=\"" << l.stroke << "\"/>\n"
      << "</svg>\n";
    return out.toUtf8();
}

} // namespace

void writeAppIcon(const QString& dataDir)
{
    const QString base = dataDir + "/icons/hicolor";
    // Both %2 marks take the size, so 16 is saved under 16x16/apps, the folder layout of the
    // hicolor icon theme.
    for (const Layout& l : kLayouts)
        savePng(iconImage(l), QStringLiteral("%1/%2x%2/apps/tessorumba.png").arg(base).arg(l.size));
    writeText(base + "/scalable/apps/tessorumba.svg", iconSvg());
}

} // namespace art
