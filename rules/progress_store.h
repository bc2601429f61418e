// The player's progress on disk: the record file in the per-user data folder, read defensively and
// replaced atomically under a lock, never through a link, and the texts the dialogs show for it.
#pragma once

#include "platform/file_system.h"
#include "progress/progress_record.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>

namespace progress_store {

/// progress.txt in the per-user data folder.
QString DefaultPath();

class ProgressStore {
public:
    ProgressStore(platform::FileSystem& files, QString path) : files_(files), path_(std::move(path)) { }

    struct Loaded {
        progress::Record record;
        /// False when a record file is there but could not be read whole; it must not be replaced then.
        bool ok = true;
        QString error;
    };
    /// A missing file is an empty record; a link in its place is refused, as is a folder.
    Loaded Load() const;
    /// Takes the lock beside the record (progress.txt.lock), reads the record, changes it and
    /// writes it back through a replacement file, so a second game's solve is never lost. False
    /// (with error) when the file could not be locked, read or written: it is then as it was.
    bool Update(const std::function<void(progress::Record&)>& change, QString& error);

    const QString& Path() const { return path_; }

private:
    platform::FileSystem& files_;
    QString path_;
};

/// The count the program ships for a built-in puzzle of that content.
std::optional<progress::SolutionCount> ShippedCount(const std::string& puzzleKey);
/// The puzzle key the shipped table gives for a catalogue key; empty when it has none.
std::string ShippedPuzzleKey(const std::string& catalogueKey);
/// The record's summary, its total taken from the shipped table when the record has none.
progress::Summary SummaryOf(const progress::Record& record, const std::string& puzzleKey);

/// "m:ss", or "h:mm:ss" from an hour on.
QString DurationText(int64_t millis);
/// "3 of 9 solutions · best 1:42" ("of many", or no total while it is not known); empty when unsolved.
QString ProgressText(const progress::Summary& summary);
/// What a solve meant, for the finished dialog: "A new solution! 3 of 9 found" or
/// "Found before · 3 of 9 found", and " · New best time 1:42", or for a solve with hints
/// " · Solved with hints: no best time".
QString OutcomeText(const progress::SolveOutcome& outcome, const std::optional<progress::SolutionCount>& total,
                    int64_t millis);

} // namespace progress_store
