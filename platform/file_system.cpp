// File system operations on QFile/QDir and the system's file calls; replacements go through QSaveFile.
#include "file_system.h"

#include "native_name.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <limits>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

QString named(const QString& path, const QString& reason)
{
    return DisplayName(path) + QStringLiteral(": ") + reason;
}

QString systemText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// A folder, pipe or device is refused before anything could block on it or read it endlessly.
QString notAFile(const struct stat& info)
{
    return S_ISDIR(info.st_mode) ? systemText(EISDIR)
                                 : QCoreApplication::translate("file_system", "Not a regular file");
}

class QtReplacementFile final : public ReplacementFile {
public:
    explicit QtReplacementFile(const QString& path) : path_(path), file_(path) { }
    bool Open()
    {
        if (file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return true;
        error_ = file_.errorString();
        return false;
    }
    // The bytes go to the temporary file's descriptor directly, so every short write is seen with
    // the system's own reason (Qt's buffer reports a partial write as "Unknown error").
    bool Write(const QByteArray& bytes) override
    {
        if (!error_.isEmpty())
            return false;
        const char* at = bytes.constData();
        qsizetype left = bytes.size();
        while (left > 0) {
            const ssize_t written = ::write(file_.handle(), at, static_cast<size_t>(left));
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                return fail(written < 0 ? systemText(errno) : systemText(ENOSPC));
            at += written;
            left -= written;
        }
        return true;
    }
    bool Commit() override
    {
        if (!error_.isEmpty())
            return false;
        // QSaveFile's commit can report success when writing failed, so the bytes are made to
        // reach the disk here first, where a failure can still be seen.
        if (::fsync(file_.handle()) != 0)
            return fail(systemText(errno));
        if (!file_.commit()) {
            error_ = file_.errorString();
            return false;
        }
        return true;
    }
    QString ErrorText() const override { return named(path_, error_.isEmpty() ? file_.errorString() : error_); }

private:
    bool fail(const QString& reason)
    {
        error_ = reason.isEmpty() ? QCoreApplication::translate("file_system", "Write error") : reason;
        file_.cancelWriting();
        return false;
    }

    QString path_;
    QSaveFile file_;
    QString error_;
};

// The same for a name Qt cannot spell (bytes that are not UTF-8), through the system's calls: a
// new file beside the target, on the disk before it is renamed over the target.
class NativeReplacementFile final : public ReplacementFile {
public:
    explicit NativeReplacementFile(const QString& path) : path_(path), target_(NativeName(path)) { }
    ~NativeReplacementFile() override
    {
        if (fd_ >= 0)
            ::close(fd_);
        if (!temp_.isEmpty())
            ::unlink(temp_.constData());
    }
    bool Open()
    {
        const qsizetype slash = target_.lastIndexOf('/');
        const QByteArray folder = slash >= 0 ? target_.left(slash + 1) : QByteArray();
        struct stat old { };
        const bool replacing = ::stat(target_.constData(), &old) == 0;
        for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
            QByteArray name
                = folder + ".tessorumba-save-" + QByteArray::number(QRandomGenerator::global()->generate(), 36);
            // As a new file would be made: 0666 less the umask, or the old file's own mode.
            fd_ = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd_ >= 0)
                temp_ = name;
            else if (errno != EEXIST)
                return fail(systemText(errno));
        }
        if (fd_ < 0)
            return fail(systemText(EEXIST));
        if (replacing && ::fchmod(fd_, old.st_mode & 07777) != 0)
            return fail(systemText(errno));
        return true;
    }
    bool Write(const QByteArray& bytes) override
    {
        if (!error_.isEmpty())
            return false;
        const char* at = bytes.constData();
        qsizetype left = bytes.size();
        while (left > 0) {
            const ssize_t written = ::write(fd_, at, static_cast<size_t>(left));
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                return fail(written < 0 ? systemText(errno) : systemText(ENOSPC));
            at += written;
            left -= written;
        }
        return true;
    }
    bool Commit() override
    {
        if (!error_.isEmpty())
            return false;
        if (::fsync(fd_) != 0)
            return fail(systemText(errno));
        const int fd = std::exchange(fd_, -1);
        if (::close(fd) != 0)
            return fail(systemText(errno));
        if (::rename(temp_.constData(), target_.constData()) != 0)
            return fail(systemText(errno));
        temp_.clear();
        return true;
    }
    QString ErrorText() const override { return named(path_, error_); }

