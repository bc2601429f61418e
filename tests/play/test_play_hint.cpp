// The play window's hint ladder through its keys and the real boards: the marks each step puts
// on both boards and only there, the third step as the player's move, the messages, and the
// presses that must do nothing.
#include "play_rig.h"

#include "board/board_surface.h"
#include "board/pentowindow.h"
#include "core/shared_values.h"
#include "play/frmFinished.h"
#include "play/frmOpen.h"
#include "rules/hint_runner.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QtTest>

#include <set>

using namespace play_test;
using Kind = PENTOWINDOW::HintMark::Kind;

namespace {

const QString BlockedText = QStringLiteral("These pieces cannot all stay where they are.");
const QString TooHardText = QStringLiteral("This position is too hard to check; take a piece off and ask again.");

// A 6 x 10 box tiled by the twelve pieces, one cell in from the board's background ring.
std::vector<puzzle_format::PieceRecord> boxPieces()
{
    const solver::FindResult r = solver::FindTiling(solver::Figure::Rectangle(10, 6), solver::EveryType(1));
    std::vector<puzzle_format::PieceRecord> records;
    for (const solver::PlacedPiece& p : *r.Tiling)
        records.push_back({p.PentoType, static_cast<int16_t>(p.Origin.x + 1), static_cast<int16_t>(p.Origin.y + 1),
                           p.RotationCount, p.FlipCount});
    return records;
}

std::set<std::pair<int, int>> cellsOf(const std::vector<QPoint>& cells)
{
    std::set<std::pair<int, int>> s;
    for (const QPoint& c : cells)
        s.insert({c.x(), c.y()});
    return s;
}

std::set<std::pair<int, int>> cellsOf(const PENTO& p)
{
    std::set<std::pair<int, int>> s;
    for (int i = 0; i < 5; ++i)
        s.insert({p.X() + p.GridX(i), p.Y() + p.GridY(i)});
    return s;
}

std::set<std::pair<int, int>> cellsOf(const std::array<solver::Cell, 5>& cells)
{
    std::set<std::pair<int, int>> s;
    for (const solver::Cell& c : cells)
        s.insert({c.x, c.y});
    return s;
}

std::vector<Kind> kinds(const PENTOWINDOW* board)
{
    std::vector<Kind> k;
    for (const auto& m : board->HintMarks())
        k.push_back(m.kind);
    return k;
}

// The surface's pixel in the middle of a cell's top band, where a mark draws its edge.
QRgb bandPixel(PENTOWINDOW* board, QPoint cell)
{
    const int t = board->TileWidth();
    const QImage& image = board->pctFore()->Image();
    const int s = board->pctFore()->Scale();
    return image.pixel((cell.x() * t + t / 2) * s, (cell.y() * t + 1) * s);
}

// Clicks a cell of a board's surface: a pick-up when nothing floats, a drop when something does.
void clickCell(PENTOWINDOW* board, QPoint cell)
{
    const int t = board->TileWidth();
    const QPoint at = SurfacePoint(board, cell * t + QPoint(t / 2, t / 2));
    QTest::mouseMove(board->pctFore(), at);
    QTest::mouseClick(board->pctFore(), Qt::LeftButton, {}, at);
}

// Takes the records' pieces off the panel and lays them on their cells, turned as saved.
void placeAsSaved(frmMain* window, const std::vector<puzzle_format::PieceRecord>& records)
{
    for (const auto& r : records) {
        const std::shared_ptr<PENTO> p = PieceOfType(window->PanelGrid(), r.PentoType);
        QVERIFY(p);
        window->PanelGrid().RemovePento(p->X() + p->GridX(0), p->Y() + p->GridY(0));
        *p = PENTO();
        p->SetPentoType(r.PentoType);
        p->Orient(r.RotationCount, r.FlipCount);
        QVERIFY(window->FigureGrid().AddPento(p, r.X, r.Y));
    }
    window->PanelBoard()->PaintAll();
    window->FigureBoard()->PaintAll();
}

void pressHint(frmMain* window, bool ctrlH = false)
{
    if (ctrlH)
        QTest::keyClick(window, Qt::Key_H, Qt::ControlModifier);
    else
        QTest::keyClick(window, Qt::Key_F3);
}

} // namespace

class PlayHintTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        frmOpen::LastTab = 0;
        frmOpen::EasyChecked = false;
    }
    void cleanup() { CancelModalWatches(); }

    void hintEntryFollowsSelectPuzzleWithItsKeys();
    void theLadderMarksTheCellThePlaceAndThenMovesThePiece_data();
    void theLadderMarksTheCellThePlaceAndThenMovesThePiece();
    void aWrongPieceIsMarkedUntilTheNextMove();
    void anUndecidedSearchSaysSoAndAMoveDropsARunningOne();
    void nothingWhileTheFinishedDialogIsUpOrNothingIsLeft();

private:
    frmMain* openBox(PlayRig& rig);
};

frmMain* PlayHintTest::openBox(PlayRig& rig)
{
    shared::RandomRotation = true;
    shared::RandomFlip = true;
    frmMain* window = rig.ShowAndCancel();
    if (!window)
        return nullptr;
    WritePuzzle(rig.PuzzlePath(QStringLiteral("box")), MakePuzzle(boxPieces()));
    if (!window->LoadPuzzleFile(rig.PuzzlePath(QStringLiteral("box"))))
        return nullptr;
    // The sanitizer build on a loaded machine may need far more than the second a player gets.
    window->SetHintBudget(0, std::chrono::minutes(5));
    return window;
}

void PlayHintTest::hintEntryFollowsSelectPuzzleWithItsKeys()
{
    PlayRig rig;
    frmMain* window = rig.ShowAndCancel();
    QVERIFY(window);
    auto* file = window->findChild<QMenu*>(QStringLiteral("mnuFile"));
    QVERIFY(file);
    const QList<QAction*> actions = file->actions();
    QVERIFY(actions.size() > 2);
    QCOMPARE(actions[0]->objectName(), QStringLiteral("mnuFileSelect"));
    QCOMPARE(actions[1]->objectName(), QStringLiteral("mnuFileHint"));
    QCOMPARE(actions[1]->text(), QStringLiteral("&Hint"));
    QCOMPARE(actions[1]->shortcuts(),
             (QList<QKeySequence>{QKeySequence(Qt::Key_F3), QKeySequence(Qt::CTRL | Qt::Key_H)}));
}

void PlayHintTest::theLadderMarksTheCellThePlaceAndThenMovesThePiece_data()
{
    QTest::addColumn<bool>("easy");
    QTest::addColumn<bool>("carry");
    QTest::newRow("panel") << false << false;
    QTest::newRow("easy mode, the piece carried") << true << true;
}

