// Finding the editor's board and bookkeeping for the puzzle reader and writer.
#include "editor_targets.h"

#include "editor/frmEdit.h"
#include "shell/window_registry.h"

// Passes the play window's two boards on from playSide_, or null without one, and looks the editor
// up in the window registry on each call, so no pointer to the editor is kept here.
PENTOWINDOW* EditorPuzzleTargets::PlayFigureBoard()
{
    return playSide_ ? playSide_->PlayFigureBoard() : nullptr;
}

PENTOWINDOW* EditorPuzzleTargets::PlayPanelBoard()
{
    return playSide_ ? playSide_->PlayPanelBoard() : nullptr;
}

PENTOWINDOW* EditorPuzzleTargets::EditorBoard()
{
    auto* editor = qobject_cast<frmEdit*>(windows_.Load(WindowRegistry::Kind::Editor));
    return editor ? editor->EditingBoard() : nullptr;
}

void EditorPuzzleTargets::EditorSaved(const QString& path)
{
    auto* editor = qobject_cast<frmEdit*>(windows_.Find(WindowRegistry::Kind::Editor));
    // Without an editor there is no changed flag to clear and no recent list to add to.
    if (!editor)
        return;
    editor->fFileChanged = false;
    editor->RecentFiles.AddRecent(path);
}
