// The play window's undo history: every completed move, kept as exact copies of both grids.
#pragma once

#include "model/pentogrid.h"

#include <QUndoStack>

#include <functional>

/// The grids after the last completed move are the committed state: a piece lifted off since is
/// not yet a move, and putting it back means going back to that state. Undo and redo restore the
/// grids' cells, ids and pieces exactly; the boards must not be carrying a piece then.
class PlayHistory {
public:
    /// restored runs after the grids have been given another state (to repaint the boards).
    PlayHistory(PENTOGRID& figure, PENTOGRID& panel, std::function<void()> restored);

    QUndoStack& Stack() { return stack_; }
    /// History starts afresh from the grids as they are now.
    void Reset();
    /// A move has ended: it becomes one command unless the grids are as after the last one.
    /// True when a command was pushed.
    bool Commit();
    /// Gives the grids the committed state again: a lifted piece goes back where it came from.
    void PutBack();

    struct Snapshot {
        PENTOGRID figure;
        PENTOGRID panel;
    };
    /// Gives the grids (copies of) this state, which also becomes the committed one.
    void Restore(const Snapshot& state);

private:
    Snapshot take() const;

    PENTOGRID& figure_;
    PENTOGRID& panel_;
    std::function<void()> restored_;
    Snapshot committed_;
    QUndoStack stack_;
};
