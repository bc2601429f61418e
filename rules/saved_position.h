// A puzzle left half done: which file, where every piece lies, the time taken and the hints used,
// as a small text the game keeps between runs.
#pragma once

#include "model/pentogrid.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace saved_position {

struct PlacedPiece {
    bool onFigure = false;
    int16_t type = 0;
    int16_t rotations = 0;
    int16_t flips = 0;
    int16_t x = 0;
    int16_t y = 0;
    bool operator==(const PlacedPiece&) const = default;
};

struct Position {
    QString puzzleFile;
    /// The puzzle file's bytes as they were (SHA-256, hex): a file changed since is another puzzle.
    QByteArray fileDigest;
    int64_t elapsedMillis = 0;
    int hints = 0;
    /// The pieces were handed out turned the right way (such a solve keeps no best time).
    bool easy = false;
    std::vector<PlacedPiece> pieces;
    bool operator==(const Position&) const = default;
};

QByteArray DigestOf(const QByteArray& fileBytes);

/// Empty when the position cannot be written as a line-based text (a file name with a line break).
QByteArray Serialize(const Position& position);
/// Nullopt for anything that is not a whole position of this version: a damaged file is ignored.
std::optional<Position> Parse(const QByteArray& text);

/// The pieces as they lie on both grids.
std::vector<PlacedPiece> Capture(const PENTOGRID& figure, const PENTOGRID& panel);
/// Lays the pieces out anew on both grids, which must hold the same puzzle's pieces (the same
/// types, as many of each); every piece must fit where it was. All or nothing: false leaves both
/// grids as they were.
bool Apply(const std::vector<PlacedPiece>& pieces, PENTOGRID& figure, PENTOGRID& panel);

} // namespace saved_position
