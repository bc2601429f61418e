// File system operations: existence, folders, listing by pattern, whole-file reads and safe replacement.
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
    virtual bool Write(const QByteArray& bytes) = 0;
    /// Moves the new content over the target; false (with ErrorText) if that fails.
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
    /// the system lists them. A missing folder gives an empty list.
    virtual QStringList ListFiles(const QString& folder, const QString& pattern) const = 0;
    /// The whole content of a file; false with a readable error text when it cannot be read.
    virtual bool ReadAll(const QString& path, QByteArray& content, QString& error) const = 0;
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
    std::unique_ptr<ReplacementFile> BeginReplace(const QString& path, QString& error) override;
};

} // namespace platform
