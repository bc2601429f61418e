// The editor's undo history.
#include "editor_undo.h"

#include "kit/undo_menu.h"

#include <utility>

// Turns finished edits into undo commands by comparing the live grid with a clone of the last
// committed state. Commit and Shift pass a new state to push, which pairs it with the old one; the
// command gives states back through Restore, which sets the grid and the committed state together.
EditorHistory::EditorHistory(PENTOGRID& grid, std::function<void()> restored)
    : grid_(grid), restored_(std::move(restored)), committed_(grid.Clone())
{
}

void EditorHistory::Reset()
{
    stack_.clear();
    committed_ = grid_.Clone();
}

void EditorHistory::push(const QString& what, PENTOGRID after)
{
    // The old state is taken out before the push, because QUndoStack::push calls the command's
    // redo at once.
    PENTOGRID before = std::exchange(committed_, after.Clone());
    stack_.push(new undo_menu::SnapshotCommand<PENTOGRID>(what, std::move(before), std::move(after),
                                                          [this](const PENTOGRID& state) { Restore(state); }));
}

bool EditorHistory::Commit(const QString& what)
{
    if (grid_.SameAs(committed_))
        return false;
    QString name = what;
    if (name.isEmpty()) {
        // Only counts are compared: 5 pieces against 4 committed is an add, while equal counts
        // name any other change a move.
        const size_t now = grid_.PentoCollection().size();
        const size_t was = committed_.PentoCollection().size();
        name = now > was ? QStringLiteral("add piece")
            : now < was  ? QStringLiteral("trash piece")
                         : QStringLiteral("move piece");
    }
    push(name, grid_.Clone());
    return true;
}

bool EditorHistory::Shift(const std::function<void(PENTOGRID&)>& shift, const QString& what)
{
    PENTOGRID shifted = committed_.Clone();
    shift(shifted);
    if (shifted.SameAs(committed_))
        return false; // refused at the edge: nothing to take back
    push(what, std::move(shifted));
    return true;
}

void EditorHistory::PutBack()
{
    Restore(committed_);
}

void EditorHistory::Restore(const PENTOGRID& state)
{
    // Copies again: the history keeps its own pieces whatever the board does with the grid's.
    PENTOGRID copy = state.Clone();
    // PutBack passes the committed state itself, so everything is written from the copy.
    grid_ = copy.Clone();
    committed_ = std::move(copy);
    if (restored_)
        restored_();
}
