// What the play window and the editor share for undo: the Edit menu's two entries and the command
// that swaps between two exact snapshots.
#pragma once

#include <QUndoCommand>

#include <functional>
#include <utility>

class QAction;
class QMenu;
class QMenuBar;
class QUndoStack;

namespace undo_menu {

struct Entries {
    QMenu* menu = nullptr;
    QAction* undo = nullptr;
    QAction* redo = nullptr;
};

/// Adds "Edit" with "Undo" (Ctrl+Z) and "Redo" (Ctrl+Shift+Z and Ctrl+Y), with the theme's icons,
/// enabled as the stack allows; the entries call undo and redo, which put a floating piece back first.
Entries AddEditMenu(QMenuBar* bar, QUndoStack& stack, QObject* owner, std::function<void()> undo,
                    std::function<void()> redo);

/// A completed change kept as the state before and after it; restore gives the grids a state.
/// It is pushed once the change is already on the grids, so its first redo does nothing.
template <typename State>
class SnapshotCommand final : public QUndoCommand {
public:
    SnapshotCommand(const QString& what, State before, State after, std::function<void(const State&)> restore)
        : QUndoCommand(what), before_(std::move(before)), after_(std::move(after)), restore_(std::move(restore))
    {
    }
    void undo() override { restore_(before_); }
    void redo() override
    {
        if (std::exchange(pushed_, false))
            return;
        restore_(after_);
    }

private:
    State before_;
    State after_;
    std::function<void(const State&)> restore_;
    bool pushed_ = true;
};

} // namespace undo_menu
