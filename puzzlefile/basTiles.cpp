// Applies the .pzl format to the grids: the reader's steps in play and edit mode, and the writer.
#include "basTiles.h"

#include "core/shared_values.h"
#include "model/pento.h"
#include "model/pentogrid.h"
#include "platform/native_name.h"
#include "puzzlefile/panel_packing.h"
#include "puzzlefile/puzzle_format.h"

#include <QByteArray>
#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>

using puzzle_format::DecodeError;
using puzzle_format::DecodeResult;
using puzzle_format::PieceRecord;

namespace {

const char* const kNoFile = QT_TRANSLATE_NOOP("basTiles", "File does not exist.");
const char* const kNotAFile = QT_TRANSLATE_NOOP("basTiles", "This is not a valid TessoRumba Puzzle file.");
const char* const kNotAPuzzle = QT_TRANSLATE_NOOP("basTiles", "This is not a valid TessoRumba puzzle.");
const char* const kLocked = QT_TRANSLATE_NOOP("basTiles", "You cannot edit the standard TessoRumba puzzles.");
// The old platform's own texts for these read errors.
const char* const kPastEnd = QT_TRANSLATE_NOOP("basTiles", "Input past end of file");
const char* const kOverflow = QT_TRANSLATE_NOOP("basTiles", "Overflow");
const char* const kDoNotFit = QT_TRANSLATE_NOOP("basTiles", "The pieces of this puzzle do not fit on the piece panel.");
const char* const kNoBoard = QT_TRANSLATE_NOOP("basTiles", "The puzzle window could not be opened.");
const char* const kNotWritten = QT_TRANSLATE_NOOP("basTiles", "The file could not be written.");
const char* const kNotRead = QT_TRANSLATE_NOOP("basTiles", "The file could not be read.");

// A text above in the player's language.
QString text(const char* source)
{
    return QCoreApplication::translate("basTiles", source);
}

// A failure must never read as success, even when the platform gives no text.
QString orDefault(const QString& error, const QString& fallback)
{
    return error.isEmpty() ? fallback : error;
}

QString textFor(DecodeError error)
{
    switch (error) {
    case DecodeError::None:
        return {};
    case DecodeError::BadMagic:
        return text(kNotAFile);
    case DecodeError::BadLock:
    case DecodeError::BadPieceType:
        return text(kNotAPuzzle);
    case DecodeError::Truncated:
        return text(kPastEnd);
    case DecodeError::CountOutOfRange:
        return text(kOverflow);
    }
    return text(kNotAPuzzle);
}

// The lock byte was read when the decoder got past it.
bool lockRead(const DecodeResult& file)
{
    return file.Error == DecodeError::None || file.ErrorOffset >= puzzle_format::CellsOffset;
}

bool matrixRead(const DecodeResult& file)
{
    return file.Error == DecodeError::None || file.ErrorOffset >= puzzle_format::CountOffset;
}

std::shared_ptr<PENTO> makePiece(const PieceRecord& record)
{
    auto piece = std::make_shared<PENTO>();
    piece->SetPentoType(record.PentoType);
    piece->SetPosition(record.X, record.Y);
    return piece;
}

// The grid's store has an extra column and row that the editor never shows; a piece there would
// be saved without being seen.
bool withinShownCells(const PENTO& piece, int x, int y, const PENTOGRID& grid)
{
    for (int i = 0; i < 5; ++i) {
        const int cx = x + piece.GridX(i);
        const int cy = y + piece.GridY(i);
        if (cx >= grid.Width() || cy >= grid.Height())
            return false;
    }
    return true;
}

} // namespace

basTiles::basTiles(platform::FileSystem& files, platform::RandomSource& random) : files_(files), random_(random)
{
}

int basTiles::randomBelow(int n)
{
    return static_cast<int>(std::floor(random_.Next() * n));
}

bool basTiles::LoadPuzzle(const QString& path, bool EditMode, const PuzzleGrids& grids)
{
    if (!files_.Exists(path)) {
        // Named as the file system's own messages name their file.
        shared::LastFileError = platform::DisplayName(path) + QStringLiteral(": ") + text(kNoFile);
        return false;
    }
    shared::LastFileError.clear();

    // Read first, opened and closed within this one call, and never more than the largest puzzle
    // (plus a byte that tells a longer file apart): what lies past the last record is never looked at.
    QByteArray content;
    QString error;
    if (!files_.ReadStart(path, static_cast<qint64>(puzzle_format::MaxFileSize) + 1, content, error)) {
        shared::LastFileError = orDefault(error, text(kNotRead));
        return false;
    }
    const DecodeResult file = puzzle_format::Decode(
        std::span(reinterpret_cast<const uint8_t*>(content.constData()), static_cast<size_t>(content.size())));
    if (file.Error == DecodeError::BadMagic) {
        shared::LastFileError = text(kNotAFile);
        return false;
    }

    PENTOGRID* editor = grids.Editor;
    PENTOGRID* figure = grids.Figure;
    PENTOGRID* panel = grids.Panel;
    if (EditMode ? editor == nullptr : figure == nullptr || panel == nullptr) {
        shared::LastFileError = text(kNoBoard);
        return false;
    }
    if (EditMode) {
        editor->Clear();
    } else {
        panel->Clear();
        figure->Clear();
    }
    if (grids.Emptied)
        grids.Emptied();

    if (file.Error == DecodeError::BadLock) {
        shared::LastFileError = text(kNotAPuzzle);
        return false;
    }
    if (EditMode && lockRead(file) && file.Data.EditLock == puzzle_format::Locked && !shared::DeveloperBuild) {
        shared::LastFileError = text(kLocked);
        return false;
    }

    // What was read before a bad spot is loaded, as a reader going through the file would.
    const bool placed = EditMode ? putBack(file, *editor) : scatter(file, *figure, *panel);
    if (!placed) {
        shared::LastFileError = text(kDoNotFit);
        return false;
    }
    if (file.Error != DecodeError::None) {
        shared::LastFileError = textFor(file.Error);
        return false;
    }

    shared::LastReadPuzzleFile = path;
    return true;
}

