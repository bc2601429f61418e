// From the editor to play and back: a puzzle built and saved in the editor shows on the selection
// dialog's "Other" tab, is solved in the play window, and the finished dialog leads back to the editor.
#include "board/board_surface.h"
#include "board/pentowindow.h"
#include "core/shared_values.h"
#include "editor/frmEdit.h"
#include "platform/clickable_label.h"
#include "play/frmFinished.h"
#include "play/frmOpen.h"

#include "tests/play/play_rig.h"
#include "tests/support/children.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QtTest>

using namespace play_test;
using Kind = WindowRegistry::Kind;

namespace {

/// A piece button, a turn or two with the right button, and a left press over the board.
void place(frmEdit* e, int type, int c, int r, int rightClicks)
{
    QTest::mouseClick(support::Child<QPushButton>(e, QStringLiteral("cmdPento%1").arg(type)), Qt::LeftButton);
    PENTOWINDOW* board = e->EditingBoard();
    // Worked out anew at each call, so a grab offset changed by a turn is taken up. Adding the
    // offset to the cell's corner makes the piece's own corner, not the grabbed point, land on (c,
    // r): with 20-pixel tiles and a grab of (30, 30), column 2, row 2 gives (70, 70).
    auto at = [&] {
        const int t = board->TileWidth();
        return SurfacePoint(board, QPoint(c * t + board->GrabX(), r * t + board->GrabY()));
    };
    QTest::mouseMove(board->pctFore(), at());
    for (int i = 0; i < rightClicks; ++i)
        QTest::mouseClick(board->pctFore(), Qt::RightButton, {}, at());
    QTest::mouseMove(board->pctFore(), at());
    QTest::mouseClick(board->pctFore(), Qt::LeftButton, {}, at());
}

} // namespace

class EditorToPlay : public QObject {
    Q_OBJECT
private slots:
    // Both values are static and outlive a dialog. The test clicks the easy check box, which
    // toggles it, so it has to start from a known state.
    void init()
    {
        frmOpen::LastTab = 0;
        frmOpen::EasyChecked = false;
    }

    void aPuzzleMadeInTheEditorIsPlayed();
};

