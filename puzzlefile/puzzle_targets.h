// The boards the puzzle reader fills and the editor bookkeeping the writer updates, as the windows offer them.
#pragma once

#include <QString>

class PENTOWINDOW;

/// Implemented by whoever knows the program's windows; tests give plain boards.
class PuzzleTargets {
public:
    virtual ~PuzzleTargets() = default;
    /// The play window's figure board `Grid`; creates the play window first when needed.
    virtual PENTOWINDOW* PlayFigureBoard() = 0;
    /// The play window's piece panel `PentoPanel`; creates the play window first when needed.
    virtual PENTOWINDOW* PlayPanelBoard() = 0;
    /// The editor's board `Grid`; creates the editor first when needed.
    virtual PENTOWINDOW* EditorBoard() = 0;
    /// After a successful save: clear the editor's fFileChanged and RecentFiles.AddRecent(path).
    virtual void EditorSaved(const QString& path) = 0;
};
