// The editor's puzzle; see editor_document.h.
#include "editor_document.h"

#include "editor/editor_analysis.h"
#include "puzzlefile/basTiles.h"

// Holds one framed grid and gives its free cells one of two meanings: empty while not drawing,
// background when drawing starts. Paint and Erase then switch single field cells and refuse when
// drawing is off. New and Open leave drawing mode before they touch the grid's contents.
EditorDocument::EditorDocument(basTiles& files) : files_(files)
{
    grid_.SetGridFramed(Size, Size);
}

bool EditorDocument::InField(QPoint cell)
{
    return cell.x() >= 1 && cell.y() >= 1 && cell.x() <= Size - 2 && cell.y() <= Size - 2;
}

void EditorDocument::SetDrawing(bool on)
{
    // Converting twice would lose work: a second switch to drawing would turn painted but
    // uncovered cells back into background.
    if (on == drawing_)
        return;
    drawing_ = on;
    // The loops run from 1 to 12 on the 14-cell grid, so the frame stays background when drawing
    // ends.
    for (int y = 1; y < grid_.Height() - 1; ++y)
        for (int x = 1; x < grid_.Width() - 1; ++x)
            if (grid_.PentoID(x, y) <= 0) {
                if (on)
                    grid_.SetGridBackground(x, y);
                else
                    grid_.SetGridEmpty(x, y);
            }
}

bool EditorDocument::Paint(QPoint cell)
{
    if (!drawing_ || !InField(cell) || !grid_.IsBackground(cell.x(), cell.y()))
        return false;
    grid_.SetGridEmpty(cell.x(), cell.y());
    return true;
}

bool EditorDocument::Erase(QPoint cell)
{
    if (!drawing_ || !InField(cell) || grid_.IsBackground(cell.x(), cell.y()))
        return false;
    // The piece is found through this cell, so it goes before the cell becomes background.
    if (grid_.PentoID(cell.x(), cell.y()) > 0)
        grid_.RemovePento(cell.x(), cell.y());
    grid_.SetGridBackground(cell.x(), cell.y());
    return true;
}

int EditorDocument::Uncovered() const
{
    return editor_analysis::Read(grid_, drawing_).Uncovered;
}

void EditorDocument::New()
{
    SetDrawing(false);
    grid_.Clear();
    fileName_.clear();
    changed_ = false;
}

bool EditorDocument::Open(const QString& path, const std::function<void()>& emptied)
{
    SetDrawing(false);
    PuzzleGrids grids;
    grids.Editor = &grid_;
    grids.Emptied = emptied;
    if (!files_.LoadPuzzle(path, true, grids)) {
        fileName_.clear();
        return false;
    }
    fileName_ = path;
    changed_ = false;
    return true;
}

bool EditorDocument::SaveAs(const QString& path)
{
    fileName_ = path;
    saved_ = files_.SavePuzzle(path, grid_);
    // With 12 figure cells and pieces on 10, two stay uncovered and the document remains changed.
    // A failed write leaves the flag alone.
    if (saved_)
        changed_ = Uncovered() > 0;
    return saved_;
}
