// A real file-system fault for tests: a folder that refuses new entries.
#pragma once

#include <QString>

namespace testsupport {

/// Makes a folder refuse new entries, also for root (which ignores the mode bits), and undoes it.
class UnwritableFolder {
public:
    explicit UnwritableFolder(const QString& path);
    ~UnwritableFolder();
    UnwritableFolder(const UnwritableFolder&) = delete;
    UnwritableFolder& operator=(const UnwritableFolder&) = delete;
    /// False when the folder could still be written (neither the mode nor the immutable flag took).
    bool Ok() const { return ok_; }

private:
    bool canWrite() const;
    void setImmutable(bool on);

    QString path_;
    bool ok_ = false;
};

} // namespace testsupport
