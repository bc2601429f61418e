// The background count of a player's puzzle.
#include "solution_counter.h"

#include "progress/puzzle_identity.h"

#include <QMetaObject>
#include <QPointer>

SolutionCounter::~SolutionCounter()
{
    Stop();
}

void SolutionCounter::Stop()
{
    if (cancel_)
        cancel_->store(true);
    // Joined before the QObject goes: a result posted meanwhile is dropped with it.
    if (worker_.joinable())
        worker_.join();
    cancel_.reset();
    running_ = false;
    ++generation_;
}

void SolutionCounter::Start(const QString& puzzleKey, const puzzle_format::PuzzleData& puzzle, int64_t cap)
{
    Stop();
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    running_ = true;
    const unsigned generation = ++generation_;
    worker_ = std::thread([this, puzzleKey, puzzle, cap, cancel = cancel_, generation] {
        const std::optional<progress::SolutionCount> n = progress::CountSolutions(puzzle, cap, cancel.get());
        if (!n)
            return;
        QMetaObject::invokeMethod(
            this,
            [this, puzzleKey, n, generation] {
                // A result that arrives after a newer Start belongs to a puzzle no longer counted.
                if (generation != generation_)
                    return;
                running_ = false;
                emit Counted(puzzleKey, n->count, n->many);
            },
            Qt::QueuedConnection);
    });
}
