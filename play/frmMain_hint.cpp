// The play window's hint ladder: the search off the UI thread, the marks on both boards, the
// messages and the third step's move.
#include "frmMain.h"

#include "board/pentowindow.h"
#include "rules/hint_runner.h"

#include <QApplication>

namespace {

// Answers a press of Hint one step at a time. The press turns both boards and a carried piece into
// a search position and a key. If the ladder knows that key it gives its next step at once;
// otherwise the runner searches, and its callback starts the ladder with the answer. showHint then
// sets marks, shows a message or calls hintMove, which moves the piece and ends this ladder
// through boardChanged.
std::vector<QPoint> cellsOf(const std::array<solver::Cell, 5>& cells)
{
    std::vector<QPoint> points;
    for (const solver::Cell& c : cells)
        points.emplace_back(c.x, c.y);
    return points;
}

std::vector<QPoint> cellsOf(const PENTO& piece)
{
    std::vector<QPoint> points;
    // GridX and GridY are offsets from the piece's position: at X 4, an offset of 2 gives column
    // 6.
    for (int i = 0; i < 5; ++i)
        points.emplace_back(piece.X() + piece.GridX(i), piece.Y() + piece.GridY(i));
    return points;
}

} // namespace

std::shared_ptr<PENTO> frmMain::floatingPiece() const
{
    return carry_.Floating() ? carry_.Piece() : nullptr;
}

hint_search::Position frmMain::hintPosition() const
{
    const std::shared_ptr<PENTO> floating = floatingPiece();
    return hint_ladder::PositionOf(figureGrid_, panelGrid_, floating.get());
}

bool frmMain::HintSearching() const
{
    return hintRunner_->Busy();
}

void frmMain::SetHintBudget(uint64_t maxNodes, std::chrono::milliseconds time)
{
    hintRunner_->SetBudget(maxNodes, time);
}

void frmMain::Hint()
{
    // The finished dialog, or any other box, is up: the board behind it is not in play.
    if (!started_ || closed_ || modalDepth_ > 0 || QApplication::activeModalWidget())
        return;
    hint_search::Position position = hintPosition();
    if (Grid->EmptyCount() == 0 && solver::PieceTotal(position.remaining) == 0)
        return;
    // Set before an answer exists, so a press counts as help even if its search is cancelled;
    // hintCount_ rises only when a step is shown. keepPosition then saves at least 1.
    hintsUsed_ = true;
    const std::vector<int32_t> key = hint_ladder::KeyOf(position);
    if (hintLadder_.Knows(key)) {
        showHint(hintLadder_.Next());
        return;
    }
    // A second press while the search for this same board runs changes nothing.
    if (hintRunner_->Busy() && key == searchKey_)
        return;
    searchKey_ = key;
    hintRunner_->Start(std::move(position), [this, key](const hint_search::Answer& answer) {
        // The answer comes later than the press, so the boards are read again: if they now give
        // another key, the answer belongs to an old position and is dropped.
        if (closed_ || hint_ladder::KeyOf(hintPosition()) != key)
            return;
        showHint(hintLadder_.Start(key, answer));
    });
}

void frmMain::showHint(hint_ladder::Step step)
{
    using Kind = PENTOWINDOW::HintMark::Kind;
    const hint_search::Answer& answer = hintLadder_.Answer();
    // Blocked and TooHard cost a hint too; Nothing is free.
    if (step != hint_ladder::Step::Nothing) {
        ++hintCount_;
        updateStatus();
    }
    switch (step) {
    case hint_ladder::Step::Nothing:
        return;
    case hint_ladder::Step::Cell:
    case hint_ladder::Step::Place: {
        std::vector<PENTOWINDOW::HintMark> marks;
        if (step == hint_ladder::Step::Place)
            marks.push_back({Kind::Place, cellsOf(answer.place.Squares)});
        marks.push_back({Kind::Cell, {QPoint(answer.cell.x, answer.cell.y)}});
        Grid->SetHintMarks(std::move(marks));
        // The piece is marked where it lies on the panel; a floating one is under the pointer.
        const std::shared_ptr<PENTO> piece = hint_ladder::PieceFor(panelGrid_, nullptr, answer.place.PentoType);
        if (piece)
            PentoPanel->SetHintMarks({{Kind::Piece, cellsOf(*piece)}});
        else
            PentoPanel->ClearHintMarks();
        return;
    }
    case hint_ladder::Step::Move:
        // A completed move reaches boardChanged, which forgets the ladder, so nothing after this
        // call may rely on answer.
        hintMove();
        return;
    case hint_ladder::Step::Blocked: {
        std::vector<PENTOWINDOW::HintMark> marks;
        for (const PENTOGRID::Entry& e : figureGrid_.PentoCollection()) {
            const std::vector<QPoint> cells = cellsOf(*e.Pento);
            // The id found at a piece's first cell stands for the whole piece, so one look per
            // piece is enough.
            if (std::find(answer.blocking.begin(), answer.blocking.end(),
                          figureGrid_.PentoID(cells[0].x(), cells[0].y()))
                != answer.blocking.end())
                marks.push_back({Kind::Blocking, cells});
        }
        Grid->SetHintMarks(std::move(marks));
        PentoPanel->ClearHintMarks();
        hintMessage(tr("These pieces cannot all stay where they are."));
        return;
    }
    case hint_ladder::Step::TooHard:
        Grid->ClearHintMarks();
        PentoPanel->ClearHintMarks();
        hintMessage(tr("This position is too hard to check; take a piece off and ask again."));
        return;
    }
}

void frmMain::hintMove()
{
    const solver::PlacedPiece place = hintLadder_.Answer().place;
    const std::shared_ptr<PENTO> floating = floatingPiece();
    // Here the carried piece may be the one to place; showHint passes nullptr instead and looks on
    // the panel alone.
    const std::shared_ptr<PENTO> piece = hint_ladder::PieceFor(panelGrid_, floating, place.PentoType);
    if (!piece)
        return;
    if (piece == floating) {
        Grid->RemoveFloatingPento();
        PentoPanel->RemoveFloatingPento();
    }
    if (!hint_ladder::MovePiece(figureGrid_, panelGrid_, piece, place))
        return;
    // As after a drop: the ladder starts again, then the solved test.
    boardChanged();
    paintBoards();
    keepPosition();
    solvedTest();
}

void frmMain::hintMessage(const QString& text)
{
    platform::MessageRequest message;
    message.text = text;
    message.buttons = platform::MsgButtons::Ok;
    message.icon = platform::MsgIcon::Information;
    waitInModal([this, &message] { services_.messages->Show(this, message); });
}

void frmMain::boardChanged()
{
    // A running search and the ladder's answer both belong to the position before the change, so
    // both go along with the marks.
    hintRunner_->Cancel();
    hintLadder_.Forget();
    Grid->ClearHintMarks();
    PentoPanel->ClearHintMarks();
    updateStatus();
}

void frmMain::panelChanged()
{
    // The search and the ladder are left alone: while the position's key stays the same, the next
    // press goes on from where the ladder stands.
    Grid->ClearHintMarks();
    PentoPanel->ClearHintMarks();
    updateStatus();
}
