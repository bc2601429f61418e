// The editor's live analysis: what the figure on the board is and how many solutions its pieces
// have, counted on a worker thread while the designer goes on editing.
#pragma once

#include "model/pentogrid.h"
#include "solver/solver.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace editor_analysis {

/// Counts above this many show as "more than" it.
inline constexpr uint64_t CountCap = 10000;
/// "Show another solution" looks for this many solutions at most, on the same thread, budgeted.
inline constexpr size_t SolutionLimit = 200;
inline constexpr uint64_t SolutionBudget = 8'000'000;

/// The puzzle as it stands on the editor's grid.
struct Puzzle {
    /// In the grid's own coordinates.
    solver::Figure Figure;
    solver::PieceCounts Pieces{};
    int PieceCount = 0;
    /// Figure cells no piece covers (only a drawn figure has them).
    int Uncovered = 0;
};

/// While drawing, the figure is every cell that is not background; otherwise the cells the pieces
/// cover, which is what a saved file keeps.
Puzzle Read(const PENTOGRID& grid, bool drawing);

/// The pieces lying on the grid as a tiling, in the grid's coordinates.
solver::Tiling PiecesOf(const PENTOGRID& grid);

/// A finished count.
struct Count {
    /// The cap when there are more.
    uint64_t Solutions = 0;
    /// False when there are more solutions than the cap.
    bool Complete = true;
    /// The first SolutionLimit solutions counted, one of each class.
    std::vector<solver::Tiling> Tilings;
};

/// The count as the panel shows it: up to the figure's symmetry, exact up to cap and incomplete
/// above it, or stopped once cancel reads true (then *stopped is set). *soFar, when given, follows
/// the solutions counted while the search runs.
Count CountSolutions(const solver::Figure& figure, const solver::PieceCounts& pieces,
                     const std::atomic<bool>* cancel = nullptr, bool* stopped = nullptr, uint64_t cap = CountCap,
                     std::atomic<uint64_t>* soFar = nullptr);

/// The panel's lines; no count yet means it is still counting, with soFar solutions found.
QString Text(const Puzzle& puzzle, const std::optional<Count>& count, uint64_t soFar = 0);

/// Counts on one worker thread. A new Start cancels the count under way (the search polls the
/// flag) and replaces a start still waiting; only the latest start reports.
class Analyser : public QObject {
    Q_OBJECT
public:
    explicit Analyser(QObject* parent = nullptr);
    ~Analyser() override;

    void Start(const Puzzle& puzzle);
    const Puzzle& Current() const { return current_; }
    /// Nothing while counting, and for a puzzle with nothing to count.
    const std::optional<Count>& Result() const { return result_; }
    bool Counting() const { return counting_; }
    /// The solutions the count under way has found so far (0 when none is under way).
    uint64_t SoFar() const { return counting_ && soFar_ ? soFar_->load(std::memory_order_relaxed) : 0; }
    /// How often Changed is emitted while a count runs and finds solutions.
    static constexpr int ProgressMilliseconds = 100;
    /// Counts the worker has begun, and those that a later start cut short.
    int Begun() const { return begun_.load(); }
    int Cancelled() const { return cancelled_.load(); }

signals:
    /// Counting started, found more solutions or finished.
    void Changed();

private:
    struct Job {
        uint64_t generation = 0;
        solver::Figure figure;
        solver::PieceCounts pieces{};
        std::shared_ptr<std::atomic<uint64_t>> soFar;
    };
    void work();
    void finished(uint64_t generation, Count count);
    void tick();

    Puzzle current_;
    std::optional<Count> result_;
    bool counting_ = false;
    uint64_t generation_ = 0;
    // The latest count's progress, written by the worker; the timer shows it.
    std::shared_ptr<std::atomic<uint64_t>> soFar_;
    uint64_t shown_ = 0;
    QTimer progress_;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Job> pending_;
    bool quit_ = false;
    std::atomic<bool> cancel_{false};
    std::atomic<int> begun_{0};
    std::atomic<int> cancelled_{0};
    std::thread worker_;
};

} // namespace editor_analysis
