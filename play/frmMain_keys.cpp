// The play window's keyboard play and its undo history: the Edit menu and the keys the boards pass on.
#include "frmMain.h"

#include "board/pentowindow.h"
#include "kit/undo_menu.h"
#include "play/play_undo.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

// Builds the Edit menu and turns the boards' key requests into moves of the keyboard mark or of
// the carried piece. Undo and Redo put a carried piece back before they touch the stack, and
// historyRestored brings the hints, the painting and the kept position into line with the boards.
// history_ must exist before the menu is built, since the menu takes its stack.
void frmMain::buildEditMenu()
{
    const undo_menu::Entries edit = undo_menu::AddEditMenu(
        menuBar(), history_->Stack(), this, [this] { Undo(); }, [this] { Redo(); });
    mnuEdit = edit.menu;
    mnuEditUndo = edit.undo;
    mnuEditRedo = edit.redo;
    mnuEdit->addSeparator();
    mnuEditCarry = mnuEdit->addAction(tr("&Carry to the other board"));
    mnuEditCarry->setObjectName(QStringLiteral("mnuEditCarry"));
    mnuEditCarry->setShortcut(QKeySequence(Qt::Key_F6));
    // The key works whichever widget of this window has the focus, so from either board.
    mnuEditCarry->setShortcutContext(Qt::WindowShortcut);
    connect(mnuEditCarry, &QAction::triggered, this, [this] { CarryToOtherBoard(); });
}

void frmMain::wireKeys()
{
    // Both boards get the same handler, so a key means the same wherever the focus is.
    for (PENTOWINDOW* board : {PentoPanel, Grid}) {
        connect(board, &PENTOWINDOW::KeyRequested, this, [this](PENTOWINDOW::KeyRequest request) {
            switch (request) {
            case PENTOWINDOW::KeyRequest::NextPiece:
            case PENTOWINDOW::KeyRequest::PreviousPiece:
                // Pieces are picked from the panel; Tab waits while one is carried.
                if (carry_.Floating())
                    return;
                PentoPanel->MarkNextPiece(request == PENTOWINDOW::KeyRequest::NextPiece);
                // The request may have come from the figure board, while the mark is on the panel.
                PentoPanel->TakeKeyboardFocus();
                break;
            case PENTOWINDOW::KeyRequest::OtherBoard:
                CarryToOtherBoard();
                break;
            case PENTOWINDOW::KeyRequest::PutBack:
                PutBackFloating();
                break;
            }
        });
    }
}

QUndoStack& frmMain::UndoStack()
{
    return history_->Stack();
}

void frmMain::historyRestored()
{
    boardChanged();
    PentoPanel->SetKeyMark(0);
    paintBoards();
    keepPosition();
}

void frmMain::historyAfresh()
{
    history_->Reset();
    PentoPanel->SetKeyMark(0);
    Grid->SetKeyMark(0);
    PentoPanel->TakeKeyboardFocus();
}

void frmMain::PutBackFloating()
{
    if (!carry_.Floating())
        return;
    PentoPanel->RemoveFloatingPento();
    Grid->RemoveFloatingPento();
    history_->PutBack();
}

void frmMain::Undo()
{
    // A piece in the air is put back first, so the stack never steps while one is carried.
    PutBackFloating();
    history_->Stack().undo();
}

void frmMain::Redo()
{
    PutBackFloating();
    history_->Stack().redo();
}

void frmMain::CarryToOtherBoard()
{
    if (!carry_.Floating())
        return;
    // From the board that holds the piece now, where the keys or the pointer carry it.
    PENTOWINDOW* from = Grid->HoldsFloatingPento() ? Grid : PentoPanel;
    PENTOWINDOW* to = from == Grid ? PentoPanel : Grid;
    // The holder lets go before the other board takes the piece, so the two do not hold it at
    // once.
    from->LetGoOfFloatingPento();
    to->TakeFloatingPento();
}
