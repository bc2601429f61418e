// Saving a made puzzle into the player's folder.
#include "rules/new_puzzle_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <memory>

namespace new_puzzle_file {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(new_puzzle_file)
};

constexpr int StaleLockMs = 10000;
constexpr int LockWaitMs = 12000;
// Names tried before giving up: far more than a folder of made puzzles ever clashes.
constexpr int MaxNames = 100;

QString pathOf(const QString& folder, const QString& name, int number)
{
    const QString base = number == 1 ? name : QStringLiteral("%1 (%2)").arg(name).arg(number);
    return folder + QLatin1Char('/') + base + QStringLiteral(".pzl");
}

enum class Slot { Free, Same, Taken };

// A link is taken even when it points nowhere: nothing is written through one.
Slot slotOf(platform::FileSystem& files, const QString& path, const QByteArray& bytes)
{
    const QFileInfo info(path);
    if (info.isSymLink())
        return Slot::Taken;
    if (!files.Exists(path))
        return Slot::Free;
    QByteArray held;
    QString ignored;
    if (!files.ReadStart(path, bytes.size() + 1, held, ignored))
        return Slot::Taken;
    return held == bytes ? Slot::Same : Slot::Taken;
}

// The first name free or holding these bytes; empty when every name is taken.
QString findSlot(platform::FileSystem& files, const QString& folder, const QString& name, const QByteArray& bytes,
                 Slot& slot)
{
    for (int number = 1; number <= MaxNames; ++number) {
        const QString path = pathOf(folder, name, number);
        slot = slotOf(files, path, bytes);
        if (slot != Slot::Taken)
            return path;
    }
    return {};
}

Saved failed(QString error)
{
    Saved saved;
    saved.error = std::move(error);
    return saved;
}

QString lockError(const QString& lockPath, QLockFile::LockError error)
{
    if (error == QLockFile::LockFailedError)
        return lockPath + QStringLiteral(": ") + Texts::tr("another game is still saving a puzzle here");
    // The system's reason, by an exclusive create like the lock's own, removed at once.
    QFile probe(lockPath);
    if (probe.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        probe.close();
        probe.remove();
        return lockPath + QStringLiteral(": ") + Texts::tr("the file could not be locked");
    }
    return lockPath + QStringLiteral(": ") + probe.errorString();
}

} // namespace

QString FileNameOf(const QString& title)
{
    QString name = title;
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    name.remove(QChar(u'\0'));
    name = name.trimmed();
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    return name.isEmpty() ? Texts::tr("Puzzle") : name;
}

Saved Save(platform::FileSystem& files, const QString& folder, const QString& title, const QByteArray& bytes)
{
    const QString name = FileNameOf(title);
    // Already there: nothing to write, so a folder the game cannot write still plays it.
    Slot slot = Slot::Taken;
    QString path = findSlot(files, folder, name, bytes, slot);
    if (slot == Slot::Same) {
        Saved saved;
        saved.ok = true;
        saved.path = path;
        saved.found = true;
        return saved;
    }
    if (!files.IsFolder(folder) && !files.CreateFolder(folder))
        return failed(folder + QStringLiteral(": ") + Texts::tr("the folder cannot be created"));
    const QString lockPath = folder + QStringLiteral("/.tessorumba-puzzles.lock");
    if (QFileInfo(lockPath).isSymLink())
        return failed(lockPath + QStringLiteral(": ") + Texts::tr("this is a link to another file"));
    QLockFile lock(lockPath);
    lock.setStaleLockTime(StaleLockMs);
    if (!lock.tryLock(LockWaitMs))
        return failed(lockError(lockPath, lock.error()));
    // Again under the lock: another game may have saved meanwhile.
    path = findSlot(files, folder, name, bytes, slot);
    if (path.isEmpty())
        return failed(pathOf(folder, name, 1) + QStringLiteral(": ") + Texts::tr("every name like this one is taken"));
    Saved saved;
    saved.path = path;
    if (slot == Slot::Same) {
        saved.ok = true;
        saved.found = true;
        return saved;
    }
    QString error;
    std::unique_ptr<platform::ReplacementFile> file = files.BeginReplace(path, error);
    if (!file)
        return failed(error);
    if (!file->Write(bytes) || !file->Commit())
        return failed(file->ErrorText());
    saved.ok = true;
    return saved;
}

} // namespace new_puzzle_file
