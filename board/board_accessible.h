// What assistive technology learns of a board: its name, what it holds, the piece carried or
// marked, where a hint points; and telling it so when that changes.
#pragma once

#include <QString>

#include <functional>

class PENTOWINDOW;

namespace board_accessible {

/// How often at most a board tells of its changes: a held drag redraws the board on every move,
/// and a screen reader wants the state once the hand rests, not a flood on the bus.
inline constexpr int AnnounceIntervalMs = 250;

/// The board's state in words, as its accessible description gives it.
QString Describe(const PENTOWINDOW& board);

/// Puts the board's interfaces in place (once per program) and gives back what the board runs
/// after each redraw. It does nothing while no assistive technology listens; otherwise it tells
/// the board's new description at most every AnnounceIntervalMs, and only when it changed.
std::function<void()> Watch(PENTOWINDOW& board);

} // namespace board_accessible
