// Letters and digits drawn with strokes two cells thick, and their stretched variants of a given
// size.
#pragma once

#include "generator/random.h"
#include "solver/figure.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace generator {

struct Glyph {
    char Symbol = 0;
    /// Rows from the top, '#' a cell.
    std::vector<std::string_view> Rows;
};

/// A to Z and 0 to 9, in that order.
const std::vector<Glyph>& Alphabet();

/// "Letter K", "Digit 7".
std::string GlyphName(char symbol);

/// The glyph stretched or shortened, a row or column at a time, to exactly `cells` cells within the
/// field; a stroke stays at least two cells thick. Empty when no variant of that size turned up in
/// the draws allowed.
std::optional<solver::Figure> GlyphVariant(const Glyph& glyph, int cells, Rng& rng);

} // namespace generator
