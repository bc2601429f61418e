// Finding the play window's boards for the puzzle reader.
#include "play_targets.h"

#include "play/frmMain.h"
#include "shell/window_registry.h"

namespace {

frmMain* playWindow(WindowRegistry& windows)
{
    return qobject_cast<frmMain*>(windows.Load(WindowRegistry::Kind::Play));
}

} // namespace

namespace play_targets {

PENTOWINDOW* FigureBoard(WindowRegistry& windows)
{
    frmMain* window = playWindow(windows);
    return window ? window->FigureBoard() : nullptr;
}

PENTOWINDOW* PanelBoard(WindowRegistry& windows)
{
    frmMain* window = playWindow(windows);
    return window ? window->PanelBoard() : nullptr;
}

} // namespace play_targets
