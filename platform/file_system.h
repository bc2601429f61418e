// File system operations: existence, folders, listing by pattern, bounded reads and safe replacement.
// Error texts name the file: "<path>: <the system's reason>".
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

namespace platform {

/// A file being written to replace another: nothing reaches the target path until Commit succeeds,
/// so a failed write leaves the old file exactly as it was.
class ReplacementFile {
public:
    virtual ~ReplacementFile() = default;
    /// False once any byte could not be written; nothing reaches the target then.
    virtual bool Write(const QByteArray& bytes) = 0;
    /// Moves the new content over the target once every byte is on the disk; false (with
    /// ErrorText) if that fails.
    virtual bool Commit() = 0;
    virtual QString ErrorText() const = 0;
};

class FileSystem {
public:
    virtual ~FileSystem() = default;
    /// True when a file or a folder of that name exists.
    virtual bool Exists(const QString& path) const = 0;
    virtual bool IsFolder(const QString& path) const = 0;
    /// Creates the folder and any missing parents.
    virtual bool CreateFolder(const QString& path) = 0;
    /// Names of the files in folder matching a wildcard pattern ("*.pzl", "*.*"), in the order
    /// the system lists them; hidden files (a leading dot) are left out. A missing folder gives an
    /// empty list.
    virtual QStringList ListFiles(const QString& folder, const QString& pattern) const = 0;
    /// The whole content of a regular file; false with a readable error text when it cannot be read.
    virtual bool ReadAll(const QString& path, QByteArray& content, QString& error) const = 0;
    /// The first maxBytes bytes of a regular file (all of it when shorter). Anything else, a folder,
    /// a pipe or a device, fails at once. Doubles that only answer ReadAll get their content cut.
    virtual bool ReadStart(const QString& path, qint64 maxBytes, QByteArray& content, QString& error) const;
    /// Starts writing a replacement for path. Returns null with error set when it cannot be opened.
    virtual std::unique_ptr<ReplacementFile> BeginReplace(const QString& path, QString& error) = 0;
};

class QtFileSystem final : public FileSystem {
public:
    bool Exists(const QString& path) const override;
    bool IsFolder(const QString& path) const override;
    bool CreateFolder(const QString& path) override;
    QStringList ListFiles(const QString& folder, const QString& pattern) const override;
    bool ReadAll(const QString& path, QByteArray& content, QString& error) const override;
    bool ReadStart(const QString& path, qint64 maxBytes, QByteArray& content, QString& error) const override;
    std::unique_ptr<ReplacementFile> BeginReplace(const QString& path, QString& error) override;
};

} // namespace platform
