// Fuzzes the whole reader on the windows' grids: LoadPuzzle in the editor (with and without the lock
// rule) and for play (scrambled and easy), ReloadPuzzle, and a save of what the editor holds read back.
// The file system is in memory.
#include "core/shared_values.h"
#include "model/pento.h"
#include "model/pentogrid.h"
#include "platform/file_system.h"
#include "platform/random_source.h"
#include "puzzlefile/basTiles.h"
#include "puzzlefile/puzzle_format.h"

#include <QMap>

#include <cstdlib>
#include <memory>
#include <set>
#include <vector>

namespace {

class MemoryFiles final : public platform::FileSystem {
public:
    bool Exists(const QString& path) const override { return files.contains(path); }
    bool IsFolder(const QString&) const override { return false; }
    bool CreateFolder(const QString&) override { return true; }
    QStringList ListFiles(const QString&, const QString&) const override { return {}; }
    bool ReadAll(const QString& path, QByteArray& content, QString& error) const override
    {
        return ReadStart(path, files.value(path).size(), content, error);
    }
    bool ReadStart(const QString& path, qint64 maxBytes, QByteArray& content, QString& error) const override
    {
        if (!files.contains(path)) {
            error = path + QStringLiteral(": No such file or directory");
            return false;
        }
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
            if (owner_.refuse == Refuse::Write)
                return false;
            bytes_ += bytes;
            return true;
        }
        bool Commit() override
        {
            owner_.files[path_] = bytes_;
            return true;
        }
        QString ErrorText() const override { return path_ + QStringLiteral(": No space left on device"); }

    private:
        MemoryFiles& owner_;
        QString path_;
        QByteArray bytes_;
    };
};

// The grids as the two windows build and hand them.
struct Rig {
    Rig()
    {
        figureGrid.SetGridFramed(14, 14);
        panelGrid.SetGridFramed(9, 36);
        editorGrid.SetGridFramed(14, 14);
        editor.Editor = &editorGrid;
        play.Figure = &figureGrid;
        play.Panel = &panelGrid;
    }

    PENTOGRID figureGrid, panelGrid, editorGrid;
    PuzzleGrids editor, play;
};

struct Piece {
    int16_t type, x, y;
    std::set<std::pair<int, int>> squares;
    bool operator==(const Piece&) const = default;
};

std::vector<Piece> piecesOf(const PENTOGRID& grid)
{
    std::vector<Piece> out;
    for (const PENTOGRID::Entry& e : grid.PentoCollection()) {
        Piece p{e.Pento->PentoType(), e.Pento->X(), e.Pento->Y(), {}};
        for (int i = 0; i < 5; ++i)
            p.squares.insert({e.Pento->GridX(i), e.Pento->GridY(i)});
        out.push_back(p);
    }
    return out;
}

void require(bool condition)
{
    if (!condition)
        std::abort();
}

// Every piece lies on the shown part of its grid, on cells that hold its id.
void checkGrid(const PENTOGRID& grid)
{
    int32_t id = 0;
    for (const PENTOGRID::Entry& e : grid.PentoCollection()) {
        id = std::stoi(e.Key.substr(1));
        for (int i = 0; i < 5; ++i) {
            const int x = e.Pento->X() + e.Pento->GridX(i);
            const int y = e.Pento->Y() + e.Pento->GridY(i);
            require(x >= 0 && y >= 0 && x <= grid.Width() && y <= grid.Height());
            require(grid.PentoID(x, y) == id);
        }
    }
}

