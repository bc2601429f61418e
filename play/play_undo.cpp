// The play window's undo history.
#include "play_undo.h"

#include "kit/undo_menu.h"

#include <utility>

// Keeps the undo history of two grids as pairs of whole copies. Commit compares the live grids
// with the committed pair and pushes a before/after command only when they differ. Commands and
// PutBack go through Restore, which makes the pair it writes the committed one.
PlayHistory::PlayHistory(PENTOGRID& figure, PENTOGRID& panel, std::function<void()> restored)
    : figure_(figure), panel_(panel), restored_(std::move(restored))
{
    committed_ = take();
}

PlayHistory::Snapshot PlayHistory::take() const
{
    return {figure_.Clone(), panel_.Clone()};
}

void PlayHistory::Reset()
{
    stack_.clear();
    committed_ = take();
}

bool PlayHistory::Commit()
{
    Snapshot now = take();
    if (now.figure.SameAs(committed_.figure) && now.panel.SameAs(committed_.panel))
        return false;
    // A second copy becomes the committed state, because now is moved into the command.
    Snapshot before = std::exchange(committed_, take());
    stack_.push(new undo_menu::SnapshotCommand<Snapshot>(QStringLiteral("move"), std::move(before), std::move(now),
                                                         [this](const Snapshot& state) { Restore(state); }));
    return true;
}

void PlayHistory::PutBack()
{
    Restore(committed_);
}

void PlayHistory::Restore(const Snapshot& state)
{
    // Copies again: the history keeps its own pieces whatever the boards do with theirs.
    Snapshot copy{state.figure.Clone(), state.panel.Clone()};
    figure_ = copy.figure.Clone();
    panel_ = copy.panel.Clone();
    // PutBack passes committed_ itself as state, so it is replaced only after the last read.
    committed_ = std::move(copy);
    if (restored_)
        restored_();
}
