// What every generated puzzle must be, checked from the file's bytes back: the figure inside the
// field, the saved pieces rebuilt as the reader rebuilds them covering it exactly once.
#pragma once

#include "generator/generator.h"
#include "model/pento.h"
#include "puzzlefile/puzzle_format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verify {

// The figure as rows, from the file's cells (0 a figure cell), trimmed to its box.
inline std::vector<std::string> FigureRows(const puzzle_format::PuzzleData& data)
{
    int x0 = 99, y0 = 99, x1 = -1, y1 = -1;
    for (int x = 0; x < puzzle_format::Width; ++x)
        for (int y = 0; y < puzzle_format::Height; ++y)
            if (data.Cells[puzzle_format::CellIndex(x, y)] == 0) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    std::vector<std::string> rows;
    for (int y = y0; y <= y1; ++y) {
        std::string row;
        for (int x = x0; x <= x1; ++x)
            row += data.Cells[puzzle_format::CellIndex(x, y)] == 0 ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

// Checks the file form of the puzzle; returns the piece counts its records hold.
inline std::array<int, 12> CheckFile(const generator::Puzzle& puzzle, const std::string& what)
{
    const std::vector<uint8_t> bytes = puzzle_format::Encode(generator::ToPuzzleData(puzzle));
    const puzzle_format::DecodeResult decoded = puzzle_format::Decode(bytes);
    EXPECT_EQ(decoded.Error, puzzle_format::DecodeError::None) << what;
    const puzzle_format::PuzzleData& data = decoded.Data;
    EXPECT_EQ(data.EditLock, puzzle_format::Unlocked) << what;
    // Figure cells only inside the ring of background.
    std::vector<int> covered(puzzle_format::Width * puzzle_format::Height, 0);
    int figureCells = 0;
    for (int x = 0; x < puzzle_format::Width; ++x)
        for (int y = 0; y < puzzle_format::Height; ++y)
            if (data.Cells[puzzle_format::CellIndex(x, y)] == 0) {
                ++figureCells;
                EXPECT_TRUE(x >= 1 && x <= 12 && y >= 1 && y <= 12) << what << " cell " << x << "," << y;
            }
    std::array<int, 12> counts{};
    for (const puzzle_format::PieceRecord& r : data.Pieces) {
        PENTO piece;
        piece.SetPentoType(r.PentoType);
        piece.Orient(r.RotationCount, r.FlipCount);
        ++counts[static_cast<size_t>(r.PentoType)];
        for (int i = 0; i < 5; ++i) {
            const int x = r.X + piece.GridX(i), y = r.Y + piece.GridY(i);
            const bool inside = x >= 0 && y >= 0 && x < puzzle_format::Width && y < puzzle_format::Height;
            EXPECT_TRUE(inside) << what;
            if (!inside)
                continue;
            EXPECT_EQ(data.Cells[puzzle_format::CellIndex(x, y)], 0) << what << ": a piece off the figure";
            ++covered[puzzle_format::CellIndex(x, y)];
        }
    }
    for (int x = 0; x < puzzle_format::Width; ++x)
        for (int y = 0; y < puzzle_format::Height; ++y)
            if (data.Cells[puzzle_format::CellIndex(x, y)] == 0) {
                EXPECT_EQ(covered[puzzle_format::CellIndex(x, y)], 1) << what << " cell " << x << "," << y;
            }
    EXPECT_EQ(figureCells, 5 * static_cast<int>(data.Pieces.size())) << what;
    return counts;
}

} // namespace verify
