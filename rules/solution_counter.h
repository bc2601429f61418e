// Counts a puzzle's distinct solutions on a worker thread and reports back on the owner's thread.
#pragma once

#include "progress/progress_record.h"
#include "puzzlefile/puzzle_format.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <memory>
#include <thread>

class SolutionCounter : public QObject {
    Q_OBJECT
public:
    explicit SolutionCounter(QObject* parent = nullptr) : QObject(parent) { }
    /// Stops a count still running and waits for its thread.
    ~SolutionCounter() override;

    /// Starts counting puzzle (stopping any count before it), up to cap ("many" above it).
    void Start(const QString& puzzleKey, const puzzle_format::PuzzleData& puzzle, int64_t cap);
    void Stop();
    /// True from Start until Counted has been emitted or the count was stopped.
    bool Running() const { return running_; }

signals:
    void Counted(const QString& puzzleKey, qint64 count, bool many);

private:
    std::thread worker_;
    std::shared_ptr<std::atomic<bool>> cancel_;
    bool running_ = false;
    unsigned generation_ = 0;
};
