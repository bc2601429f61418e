// The saved position's file.
#include "position_store.h"

#include "core/program_folders.h"
#include "puzzlefile/puzzle_format.h"
#include "rules/file_lock.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace position_store {

namespace {

// Keeps one half-finished puzzle on disk and gives it back only while it still fits its puzzle
// file. Save turns the position into text, makes the folder, takes the shared lock, checks for a
// link and then commits a replacement file; Clear removes the file under the same lock. Load reads
// without that lock and compares the recorded digest with a fresh one from DigestOfFile.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(position_store)
};

// A position is a few hundred bytes; a larger file is not the game's.
constexpr qint64 MaxPositionBytes = 64 * 1024;

QString linkReason()
{
    return Texts::tr("this is a link to another file; the game keeps your puzzle in progress only in a file of its own");
}

} // namespace

QString DefaultPath()
{
    return program_folders::PerUserDataFolder() + QStringLiteral("/position.txt");
}

QByteArray PositionStore::DigestOfFile(const QString& puzzleFile) const
{
    QByteArray bytes;
    QString error;
    if (!files_.ReadStart(puzzleFile, static_cast<qint64>(puzzle_format::MaxFileSize) + 1, bytes, error))
        return {};
    return saved_position::DigestOf(bytes);
}

std::optional<saved_position::Position> PositionStore::Load() const
{
    if (!file_lock::LinkRefusal(path_, linkReason()).isEmpty() || !files_.Exists(path_))
        return std::nullopt;
    QByteArray bytes;
    QString error;
    // One byte more than allowed is asked for, so a file of exactly 65536 bytes passes while a
    // longer one shows up as 65537 and is refused instead of being parsed cut short.
    if (!files_.ReadStart(path_, MaxPositionBytes + 1, bytes, error) || bytes.size() > MaxPositionBytes)
        return std::nullopt;
    std::optional<saved_position::Position> position = saved_position::Parse(bytes);
    // An unreadable puzzle file gives an empty digest, which cannot equal the 64 hex digits Parse
    // insists on, so a missing puzzle ends here too.
    if (!position || DigestOfFile(position->puzzleFile) != position->fileDigest)
        return std::nullopt;
    return position;
}

bool PositionStore::Save(const saved_position::Position& position, QString& error)
{
    const QByteArray text = saved_position::Serialize(position);
    // Tested before the folder or the lock is touched, so a name that cannot be kept leaves the
    // disk as it was.
    if (text.isEmpty()) {
        error = position.puzzleFile + QStringLiteral(": ") + Texts::tr("this file name cannot be kept");
        return false;
    }
    const QString folder = QFileInfo(path_).absolutePath();
    if (!files_.IsFolder(folder) && !files_.CreateFolder(folder)) {
        error = folder + QStringLiteral(": ") + Texts::tr("the folder cannot be created");
        return false;
    }
    file_lock::SharedFileLock lock(path_);
    if (!lock.Take(linkReason(), error))
        return false;
    // Asked with the lock held, right before the replacement begins. The text doubles as the
    // result: empty means there is no refusal.
    error = file_lock::LinkRefusal(path_, linkReason());
    if (!error.isEmpty())
        return false;
    std::unique_ptr<platform::ReplacementFile> file = files_.BeginReplace(path_, error);
    if (!file)
        return false;
    if (!file->Write(text) || !file->Commit()) {
        error = file->ErrorText();
        return false;
    }
    return true;
}

bool PositionStore::Clear(QString& error)
{
    const QFileInfo info(path_);
    // exists() follows links and is false for one whose target is gone; isSymLink() catches that
    // case, so a dangling link is still removed.
    if (!info.exists() && !info.isSymLink())
        return true;
    file_lock::SharedFileLock lock(path_);
    if (!lock.Take(linkReason(), error))
        return false;
    // Removing a link removes only the link; its target is never touched.
    QFile file(path_);
    if (!file.remove()) {
        error = path_ + QStringLiteral(": ") + file.errorString();
        return false;
    }
    return true;
}

} // namespace position_store
