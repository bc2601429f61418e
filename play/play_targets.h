// The play window's side of the puzzle reader's targets: its two boards, found through the registry.
#pragma once

#include "puzzlefile/puzzle_targets.h"

class PENTOWINDOW;
class WindowRegistry;

namespace play_targets {

/// The play window's figure board `Grid`, loading the play window first when there is none.
PENTOWINDOW* FigureBoard(WindowRegistry& windows);
/// The play window's piece panel `PentoPanel`, loading the play window first when there is none.
PENTOWINDOW* PanelBoard(WindowRegistry& windows);

} // namespace play_targets

/// Puzzle targets whose play boards are the play window's; the editor's side is handed to
/// editorSide (null: there is no editor board and nothing to tell about saves).
class PlayPuzzleTargets : public PuzzleTargets {
public:
    explicit PlayPuzzleTargets(WindowRegistry& windows, PuzzleTargets* editorSide = nullptr)
        : windows_(windows), editorSide_(editorSide)
    {
    }

    void SetEditorSide(PuzzleTargets* editorSide) { editorSide_ = editorSide; }

    PENTOWINDOW* PlayFigureBoard() override { return play_targets::FigureBoard(windows_); }
    PENTOWINDOW* PlayPanelBoard() override { return play_targets::PanelBoard(windows_); }
    PENTOWINDOW* EditorBoard() override { return editorSide_ ? editorSide_->EditorBoard() : nullptr; }
    void EditorSaved(const QString& path) override
    {
        if (editorSide_)
            editorSide_->EditorSaved(path);
    }

private:
    WindowRegistry& windows_;
    PuzzleTargets* editorSide_;
};
