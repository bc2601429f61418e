// The lock beside a shared file.
#include "file_lock.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace file_lock {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(file_lock)
};

// Why the lock could not be made, in the system's words: an exclusive create, as the lock's own,
// which never follows a link and is removed at once should it succeed after all.
QString lockError(const QString& lockPath, QLockFile::LockError error)
{
    if (error == QLockFile::LockFailedError)
        return lockPath + QStringLiteral(": ") + Texts::tr("another game is still saving its progress");
    QFile probe(lockPath);
    if (probe.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        probe.close();
        probe.remove();
        return lockPath + QStringLiteral(": ") + Texts::tr("the file could not be locked");
    }
    return lockPath + QStringLiteral(": ") + probe.errorString();
}

} // namespace

SharedFileLock::SharedFileLock(const QString& path) : lockPath_(path + QStringLiteral(".lock")), lock_(lockPath_)
{
    lock_.setStaleLockTime(StaleMs);
}

bool SharedFileLock::Take(const QString& linkReason, QString& error)
{
    error = LinkRefusal(lockPath_, linkReason);
    if (!error.isEmpty())
        return false;
    if (lock_.tryLock(WaitMs))
        return true;
    error = lockError(lockPath_, lock_.error());
    return false;
}

QString LinkRefusal(const QString& path, const QString& reason)
{
    if (!QFileInfo(path).isSymLink())
        return {};
    return path + QStringLiteral(": ") + reason;
}

} // namespace file_lock