bool basTiles::putBack(const DecodeResult& file, PENTOGRID& grid)
{
    // The editor's figure is rebuilt by the pieces; the saved matrix is not needed.
    for (const PieceRecord& record : file.Data.Pieces) {
        auto piece = makePiece(record);
        piece->Orient(record.RotationCount, record.FlipCount);
        // An overlapping piece, or one reaching into the hidden column or row, is left out silently.
        if (withinShownCells(*piece, record.X, record.Y, grid))
            grid.AddPento(piece, record.X, record.Y);
    }
    return true;
}

bool basTiles::scatter(const DecodeResult& file, PENTOGRID& figure, PENTOGRID& panel)
{
    if (matrixRead(file)) {
        const int width = std::min<int>(figure.Width(), puzzle_format::Width);
        const int height = std::min<int>(figure.Height(), puzzle_format::Height);
        for (int x = 0; x < width; ++x)
            for (int y = 0; y < height; ++y) {
                if (file.Data.Cells[puzzle_format::CellIndex(x, y)] == 0)
                    figure.SetGridEmpty(x, y);
                else
                    figure.SetGridBackground(x, y);
            }
    }
    for (int pass = 1; pass <= MaxLoadPasses; ++pass) {
        if (scatterOnce(file, panel))
            return true;
        panel.Clear();
    }
    // Chance alone often finds no room for a crowded puzzle; a searched layout, which draws nothing,
    // opens it every time.
    return panel_packing::Pack(file.Data.Pieces, {shared::RandomRotation, shared::RandomFlip}, panel);
}

bool basTiles::scatterOnce(const DecodeResult& file, PENTOGRID& panel)
{
    for (const PieceRecord& record : file.Data.Pieces) {
        auto piece = makePiece(record);
        const int16_t rotations = shared::RandomRotation ? static_cast<int16_t>(randomBelow(3)) : record.RotationCount;
        const int16_t flips = shared::RandomFlip ? static_cast<int16_t>(randomBelow(2)) : record.FlipCount;
        piece->Orient(rotations, flips);
        bool added = false;
        for (int tries = 0; tries < PlacementTries && !added; ++tries) {
            const int x = randomBelow(panel.Width());
            const int y = randomBelow(panel.Height());
            // A piece reaching into the panel's hidden column or row would be out of the player's sight.
            added = withinShownCells(*piece, x, y, panel) && panel.AddPento(piece, x, y);
        }
        if (!added)
            return false;
    }
    return true;
}

bool basTiles::SavePuzzle(const QString& path, const PENTOGRID& grid)
{
    shared::LastFileError.clear();

    puzzle_format::PuzzleData data;
    data.EditLock = shared::DeveloperBuild ? puzzle_format::Locked : puzzle_format::Unlocked;
    // Only covered cells belong to the figure; an empty cell no piece covers is saved as outside.
    for (int x = 0; x < puzzle_format::Width; ++x)
        for (int y = 0; y < puzzle_format::Height; ++y)
            data.Cells[puzzle_format::CellIndex(x, y)] = grid.PentoID(x, y) > 0 ? 0 : -1;
    for (const PENTOGRID::Entry& entry : grid.PentoCollection()) {
        const PENTO& p = *entry.Pento;
        data.Pieces.push_back({p.PentoType(), p.X(), p.Y(), p.RotationCount, p.FlipCount});
    }
    const std::vector<uint8_t> bytes = puzzle_format::Encode(data);

    // Written beside the target and moved over it at the end, so a failure keeps the old file whole.
    QString error;
    std::unique_ptr<platform::ReplacementFile> file = files_.BeginReplace(path, error);
    if (!file) {
        shared::LastFileError = orDefault(error, text(kNotWritten));
        return false;
    }
    if (!file->Write(QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())))
        || !file->Commit()) {
        shared::LastFileError = orDefault(file->ErrorText(), text(kNotWritten));
        return false;
    }
    return true;
}

bool basTiles::ReloadPuzzle(const PuzzleGrids& grids)
{
    if (grids.Panel)
        grids.Panel->Clear();
    if (grids.Figure)
        grids.Figure->Clear();
    return LoadPuzzle(shared::LastReadPuzzleFile, false, grids);
}
