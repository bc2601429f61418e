// Building, trimming and printing figures.
#include "solver/figure.h"

#include <algorithm>
#include <stdexcept>

namespace solver {

Figure::Figure(int width, int height)
{
    // Tested before the casts below, which would turn a negative size into a huge one. Zero is
    // allowed and gives a box without cells.
    if (width < 0 || height < 0)
        throw std::invalid_argument("Figure: negative size");
    width_ = width;
    height_ = height;
    cells_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
}

Figure Figure::FromRows(const std::vector<std::string>& rows, const std::string& filled)
{
    // The box is as wide as the longest row, and shorter rows are padded with empty cells: "##"
    // above "#" gives a 2 x 2 box with (1, 1) empty.
    size_t width = 0;
    for (const std::string& row : rows)
        width = std::max(width, row.size());
    // A width of 0 also catches rows that are all empty strings. A picture of dots alone passes
    // and gives a figure without cells.
    if (rows.empty() || width == 0)
        throw std::invalid_argument("Figure: empty picture");
    Figure figure(static_cast<int>(width), static_cast<int>(rows.size()));
    for (size_t y = 0; y < rows.size(); ++y)
        for (size_t x = 0; x < rows[y].size(); ++x)
            if (filled.find(rows[y][x]) != std::string::npos)
                figure.Set(static_cast<int>(x), static_cast<int>(y));
    return figure;
}

Figure Figure::Rectangle(int width, int height)
{
    Figure figure(width, height);
    // Filled is stored as exactly 1, here and in Set, because CellCount counts ones and the
    // default comparison compares the raw values.
    std::fill(figure.cells_.begin(), figure.cells_.end(), 1);
    return figure;
}

bool Figure::At(int x, int y) const
{
    // Each axis is tested on its own: in a box 3 wide, (3, 0) would otherwise read index 3, which
    // is (0, 1). Outside counts as empty, so callers can probe shifted shapes freely.
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return false;
    return cells_[static_cast<size_t>(y * width_ + x)] != 0;
}

void Figure::Set(int x, int y, bool on)
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    cells_[static_cast<size_t>(y * width_ + x)] = on ? 1 : 0;
}

int Figure::CellCount() const
{
    return static_cast<int>(std::count(cells_.begin(), cells_.end(), 1));
}

std::vector<Cell> Figure::Cells() const
{
    std::vector<Cell> cells;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            if (At(x, y))
                cells.push_back({x, y});
    return cells;
}

Figure Figure::Trimmed() const
{
    const std::vector<Cell> cells = Cells();
    // Without cells the bounds below would keep their starting values; a width of 5 would give 0 -
    // 5 + 1 = -4, and the constructor would throw.
    if (cells.empty())
        return Figure();
    int minX = width_, minY = height_, maxX = 0, maxY = 0;
    for (const Cell& c : cells) {
        minX = std::min(minX, c.x);
        minY = std::min(minY, c.y);
        maxX = std::max(maxX, c.x);
        maxY = std::max(maxY, c.y);
    }
    // Both bounds are inclusive, hence the + 1: cells from x = 2 to x = 4 need a width of 3, and x
    // = 4 moves to 2.
    Figure trimmed(maxX - minX + 1, maxY - minY + 1);
    for (const Cell& c : cells)
        trimmed.Set(c.x - minX, c.y - minY);
    return trimmed;
}

// Empty margins are kept, so FromRows restores an equal figure, except for a box with a zero side,
// which it rejects.
std::vector<std::string> Figure::Rows() const
{
    std::vector<std::string> rows;
    for (int y = 0; y < height_; ++y) {
        std::string row;
        for (int x = 0; x < width_; ++x)
            row += At(x, y) ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

} // namespace solver
