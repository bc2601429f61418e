// The time a puzzle took: running from lay-out to the last drop, paused while a dialog is up or the
// window is minimised.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

namespace progress {

class SolveClock {
public:
    /// now() gives milliseconds of a steady clock; tests give their own.
    explicit SolveClock(std::function<int64_t()> now) : now_(std::move(now)) { }

    /// Starts afresh, running unless something already holds it paused; a puzzle taken up again
    /// starts from the time it had taken already.
    void Restart(int64_t alreadyMillis = 0)
    {
        elapsed_ = alreadyMillis;
        since_ = now_();
    }
    /// Pauses nest: a dialog opened while minimised needs both to end.
    void Pause()
    {
        if (pauses_++ == 0)
            elapsed_ += now_() - since_;
    }
    void Resume()
    {
        if (pauses_ > 0 && --pauses_ == 0)
            since_ = now_();
    }
    int64_t ElapsedMillis() const { return elapsed_ + (pauses_ == 0 ? now_() - since_ : 0); }
    bool Paused() const { return pauses_ > 0; }

private:
    std::function<int64_t()> now_;
    int64_t elapsed_ = 0;
    int64_t since_ = 0;
    int pauses_ = 0;
};

} // namespace progress
