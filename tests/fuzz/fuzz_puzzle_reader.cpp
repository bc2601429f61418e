// Fuzzes the whole reader on the windows' grids (reader_round.h) with the file system in memory,
// where a save can be refused as it opens or while it writes.
#include "reader_round.h"

#include "platform/file_system.h"

#include <QMap>

#include <memory>

namespace {

// Keeps files as a map from path to bytes, which the reader under test and the hooks in `disk`
// share. The entry point stores the input under one path and passes CheckReader hooks that switch
// `refuse` on and off, fetch a path's bytes and report the read count. A save gathers its bytes in
// a File and reaches the map only on Commit.
class MemoryFiles final : public platform::FileSystem {
public:
    bool Exists(const QString& path) const override { return files.contains(path); }
    bool IsFolder(const QString&) const override { return false; }
    bool CreateFolder(const QString&) override { return true; }
    QStringList ListFiles(const QString&, const QString&) const override { return {}; }
    bool ReadAll(const QString& path, QByteArray& content, QString& error) const override
    {
        // Goes through ReadStart with the whole size as the limit, so the missing-file error and
        // the read count are handled in one place.
        return ReadStart(path, files.value(path).size(), content, error);
    }
    bool ReadStart(const QString& path, qint64 maxBytes, QByteArray& content, QString& error) const override
    {
        if (!files.contains(path)) {
            error = path + QStringLiteral(": No such file or directory");
            return false;
        }
        // Counts only reads that found their file; CheckReader compares the count around
        // ReloadPuzzle to see that the file was read again.
        ++reads;
        content = files.value(path).left(maxBytes);
        return true;
    }
    std::unique_ptr<platform::ReplacementFile> BeginReplace(const QString& path, QString& error) override
    {
        if (refuse == Refuse::Open) {
            error = path + QStringLiteral(": Permission denied");
            return nullptr;
        }
        return std::make_unique<File>(*this, path);
    }

    /// A disk that refuses a save, when it is opened or while it is written.
    enum class Refuse { Nothing, Open, Write };
    QMap<QString, QByteArray> files;
    Refuse refuse = Refuse::Nothing;
    mutable int reads = 0;

private:
    class File final : public platform::ReplacementFile {
    public:
        File(MemoryFiles& owner, const QString& path) : owner_(owner), path_(path) { }
        bool Write(const QByteArray& bytes) override
        {
            // Looks at the owner's present state on each call, so a refusal also reaches a File
            // that is already open.
            if (owner_.refuse == Refuse::Write)
                return false;
            bytes_ += bytes;
            return true;
        }
        bool Commit() override
        {
            // The map changes only here, so a save refused earlier leaves the old content whole.
            owner_.files[path_] = bytes_;
            return true;
        }
        // CheckReader expects a refused save's error to start with the path and ": ", as the text
        // from BeginReplace does too.
        QString ErrorText() const override { return path_ + QStringLiteral(": No space left on device"); }

    private:
        MemoryFiles& owner_;
        QString path_;
        QByteArray bytes_;
    };
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    MemoryFiles files;
    const QString path = QStringLiteral("/fuzz/in.pzl");
    files.files[path] = QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString copy = QStringLiteral("/fuzz/copy.pzl");
    const fuzzing::Disk disk{
        files,
        path,
        copy,
        QStringLiteral("/fuzz/missing.pzl"),
        [&] {
            // The input's size picks the refusal: 4 bytes refuse the opening, 5 the writing. The
            // path returned is the existing copy, whose bytes must survive.
            files.refuse = size % 2 == 0 ? MemoryFiles::Refuse::Open : MemoryFiles::Refuse::Write;
            return copy;
        },
        [&] { files.refuse = MemoryFiles::Refuse::Nothing; },
        [&](const QString& name) { return files.files.value(name); },
        [&] { return files.reads; },
    };
    fuzzing::CheckReader(disk, {data, size});
    return 0;
}
