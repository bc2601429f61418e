// The editor's side of the puzzle reader's and writer's targets, found through the window registry.
#pragma once

#include "puzzlefile/puzzle_targets.h"

class WindowRegistry;

/// Answers the editor's half itself and hands the play window's half to playSide (which may be
/// null while there is no play window in the program, e.g. in the editor's own tests).
class EditorPuzzleTargets final : public PuzzleTargets {
public:
    EditorPuzzleTargets(WindowRegistry& windows, PuzzleTargets* playSide = nullptr)
        : windows_(windows), playSide_(playSide)
    {
    }

    void SetPlaySide(PuzzleTargets* playSide) { playSide_ = playSide; }

    PENTOWINDOW* PlayFigureBoard() override;
    PENTOWINDOW* PlayPanelBoard() override;
    /// Loads the editor when it is not loaded yet.
    PENTOWINDOW* EditorBoard() override;
    void EditorSaved(const QString& path) override;

private:
    WindowRegistry& windows_;
    PuzzleTargets* playSide_;
};
