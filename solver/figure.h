// A figure to be tiled: a set of cells in a width x height box, read from or drawn as ASCII rows.
#pragma once

#include <string>
#include <vector>

namespace solver {

struct Cell {
    int x = 0;
    int y = 0;

    friend bool operator==(const Cell&, const Cell&) = default;
};

/// Cells are addressed with x to the right and y downward, as the boards draw them.
class Figure {
public:
    Figure() = default;
    Figure(int width, int height);

    /// Rows from the top; '#' (or any character in `filled`) is a cell, anything else is not.
    /// Rows may differ in length. Throws std::invalid_argument for an empty picture.
    static Figure FromRows(const std::vector<std::string>& rows, const std::string& filled = "#");
    /// A full width x height rectangle.
    static Figure Rectangle(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool At(int x, int y) const;
    /// Cells outside the box are ignored.
    void Set(int x, int y, bool on = true);
    int CellCount() const;

    /// The cells in reading order (row by row from the top).
    std::vector<Cell> Cells() const;
    /// The same figure in the smallest box that holds it.
    Figure Trimmed() const;
    /// Rows of '#' and '.', the inverse of FromRows.
    std::vector<std::string> Rows() const;

    friend bool operator==(const Figure&, const Figure&) = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<char> cells_; // y * width + x
};

} // namespace solver
