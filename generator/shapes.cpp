// Dispatch to the families, and the glyph family on top of the alphabet.
#include "generator/shapes.h"

#include "generator/canvas.h"
#include "generator/glyphs.h"

namespace generator {

std::optional<Shape> MakeShape(Family family, Rng& rng, int cells)
{
    std::optional<Shape> shape;
    switch (family) {
    case Family::Symmetric:
        shape = MakeSymmetric(rng, cells);
        break;
    case Family::Glyph:
        shape = MakeGlyph(rng, cells);
        break;
    case Family::Outline:
        shape = MakeOutline(rng, cells);
        break;
    case Family::Box:
        shape = MakeBox(rng, cells);
        break;
    }
    // Every family keeps to these; a shape that does not is never offered.
    if (shape) {
        shape->Figure = shape->Figure.Trimmed();
        const solver::Figure& f = shape->Figure;
        if (f.CellCount() != cells || f.Width() > FieldSize || f.Height() > FieldSize || !Connected(f))
            return std::nullopt;
    }
    return shape;
}

std::optional<Shape> MakeGlyph(Rng& rng, int cells)
{
    const std::vector<Glyph>& alphabet = Alphabet();
    for (int attempt = 0; attempt < 8; ++attempt) {
        const Glyph& glyph = alphabet[rng.Below(static_cast<uint32_t>(alphabet.size()))];
        if (std::optional<solver::Figure> f = GlyphVariant(glyph, cells, rng))
            return Shape{*f, GlyphName(glyph.Symbol)};
    }
    return std::nullopt;
}

} // namespace generator
