// The play window's way on: the next unsolved puzzle, and the puzzle left half done kept for the
// next start and taken up again then.
#include "frmMain.h"

#include "board/pentowindow.h"
#include "core/shared_values.h"
#include "play/puzzle_order.h"
#include "rules/position_store.h"
#include "rules/progress_store.h"

QString frmMain::PositionFile() const
{
    return context_.positionFile.isEmpty() ? position_store::DefaultPath() : context_.positionFile;
}

std::optional<QString> frmMain::NextUnsolvedPath() const
{
    if (!services_.files)
        return std::nullopt;
    const std::vector<next_unsolved::Candidate> order = puzzle_order::InTabOrder(*services_.files);
    // An unreadable record counts nothing as solved.
    const progress::Record record = progress_store::ProgressStore(*services_.files, ProgressFile()).Load().record;
    const std::optional<size_t> next
        = next_unsolved::Next(order, shared::LastReadPuzzleFile, puzzleKey_, record);
    if (!next)
        return std::nullopt;
    return order[*next].path;
}

void frmMain::NoUnsolvedLeft(QWidget* owner)
{
    const std::string& current = puzzleKey_;
    const bool currentSolved = services_.files
        && progress_store::ProgressStore(*services_.files, ProgressFile()).Load().record.SummaryOf(current).solved;
    platform::MessageRequest message;
    message.text = currentSolved
        ? tr("You have solved every puzzle. Choose one to solve again, or create your own.")
        : tr("This is the last puzzle you have not solved yet.");
    message.buttons = platform::MsgButtons::Ok;
    message.icon = platform::MsgIcon::Information;
    waitInModal([&] { services_.messages->Show(owner, message); });
}

void frmMain::NextUnsolvedPuzzle()
{
    if (!started_ || closed_)
        return;
    const std::optional<QString> path = NextUnsolvedPath();
    if (!path) {
        NoUnsolvedLeft(this);
        return;
    }
    if (LoadPuzzleFile(*path))
        return;
    repaint();
    showFileError();
}

void frmMain::forgetPosition()
{
    if (!services_.files)
        return;
    QString error;
    // Not removed: the next start offers it again, and the player can start another.
    position_store::PositionStore(*services_.files, PositionFile()).Clear(error);
}

void frmMain::keepPosition()
{
    if (!services_.files || !started_ || shared::LastReadPuzzleFile.isEmpty() || carry_.Floating())
        return;
    // Under way: a piece on the figure or a hint taken. A puzzle only looked at is not kept.
    if (figureGrid_.PentoCollection().empty() && hintCount_ == 0 && !hintsUsed_) {
        forgetPosition();
        return;
    }
    position_store::PositionStore store(*services_.files, PositionFile());
    saved_position::Position position;
    position.puzzleFile = shared::LastReadPuzzleFile;
    position.fileDigest = store.DigestOfFile(position.puzzleFile);
    if (position.fileDigest.isEmpty())
        return;
    position.elapsedMillis = clock_.ElapsedMillis();
    position.hints = std::max(hintCount_, hintsUsed_ ? 1 : 0);
    position.easy = easyAtLayout_;
    position.pieces = saved_position::Capture(figureGrid_, panelGrid_);
    QString error;
    // Not kept: the next start begins as usual; nothing of the record depends on it.
    store.Save(position, error);
}

bool frmMain::resumePosition()
{
    if (!services_.files)
        return false;
    const std::optional<saved_position::Position> position
        = position_store::PositionStore(*services_.files, PositionFile()).Load();
    if (!position || !LoadPuzzleFile(position->puzzleFile))
        return false;
    if (!saved_position::Apply(position->pieces, figureGrid_, panelGrid_))
        return false;
    clock_.Restart(position->elapsedMillis);
    hintCount_ = position->hints;
    hintsUsed_ = position->hints > 0;
    easyAtLayout_ = position->easy;
    boardChanged();
    paintBoards();
    historyAfresh();
    updateStatus();
    return true;
}