void PlayHintTest::theLadderMarksTheCellThePlaceAndThenMovesThePiece()
{
    QFETCH(bool, easy);
    QFETCH(bool, carry);
    PlayRig rig;
    frmMain* window = openBox(rig);
    QVERIFY(window);
    window->SetEasyMode(easy);
    PENTOWINDOW* grid = window->FigureBoard();
    PENTOWINDOW* panel = window->PanelBoard();
    QVERIFY(!window->HintsUsed());

    // First press: one empty cell on the figure, one piece of the right type on the panel.
    pressHint(window);
    QVERIFY(window->HintsUsed());
    QTRY_VERIFY_WITH_TIMEOUT(!grid->HintMarks().empty(), 60000);
    const hint_search::Answer answer = window->HintState().Answer();
    const QPoint cell(answer.cell.x, answer.cell.y);
    QCOMPARE(kinds(grid), std::vector<Kind>{Kind::Cell});
    QCOMPARE(grid->HintMarks()[0].cells, std::vector<QPoint>{cell});
    QVERIFY(window->FigureGrid().IsEmpty(cell.x(), cell.y()));
    QVERIFY(cellsOf(answer.place.Squares).count({cell.x(), cell.y()}));
    // Only the marked cell was recomposed, and it shows the mark.
    const int t = grid->TileWidth();
    QCOMPARE(grid->RepaintArea(),
             (PENTOWINDOW::Area{cell.x() * t, cell.y() * t, (cell.x() + 1) * t, (cell.y() + 1) * t}));
    QCOMPARE(QColor(bandPixel(grid, cell)), QColor(255, 215, 0));
    QCOMPARE(kinds(panel), std::vector<Kind>{Kind::Piece});
    const std::shared_ptr<PENTO> onPanel
        = window->PanelGrid().PentoAt(panel->HintMarks()[0].cells[0].x(), panel->HintMarks()[0].cells[0].y());
    QVERIFY(onPanel);
    QCOMPARE(onPanel->PentoType(), answer.place.PentoType);
    QCOMPARE(cellsOf(panel->HintMarks()[0].cells), cellsOf(*onPanel));

    if (carry) {
        // Taking the piece up is no change to the board: its marks go, the ladder stays.
        clickCell(panel, panel->HintMarks()[0].cells[0]);
        QVERIFY(panel->PentoFloating());
        QVERIFY(grid->HintMarks().empty() && panel->HintMarks().empty());
    }

    // Second press: the outline of the place, as the piece must lie, around the cell.
    pressHint(window, true);
    QCOMPARE(kinds(grid), (std::vector<Kind>{Kind::Place, Kind::Cell}));
    QCOMPARE(cellsOf(grid->HintMarks()[0].cells), cellsOf(answer.place.Squares));
    QCOMPARE(window->HintState().Current(), hint_ladder::Step::Place);

    // Third press: the piece lies there, as the player's move, and every mark is gone.
    const size_t panelBefore = window->PanelGrid().PentoCollection().size();
    pressHint(window);
    QCOMPARE(window->FigureGrid().PentoCollection().size(), size_t(1));
    const std::shared_ptr<PENTO> placed = window->FigureGrid().PentoCollection()[0].Pento;
    QCOMPARE(placed->PentoType(), answer.place.PentoType);
    QCOMPARE(cellsOf(*placed), cellsOf(answer.place.Squares));
    QCOMPARE(window->PanelGrid().PentoCollection().size(), carry ? panelBefore : panelBefore - 1);
    QVERIFY(!grid->PentoFloating() && !panel->PentoFloating());
    QVERIFY(grid->HintMarks().empty() && panel->HintMarks().empty());
    QVERIFY(QColor(bandPixel(grid, cell)) != QColor(255, 215, 0));

    // The next press starts again on the new board.
    pressHint(window);
    QTRY_VERIFY_WITH_TIMEOUT(!grid->HintMarks().empty(), 60000);
    QCOMPARE(kinds(grid), std::vector<Kind>{Kind::Cell});
    QVERIFY(window->FigureGrid().IsEmpty(window->HintState().Answer().cell.x, window->HintState().Answer().cell.y));
}

void PlayHintTest::aWrongPieceIsMarkedUntilTheNextMove()
{
    PlayRig rig;
    frmMain* window = openBox(rig);
    QVERIFY(window);
    PENTOWINDOW* grid = window->FigureBoard();
    PENTOWINDOW* panel = window->PanelBoard();

    // An X one cell in from the box's corner walls that corner in: no completion keeps it.
    const std::shared_ptr<PENTO> x = PieceOfType(window->PanelGrid(), 8);
    QVERIFY(x);
    clickCell(panel, QPoint(x->X() + x->GridX(0), x->Y() + x->GridY(0)));
    QVERIFY(panel->PentoFloating());
    const int tf = grid->TileWidth();
    const QPoint target(1 * tf + grid->GrabX(), 1 * tf + grid->GrabY());
    QCursor::setPos(grid->pctFore()->mapToGlobal(SurfacePoint(grid, target)));
    QVERIFY(WaitFor([&] { return grid->Captured() && grid->FloatShown(); }));
    QTest::mouseClick(grid->pctFore(), Qt::LeftButton, {}, SurfacePoint(grid, target));
    QCOMPARE(window->FigureGrid().PentoAt(2, 2), x);

    rig.doubles.messages.shown.clear();
    pressHint(window);
    QTRY_VERIFY_WITH_TIMEOUT(!rig.doubles.messages.shown.empty(), 60000);
    QCOMPARE(rig.doubles.messages.shown.back().text, BlockedText);
    QCOMPARE(kinds(grid), std::vector<Kind>{Kind::Blocking});
    QCOMPARE(cellsOf(grid->HintMarks()[0].cells), cellsOf(*x));
    QCOMPARE(QColor(bandPixel(grid, QPoint(2, 1))), QColor(230, 20, 20));
    QVERIFY(panel->HintMarks().empty());

    // Taking it off is the next move: the mark goes with it.
    clickCell(grid, QPoint(2, 2));
    QVERIFY(grid->PentoFloating());
    QVERIFY(grid->HintMarks().empty());
    QVERIFY(!window->HintState().Knows(
        hint_ladder::KeyOf(hint_ladder::PositionOf(window->FigureGrid(), window->PanelGrid(), x.get()))));
}

