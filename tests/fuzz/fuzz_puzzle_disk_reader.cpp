// Fuzzes the whole reader (reader_round.h) on the real file system: the input lies in a real file,
// read through the same calls as a game's load, and saves go through real replacement files. Every
// other input goes by names that are not UTF-8, which the system's calls reach apart from Qt's.
#include "reader_round.h"

#include "platform/file_system.h"
#include "platform/native_name.h"

#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

namespace {

// One folder for the whole run, removed at its end.
const QTemporaryDir& folder()
{
    static const QTemporaryDir dir;
    fuzzing::Require(dir.isValid());
    return dir;
}

// Written and read with the system's own calls, apart from the code under test.
void writeFile(const QString& path, const uint8_t* data, size_t size)
{
    const int fd = ::open(platform::NativeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    fuzzing::Require(fd >= 0);
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        fuzzing::Require(written > 0);
        data += written;
        size -= static_cast<size_t>(written);
    }
    fuzzing::Require(::close(fd) == 0);
}

QByteArray contentOf(const QString& path)
{
    QByteArray content;
    const int fd = ::open(platform::NativeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return content;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = ::read(fd, buffer, sizeof buffer)) > 0)
        content.append(buffer, got);
    ::close(fd);
    return content;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QTemporaryDir& dir = folder();
    const QString mark = size % 2 == 0 ? QString() : platform::NameFromNative("-\xe9");
    const QString input = dir.filePath(QStringLiteral("in%1.pzl").arg(mark));
    writeFile(input, data, size);
    platform::QtFileSystem files;
    const fuzzing::Disk disk{
        files,
        input,
        dir.filePath(QStringLiteral("copy%1.pzl").arg(mark)),
        dir.filePath(QStringLiteral("missing.pzl")),
        // A file cannot hold a folder: the save fails as the system opens it.
        [&] { return input + QStringLiteral("/copy.pzl"); },
        [] {},
        contentOf,
        nullptr,
    };
    fuzzing::CheckReader(disk, {data, size});
    return 0;
}
