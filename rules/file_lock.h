// The lock a game takes beside a file that two games share, before it reads, changes and replaces it.
#pragma once

#include <QLockFile>
#include <QString>

namespace file_lock {

/// Holds "<path>.lock" while alive. A game that died holding it leaves a lock seen as stale at once
/// (no such process); one that hangs loses it after StaleMs, and the other waits a little longer.
class SharedFileLock {
public:
    static constexpr int StaleMs = 10000;
    static constexpr int WaitMs = 12000;

    explicit SharedFileLock(const QString& path);
    /// False (with error) when the lock is a link (error then ends in linkReason), or could not be
    /// taken in time.
    bool Take(const QString& linkReason, QString& error);

private:
    QString lockPath_;
    QLockFile lock_;
};

/// "<path>: this is a link ..." with reason naming what the game keeps there, when path is a link
/// (even one to nowhere); empty otherwise. Nothing is ever written through a link.
QString LinkRefusal(const QString& path, const QString& reason);

} // namespace file_lock
