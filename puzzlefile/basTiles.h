// Puzzle files in and out of the boards: LoadPuzzle, SavePuzzle and ReloadPuzzle.
#pragma once

#include "platform/services.h"
#include "puzzlefile/puzzle_targets.h"

#include <QString>

class PENTOGRID;
class PENTOWINDOW;

namespace puzzle_format {
struct DecodeResult;
}

/// The operations report by their result and shared::LastFileError, never by an exception.
/// Uses the services' file system and random generator; both must outlive this object.
class basTiles {
public:
    /// A play-mode load starts over when a piece finds no place on the panel; after this many
    /// passes it gives up instead of trying forever.
    static constexpr int MaxLoadPasses = 30;
    /// Random tries for one piece on the panel before the pass starts over.
    static constexpr int PlacementTries = 100;

    basTiles(const platform::Services& services, PuzzleTargets& targets);

    /// Reads the file into the editor's board (EditMode) or the play window's two boards.
    bool LoadPuzzle(const QString& path, bool EditMode);
    /// Writes the board's grid; on success tells the editor it was saved.
    bool SavePuzzle(const QString& path, const PENTOWINDOW& board);
    /// Lays out the last puzzle read again in the play window; the result is left in LastFileError.
    void ReloadPuzzle();

private:
    bool putBack(const puzzle_format::DecodeResult& file, PENTOGRID& grid);
    bool scatter(const puzzle_format::DecodeResult& file, PENTOGRID& figure, PENTOGRID& panel);
    bool scatterOnce(const puzzle_format::DecodeResult& file, PENTOGRID& panel);
    int randomBelow(int n);

    platform::Services services_;
    PuzzleTargets& targets_;
};
