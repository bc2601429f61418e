// The puzzles in the selection dialog's order (its four catalogue tabs, then "Other") and the
// title the play window shows for a puzzle file.
#pragma once

#include "platform/file_system.h"
#include "rules/next_unsolved.h"

#include <QString>

#include <vector>

namespace puzzle_order {

/// The built-in puzzles tab by tab in the catalogue's order, then the player's own in the order the
/// "Other" tab lists them; each with its content key.
std::vector<next_unsolved::Candidate> InTabOrder(const platform::FileSystem& files);

/// A built-in puzzle's catalogue title; any other file's name without ".pzl".
QString TitleOf(const QString& path);

} // namespace puzzle_order
