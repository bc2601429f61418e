// The editor's keyboard and its undo history: the Edit menu and the keys its board passes on.
#include "frmEdit.h"

#include "board/pentowindow.h"
#include "editor/editor_undo.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>

namespace {

QIcon themeIcon(const char* name, QStyle::StandardPixmap fallback)
{
    return QIcon::fromTheme(QLatin1String(name), QApplication::style()->standardIcon(fallback));
}

} // namespace

void frmEdit::buildEditMenu()
{
    mnuEdit = menuBar()->addMenu(QStringLiteral("&Edit"));
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    mnuEditUndo = mnuEdit->addAction(themeIcon("edit-undo", QStyle::SP_ArrowBack), QStringLiteral("&Undo"));
    mnuEditUndo->setObjectName(QStringLiteral("mnuEditUndo"));
    mnuEditUndo->setShortcut(QKeySequence::Undo);
    mnuEditRedo = mnuEdit->addAction(themeIcon("edit-redo", QStyle::SP_ArrowForward), QStringLiteral("&Redo"));
    mnuEditRedo->setObjectName(QStringLiteral("mnuEditRedo"));
    mnuEditRedo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    for (QAction* a : {mnuEditUndo, mnuEditRedo})
        a->setShortcutContext(Qt::WindowShortcut);

    QUndoStack& stack = history_->Stack();
    mnuEditUndo->setEnabled(stack.canUndo());
    mnuEditRedo->setEnabled(stack.canRedo());
    connect(&stack, &QUndoStack::canUndoChanged, mnuEditUndo, &QAction::setEnabled);
    connect(&stack, &QUndoStack::canRedoChanged, mnuEditRedo, &QAction::setEnabled);
    connect(mnuEditUndo, &QAction::triggered, this, [this] { Undo(); });
    connect(mnuEditRedo, &QAction::triggered, this, [this] { Redo(); });
}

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

void frmEdit::shiftFigure(void (PENTOGRID::*shift)(), const QString& what)
{
    history_->Shift([shift](PENTOGRID& g) { (g.*shift)(); }, what);
    (grid_.*shift)();
    Grid->PaintAll();
    analyse();
}

void frmEdit::historyAfresh()
{
    history_->Reset();
    Grid->SetKeyMark(0);
    Grid->TakeKeyboardFocus();
}

void frmEdit::PutBackFloating()
{
    if (!Grid->PentoFloating())
        return;
    // Not an edit: the file is as changed as it was.
    const bool changed = fFileChanged;
    Grid->RemoveFloatingPento();
    history_->PutBack();
    fFileChanged = changed;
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
