// What every part of a board reads: the grid it shows, the tile size, and the surface rectangles
// its parts pass each other.
#pragma once

#include "model/pentogrid.h"

#include <cstdint>

/// Surface rectangle to recompose next; Right and Bottom exclusive, may reach beyond the surface.
struct BoardArea {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
    bool operator==(const BoardArea&) const = default;
    bool Empty() const { return Right <= Left || Bottom <= Top; }
    /// Grows to cover the other rectangle too.
    void Extend(const BoardArea& o);
};

inline void BoardArea::Extend(const BoardArea& o)
{
    Left = Left < o.Left ? Left : o.Left;
    Top = Top < o.Top ? Top : o.Top;
    Right = Right > o.Right ? Right : o.Right;
    Bottom = Bottom > o.Bottom ? Bottom : o.Bottom;
}

/// The board's grid and tile size; the board (its face) writes them, its parts read them.
struct BoardCells {
    /// Non-owning; the host window owns the grid and keeps it while the board lives.
    PENTOGRID* grid = nullptr;
    bool assigned = false;
    /// Set when BlockTexture is loaded: a quarter of the width of the texture image, 101 pixels at first.
    int16_t tile = 25;
    /// A grid to draw and play on, with tiles that have a size.
    bool Usable() const { return assigned && grid && tile > 0; }
};
