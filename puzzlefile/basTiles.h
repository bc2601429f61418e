// Puzzle files in and out of the grids: LoadPuzzle, SavePuzzle and ReloadPuzzle.
#pragma once

#include "platform/file_system.h"
#include "platform/random_source.h"

#include <QString>

#include <functional>

class PENTOGRID;

namespace puzzle_format {
struct DecodeResult;
} // namespace puzzle_format

/// The grids a load fills, handed by the window that shows them: Editor in edit mode, Figure and
/// Panel for play. The window repaints its boards itself after a successful load.
struct PuzzleGrids {
    PENTOGRID* Editor = nullptr;
    PENTOGRID* Figure = nullptr;
    PENTOGRID* Panel = nullptr;
    /// Runs once the file proved to be a puzzle file, right after the grids were emptied: where the
    /// window drops a piece it holds floating.
    std::function<void()> Emptied;
};

/// The operations report by their result and shared::LastFileError, never by an exception.
/// Uses the given file system and random generator; both must outlive this object.
class basTiles {
public:
    /// A play-mode load starts over when a piece finds no place on the panel; after this many
    /// passes it lays the pieces out by search (panel_packing), and fails only when that finds no
    /// layout either.
    static constexpr int MaxLoadPasses = 30;
    /// Random tries for one piece on the panel before the pass starts over.
    static constexpr int PlacementTries = 100;

    basTiles(platform::FileSystem& files, platform::RandomSource& random);

    /// Reads the file into grids.Editor (EditMode) or into grids.Figure and grids.Panel.
    bool LoadPuzzle(const QString& path, bool EditMode, const PuzzleGrids& grids);
    /// Writes the grid; the editor does its own bookkeeping on success.
    bool SavePuzzle(const QString& path, const PENTOGRID& grid);
    /// Lays out the last puzzle read again for play; false (LastFileError says why) when it cannot.
    bool ReloadPuzzle(const PuzzleGrids& grids);

private:
    bool putBack(const puzzle_format::DecodeResult& file, PENTOGRID& grid);
    bool scatter(const puzzle_format::DecodeResult& file, PENTOGRID& figure, PENTOGRID& panel);
    bool scatterOnce(const puzzle_format::DecodeResult& file, PENTOGRID& panel);
    int randomBelow(int n);

    platform::FileSystem& files_;
    platform::RandomSource& random_;
};
