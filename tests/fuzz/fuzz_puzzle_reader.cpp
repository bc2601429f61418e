// Fuzzes the whole reader on real boards: LoadPuzzle in the editor (with and without the lock rule)
// and for play (scrambled and easy), ReloadPuzzle, and a save of what the editor holds read back.
// The file system is in memory; the boards are real widgets under the offscreen platform.
#include "board/pentowindow.h"
#include "core/shared_values.h"
#include "model/pento.h"
#include "model/pentogrid.h"
#include "platform/file_system.h"
#include "platform/mouse_and_windows.h"
#include "platform/random_source.h"
#include "platform/services.h"
#include "puzzlefile/basTiles.h"
#include "puzzlefile/puzzle_format.h"

#include <QApplication>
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
        File(MemoryFiles& owner, const QString& path) : owner_(owner), path_(path) {}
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

void frame(PENTOGRID& grid, int16_t width, int16_t height)
{
    grid.SetGridSize(width, height);
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y) {
            if (x == 0 || y == 0 || x == width - 1 || y == height - 1)
                grid.SetGridBackground(x, y);
            else
                grid.SetGridEmpty(x, y);
        }
}

struct Rig final : public PuzzleTargets {
    explicit Rig(const platform::Services& services) : figure(services), panel(services), editor(services)
    {
        frame(figureGrid, 14, 14);
        frame(panelGrid, 9, 36);
        frame(editorGrid, 14, 14);
        figure.SetGrid(&figureGrid);
        panel.SetGrid(&panelGrid);
        editor.SetGrid(&editorGrid);
    }
    PENTOWINDOW* PlayFigureBoard() override { return &figure; }
    PENTOWINDOW* PlayPanelBoard() override { return &panel; }
    PENTOWINDOW* EditorBoard() override { return &editor; }
    void EditorSaved(const QString&) override { ++saves; }

    PENTOGRID figureGrid, panelGrid, editorGrid;
    PENTOWINDOW figure, panel, editor;
    int saves = 0;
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

QApplication* app = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    app = new QApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const puzzle_format::DecodeResult decoded = puzzle_format::Decode({data, size});

    MemoryFiles files;
    const QString path = QStringLiteral("/fuzz/in.pzl");
    files.files[path] = QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    platform::MtRandomSource random(static_cast<uint32_t>(size));
    platform::QtMouseAndWindows mouse;
    platform::Services services;
    services.files = &files;
    services.random = &random;
    services.mouse = &mouse;
    Rig rig(services);
    basTiles tiles(services, rig);

    const bool locked = decoded.Data.EditLock == puzzle_format::Locked;

    // The editor, first as a player's build (locked puzzles refused), then as the developers'.
    for (bool developer : {false, true}) {
        shared::DeveloperBuild = developer;
        shared::LastReadPuzzleFile.clear();
        const bool loaded = tiles.LoadPuzzle(path, true);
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
        const int saves = rig.saves;
        require(tiles.SavePuzzle(copy, rig.editor));
        require(rig.saves == saves + 1);
        require(static_cast<size_t>(files.files[copy].size()) == puzzle_format::FileSize(before.size()));
        require(tiles.LoadPuzzle(copy, true));
        require(piecesOf(rig.editorGrid) == before);

        // A refused save reports the disk's reason, keeps the copy and tells the editor nothing.
        const QByteArray kept = files.files[copy];
        files.refuse = size % 2 == 0 ? MemoryFiles::Refuse::Open : MemoryFiles::Refuse::Write;
        require(!tiles.SavePuzzle(copy, rig.editor));
        files.refuse = MemoryFiles::Refuse::Nothing;
        require(shared::LastFileError.startsWith(copy + QStringLiteral(": ")));
        require(files.files[copy] == kept);
        require(rig.saves == saves + 1);
    }
    shared::DeveloperBuild = false;

    // Play, scrambled and easy; then laid out again from the same file.
    for (bool easy : {false, true}) {
        shared::RandomRotation = !easy;
        shared::RandomFlip = !easy;
        shared::LastReadPuzzleFile = path;
        const bool loaded = tiles.LoadPuzzle(path, false);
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
            require(shared::LastFileError == QStringLiteral("The pieces of this puzzle do not fit on the piece panel."));
            continue;
        }
        require(rig.panelGrid.PentoCollection().size() == decoded.Data.Pieces.size());
        const int reads = files.reads;
        tiles.ReloadPuzzle();
        require(files.reads > reads);
        require(shared::LastFileError.isEmpty());
        require(rig.panelGrid.PentoCollection().size() == decoded.Data.Pieces.size());
        checkGrid(rig.panelGrid);
    }
    shared::RandomRotation = true;
    shared::RandomFlip = true;

    // A name with no file behind it changes nothing on the boards.
    const std::vector<Piece> panel = piecesOf(rig.panelGrid);
    require(!tiles.LoadPuzzle(QStringLiteral("/fuzz/missing.pzl"), false));
    require(shared::LastFileError == QStringLiteral("File does not exist."));
    require(piecesOf(rig.panelGrid) == panel);
    return 0;
}