void checkEditorShowsAll(const PENTOGRID& grid)
{
    for (const PENTOGRID::Entry& e : grid.PentoCollection())
        for (int i = 0; i < 5; ++i) {
            require(e.Pento->X() + e.Pento->GridX(i) < grid.Width());
            require(e.Pento->Y() + e.Pento->GridY(i) < grid.Height());
        }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const puzzle_format::DecodeResult decoded = puzzle_format::Decode({data, size});

    MemoryFiles files;
    const QString path = QStringLiteral("/fuzz/in.pzl");
    files.files[path] = QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    platform::MtRandomSource random(static_cast<uint32_t>(size));
    Rig rig;
    basTiles tiles(files, random);

    const bool locked = decoded.Data.EditLock == puzzle_format::Locked;

    // The editor, first as a player's build (locked puzzles refused), then as the developers'.
    for (bool developer : {false, true}) {
        shared::DeveloperBuild = developer;
        shared::LastReadPuzzleFile.clear();
        const bool loaded = tiles.LoadPuzzle(path, true, rig.editor);
        require(loaded == shared::LastFileError.isEmpty());
        require(loaded == (decoded.Error == puzzle_format::DecodeError::None && (developer || !locked)));
        if (!developer && locked && decoded.Error == puzzle_format::DecodeError::None)
            require(rig.editorGrid.PentoCollection().empty());
        checkGrid(rig.editorGrid);
        checkEditorShowsAll(rig.editorGrid);
        require(rig.editorGrid.PentoCollection().size() <= decoded.Data.Pieces.size());
        if (!loaded)
            continue;
        require(shared::LastReadPuzzleFile == path);

        // What the editor holds is saved and reads back exactly.
        const std::vector<Piece> before = piecesOf(rig.editorGrid);
        const QString copy = QStringLiteral("/fuzz/copy.pzl");
        require(tiles.SavePuzzle(copy, rig.editorGrid));
        require(static_cast<size_t>(files.files[copy].size()) == puzzle_format::FileSize(before.size()));
        require(tiles.LoadPuzzle(copy, true, rig.editor));
        require(piecesOf(rig.editorGrid) == before);

        // A refused save reports the disk's reason and keeps the copy.
        const QByteArray kept = files.files[copy];
        files.refuse = size % 2 == 0 ? MemoryFiles::Refuse::Open : MemoryFiles::Refuse::Write;
        require(!tiles.SavePuzzle(copy, rig.editorGrid));
        files.refuse = MemoryFiles::Refuse::Nothing;
        require(shared::LastFileError.startsWith(copy + QStringLiteral(": ")));
        require(files.files[copy] == kept);
    }
    shared::DeveloperBuild = false;

    // Play, scrambled and easy; then laid out again from the same file.
    for (bool easy : {false, true}) {
        shared::RandomRotation = !easy;
        shared::RandomFlip = !easy;
        shared::LastReadPuzzleFile = path;
        const bool loaded = tiles.LoadPuzzle(path, false, rig.play);
        require(loaded == shared::LastFileError.isEmpty());
        checkGrid(rig.panelGrid);
        checkGrid(rig.figureGrid);
        require(rig.figureGrid.PentoCollection().empty());
        if (decoded.Error != puzzle_format::DecodeError::None) {
            require(!loaded);
            continue;
        }
        if (!loaded) {
            // Only pieces that found no room on the panel can fail a good file, after the last pass.
            require(shared::LastFileError
                    == QStringLiteral("The pieces of this puzzle do not fit on the piece panel."));
            continue;
        }
        require(rig.panelGrid.PentoCollection().size() == decoded.Data.Pieces.size());
        const int reads = files.reads;
        require(tiles.ReloadPuzzle(rig.play));
        require(files.reads > reads);
        require(shared::LastFileError.isEmpty());
        require(rig.panelGrid.PentoCollection().size() == decoded.Data.Pieces.size());
        checkGrid(rig.panelGrid);
    }
    shared::RandomRotation = true;
    shared::RandomFlip = true;

    // A name with no file behind it changes nothing on the boards.
    const std::vector<Piece> panel = piecesOf(rig.panelGrid);
    require(!tiles.LoadPuzzle(QStringLiteral("/fuzz/missing.pzl"), false, rig.play));
    require(shared::LastFileError == QStringLiteral("/fuzz/missing.pzl: File does not exist."));
    require(piecesOf(rig.panelGrid) == panel);
    return 0;
}