// One long run in which each stage builds on the state left by the one before. The records copied
// from the editor's grid are the measure for the figure, the panel and the reopened puzzle.
void EditorToPlay::aPuzzleMadeInTheEditorIsPlayed()
{
    PlayRig rig;
    // Counts factory calls, so that the end of the test can tell a newly built editor from the
    // first one.
    int editorsLoaded = 0;
    rig.windows.SetFactory(Kind::Editor, [&]() -> QWidget* {
        ++editorsLoaded;
        return new frmEdit(rig.services, rig.windows, *rig.tiles, [](QWidget*) {});
    });

    auto* editor = qobject_cast<frmEdit*>(rig.windows.Show(Kind::Editor));
    QVERIFY(editor);
    QVERIFY(QTest::qWaitForWindowActive(editor));

    // The places keep the bounding boxes apart however the pieces are turned: the X takes columns
    // 2 to 4 and rows 2 to 4, the L starts at column 6 and ends by row 6, the N starts at row 7.
    place(editor, 8, 2, 2, 0); // X
    place(editor, 2, 6, 3, 3); // L, three turns
    place(editor, 9, 3, 7, 1); // N, one turn
    QCOMPARE(editor->EditingGrid().PentoCollection().size(), size_t(3));
    // Copied by value, because the editor and its grid are gone once play starts.
    std::vector<puzzle_format::PieceRecord> records;
    for (const auto& entry : editor->EditingGrid().PentoCollection()) {
        const PENTO& p = *entry.Pento;
        records.push_back({p.PentoType(), p.X(), p.Y(), p.RotationCount, p.FlipCount});
    }
    // Index 1 is the L, as the collection keeps the order of placing; its three right clicks must
    // show as three rotations.
    QCOMPARE(records[1].RotationCount, int16_t(3));

    const QString saved = rig.UserFolder() + "/My castle.pzl";
    // The answer is queued before the save asks for it, and without an extension, so the .pzl in
    // the expected path has to be added by the save.
    rig.doubles.fileDialogs.answers.push_back(rig.UserFolder() + "/My castle");
    support::Child<QAction>(editor, "mnuFileSave")->trigger();
    QVERIFY(QFile::exists(saved));
    QVERIFY(!editor->Document().FileChanged());

    // Play...: the editor goes, a fresh play window opens its selection dialog.
    bool dialogSeen = false;
    // Set up before the menu action that brings the dialog up. A failed check in here returns from
    // the lambda only, not from the test.
    WhenModal<frmOpen>([&](frmOpen* dialog) {
        dialogSeen = true;
        support::Child<QTabWidget>(dialog, "tabGames")->setCurrentIndex(4);
        QCOMPARE(support::Child<QTabWidget>(dialog, "tabGames")->tabText(4), QStringLiteral("Other"));
        QListWidget* own = support::Child<QListWidget>(dialog, QStringLiteral("lvwPuzzles%1").arg(4));
        QVERIFY(own->isVisible());
        const auto found = own->findItems(QStringLiteral("My castle"), Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        own->setCurrentItem(found.first());
        QTest::mouseClick(support::Child<QCheckBox>(dialog, "chkEasy"), Qt::LeftButton);
        QTest::mouseClick(support::Child<QPushButton>(dialog, "cmdOk"), Qt::LeftButton);
    });
    // Turns null when the editor is deleted; the raw pointer must not be used after the action
    // below.
    QPointer<frmEdit> oldEditor(editor);
    support::Child<QAction>(editor, "mnuFilePlay")->trigger();
    // The flag is set as the handler starts, so the second condition is what waits for the dialog
    // to close.
    QVERIFY(WaitFor([&] { return dialogSeen && !QApplication::activeModalWidget(); }));
    QVERIFY(!ModalWatchTimedOut);
    QVERIFY(oldEditor.isNull());
    // Going from editor to play must not count as closing the last window.
    QCOMPARE(rig.lastWindowUnloaded, 0);
    frmMain* window = rig.Window();
    QVERIFY(window);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));

    // The figure is exactly the cells the editor's pieces covered.
    QCOMPARE(shared::LastReadPuzzleFile, saved);
    // Three pieces of five cells each.
    QCOMPARE(window->FigureBoard()->EmptyCount(), int16_t(15));
    QCOMPARE(window->PanelGrid().PentoCollection().size(), records.size());
    // Rebuilt from type, position and turns alone: the X at (2, 2) gives (3, 2), (2, 3), (3, 3),
    // (4, 3) and (3, 4).
    QSet<QPoint> expected, figureCells;
    for (const auto& record : records) {
        PENTO p;
        p.SetPentoType(record.PentoType);
        p.Orient(record.RotationCount, record.FlipCount);
        for (int i = 0; i < 5; ++i)
            expected.insert(QPoint(record.X + p.GridX(i), record.Y + p.GridY(i)));
    }
    // Runs over the frame as well, so a stray empty cell anywhere breaks the comparison.
    for (int x = 0; x < 14; ++x)
        for (int y = 0; y < 14; ++y)
            if (window->FigureGrid().IsEmpty(x, y))
                figureCells.insert(QPoint(x, y));
    QCOMPARE(figureCells, expected);

    PENTOWINDOW* panel = window->PanelBoard();
    PENTOWINDOW* figure = window->FigureBoard();
    bool finishedSeen = false;
    // No piece is turned here, so each must come from the panel already lying as it was saved.
    for (size_t i = 0; i < records.size(); ++i) {
        const auto& record = records[i];
        auto piece = PieceOfType(window->PanelGrid(), record.PentoType);
        QVERIFY(piece);
        const int16_t tp = panel->TileWidth();
        // Aims at a cell the piece covers, since the corner of its box may be bare, as with the X.
        const QPoint cell(piece->X() + piece->GridX(0), piece->Y() + piece->GridY(0));
        const QPoint press = SurfacePoint(panel, cell * tp + QPoint(tp / 2, tp / 2));
        QTest::mouseMove(panel->pctFore(), press);
        QTest::mouseClick(panel->pctFore(), Qt::LeftButton, {}, press);
        QVERIFY(panel->PentoFloating());
        QVERIFY(WaitFor([&] { return panel->FloatShown(); }));

        const int16_t tf = figure->TileWidth();
        const QPoint target(record.X * tf + figure->GrabX(), record.Y * tf + figure->GrabY());
        // Moves the real pointer, then waits until the floating piece has passed from the panel to
        // the figure; a click before that would not find it there.
        QCursor::setPos(figure->pctFore()->mapToGlobal(SurfacePoint(figure, target)));
        QVERIFY(WaitFor([&] { return figure->Captured() && figure->FloatShown() && !panel->FloatShown(); }));
        // The last piece completes the figure, so the handler must be waiting before the click
        // that lays it.
        if (i + 1 == records.size()) {
            WhenModal<frmFinished>([&](frmFinished* finished) {
                finishedSeen = true;
                QCOMPARE(window->FigureBoard()->EmptyCount(), int16_t(0));
                // "Create/edit puzzles" leads back to the editor.
                QTest::mouseClick(support::Child<ClickableLabel>(finished, "lblEdit"), Qt::LeftButton);
            });
        }
        QTest::mouseClick(figure->pctFore(), Qt::LeftButton, {}, SurfacePoint(figure, target));
    }
    QVERIFY(finishedSeen);
    QVERIFY(WaitFor([&] { return rig.windows.Find(Kind::Editor) && !rig.windows.Find(Kind::Play); }));
    QVERIFY(!ModalWatchTimedOut);

    // A new editor, with the saved puzzle at the top of its recent list.
    auto* again = qobject_cast<frmEdit*>(rig.windows.Find(Kind::Editor));
    QVERIFY(again);
    // The second factory call shows that this editor was built afresh, which fits its empty grid.
    QCOMPARE(editorsLoaded, 2);
    QVERIFY(QTest::qWaitForWindowActive(again));
    QCOMPARE(again->EditingGrid().PentoCollection().size(), size_t(0));
    QCOMPARE(again->RecentFiles.FileName(0), saved);
    support::Child<QAction>(again, QStringLiteral("mnuFileRecent%1").arg(0))->trigger();
    QCOMPARE(again->EditingGrid().PentoCollection().size(), records.size());

    // Closing the editor, the only window, ends the program.
    support::Child<QAction>(again, "mnuFileClose")->trigger();
    QVERIFY(WaitFor([&] { return rig.lastWindowUnloaded == 1; }));
}

// Widgets need a full QApplication, which this macro creates before running the tests.
QTEST_MAIN(EditorToPlay)
#include "test_editor_to_play.moc"
