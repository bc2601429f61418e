// The editor's keyboard and its undo history: the Edit menu and the keys its board passes on.
#include "frmEdit.h"

#include "board/pentowindow.h"
#include "editor/editor_undo.h"
#include "kit/undo_menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

// The menu calls this window's Undo and Redo, not the stack's own, so a carried piece is put back
// before a step runs.
void frmEdit::buildEditMenu()
{
    const undo_menu::Entries edit = undo_menu::AddEditMenu(
        menuBar(), history_->Stack(), this, [this] { Undo(); }, [this] { Redo(); });
    mnuEdit = edit.menu;
    mnuEditUndo = edit.undo;
    mnuEditRedo = edit.redo;
}

// Moving the mark between pieces is ignored while one is carried. Needs Grid, so it runs after
// buildControls.
void frmEdit::wireKeys()
{
    connect(Grid, &PENTOWINDOW::KeyRequested, this, [this](PENTOWINDOW::KeyRequest request) {
        switch (request) {
        case PENTOWINDOW::KeyRequest::NextPiece:
        case PENTOWINDOW::KeyRequest::PreviousPiece:
            if (!Grid->PentoFloating())
                Grid->MarkNextPiece(request == PENTOWINDOW::KeyRequest::NextPiece);
            break;
        case PENTOWINDOW::KeyRequest::PutBack:
            PutBackFloating();
            break;
        case PENTOWINDOW::KeyRequest::OtherBoard:
            break; // the editor has one board
        }
    });
}

QUndoStack& frmEdit::UndoStack()
{
    return history_->Stack();
}

void frmEdit::commitEdit(const QString& what)
{
    history_->Commit(what);
}

// The history gets the shift as a function it can run on a grid handed to it, and gets it before
// the live grid moves; this method then shifts the live grid itself.
void frmEdit::shiftFigure(void (PENTOGRID::*shift)(), const QString& what)
{
    history_->Shift([shift](PENTOGRID& g) { (g.*shift)(); }, what);
    (doc_.Grid().*shift)();
    Grid->PaintAll();
    analyse();
}

// Used after New and Open, whose puzzle the old undo steps no longer fit.
void frmEdit::historyAfresh()
{
    history_->Reset();
    Grid->SetKeyMark(0);
    Grid->TakeKeyboardFocus();
}

// The changed flag is read first and restored last, so nothing the steps between do to it remains.
void frmEdit::PutBackFloating()
{
    if (!Grid->PentoFloating())
        return;
    // Not an edit: the file is as changed as it was.
    const bool changed = doc_.FileChanged();
    Grid->RemoveFloatingPento();
    history_->PutBack();
    doc_.SetFileChanged(changed);
}

void frmEdit::Undo()
{
    PutBackFloating();
    history_->Stack().undo();
}

void frmEdit::Redo()
{
    PutBackFloating();
    history_->Stack().redo();
}
