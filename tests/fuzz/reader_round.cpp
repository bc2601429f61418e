// The reader's checks on one input; the fuzz targets differ only in the disk they hand in.
#include "reader_round.h"

#include "core/shared_values.h"
#include "model/pento.h"
#include "model/pentogrid.h"
#include "platform/native_name.h"
#include "platform/random_source.h"
#include "puzzlefile/basTiles.h"
#include "puzzlefile/panel_packing.h"
#include "puzzlefile/puzzle_format.h"

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace fuzzing {

namespace {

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

// Every piece lies on the part of its grid the board shows, on cells that hold its id.
void checkGrid(const PENTOGRID& grid)
{
    for (const PENTOGRID::Entry& e : grid.PentoCollection()) {
        const int32_t id = std::stoi(e.Key.substr(1));
        for (int i = 0; i < 5; ++i) {
            const int x = e.Pento->X() + e.Pento->GridX(i);
            const int y = e.Pento->Y() + e.Pento->GridY(i);
            Require(x >= 0 && y >= 0 && x < grid.Width() && y < grid.Height());
            Require(grid.PentoID(x, y) == id);
        }
    }
}

} // namespace

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

void CheckReader(const Disk& disk, std::span<const uint8_t> data)
{
    const puzzle_format::DecodeResult decoded = puzzle_format::Decode(data);
    platform::MtRandomSource random(static_cast<uint32_t>(data.size()));
    Rig rig;
    basTiles tiles(disk.files, random);

    const bool locked = decoded.Data.EditLock == puzzle_format::Locked;

    // The editor, first as a player's build (locked puzzles refused), then as the developers'.
    for (bool developer : {false, true}) {
        shared::DeveloperBuild = developer;
        shared::LastReadPuzzleFile.clear();
        const bool loaded = tiles.LoadPuzzle(disk.input, true, rig.editor);
        Require(loaded == shared::LastFileError.isEmpty());
        Require(loaded == (decoded.Error == puzzle_format::DecodeError::None && (developer || !locked)));
        if (!developer && locked && decoded.Error == puzzle_format::DecodeError::None)
            Require(rig.editorGrid.PentoCollection().empty());
        checkGrid(rig.editorGrid);
        Require(rig.editorGrid.PentoCollection().size() <= decoded.Data.Pieces.size());
        if (!loaded)
            continue;
        Require(shared::LastReadPuzzleFile == disk.input);

        // What the editor holds is saved and reads back exactly.
        const std::vector<Piece> before = piecesOf(rig.editorGrid);
        Require(tiles.SavePuzzle(disk.copy, rig.editorGrid));
        Require(static_cast<size_t>(disk.content(disk.copy).size()) == puzzle_format::FileSize(before.size()));
        Require(tiles.LoadPuzzle(disk.copy, true, rig.editor));
        Require(piecesOf(rig.editorGrid) == before);

        // A refused save reports the disk's reason and keeps the copy.
        const QByteArray kept = disk.content(disk.copy);
        const QString refused = disk.refusing();
        Require(!tiles.SavePuzzle(refused, rig.editorGrid));
        disk.accepting();
        Require(shared::LastFileError.startsWith(platform::DisplayName(refused) + QStringLiteral(": ")));
        Require(disk.content(disk.copy) == kept);
    }
    shared::DeveloperBuild = false;

    // Play, scrambled and easy; then laid out again from the same file.
    for (bool easy : {false, true}) {
        shared::RandomRotation = !easy;
        shared::RandomFlip = !easy;
        shared::LastReadPuzzleFile = disk.input;
        const bool loaded = tiles.LoadPuzzle(disk.input, false, rig.play);
        Require(loaded == shared::LastFileError.isEmpty());
        checkGrid(rig.panelGrid);
        checkGrid(rig.figureGrid);
        Require(rig.figureGrid.PentoCollection().empty());
        if (decoded.Error != puzzle_format::DecodeError::None) {
            Require(!loaded);
            continue;
        }
        if (!loaded) {
            // Only pieces that find no room on the panel can fail a good file.
            Require(shared::LastFileError
                    == QStringLiteral("The pieces of this puzzle do not fit on the piece panel."));
            continue;
        }
        Require(rig.panelGrid.PentoCollection().size() == decoded.Data.Pieces.size());
        // Whatever the draws found, the searched layout finds too: the file opens in every game.
        PENTOGRID searched;
        searched.SetGridFramed(9, 36);
        Require(panel_packing::Pack(decoded.Data.Pieces, {!easy, !easy}, searched));
        checkGrid(searched);

        const int reads = disk.reads ? disk.reads() : 0;
        Require(tiles.ReloadPuzzle(rig.play));
        Require(!disk.reads || disk.reads() > reads);
        Require(shared::LastFileError.isEmpty());
        Require(rig.panelGrid.PentoCollection().size() == decoded.Data.Pieces.size());
        checkGrid(rig.panelGrid);
    }
    shared::RandomRotation = true;
    shared::RandomFlip = true;

    // A name with no file behind it changes nothing on the boards.
    const std::vector<Piece> panel = piecesOf(rig.panelGrid);
    Require(!tiles.LoadPuzzle(disk.missing, false, rig.play));
    Require(shared::LastFileError == disk.missing + QStringLiteral(": File does not exist."));
    Require(piecesOf(rig.panelGrid) == panel);
}

} // namespace fuzzing
