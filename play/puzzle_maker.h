// Makes a puzzle with the generator on a thread of its own, so the selection dialog keeps
// answering (and can be closed) while it works, and gives the puzzle a title the player reads.
#pragma once

#include "generator/generator.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <QThread>

#include <atomic>
#include <memory>

/// One puzzle at a time: starting another or cancelling stops the one running and drops its
/// answer. Answers arrive on the maker's thread, from its event loop.
class PuzzleMaker : public QObject {
    Q_OBJECT
public:
    explicit PuzzleMaker(QObject* parent = nullptr);
    /// Stops the work still running and waits for its thread.
    ~PuzzleMaker() override;

    void Start(const generator::Options& options);
    void Cancel();
    /// A puzzle is being made whose answer is still wanted.
    bool Busy() const { return busy_; }

    /// How the generator counts; empty: the solver. Tests slow it down or make it fail.
    generator::Counter Count;

    /// "Puzzle of the day 2027-01-03 (Easy)".
    static QString DayTitle(const QDate& date, generator::Grade grade);
    /// "Castle 4711 (Easy)": what the figure shows, the seed and the grade.
    static QString NewTitle(const generator::Puzzle& puzzle, uint64_t seed);
    /// The grade's caption, for the player.
    static QString GradeText(generator::Grade grade);

signals:
    /// Attempt is the figure being tried, from 1.
    void Progressed(int attempt, int maxAttempts);
    void Finished(const generator::Result& result);

private:
    struct Job {
        std::unique_ptr<QThread> thread;
        std::shared_ptr<std::atomic<bool>> cancel;
    };
    void stopAll();

    std::vector<Job> jobs_;
    uint64_t generation_ = 0;
    bool busy_ = false;
};
