// Names for puzzles and their solutions that depend on content only, never on files or piece ids.
#pragma once

#include "pentogrid.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace solution_key {

struct Cell {
    int16_t x = 0;
    int16_t y = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
};

struct PlacedPiece {
    int16_t type = 0;
    std::array<Cell, 5> cells{};
};

/// The twelve type letters in type order: "YILWZPVFXNUT".
char TypeLetter(int16_t type);

/// The figure (every cell that is not background) and the piece types of a puzzle, as one text:
/// the figure moved to the origin as a bitmap, then the type letters sorted. A puzzle moved on its
/// grid or saved under another name keeps its key.
std::string PuzzleKey(const std::vector<Cell>& figure, std::vector<int16_t> types);

/// One covering of the figure in canonical form: the same covering turned or mirrored by one of the
/// figure's own symmetries gives the same text, and so do two coverings that differ only in which
/// copy of a type lies where. Pieces whose cells are not exactly the figure's give an empty text.
std::string CanonicalSolution(const std::vector<Cell>& figure, const std::vector<PlacedPiece>& pieces);

/// The figure of a grid: its cells that are not background, within Width x Height.
std::vector<Cell> FigureOf(const PENTOGRID& grid);
/// The pieces lying on a grid with the cells they cover.
std::vector<PlacedPiece> PiecesOf(const PENTOGRID& grid);

} // namespace solution_key
