// Fill's search on a thread of its own, so the editor keeps answering while it looks.
#pragma once

#include "solver/puzzle_analysis.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>

/// One fill at a time: Start or Cancel stops the search under way, waits for its thread and drops
/// its answer. The answer of the latest Start arrives on the thread that owns the runner, from its
/// event loop.
class FillRunner : public QObject {
    Q_OBJECT
public:
    explicit FillRunner(QObject* parent = nullptr);
    ~FillRunner() override;

    /// Placements for the whole search of each fill (0: none).
    void SetBudget(uint64_t maxNodes) { maxNodes_ = maxNodes; }
    void Start(const solver::Figure& figure);
    void Cancel();
    /// From Start until Finished is emitted or the fill is cancelled.
    bool Running() const { return running_; }
    /// The figure of the latest Start.
    const solver::Figure& Figure() const { return figure_; }
    /// Searches the worker has begun, and those a Cancel or a later Start stopped.
    int Begun() const { return begun_.load(); }
    int Cancelled() const { return cancelled_.load(); }

    /// What the editor says when Fill cannot cover a figure.
    static QString RefusalText(puzzle_analysis::Refusal refusal, int number);
    /// The analysis panel's line while the search runs.
    static QString RunningText();

signals:
    void Finished(const puzzle_analysis::FillResult& result);

private:
    uint64_t maxNodes_ = puzzle_analysis::FillBudget;
    solver::Figure figure_;
    bool running_ = false;
    uint64_t generation_ = 0;
    std::thread worker_;
    std::shared_ptr<std::atomic<bool>> cancel_;
    std::atomic<int> begun_{0};
    std::atomic<int> cancelled_{0};
};
