// The hint search's thread, its time budget and the hand-over of its answer.
#include "rules/hint_runner.h"

#include <utility>

HintRunner::HintRunner(QObject* parent) : QObject(parent)
{
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this, [this] {
        // The search stops and answers TooHard, which then reaches the caller as any answer does.
        if (!jobs_.empty())
            jobs_.back().cancel->store(true);
    });
}

HintRunner::~HintRunner()
{
    for (Job& job : jobs_)
        job.cancel->store(true);
    for (Job& job : jobs_)
        job.thread.join();
}

void HintRunner::SetBudget(uint64_t maxNodes, std::chrono::milliseconds time)
{
    maxNodes_ = maxNodes;
    time_ = time;
}

void HintRunner::Start(hint_search::Position position, Done done)
{
    Cancel();
    reapFinished();
    const uint64_t generation = ++generation_;
    done_ = std::move(done);
    busy_ = true;
    Job job;
    job.cancel = std::make_shared<std::atomic<bool>>(false);
    job.finished = std::make_shared<std::atomic<bool>>(false);
    job.thread = std::thread([this, generation, position = std::move(position), maxNodes = maxNodes_,
                              cancel = job.cancel, finished = job.finished] {
        const hint_search::Answer answer = hint_search::Analyse(position, maxNodes, cancel.get());
        // Queued to this object: the destructor joins this thread before the object goes, and
        // events still queued for it are dropped with it.
        QMetaObject::invokeMethod(
            this, [this, generation, answer] { deliver(generation, answer); }, Qt::QueuedConnection);
        finished->store(true);
    });
    jobs_.push_back(std::move(job));
    deadline_.start(time_);
}

void HintRunner::Cancel()
{
    ++generation_;
    busy_ = false;
    done_ = nullptr;
    deadline_.stop();
    for (Job& job : jobs_)
        job.cancel->store(true);
}

void HintRunner::deliver(uint64_t generation, const hint_search::Answer& answer)
{
    if (generation != generation_ || !busy_)
        return;
    busy_ = false;
    deadline_.stop();
    // The caller may start the next search from inside done.
    Done done = std::exchange(done_, nullptr);
    if (done)
        done(answer);
}

void HintRunner::reapFinished()
{
    for (auto it = jobs_.begin(); it != jobs_.end();) {
        if (it->finished->load()) {
            it->thread.join();
            it = jobs_.erase(it);
        } else {
            ++it;
        }
    }
}
