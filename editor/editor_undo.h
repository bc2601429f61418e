// The editor's undo history: every completed edit, kept as exact copies of the editing grid.
#pragma once

#include "model/pentogrid.h"

#include <QString>
#include <QUndoStack>

#include <functional>

/// The grid after the last completed edit is the committed state: a piece lifted off since is not
/// yet an edit, and putting it back means going back to that state. Undo and redo restore the
/// grid's cells, ids and pieces exactly; the board must not be carrying a piece then.
class EditorHistory {
public:
    /// restored runs after the grid has been given another state (to repaint, mark the file changed).
    EditorHistory(PENTOGRID& grid, std::function<void()> restored);

    QUndoStack& Stack() { return stack_; }
    /// History starts afresh from the grid as it is now.
    void Reset();
    /// An edit has ended: it becomes one command unless the grid is as after the last one. Named
    /// what, or when empty after what happened to the pieces ("add piece", "trash piece",
    /// "move piece"). True when a command was pushed.
    bool Commit(const QString& what = {});
    /// The figure is shifted on the grid by `shift`, which is applied to the committed state as
    /// well: a piece lifted off before the shift then goes back where the shift took its cells.
    bool Shift(const std::function<void(PENTOGRID&)>& shift, const QString& what);
    /// Gives the grid the committed state again: a lifted piece goes back, a new one goes away.
    void PutBack();
    /// Gives the grid (a copy of) this state, which also becomes the committed one.
    void Restore(const PENTOGRID& state);

private:
    void push(const QString& what, PENTOGRID after);

    PENTOGRID& grid_;
    std::function<void()> restored_;
    PENTOGRID committed_;
    QUndoStack stack_;
};
