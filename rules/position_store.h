// The puzzle left half done, on disk: position.txt in the per-user data folder, replaced whole
// under a lock (two games can run at once) and never through a link.
#pragma once

#include "platform/file_system.h"
#include "rules/saved_position.h"

#include <QString>

#include <optional>

namespace position_store {

/// position.txt in the per-user data folder.
QString DefaultPath();

class PositionStore {
public:
    PositionStore(platform::FileSystem& files, QString path) : files_(files), path_(std::move(path)) { }

    /// The position kept, when there is one worth resuming: a whole file of this version whose
    /// puzzle file is still there with the same bytes. Anything else (no file, a damaged or stale
    /// one, a link) gives nullopt and is left where it is.
    std::optional<saved_position::Position> Load() const;
    /// Replaces the kept position; false (with error) when it could not be locked or written, the
    /// file on disk then as it was.
    bool Save(const saved_position::Position& position, QString& error);
    /// Nothing to resume any more (the puzzle was solved or put aside); a missing file is fine.
    bool Clear(QString& error);
    /// The digest a position of that puzzle file records; empty when the file cannot be read.
    QByteArray DigestOfFile(const QString& puzzleFile) const;

    const QString& Path() const { return path_; }

private:
    platform::FileSystem& files_;
    QString path_;
};

} // namespace position_store
