// A folder that refuses new entries; see unwritable_folder.h.
#include "unwritable_folder.h"

#include <QFile>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace testsupport {

// Takes the write bits away, then tests the result by really creating a file. Only if that still
// works, as it does for root, is the immutable flag added, and a second probe decides ok_. The
// destructor undoes both steps.
UnwritableFolder::UnwritableFolder(const QString& path) : path_(path)
{
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup);
    if (canWrite())
        setImmutable(true);
    ok_ = !canWrite();
}

UnwritableFolder::~UnwritableFolder()
{
    // The flag must go first: Linux refuses a mode change on an immutable folder.
    setImmutable(false);
    QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

bool UnwritableFolder::canWrite() const
{
    QFile probe(path_ + QStringLiteral("/probe"));
    if (!probe.open(QIODevice::WriteOnly))
        return false;
    probe.close();
    probe.remove();
    return true;
}

void UnwritableFolder::setImmutable(bool on)
{
    const int fd = ::open(QFile::encodeName(path_).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return;
    int flags = 0;
    // The current flags are read first so that the folder's other attributes survive the write.
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
    }
    ::close(fd);
}

} // namespace testsupport
