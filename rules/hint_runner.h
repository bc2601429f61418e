// Runs the hint search on a thread of its own, so the play window keeps answering while it thinks.
#pragma once

#include "solver/hint_search.h"

#include <QObject>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

/// One search at a time counts: starting another or cancelling drops the older one's answer and
/// stops its search. A search that runs past the time budget is stopped and answers TooHard.
/// Answers arrive on the thread that owns the runner, from its event loop.
class HintRunner : public QObject {
    Q_OBJECT
public:
    using Done = std::function<void(const hint_search::Answer&)>;

    /// About a second of search in a release build, and the second itself for slower ones.
    static constexpr uint64_t DefaultNodeBudget = 15'000'000;
    static constexpr std::chrono::milliseconds DefaultTimeBudget{1000};

    explicit HintRunner(QObject* parent = nullptr);
    /// Stops every search still running and waits for its thread.
    ~HintRunner() override;

    void SetBudget(uint64_t maxNodes, std::chrono::milliseconds time);
    void Start(hint_search::Position position, Done done);
    /// Drops the running search's answer (if any) and stops it.
    void Cancel();
    /// A search runs whose answer is still wanted.
    bool Busy() const { return busy_; }

private:
    struct Job {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> cancel;
        std::shared_ptr<std::atomic<bool>> finished;
    };
    void deliver(uint64_t generation, const hint_search::Answer& answer);
    void reapFinished();

    uint64_t maxNodes_ = DefaultNodeBudget;
    std::chrono::milliseconds time_ = DefaultTimeBudget;
    std::vector<Job> jobs_;
    uint64_t generation_ = 0;
    bool busy_ = false;
    Done done_;
    QTimer deadline_;
};
