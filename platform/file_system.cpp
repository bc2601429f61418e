// File system operations on QFile/QDir; replacements go through QSaveFile.
#include "file_system.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace platform {

namespace {

class QtReplacementFile final : public ReplacementFile {
public:
    explicit QtReplacementFile(const QString& path) : file_(path) {}
    bool Open() { return file_.open(QIODevice::WriteOnly); }
    bool Write(const QByteArray& bytes) override { return file_.write(bytes) == bytes.size(); }
    bool Commit() override { return file_.commit(); }
    QString ErrorText() const override { return file_.errorString(); }

private:
    QSaveFile file_;
};

} // namespace

bool QtFileSystem::Exists(const QString& path) const
{
    return QFileInfo::exists(path);
}

bool QtFileSystem::IsFolder(const QString& path) const
{
    return QFileInfo(path).isDir();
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
    // "*.*" on the old platform matched every file, with or without a dot.
    const QString filter = pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern;
    return dir.entryList({filter}, QDir::Files | QDir::Hidden, QDir::Unsorted);
}

bool QtFileSystem::ReadAll(const QString& path, QByteArray& content, QString& error) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    content = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        error = file.errorString();
        return false;
    }
    return true;
}

std::unique_ptr<ReplacementFile> QtFileSystem::BeginReplace(const QString& path, QString& error)
{
    auto file = std::make_unique<QtReplacementFile>(path);
    if (!file->Open()) {
        error = file->ErrorText();
        return nullptr;
    }
    return file;
}

} // namespace platform
