// The reader's checks on one input, on whichever disk holds it: LoadPuzzle in the editor (with and
// without the lock rule) and for play (scrambled and easy), ReloadPuzzle, a save of what the editor
// holds read back, and a refused save.
#pragma once

#include "platform/file_system.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <span>

namespace fuzzing {

/// Where the input lies and what the disk can be made to do.
struct Disk {
    platform::FileSystem& files;
    QString input;   ///< holds the input's bytes
    QString copy;    ///< where the editor's saves go
    QString missing; ///< no file there
    /// A path whose save fails with the disk's reason, leaving `copy` alone.
    std::function<QString()> refusing;
    /// Ends what `refusing` began.
    std::function<void()> accepting;
    /// The bytes a path holds.
    std::function<QByteArray(const QString&)> content;
    /// How many times the file system read a file so far, where it counts.
    std::function<int()> reads;
};

/// Aborts, for the fuzzer to report, when a check fails.
void Require(bool condition);

void CheckReader(const Disk& disk, std::span<const uint8_t> data);

} // namespace fuzzing
