// The live analysis: reading the puzzle off the grid, the panel's text, and the counting thread.
#include "editor/editor_analysis.h"

#include "solver/puzzle_analysis.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <algorithm>

namespace editor_analysis {

namespace {

// The grades carry the names of the selection dialog's tabs, and their translations.
QString DifficultyText(puzzle_analysis::Difficulty d)
{
    return QCoreApplication::translate("catalogue", puzzle_analysis::DifficultyName(d));
}

} // namespace

// With drawing set, a cell belongs to the figure as soon as it is not background, so one with id 0
// enters it and counts as uncovered. Otherwise a cell needs an id above 0, and Uncovered stays 0.
Puzzle Read(const PENTOGRID& grid, bool drawing)
{
    Puzzle p;
    p.Figure = solver::Figure(grid.Width(), grid.Height());
    for (int y = 0; y < grid.Height(); ++y)
        for (int x = 0; x < grid.Width(); ++x) {
            const int32_t id = grid.PentoID(x, y);
            const bool in = drawing ? !grid.IsBackground(x, y) : id > 0;
            if (!in)
                continue;
            p.Figure.Set(x, y);
            if (id == 0)
                ++p.Uncovered;
        }
    for (const PENTOGRID::Entry& e : grid.PentoCollection()) {
        const int t = e.Pento->PentoType();
        // A type outside the table would index past Pieces, so it is left out there but still adds
        // to PieceCount; the two totals can differ.
        if (t >= 0 && t < solver::TypeCount)
            ++p.Pieces[static_cast<size_t>(t)];
        ++p.PieceCount;
    }
    return p;
}

solver::Tiling PiecesOf(const PENTOGRID& grid)
{
    solver::Tiling tiling;
    for (const PENTOGRID::Entry& e : grid.PentoCollection()) {
        const PENTO& piece = *e.Pento;
        solver::PlacedPiece placed;
        placed.PentoType = piece.PentoType();
        placed.RotationCount = piece.RotationCount;
        placed.FlipCount = piece.FlipCount;
        placed.Origin = {piece.X(), piece.Y()};
        // The squares are stored in grid coordinates, not relative to the piece: a piece at X 3
        // with GridX(i) 1 gives column 4.
        for (int i = 0; i < 5; ++i)
            placed.Squares[static_cast<size_t>(i)] = {piece.X() + piece.GridX(i), piece.Y() + piece.GridY(i)};
        tiling.push_back(placed);
    }
    return tiling;
}

// The order of the checks matters: uncovered cells and an empty grid are reported before a missing
// count, because Start launches no search for either and "counting..." would stay up for good.
QString Text(const Puzzle& puzzle, const std::optional<Count>& count, uint64_t soFar)
{
    QString text = QCoreApplication::translate("editor_analysis", "Cells: %1   Pieces: %2")
                       .arg(puzzle.Figure.CellCount())
                       .arg(puzzle.PieceCount)
        + QLatin1Char('\n');
    if (puzzle.Uncovered > 0)
        return text
            + QCoreApplication::translate("editor_analysis", "%n cells not covered yet: Fill covers them.", nullptr,
                                          puzzle.Uncovered);
    if (puzzle.PieceCount == 0)
        return text + QCoreApplication::translate("editor_analysis", "Solutions: none yet");
    if (!count && soFar > 0)
        return text + QCoreApplication::translate("editor_analysis", "Solutions: counting... %1 so far").arg(soFar);
    if (!count)
        return text + QCoreApplication::translate("editor_analysis", "Solutions: counting...");
    if (!count->Complete)
        text += QCoreApplication::translate("editor_analysis", "Solutions: more than %1").arg(count->Solutions);
    else if (count->Solutions == 1)
        text += QCoreApplication::translate("editor_analysis", "Solutions: 1, unique");
    else
        text += QCoreApplication::translate("editor_analysis", "Solutions: %1").arg(count->Solutions);
    const puzzle_analysis::Difficulty d = puzzle_analysis::Rate(puzzle.PieceCount, count->Solutions, count->Complete);
    return text + QLatin1Char('\n')
        + QCoreApplication::translate("editor_analysis", "Difficulty: %1").arg(DifficultyText(d));
}

Count CountSolutions(const solver::Figure& figure, const solver::PieceCounts& pieces, const std::atomic<bool>* cancel,
                     bool* stopped, uint64_t cap, std::atomic<uint64_t>* soFar)
{
    // The same search hands over its first solutions, for "Show another solution".
    Count count;
    uint64_t found = 0;
    const std::function<void(const solver::Tiling&)> keep = [&](const solver::Tiling& t) {
        if (count.Tilings.size() < SolutionLimit)
            count.Tilings.push_back(t);
        // The search runs to cap + 1, so the running number is held at cap. Relaxed order is
        // enough, as no other data is read on the strength of this number.
        if (soFar)
            soFar->store(std::min(++found, cap), std::memory_order_relaxed);
    };
    // One more than the cap tells "exactly cap" from "more than cap".
    solver::CountOptions options;
    options.Cap = cap + 1;
    options.Cancel = cancel;
    // The options hold just a pointer, so keep must outlive the Count call below.
    options.OnTiling = &keep;
    const solver::CountResult r = solver::PreparedFigure(figure).Count(pieces, solver::Counting::UpToSymmetry, options);
    // A search that ended early without passing the cap was cancelled. With a cap of 100, an
    // incomplete 101 means "more than 100" and is reported as 100, while an incomplete 40 is a
    // cancelled count.
    const bool cancelled = !r.Complete && r.Count <= cap;
    count.Solutions = std::min(r.Count, cap);
    count.Complete = r.Complete;
    if (stopped)
        *stopped = cancelled;
    return count;
}

// The thread may enter work() before this body runs, so the members it uses must be declared ahead
// of worker_.
Analyser::Analyser(QObject* parent) : QObject(parent), worker_([this] { work(); })
{
    progress_.setInterval(ProgressMilliseconds);
    connect(&progress_, &QTimer::timeout, this, &Analyser::tick);
}

void Analyser::tick()
{
    const uint64_t now = SoFar();
    if (now != shown_) {
        shown_ = now;
        emit Changed();
    }
}

Analyser::~Analyser()
{
    {
        // quit_ changes under the lock so that the worker cannot miss it between testing its
        // condition and going to sleep. cancel_ cuts a running search short, and the lock is
        // released before the join because the worker needs it to see quit_.
        std::lock_guard lock(mutex_);
        quit_ = true;
        pending_.reset();
        cancel_ = true;
    }
    wake_.notify_one();
    worker_.join();
}

void Analyser::Start(const Puzzle& puzzle)
{
    current_ = puzzle;
    result_.reset();
    ++generation_;
    counting_ = puzzle.PieceCount > 0 && puzzle.Uncovered == 0;
    // Each job gets its own counter and shares ownership of it: a search still winding down writes
    // to the old one and cannot disturb the new number.
    soFar_ = std::make_shared<std::atomic<uint64_t>>(0);
    shown_ = 0;
    if (counting_)
        progress_.start();
    else
        progress_.stop();
    {
        std::lock_guard lock(mutex_);
        // Cancelling and queueing share one lock with the worker's pickup. A job not yet begun is
        // simply replaced, so the latest puzzle wins.
        cancel_ = true;
        pending_.reset();
        if (counting_)
            pending_ = Job{generation_, puzzle.Figure, puzzle.Pieces, soFar_};
    }
    wake_.notify_one();
    emit Changed();
}

void Analyser::work()
{
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return quit_ || pending_; });
            if (quit_)
                return;
            job = std::move(*pending_);
            pending_.reset();
            // Cleared while the job is taken, otherwise the cancel that Start raised against the
            // previous search would stop this one. A later Start raises it again.
            cancel_ = false;
            ++begun_;
        }
        bool stopped = false;
        Count count = CountSolutions(job.figure, job.pieces, &cancel_, &stopped, CountCap, job.soFar.get());
        if (stopped && cancel_.load()) {
            ++cancelled_;
            continue;
        }
        // Queued to this object: after the destructor has joined, nothing is delivered.
        QMetaObject::invokeMethod(
            this, [this, g = job.generation, c = std::move(count)]() mutable { finished(g, std::move(c)); },
            Qt::QueuedConnection);
    }
}

void Analyser::finished(uint64_t generation, Count count)
{
    // A count can finish just before Start cancels it, its result already queued. If that carries
    // generation 4 and Start has moved on to 5, it is dropped here.
    if (generation != generation_)
        return;
    result_ = std::move(count);
    counting_ = false;
    progress_.stop();
    emit Changed();
}

} // namespace editor_analysis