void PlayHintTest::anUndecidedSearchSaysSoAndAMoveDropsARunningOne()
{
    PlayRig rig;
    frmMain* window = openBox(rig);
    QVERIFY(window);
    PENTOWINDOW* grid = window->FigureBoard();

    // A budget of one node decides nothing.
    window->SetHintBudget(1, std::chrono::minutes(5));
    rig.doubles.messages.shown.clear();
    pressHint(window);
    QTRY_VERIFY_WITH_TIMEOUT(!rig.doubles.messages.shown.empty(), 60000);
    QCOMPARE(rig.doubles.messages.shown.back().text, TooHardText);
    QVERIFY(grid->HintMarks().empty());

    // Asked while a piece is carried, then the piece goes down before the answer is in: that
    // answer is for another board.
    window->SetHintBudget(0, std::chrono::minutes(5));
    PENTOWINDOW* panel = window->PanelBoard();
    const std::shared_ptr<PENTO> piece = window->PanelGrid().PentoCollection().front().Pento;
    clickCell(panel, QPoint(piece->X() + piece->GridX(0), piece->Y() + piece->GridY(0)));
    QVERIFY(panel->PentoFloating());
    const QPoint target(1 * grid->TileWidth() + grid->GrabX(), 1 * grid->TileWidth() + grid->GrabY());
    QCursor::setPos(grid->pctFore()->mapToGlobal(SurfacePoint(grid, target)));
    QVERIFY(WaitFor([&] { return grid->Captured() && grid->FloatShown(); }));
    window->Hint();
    QVERIFY(window->HintSearching());
    QTest::mouseClick(grid->pctFore(), Qt::LeftButton, {}, SurfacePoint(grid, target));
    QCOMPARE(window->FigureGrid().PentoCollection().size(), size_t(1));
    QVERIFY(!window->HintSearching());
    QVERIFY(grid->HintMarks().empty());

    // The next press answers for the board as it is now.
    pressHint(window);
    QTRY_VERIFY_WITH_TIMEOUT(!grid->HintMarks().empty(), 60000);
    const hint_search::Position now = hint_ladder::PositionOf(window->FigureGrid(), window->PanelGrid(), nullptr);
    QVERIFY(window->HintState().Knows(hint_ladder::KeyOf(now)));
    // The piece went down turned at random: either answer may be right, but it is this board's.
    QCOMPARE(window->HintState().Answer().kind, hint_search::Analyse(now, 0).kind);
}

void PlayHintTest::nothingWhileTheFinishedDialogIsUpOrNothingIsLeft()
{
    PlayRig rig;
    frmMain* window = openBox(rig);
    QVERIFY(window);
    auto records = boxPieces();
    const auto last = records.back();
    records.pop_back();
    // Every piece but one lies where the solution has it.
    placeAsSaved(window, records);

    bool finishedSeen = false;
    WhenModal<frmFinished>([&](frmFinished* finished) {
        finishedSeen = true;
        QCOMPARE(window->FigureBoard()->EmptyCount(), int16_t(0));
        // A hint asked while the dialog is up does nothing.
        window->Hint();
        QVERIFY(!window->HintSearching());
        QVERIFY(window->FigureBoard()->HintMarks().empty());
        QVERIFY(window->HintsUsed());
        finished->Retry();
    });
    pressHint(window);
    QTRY_VERIFY_WITH_TIMEOUT(!window->FigureBoard()->HintMarks().empty(), 60000);
    pressHint(window);
    pressHint(window); // the third step solves the puzzle, and the finished dialog comes up
    QTRY_VERIFY(finishedSeen);
    QVERIFY(!ModalWatchTimedOut);
    QCOMPARE(window->FigureGrid().PentoCollection().size(), size_t(0));
    QVERIFY(PieceOfType(window->PanelGrid(), last.PentoType));

    // Laid out again: no hint asked since. With the figure covered nothing is left to hint, and
    // such a press is no hint asked.
    QVERIFY(!window->HintsUsed());
    placeAsSaved(window, boxPieces());
    QCOMPARE(window->FigureBoard()->EmptyCount(), int16_t(0));
    window->Hint();
    QVERIFY(!window->HintSearching());
    QVERIFY(!window->HintsUsed());
    QVERIFY(window->FigureBoard()->HintMarks().empty());
}

QTEST_MAIN(PlayHintTest)
#include "test_play_hint.moc"
