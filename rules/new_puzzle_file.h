// A made puzzle kept in the player's puzzle folder: written once under a free name, never over
// another file and never through a link, so it shows on the "Other" tab and keeps its progress.
#pragma once

#include "platform/file_system.h"

#include <QByteArray>
#include <QString>

namespace new_puzzle_file {

struct Saved {
    bool ok = false;
    /// The file that holds the puzzle now.
    QString path;
    /// The folder held it already (the same bytes under that name): nothing was written.
    bool found = false;
    /// Names the file or folder and says why, when !ok.
    QString error;
};

/// The title as a file name of the folder: no path separator, no leading dot, never empty.
QString FileNameOf(const QString& title);

/// Keeps bytes in folder as "<title>.pzl". The same bytes under that name are taken as they are;
/// a different file, a link or a folder of that name is left alone and "<title> (2).pzl" and on
/// are tried instead. Writes go through a replacement file under a lock in the folder, so two
/// games saving at once never take the same name for different puzzles.
Saved Save(platform::FileSystem& files, const QString& folder, const QString& title, const QByteArray& bytes);

} // namespace new_puzzle_file
