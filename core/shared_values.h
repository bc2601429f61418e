// The module-level values that several parts of the program share, set at startup and by their writers.
#pragma once

#include "tr_version.h"

#include <QString>

#include <cstdint>

namespace shared {

/// Where the program's data lies (puzzles/, tiles/, help/): set once by the program at startup,
/// by tests to the folder they prepare.
inline QString ProgramFolder;

/// The player's puzzle folder.
inline QString UserFolder;
/// The help book's main page.
inline QString HelpFilePath;
/// Fixed at build time: a developer build writes standard ("L") puzzles and may edit them.
inline bool DeveloperBuild = TR_DEVELOPER_BUILD != 0;
/// Scramble the pieces when a puzzle is loaded for play; cleared in easy mode.
inline bool RandomRotation = true;
inline bool RandomFlip = true;
/// Bits per pixel of the display: taken at startup, before any window, and again each time the
/// splash window loads; 0 only before startup.
inline int32_t ColorDepth = 0;
/// The reason the last puzzle file operation failed; empty after a success.
inline QString LastFileError;
/// The file the puzzle reader last read successfully.
inline QString LastReadPuzzleFile;
/// Set once the player has left the splash window; from then on it is the About box.
inline bool GameStarted = false;

} // namespace shared
