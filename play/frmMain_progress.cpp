// The play window's part in the player's progress: the solve recorded, the solutions counted,
// and starting over.
#include "frmMain.h"

#include "board/pentowindow.h"
#include "core/shared_values.h"
#include "model/solution_key.h"
#include "progress/puzzle_identity.h"
#include "rules/progress_store.h"
#include "rules/solution_counter.h"

#include <QDateTime>

#include <optional>

namespace {

// The puzzle as it lies on the boards: the figure's cells 0, the rest -1, and every piece's type.
puzzle_format::PuzzleData contentOf(const PENTOGRID& figure, const PENTOGRID& panel)
{
    puzzle_format::PuzzleData data;
    // Every cell of the format's area gets a value, even beyond a smaller figure. The size is
    // tested before IsBackground is asked: with a figure 8 wide, column 8 gives -1 without a look
    // at the grid.
    for (int x = 0; x < puzzle_format::Width; ++x)
        for (int y = 0; y < puzzle_format::Height; ++y)
            data.Cells[puzzle_format::CellIndex(x, y)] = x < figure.Width() && y < figure.Height()
                    && !figure.IsBackground(static_cast<int16_t>(x), static_cast<int16_t>(y))
                ? 0
                : -1;
    for (const PENTOGRID* grid : {&figure, &panel})
        for (const PENTOGRID::Entry& e : grid->PentoCollection()) {
            puzzle_format::PieceRecord r;
            // Only the type is filled in, so where a piece lies or how it is turned does not enter
            // the content.
            r.PentoType = e.Pento->PentoType();
            data.Pieces.push_back(r);
        }
    return data;
}

} // namespace

QString frmMain::ProgressFile() const
{
    return context_.progressFile.isEmpty() ? progress_store::DefaultPath() : context_.progressFile;
}

void frmMain::laidOut()
{
    clock_.Restart();
    nameFigureBoard();
    // Cleared before updateStatus, whose text shows the hint count and the clock restarted above.
    hintsUsed_ = false;
    hintCount_ = 0;
    updateStatus();
    // Fixed here and used by recordSolve, so a later change of the options does not alter how this
    // solve is recorded. Either board in easy mode is enough; otherwise both random options must
    // be off. With rotation on and flip off, and neither board easy, the result is false.
    easyAtLayout_ = Grid->fEasyMode || PentoPanel->fEasyMode || (!shared::RandomRotation && !shared::RandomFlip);
    solveNote_.clear();
    const puzzle_format::PuzzleData content = contentOf(figureGrid_, panelGrid_);
    puzzleKey_ = progress::PuzzleKeyOf(content);
    // Comes before the early return, so a count for the previous puzzle stops even when the new
    // one needs none.
    counter_->Stop();
    // A shipped puzzle already has its count, and without file services there is nowhere to read
    // or keep one.
    if (!services_.files || progress_store::ShippedCount(puzzleKey_))
        return;
    const progress_store::ProgressStore store(*services_.files, ProgressFile());
    const progress_store::ProgressStore::Loaded loaded = store.Load();
    // A record that cannot be read gets no count added either; counting again later costs nothing.
    if (loaded.ok && !loaded.record.Count(puzzleKey_))
        counter_->Start(QString::fromStdString(puzzleKey_), content, progress::CountCap);
}

// The key comes with the count instead of being read from puzzleKey_, which may name another
// puzzle by the time a count arrives.
void frmMain::storeCount(const QString& puzzleKey, qint64 count, bool many)
{
    if (!services_.files)
        return;
    progress_store::ProgressStore store(*services_.files, ProgressFile());
    QString error;
    // Not written: the next opening counts again.
    store.Update([&](progress::Record& r) { r.SetCount(puzzleKey.toStdString(), {count, many}); }, error);
}

void frmMain::recordSolve()
{
    // Read once, before the file work, so the record and the text shown to the player give the
    // same time.
    const int64_t millis = clock_.ElapsedMillis();
    progress::Solve solve;
    solve.puzzle = puzzleKey_;
    solve.date = QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString();
    solve.millis = millis;
    solve.easy = easyAtLayout_;
    solve.hints = HintsUsed();
    solve.solution
        = solution_key::CanonicalSolution(solution_key::FigureOf(figureGrid_), solution_key::PiecesOf(figureGrid_));
    // Solved: nothing left to take up at the next start.
    forgetPosition();
    // Without a puzzle key, a solution or file services nothing is recorded, and the note stays
    // empty. The kept position has been dropped by then all the same.
    if (solve.puzzle.empty() || solve.solution.empty() || !services_.files) {
        solveNote_.clear();
        return;
    }
    progress_store::ProgressStore store(*services_.files, ProgressFile());
    progress::SolveOutcome outcome;
    std::optional<progress::SolutionCount> total;
    QString error;
    // outcome and total are filled from the record inside the update, after the solve is added,
    // and are used only if the save succeeds. total may stay empty, so OutcomeText must cope with
    // an unknown count.
    const bool saved = store.Update(
        [&](progress::Record& r) {
            outcome = r.AddSolve(solve);
            total = progress_store::SummaryOf(r, solve.puzzle).total;
        },
        error);
    solveNote_ = saved ? progress_store::OutcomeText(outcome, total, millis)
                       : tr("Your progress could not be saved: %1").arg(error);
}

void frmMain::ResetProgress()
{
    Grid->HideFloatingPento();
    PentoPanel->HideFloatingPento();
    runModal([this] {
        platform::MessageRequest question;
        question.text = tr("Forget every solved puzzle, every solution found and every best time?");
        question.buttons = platform::MsgButtons::YesNo;
        question.icon = platform::MsgIcon::Warning;
        // No is the default answer, so a hasty Enter does not erase the record.
        question.defaultButton = platform::MsgAnswer::No;
        if (services_.messages->Show(this, question) != platform::MsgAnswer::Yes || !services_.files)
            return;
        progress_store::ProgressStore store(*services_.files, ProgressFile());
        QString error;
        // Success is silent; only a failed write brings up a second box.
        if (store.Update([](progress::Record& r) { r.Clear(); }, error))
            return;
        platform::MessageRequest failed;
        failed.text = tr("The progress could not be reset: %1").arg(error);
        failed.icon = platform::MsgIcon::Warning;
        services_.messages->Show(this, failed);
    });
}
