// The Edit menu of the play window and the editor.
#include "undo_menu.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QUndoStack>

namespace undo_menu {

namespace {

// Builds an Edit menu whose two entries follow an undo stack without acting on it themselves. The
// stack's signals only enable or disable the entries; triggering one runs the callback the window
// passed in, which decides what undoing or redoing involves. Icons come from the desktop theme, or
// from the application style when the theme lacks them.
QIcon themeIcon(const char* name, QStyle::StandardPixmap fallback)
{
    return QIcon::fromTheme(QLatin1String(name), QApplication::style()->standardIcon(fallback));
}

} // namespace

Entries AddEditMenu(QMenuBar* bar, QUndoStack& stack, QObject* owner, std::function<void()> undo,
                    std::function<void()> redo)
{
    Entries e;
    e.menu = bar->addMenu(QCoreApplication::translate("undo_menu", "&Edit"));
    e.menu->setObjectName(QStringLiteral("mnuEdit"));
    e.undo = e.menu->addAction(themeIcon("edit-undo", QStyle::SP_ArrowBack),
                               QCoreApplication::translate("undo_menu", "&Undo"));
    e.undo->setObjectName(QStringLiteral("mnuEditUndo"));
    e.undo->setShortcut(QKeySequence::Undo);
    e.redo = e.menu->addAction(themeIcon("edit-redo", QStyle::SP_ArrowForward),
                               QCoreApplication::translate("undo_menu", "&Redo"));
    e.redo->setObjectName(QStringLiteral("mnuEditRedo"));
    // Both key pairs trigger the entry; the first is the one the menu displays.
    e.redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    for (QAction* a : {e.undo, e.redo})
        a->setShortcutContext(Qt::WindowShortcut);

    // The stack signals only changes, so the starting state has to be set by hand.
    e.undo->setEnabled(stack.canUndo());
    e.redo->setEnabled(stack.canRedo());
    QObject::connect(&stack, &QUndoStack::canUndoChanged, e.undo, &QAction::setEnabled);
    QObject::connect(&stack, &QUndoStack::canRedoChanged, e.redo, &QAction::setEnabled);
    // With owner as context, the connection ends when owner is destroyed, so the callback cannot
    // run after that.
    QObject::connect(e.undo, &QAction::triggered, owner, std::move(undo));
    QObject::connect(e.redo, &QAction::triggered, owner, std::move(redo));
    return e;
}

} // namespace undo_menu
