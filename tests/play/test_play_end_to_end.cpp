// A whole game through the real boards: start of play, easy-mode selection, every piece carried
// with mouse events, the finished dialog, "Another puzzle" and Cancel.
#include "play_rig.h"

#include "board/board_surface.h"
#include "board/pentowindow.h"
#include "core/shared_values.h"
#include "platform/clickable_label.h"
#include "play/frmFinished.h"
#include "play/frmOpen.h"
#include "tests/support/children.h"

#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

using namespace play_test;

namespace {

bool sameOrientation(const PENTO& piece, const puzzle_format::PieceRecord& record)
{
    // Compares the stored turn and flip counts, not the cells covered, so a symmetric piece that
    // looks the same after another turn still counts as different.
    return piece.RotationCount == record.RotationCount && piece.FlipCount == record.FlipCount;
}

} // namespace

// One long scenario in a single slot, because each stage starts from the boards, flags and dialog
// choices the previous stage left behind.
class PlayEndToEnd : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before the test function. Both values are static and outlive any dialog,
    // so they are reset here for the checks on the first tab and the unticked box to hold.
    void init()
    {
        frmOpen::LastTab = 0;
        frmOpen::EasyChecked = false;
    }

    void aWholeGameFromStartToAnotherPuzzle();
};

void PlayEndToEnd::aWholeGameFromStartToAnotherPuzzle()
{
    PlayRig rig;
    const auto records = FourPieces();
    // Two puzzles with different roles: the one-piece puzzle is on the boards when the window
    // starts, and the four-piece one is what the dialog has selected and the test then plays.
    WritePuzzle(rig.PuzzlePath(QStringLiteral("rocket")), MakePuzzle({{1, 3, 3, 0, 0}}));
    WritePuzzle(rig.PuzzlePath(QStringLiteral("blue circle")), MakePuzzle(records));

    bool firstDialogSeen = false;
    // Set up before the window is shown, since the dialog comes up during the start and its modal
    // loop would otherwise wait for an answer. A failed check in this lambda leaves just the
    // lambda, so the flag tells the outer function that it ran.
    WhenModal<frmOpen>([&](frmOpen* dialog) {
        frmMain* window = rig.Window();
        firstDialogSeen = true;
        // The start puzzle is on the boards, and the cover hides both of them.
        QCOMPARE(shared::LastReadPuzzleFile, rig.PuzzlePath(QStringLiteral("rocket")));
        QVERIFY(window->Started());
        QVERIFY(support::Child<QWidget>(window, "fraCover")->isVisible());
        QCOMPARE(support::Child<QWidget>(window, "fraCover")->geometry(), window->ClientArea()->rect());
        // Being visible is not enough: childAt returns the topmost visible child at a point, so a
        // cover lying beneath a board would fail here.
        QCOMPARE(window->ClientArea()->childAt(window->FigureBoard()->geometry().center()),
                 support::Child<QWidget>(window, "fraCover"));
        QCOMPARE(window->ClientArea()->childAt(window->PanelBoard()->geometry().center()),
                 support::Child<QWidget>(window, "fraCover"));

        QCOMPARE(support::Child<QTabWidget>(dialog, "tabGames")->currentIndex(), 0);
        QCOMPARE(support::Child<QListWidget>(dialog, QStringLiteral("lvwPuzzles%1").arg(0))
                     ->selectedItems()
                     .value(0)
                     ->text(),
                 QStringLiteral("Blue Circle"));
        // The tick reaches the static value at once, before OK is pressed, and the second dialog
        // is later expected to open with it.
        QTest::mouseClick(support::Child<QCheckBox>(dialog, "chkEasy"), Qt::LeftButton);
        QVERIFY(frmOpen::EasyChecked);
        QTest::mouseClick(support::Child<QPushButton>(dialog, "cmdOk"), Qt::LeftButton);
    });

    frmMain* window = rig.Show();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    // The flag alone would be too early, as it is set while the dialog is still open; the second
    // condition waits until the dialog has closed.
    QVERIFY(WaitFor([&] { return firstDialogSeen && !QApplication::activeModalWidget(); }));
    QVERIFY(!ModalWatchTimedOut);
    QVERIFY(!support::Child<QWidget>(window, "fraCover")->isVisible());
    // The offscreen platform has no window manager to hand activation back from a closed dialog.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));

    // Easy mode: saved orientations on the panel, both boards asking before a turn.
    QCOMPARE(shared::LastReadPuzzleFile, rig.PuzzlePath(QStringLiteral("blue circle")));
    QVERIFY(!shared::RandomRotation);
    QVERIFY(!shared::RandomFlip);
    QVERIFY(window->FigureBoard()->fEasyMode);
    QVERIFY(window->PanelBoard()->fEasyMode);
    QCOMPARE(window->PanelGrid().PentoCollection().size(), records.size());
    QCOMPARE(window->FigureGrid().PentoCollection().size(), size_t(0));
    // Four pieces of five cells each leave 20 cells to cover.
    QCOMPARE(window->FigureBoard()->EmptyCount(), int16_t(20));
    for (const auto& record : records) {
        auto piece = PieceOfType(window->PanelGrid(), record.PentoType);
        QVERIFY(piece);
        QVERIFY(sameOrientation(*piece, record));
    }

    PENTOWINDOW* panel = window->PanelBoard();
    PENTOWINDOW* figure = window->FigureBoard();
    bool finishedSeen = false;
    bool secondDialogSeen = false;

    for (size_t i = 0; i < records.size(); ++i) {
        const auto& record = records[i];
        auto piece = PieceOfType(window->PanelGrid(), record.PentoType);
        QVERIFY(piece);

        // Pick it up on the panel by one of its cells.
        const int16_t tp = panel->TileWidth();
        QVERIFY(tp > 0);
        // Aims at the piece's first square, not at its origin: the corner of the surrounding box
        // can be a gap, as with an X-shaped piece.
        const QPoint cell(piece->X() + piece->GridX(0), piece->Y() + piece->GridY(0));
        // Cell times tile width gives the cell's corner, and half a tile more its middle: with
        // tiles of 20, cell (3, 2) gives (70, 50).
        const QPoint press = SurfacePoint(panel, cell * tp + QPoint(tp / 2, tp / 2));
        QTest::mouseMove(panel->pctFore(), press);
        QTest::mouseClick(panel->pctFore(), Qt::LeftButton, {}, press);
        QVERIFY(panel->PentoFloating());
        // Picked up on the panel, yet the figure board reports the same piece object as floating,
        // which is what lets it be dropped there.
        QCOMPARE(figure->FloatingPento(), piece);
        QVERIFY(WaitFor([&] { return panel->FloatShown(); }));

        // Carry it over the figure board to where its top-left corner meets its saved cell.
        const int16_t tf = figure->TileWidth();
        // The pointer holds the piece at the grab offset from its corner, so that offset is added
        // to the target cell's corner. With tiles of 20, column 3 and a grab of 10, the pointer
        // goes to 70. The tile width is the figure board's own, and the offset is read after the
        // pick-up.
        const QPoint target(record.X * tf + figure->GrabX(), record.Y * tf + figure->GrabY());
        QCursor::setPos(figure->pctFore()->mapToGlobal(SurfacePoint(figure, target)));
        // Waits for the complete hand-over, with the piece drawn on the figure board and gone from
        // the panel, before the drop is clicked.
        QVERIFY(WaitFor([&] { return figure->Captured() && figure->FloatShown() && !panel->FloatShown(); }));

        const bool last = i + 1 == records.size();
        if (last) {
            // Must be in place before the last drop, because that click does not return until the
            // dialogs it opens are closed.
            WhenModal<frmFinished>([&](frmFinished* finished) {
                finishedSeen = true;
                QCOMPARE(window->FigureBoard()->EmptyCount(), int16_t(0));
                QCOMPARE(window->FigureGrid().PentoCollection().size(), records.size());
                // Nested for the same reason: the click on "Another puzzle" below leads straight
                // into the selection dialog.
                WhenModal<frmOpen>([&](frmOpen* again) {
                    secondDialogSeen = true;
                    // "Another puzzle" laid the solved puzzle out afresh before this dialog opened.
                    QCOMPARE(window->PanelGrid().PentoCollection().size(), records.size());
                    QCOMPARE(window->FigureGrid().PentoCollection().size(), size_t(0));
                    QVERIFY(support::Child<QCheckBox>(again, "chkEasy")->isChecked());
                    QTest::mouseClick(support::Child<QPushButton>(again, "cmdCancel"), Qt::LeftButton);
                });
                QTest::mouseClick(support::Child<ClickableLabel>(finished, "lblOpen"), Qt::LeftButton);
            });
        }
        // Put it down; the finished dialog (if this solves the puzzle) runs inside this press.
        QTest::mouseClick(figure->pctFore(), Qt::LeftButton, {}, SurfacePoint(figure, target));
        // After the last piece these checks would fail, since the dialogs have already laid the
        // puzzle out again and the figure is empty.
        if (!last) {
            QVERIFY(!figure->PentoFloating());
            QCOMPARE(window->FigureGrid().PentoAt(record.X + piece->GridX(0), record.Y + piece->GridY(0)), piece);
            QVERIFY(!panel->FloatingPento());
            QVERIFY2(!finishedSeen && !QApplication::activeModalWidget(), "finished before the last piece");
            // Counts down 15, 10, 5 over the first three pieces; the zero is checked inside the
            // finished dialog.
            QCOMPARE(window->FigureBoard()->EmptyCount(), int16_t(20 - 5 * (i + 1)));
        }
    }

    // Without these flags, a dialog that failed to appear would skip the checks in its lambda
    // unnoticed.
    QVERIFY(finishedSeen);
    QVERIFY(secondDialogSeen);
    QVERIFY(!ModalWatchTimedOut);
    QCOMPARE(rig.Window(), window);
    QVERIFY(!support::Child<QWidget>(window, "fraCover")->isVisible());
    // The same puzzle, freshly laid out with every piece in the panel.
    QCOMPARE(shared::LastReadPuzzleFile, rig.PuzzlePath(QStringLiteral("blue circle")));
    QCOMPARE(window->PanelGrid().PentoCollection().size(), records.size());
    QCOMPARE(window->FigureGrid().PentoCollection().size(), size_t(0));
    QCOMPARE(window->FigureBoard()->EmptyCount(), int16_t(20));
    QVERIFY(!panel->FloatingPento());
    QVERIFY(!figure->FloatingPento());
    // Cancel keeps the easy-mode layout, so the pieces must again lie as saved although they were
    // carried about in between.
    for (const auto& record : records)
        QVERIFY(sameOrientation(*PieceOfType(window->PanelGrid(), record.PentoType), record));
}

QTEST_MAIN(PlayEndToEnd)
#include "test_play_end_to_end.moc"