private:
    bool fail(const QString& reason)
    {
        error_ = reason.isEmpty() ? QCoreApplication::translate("file_system", "Write error") : reason;
        return false;
    }

    QString path_;
    QByteArray target_;
    QByteArray temp_;
    int fd_ = -1;
    QString error_;
};

bool statOf(const QString& path, struct stat& info)
{
    return ::stat(NativeName(path).constData(), &info) == 0;
}

} // namespace

bool FileSystem::ReadStart(const QString& path, qint64 maxBytes, QByteArray& content, QString& error) const
{
    if (!ReadAll(path, content, error))
        return false;
    content.truncate(maxBytes);
    return true;
}

// By the name's own bytes, so that a name that is not UTF-8 is found too.
bool QtFileSystem::Exists(const QString& path) const
{
    struct stat info { };
    return !path.isEmpty() && statOf(path, info);
}

bool QtFileSystem::IsFolder(const QString& path) const
{
    struct stat info { };
    return !path.isEmpty() && statOf(path, info) && S_ISDIR(info.st_mode);
}

bool QtFileSystem::CreateFolder(const QString& path)
{
    return QDir().mkpath(path);
}

QStringList QtFileSystem::ListFiles(const QString& folder, const QString& pattern) const
{
    QDir dir(folder);
    if (!dir.exists())
        return {};
    // "*.*" on the old platform matched every file, with or without a dot; hidden files it never listed.
    const QString filter = pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern;
    return dir.entryList({filter}, QDir::Files, QDir::Unsorted);
}

bool QtFileSystem::ReadAll(const QString& path, QByteArray& content, QString& error) const
{
    return ReadStart(path, std::numeric_limits<qint64>::max(), content, error);
}

bool QtFileSystem::ReadStart(const QString& path, qint64 maxBytes, QByteArray& content, QString& error) const
{
    content.clear();
    const QByteArray native = NativeName(path);
    struct stat info { };
    if (::stat(native.constData(), &info) != 0) {
        error = named(path, systemText(errno));
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        error = named(path, notAFile(info));
        return false;
    }
    // Non-blocking, and checked again on the open file, in case a pipe took the name's place meanwhile.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        error = named(path, systemText(errno));
        return false;
    }
    auto failWith = [&](const QString& reason) {
        ::close(fd);
        error = named(path, reason);
        content.clear();
        return false;
    };
    if (::fstat(fd, &info) != 0)
        return failWith(systemText(errno));
    if (!S_ISREG(info.st_mode))
        return failWith(notAFile(info));

    constexpr qint64 chunk = 64 * 1024;
    while (content.size() < maxBytes) {
        const qint64 want = std::min(chunk, maxBytes - content.size());
        const qsizetype at = content.size();
        content.resize(at + want);
        const ssize_t got = ::read(fd, content.data() + at, static_cast<size_t>(want));
        if (got < 0) {
            if (errno == EINTR) {
                content.resize(at);
                continue;
            }
            return failWith(systemText(errno));
        }
        content.resize(at + got);
        if (got == 0)
            break;
    }
    ::close(fd);
    return true;
}

std::unique_ptr<ReplacementFile> QtFileSystem::BeginReplace(const QString& path, QString& error)
{
    if (!QtCanSpell(path)) {
        auto file = std::make_unique<NativeReplacementFile>(path);
        if (!file->Open()) {
            error = file->ErrorText();
            return nullptr;
        }
        return file;
    }
    auto file = std::make_unique<QtReplacementFile>(path);
    if (!file->Open()) {
        error = file->ErrorText();
        return nullptr;
    }
    return file;
}

} // namespace platform
