// "Next unsolved puzzle": the first puzzle after the one on the boards, in the selection dialog's
// order and round to the start again, that the player has not solved yet.
#pragma once

#include "platform/file_system.h"
#include "progress/progress_record.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace next_unsolved {

struct Candidate {
    QString path;
    /// The puzzle's content key; empty when the file could not be read (it is then passed over).
    std::string puzzleKey;
};

/// The index of the next candidate after current (matched by path, else by content key; from the
/// start when neither matches) that has no solve in the record, wrapping round; never the current
/// one. Nullopt when every other candidate is solved or unreadable.
std::optional<size_t> Next(const std::vector<Candidate>& order, const QString& currentPath,
                           const std::string& currentKey, const progress::Record& record);

/// The content key of a puzzle file; empty when it cannot be read as a puzzle.
std::string PuzzleKeyOfFile(const platform::FileSystem& files, const QString& path);

} // namespace next_unsolved
