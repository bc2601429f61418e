// Where the pointer went once it has left the board: a timer that looks only while that is needed,
// and the moves over the game's other windows, which tell it without asking the display server.
#pragma once

#include "platform/services.h"

#include <QObject>
#include <QPoint>
#include <QTimer>

#include <functional>

class QWidget;

/// Over the board its own events drive it; the watch runs only while the board shows the piece
/// (or is still captured) and the pointer is outside it, where no event tells where the pointer
/// went. Each look goes to Looked, with the pointer's screen position; where the display server
/// keeps the pointer to itself and it has left the game's windows, to LostSight instead.
class PointerWatch final : public QObject {
    Q_OBJECT
public:
    /// The period in milliseconds, below one display frame.
    static constexpr int OutsideInterval = 8;
    /// While the pointer rests outside, the timer slows down after this many unchanged looks and
    /// picks up again at the pointer's next move.
    static constexpr int RestingLooksBeforeSlowing = 60;
    static constexpr int RestingInterval = 50;
    /// While the game's windows report where the pointer is, the display server is still asked
    /// on every this many ticks, in case a window went away under the pointer unreported.
    static constexpr int TicksBetweenAskingWhileKnown = 10;

    PointerWatch(const platform::Services& services, QWidget& board);
    ~PointerWatch() override;

    std::function<void(QPoint)> Looked;
    std::function<void()> LostSight;

    /// Switched on by loading the settings or showing the board, off by hiding it.
    void SetOn(bool on) { on_ = on; }
    bool On() const { return on_; }
    /// The pointer is over the board, as its enter and leave events tell.
    void SetInside(bool inside) { inside_ = inside; }
    bool Inside() const { return inside_; }
    /// Looks out while the board wants to know (it shows the piece, or has yet to report the
    /// pointer gone), the watch is on and the pointer is outside; stops otherwise.
    void Update(bool wanted);
    const QTimer& Timer() const { return timer_; }

    /// The pointer rests where it was at the last look: true then (and the pace slows after a while).
    bool Resting(QPoint p);
    /// A look that found the pointer nowhere to be told: it counts as resting.
    void Rest();
    /// A move: back to the carrying pace.
    void Moving();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void tick();
    void remember(QPoint p);

    platform::Services services_;
    QWidget& board_;
    QTimer timer_;
    bool on_ = false;
    bool inside_ = false;
    bool filtering_ = false;
    int restingLooks_ = 0;
    QPoint lastLook_{0, 0};
    /// The pointer's screen position while the game's own windows report it (moves, enter),
    /// so that the watch need not ask the display server; unset once it leaves them.
    bool known_ = false;
    QPoint knownAt_;
    int ticksSinceAsked_ = 0;
};
