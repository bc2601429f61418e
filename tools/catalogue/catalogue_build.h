// Turns the catalogue's ASCII figures into puzzle files: parsing, tiling and encoding.
#pragma once

#include "puzzlefile/puzzle_format.h"
#include "solver/solver.h"

#include <cstdint>
#include <string>
#include <vector>

namespace catalogue_build {

/// The editor's field: columns and rows 1 to 12 of the 14 x 14 board, inside a background ring.
inline constexpr int FieldSize = 12;
/// The editor lets a puzzle grow to this many pieces.
inline constexpr int MaxPieces = 15;

struct FigureEntry {
    std::string Key;
    /// How the pieces were picked: "most", "fewest", "first" or "" (by hand).
    std::string Choice;
    /// The pieces the saved solution uses, as letters ("FILNPTUVWXYZ").
    std::string Pieces;
    solver::Figure Figure;
    /// Line of the "==" header in the figures file, for messages.
    int Line = 0;
};

/// Reads the figures file:
///   # comment
///   == <catalogue key>
///   choice: most | fewest | first        (optional)
///   pieces: <letters>
///   <rows of '#' and '.'>
/// Throws std::runtime_error naming the line for anything malformed.
std::vector<FigureEntry> ParseFigures(const std::string& text);

/// Why a figure cannot be a catalogue puzzle, or "" when it can: it must fit the field, have a
/// cell count that is a multiple of five, need at most MaxPieces pieces and name that many.
std::string CheckFigure(const FigureEntry& entry);

/// Where the figure's box starts on the board: centred in the field (rounded up and left).
solver::Cell FieldOffset(const solver::Figure& figure);

/// The puzzle file content for one tiling of the figure: the figure's cells 0, the rest -1,
/// the pieces in the tiling's order, each at its origin cell on the board; locked ("L").
puzzle_format::PuzzleData BuildPuzzle(const solver::Figure& figure, const solver::Tiling& tiling);

/// The first tiling the solver finds with the entry's pieces, as a puzzle. Throws
/// std::runtime_error when the figure is not valid or those pieces do not tile it.
puzzle_format::PuzzleData MakePuzzle(const FigureEntry& entry);

/// The board cells of a puzzle's figure (value 0), and of the saved pieces rebuilt from their
/// counters as the reader does; used to check a file against its figure.
struct Rebuilt {
    std::vector<solver::Cell> FigureCells;
    std::vector<std::vector<solver::Cell>> PieceCells;
};
Rebuilt Rebuild(const puzzle_format::PuzzleData& data);

} // namespace catalogue_build
