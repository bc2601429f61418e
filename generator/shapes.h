// The figure families: shapes a player recognises, each exactly the size the piece count asks for
// and inside the 12 x 12 field.
#pragma once

#include "generator/random.h"
#include "solver/figure.h"

#include <optional>
#include <string>

namespace generator {

enum class Family {
    /// Mirror and rotation symmetric: vases, bells, hearts, beetles, crosses, windmills.
    Symmetric,
    /// Letters and digits from the two-cell-thick alphabet.
    Glyph,
    /// Things put together from parts by a small grammar: houses, castles, boats, rockets.
    Outline,
    /// Rectangles with holes: frames, windows, dice.
    Box,
};
inline constexpr int FamilyCount = 4;

struct Shape {
    /// Trimmed to its box.
    solver::Figure Figure;
    /// What it shows, for the title: "Vase", "Letter K".
    std::string Name;
};

/// A figure of the family with exactly `cells` cells, edge-connected and within the field; empty
/// when the draws allowed found none of that size.
std::optional<Shape> MakeShape(Family family, Rng& rng, int cells);

// The families one by one (shapes.cpp picks among them).
std::optional<Shape> MakeSymmetric(Rng& rng, int cells);
std::optional<Shape> MakeGlyph(Rng& rng, int cells);
std::optional<Shape> MakeOutline(Rng& rng, int cells);
std::optional<Shape> MakeBox(Rng& rng, int cells);

} // namespace generator
