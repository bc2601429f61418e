// The puzzle the editor works on: its grid, the figure being drawn, its file and whether it has changed.
#pragma once

#include "model/pentogrid.h"

#include <QPoint>
#include <QString>

#include <functional>

class basTiles;

/// One owner for the editor's puzzle, without any window. The grid is 14 x 14: a 12 x 12 field in
/// a frame of background cells that pieces and drawn cells never leave. While drawing, the figure
/// is every cell of the field that is not background; otherwise it is what the pieces cover and
/// the rest of the field is free, as a saved file keeps it. The file operations report by their
/// result and shared::LastFileError, which the window shows.
class EditorDocument {
public:
    static constexpr int16_t Size = 14;

    /// Reads and writes through files, which must outlive the document.
    explicit EditorDocument(basTiles& files);

    PENTOGRID& Grid() { return grid_; }
    const PENTOGRID& Grid() const { return grid_; }

    // The drawing.
    bool Drawing() const { return drawing_; }
    /// Drawing turns the free cells of the field into background, so that the figure is what the
    /// pieces cover; back, every cell no piece covers is free again.
    void SetDrawing(bool on);
    /// Inside the frame.
    static bool InField(QPoint cell);
    /// While drawing: a background cell of the field becomes a figure cell. False when nothing changed.
    bool Paint(QPoint cell);
    /// While drawing: a figure cell of the field becomes background, and a piece on it goes (its
    /// other cells stay in the figure). False when nothing changed.
    bool Erase(QPoint cell);
    /// Figure cells no piece covers; only a drawing has them, and a file would not keep them.
    int Uncovered() const;

    // The file.
    /// Where Save writes; empty when there is none yet.
    const QString& FileName() const { return fileName_; }
    /// Changes not saved yet: set by every edit, cleared by New, a successful Open and a save that
    /// kept the whole figure.
    bool FileChanged() const { return changed_; }
    void SetFileChanged(bool changed) { changed_ = changed; }
    /// The outcome of the latest Save or SaveAs; false until one succeeds.
    bool Saved() const { return saved_; }
    /// A save that wrote nothing (its file name not given, or waiting for Fill) counts as not done.
    void SaveNotDone() { saved_ = false; }

    /// An empty field, not drawing, no file, no changes.
    void New();
    /// Reads the puzzle for editing; emptied runs once the file proved to be a puzzle file and the
    /// grid was cleared. On success it is the document's file, unchanged; on failure there is no
    /// file and the grid holds what the reader left on it.
    bool Open(const QString& path, const std::function<void()>& emptied);
    /// Writes to FileName.
    bool Save() { return SaveAs(fileName_); }
    /// Writes the grid to path, which becomes the file name even when the write fails. A drawing
    /// written in part stays changed: it still holds cells the file lacks.
    bool SaveAs(const QString& path);

private:
    basTiles& files_;
    PENTOGRID grid_;
    bool drawing_ = false;
    QString fileName_;
    bool changed_ = false;
    bool saved_ = false;
};
