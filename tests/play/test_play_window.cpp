// The play window: layout, the solved test, the modal-dialog protocol, OpenFile, sound and menus.
#include "play_rig.h"

#include "board/board_surface.h"
#include "board/pentowindow.h"
#include "core/shared_values.h"
#include "model/pento.h"
#include "platform/clickable_label.h"
#include "play/frmFinished.h"
#include "play/frmOpen.h"
#include "play/play_layout.h"
#include "tests/support/children.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QtTest>

using namespace play_test;
using platform::MsgIcon;

namespace {

/// Counts explicit hides of a widget (a parent being hidden does not count).
class HideCounter : public QObject {
public:
    // Zero after a test's action proves that nobody called hide() on the watched widget. Qt sends
    // nothing when a widget that is already explicitly hidden is hidden again, so a hidden widget
    // has to be shown first before it can raise this count.
    int hides = 0;
    // The filter only watches. Returning false lets every event go on to the widget, so counting
    // doesn't change how the window behaves.
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Qt sends HideToParent to a child widget when that child itself is hidden. A plain Hide
        // event would also arrive when an ancestor goes, for example when the whole window closes,
        // and would give false counts.
        if (event->type() == QEvent::HideToParent)
            ++hides;
        return false;
    }
};

// Strips the mnemonic marks from a menu caption, so that tests compare the words and don't depend
// on which letter is underlined. Every ampersand goes, so a doubled one that stands for a literal
// ampersand would vanish too.
QString plain(const QString& caption)
{
    // remove() changes the string in place, so it works on a copy of the const argument.
    QString text = caption;
    return text.remove(QLatin1Char('&'));
}

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row and reads its columns with QFETCH or QTEST. Each
// test builds its own PlayRig, but the shared:: values and the statics of frmOpen outlive it
// within the process.
class PlayWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before every test and before each data row. The values are process-wide
    // and some tests change them: two switch the random rotation and flip off, and one moves the
    // selection dialog to another tab. Without the reset, results would depend on the order of the
    // tests.
    void init()
    {
        frmOpen::LastTab = 0;
        frmOpen::EasyChecked = false;
        shared::RandomRotation = true;
        shared::RandomFlip = true;
    }

    void loadingBuildsBothGridsWithABackgroundRing();
    void cancellingTheFirstDialogLeavesTheStartPuzzle_data();
    void cancellingTheFirstDialogLeavesTheStartPuzzle();
    void layoutSizesBoardsAndTiles_data();
    void layoutSizesBoardsAndTiles();
    void layoutGoesOnWithoutATextureSheet();
    void minimisedWindowIsLeftAlone();
    void restoringTheMaximisedWindowGivesItsNormalSize_data();
    void restoringTheMaximisedWindowGivesItsNormalSize();
    void colourDepthSteersTexturesAndCover_data();
    void colourDepthSteersTexturesAndCover();
    void anAboutBoxThatFindsAnotherDepthLeavesTheWindowUncovered_data();
    void anAboutBoxThatFindsAnotherDepthLeavesTheWindowUncovered();
    void solvedTestOnlyAfterFigureDropsAtZero();
    void dropErrorSoundsOnlyOnTheFigureBoard();
    void dialogChoicesThatLeavePlayTouchNothingAfterwards_data();
    void dialogChoicesThatLeavePlayTouchNothingAfterwards();
    void editMenuSwitchesToTheEditorWithoutQuitting();
    void exitClosesMusicAndEndsTheProgram();
    void openFileReportsTheReadersMessage_data();
    void openFileReportsTheReadersMessage();
    void startFileIsPlayedWithoutTheSelectionDialog_data();
    void startFileIsPlayedWithoutTheSelectionDialog();
    void menusCarryTheirCaptionsAndF2();
    void soundMenuFollowsTheStoredChoice();
    void playbackNoticesMarkTheChannelDone();
    void helpAndAboutCommands();
};

// Loads the window without showing it, so what is checked here exists before play starts:
// Started() is still false. Tests that go through ShowAndCancel see the state after the start and
// the first dialog.
void PlayWindowTest::loadingBuildsBothGridsWithABackgroundRing()
{
    PlayRig rig;
    auto* window = qobject_cast<frmMain*>(rig.windows.Load(WindowRegistry::Kind::Play));
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("TessoRumba"));
    QVERIFY(window->windowState() & Qt::WindowMaximized);
    QVERIFY(!window->Started());
    QCOMPARE(window->FigureBoard()->Grid(), &window->FigureGrid());
    QCOMPARE(window->PanelBoard()->Grid(), &window->PanelGrid());
    QCOMPARE(window->FigureGrid().Width(), int16_t(14));
    QCOMPARE(window->FigureGrid().Height(), int16_t(14));
    QCOMPARE(window->PanelGrid().Width(), int16_t(9));
    QCOMPARE(window->PanelGrid().Height(), int16_t(36));
    // The outermost ring of cells is background and doesn't count as empty. The 14 x 14 figure
    // grid therefore offers 12 x 12 = 144 cells, and the 9 x 36 panel grid 7 x 34.
    QCOMPARE(window->FigureBoard()->EmptyCount(), int16_t(144));
    QCOMPARE(window->PanelBoard()->EmptyCount(), int16_t(7 * 34));
    // Samples the ring at an edge and a corner. Indices start at 0 with the column first, so 13 is
    // the last column and row of the figure, and on the panel 8 is the last column and 35 the last
    // row.
    QVERIFY(window->FigureGrid().IsBackground(0, 5) && window->FigureGrid().IsBackground(13, 13));
    QVERIFY(window->PanelGrid().IsBackground(8, 0) && window->PanelGrid().IsBackground(4, 35));
    QVERIFY(!window->FigureBoard()->BackTexture().isNull());
    QVERIFY(!window->PanelBoard()->BackTexture().isNull());
    QCOMPARE(window->palette().color(QPalette::Window), QColor(192, 192, 255));
    QVERIFY(support::Child<QWidget>(window, "fraCover")->isHidden());
}

void PlayWindowTest::cancellingTheFirstDialogLeavesTheStartPuzzle_data()
{
    QTest::addColumn<QString>("startPuzzle");
    QTest::addColumn<int>("panelPieces");
    QTest::addColumn<int>("emptyFigureCells");
    // The start puzzle has a single piece, which waits on the panel, and its figure leaves the
    // five cells open that this piece covers. Without a readable puzzle no figure is laid out, and
    // all 144 inner cells stay empty.
    QTest::newRow("start puzzle there") << "good" << 1 << 5;
    QTest::newRow("start puzzle missing") << "missing" << 0 << 144;
    QTest::newRow("start puzzle damaged") << "damaged" << 0 << 144;
}

void PlayWindowTest::cancellingTheFirstDialogLeavesTheStartPuzzle()
{
    QFETCH(QString, startPuzzle);
    PlayRig rig;
    const QString rocket = rig.PuzzlePath(QStringLiteral("rocket"));
    // The file has to be removed or damaged before the window is shown, because the start puzzle
    // is read while play starts.
    if (startPuzzle == QLatin1String("missing"))
        QVERIFY(QFile::remove(rocket));
    else if (startPuzzle == QLatin1String("damaged"))
        WriteBytes(rocket, QByteArray("not a puzzle at all"));
    // The window must come up playable in all three rows: started, uncovered and with both boards
    // visible. Only the contents of the boards depend on the puzzle file.
    frmMain* window = rig.ShowAndCancel();
    QVERIFY(window);
    QVERIFY(window->Started());
    QVERIFY(support::Child<QWidget>(window, "fraCover")->isHidden());
    QVERIFY(window->FigureBoard()->isVisible() && window->PanelBoard()->isVisible());
    QTEST(int(window->PanelGrid().PentoCollection().size()), "panelPieces");
    QTEST(int(window->FigureBoard()->EmptyCount()), "emptyFigureCells");
    // A bad start puzzle is silent.
    QVERIFY(rig.doubles.messages.shown.empty());
}

void PlayWindowTest::layoutSizesBoardsAndTiles_data()
{
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QRect>("panel");
    QTest::addColumn<QRect>("figure");
    QTest::addColumn<int>("panelTile");
    QTest::addColumn<int>("figureTile");
    QTest::addColumn<QRect>("surface"); // the figure's surface, centred in its board
    // The panel gets a fifth of the width and the figure the rest. The surface is 14 tiles square,
    // here 14 x 44 = 616, and the remainder is split evenly: (800 - 616) / 2 = 92 on the left and
    // (700 - 616) / 2 = 42 at the top.
    QTest::newRow("1000 x 700") << QSize(1000, 700) << QRect(0, 0, 200, 700) << QRect(200, 0, 800, 700) << 18 << 44
                                << QRect(92, 42, 616, 616);
    // 14 x 40 = 560, which leaves 140 pixels across and 88 down, so the surface starts at 70, 44.
    QTest::newRow("figure 700 x 648") << QSize(875, 648) << QRect(0, 0, 175, 648) << QRect(175, 0, 700, 648) << 16 << 40
                                      << QRect(70, 44, 560, 560);
    // 203 - 14 x 12 leaves 35 pixels: the half goes to the even side, 18 left and 17 right.
    QTest::newRow("figure 203 wide") << QSize(254, 192) << QRect(0, 0, 51, 192) << QRect(51, 0, 203, 192) << 5 << 12
                                     << QRect(18, 12, 168, 168);
}

// These rows pin the layout to literal numbers. Other tests compare with the play_layout functions
// and so would not notice a change in the formulas themselves.
void PlayWindowTest::layoutSizesBoardsAndTiles()
{
    QFETCH(QSize, client);
    PlayRig rig;
    frmMain* window = rig.ShowAndCancel();
    QVERIFY(window);
    // The window starts maximised, so that state is cleared before a size of our own is set.
    window->setWindowState(Qt::WindowNoState);
    // The menu bar takes its height from the window, so it is added here to leave the client area
    // at exactly the size named in the row.
    window->resize(client + QSize(0, window->menuBar()->height()));
    // The new size reaches the client area through the event loop, so the geometry is read only
    // after it has arrived.
    QVERIFY(WaitFor([&] { return window->ClientArea()->size() == client; }));

    QTEST(window->PanelBoard()->geometry(), "panel");
    QTEST(window->FigureBoard()->geometry(), "figure");
    QTEST(int(window->PanelBoard()->TileWidth()), "panelTile");
    QTEST(int(window->FigureBoard()->TileWidth()), "figureTile");
    QTEST(window->FigureBoard()->pctFore()->geometry(), "surface");
    QVERIFY(window->FigureBoard()->Redraw);
    // Once play has started, every layout takes its cover down again.
    QVERIFY(support::Child<QWidget>(window, "fraCover")->isHidden());
}

// The first layout still finds the texture sheet, because the files are removed only after the
// window is up. The resize then forces a second layout that has no sheet to read.
void PlayWindowTest::layoutGoesOnWithoutATextureSheet()
{
    PlayRig rig;
    frmMain* window = rig.ShowAndCancel();
    QVERIFY(window);
    for (const char* sheet : {"tiles.jpg", "tiles.bmp"})
        QFile::remove(rig.ProgramFolder() + QStringLiteral("/tiles/") + QLatin1String(sheet));
    const QSize client(700, 500);
    window->setWindowState(Qt::WindowNoState);
    window->resize(client + QSize(0, window->menuBar()->height()));
    QVERIFY(WaitFor([&] { return window->ClientArea()->size() == client; }));

    // Both boards are placed and take their tile sizes although neither could read a sheet.
    const play_layout::Placement place = play_layout::PlaceBoards(client.width(), client.height());
    // The expected values come from the layout functions themselves. This test asks only whether
    // the layout ran to its end, not whether the numbers are right.
    QCOMPARE(window->PanelBoard()->geometry(), place.panel);
    QCOMPARE(window->FigureBoard()->geometry(), place.figure);
    QCOMPARE(window->PanelBoard()->TileWidth(), play_layout::PanelTileSize(place.panel.width(), place.panel.height()));
    QCOMPARE(window->FigureBoard()->TileWidth(),
             play_layout::FigureTileSize(place.figure.width(), place.figure.height()));
    QVERIFY(window->FigureBoard()->Redraw);
    QVERIFY(support::Child<QWidget>(window, "fraCover")->isHidden());
}

// A minimised window must keep its last layout. The client area is resized by hand and Layout()
// called directly, so a layout that did go through would show up as a moved figure board.
void PlayWindowTest::minimisedWindowIsLeftAlone()
{
    PlayRig rig;
    frmMain* window = rig.ShowAndCancel();
    QVERIFY(window);
    const QRect figure = window->FigureBoard()->geometry();
    HideCounter counter;
    support::Child<QWidget>(window, "fraCover")->installEventFilter(&counter);
    window->setWindowState(Qt::WindowMinimized);
    QVERIFY(window->isMinimized());
    window->ClientArea()->resize(400, 300);
    window->Layout();
    QCOMPARE(window->FigureBoard()->geometry(), figure);
    QVERIFY(support::Child<QWidget>(window, "fraCover")->isHidden());
    // The cover was hidden before and is hidden now, which would also hold if Layout() had shown
    // it and taken it down again. The count rules that out.
    QCOMPARE(counter.hides, 0);
}

void PlayWindowTest::restoringTheMaximisedWindowGivesItsNormalSize_data()
{
    QTest::addColumn<double>("twipsPerPixel");
    QTest::addColumn<QSize>("normal");
    // Never larger than the screen (800 x 800 offscreen).
    const QSize screen = QGuiApplication::primaryScreen()->availableSize();
    // The normal size is the same in twips in every row, 12000 x 9000: 800 x 15, 1000 x 12 and
    // 1200 x 10 across, 600 x 15, 750 x 12 and 900 x 10 down. On an 800 x 800 screen the last two
    // rows are cut to 800 x 750 and 800 x 800.
    QTest::newRow("96 DPI") << 15.0 << QSize(800, 600).boundedTo(screen);
    QTest::newRow("120 DPI") << 12.0 << QSize(1000, 750).boundedTo(screen);
    QTest::newRow("144 DPI") << 10.0 << QSize(1200, 900).boundedTo(screen);
}

void PlayWindowTest::restoringTheMaximisedWindowGivesItsNormalSize()
{
    QFETCH(double, twipsPerPixel);
    QFETCH(QSize, normal);
    PlayRig rig;
    // The scale has to be in place before the window is shown, since its normal size in pixels is
    // derived from it.
    rig.doubles.display.twipsPerPixel = twipsPerPixel;
    frmMain* window = rig.ShowAndCancel();
    QVERIFY(window);
    QVERIFY(window->isMaximized());
    // Kept so that the end of the test can check that maximising again leads back to the same tile
    // size.
    const int maximisedTile = window->FigureBoard()->TileWidth();

    window->showNormal();
    // Window state, size and layout settle through events, so each step is polled before the next
    // one relies on it.
    QTRY_VERIFY(!window->isMaximized());
    QTRY_COMPARE(window->size(), normal);
    const QSize client = window->ClientArea()->size();
    QTRY_COMPARE(window->FigureBoard()->geometry(), play_layout::PlaceBoards(client.width(), client.height()).figure);
    QCOMPARE(window->FigureBoard()->TileWidth(),
             play_layout::FigureTileSize(window->FigureBoard()->width(), window->FigureBoard()->height()));
    qInfo("restored %dx%d: figure tiles %d px, panel tiles %d px", window->width(), window->height(),
          int(window->FigureBoard()->TileWidth()), int(window->PanelBoard()->TileWidth()));
    // Tiles a player can aim at, not the 4 pixels of a 200 x 100 window.
    QVERIFY2(window->FigureBoard()->TileWidth() >= 30, qPrintable(QString::number(window->FigureBoard()->TileWidth())));
    QVERIFY(window->PanelBoard()->TileWidth() >= 12);

    window->showMaximized();
    QTRY_VERIFY(window->isMaximized());
    QTRY_COMPARE(int(window->FigureBoard()->TileWidth()), maximisedTile);
}

void PlayWindowTest::colourDepthSteersTexturesAndCover_data()
{
    QTest::addColumn<int>("depth");
    QTest::addColumn<bool>("texturesKept");
    QTest::addColumn<bool>("coverDuringDialogs");
    QTest::newRow("4 bits") << 4 << true << true;
    // 8 bits is a case of its own and not a limit: a layout drops the textures at 8 but keeps them
    // at 4. The cover, in contrast, follows a limit and goes up during dialogs at any depth below
    // 16.
    QTest::newRow("8 bits") << 8 << false << true;
    QTest::newRow("16 bits") << 16 << true << false;
    QTest::newRow("24 bits") << 24 << true << false;
}

// Checks two separate rules for the textures. A layout decides by the depth being exactly 8, while
// the About box discards them whenever the depth is below 16. The cover has to be down again after
// either dialog.
void PlayWindowTest::colourDepthSteersTexturesAndCover()
{
    QFETCH(int, depth);
    QFETCH(bool, texturesKept);
    QFETCH(bool, coverDuringDialogs);
    PlayRig rig;
    frmMain* window = rig.ShowAndCancel();
    QVERIFY(window);
    // The depth is changed after the window has already been laid out, so Layout() is called by
    // hand to make it count.
    shared::ColorDepth = depth;
    window->Layout();
    QCOMPARE(!window->FigureBoard()->BackTexture().isNull(), texturesKept);
    QCOMPARE(!window->PanelBoard()->BackTexture().isNull(), texturesKept);

    bool coverSeen = false;
    // The watch must be set before the action is triggered. The trigger runs the modal dialog and
    // comes back only once it has been closed, which is the job of this handler.
    WhenModal<frmOpen>([&](frmOpen* dialog) {
        coverSeen = support::Child<QWidget>(window, "fraCover")->isVisible();
        dialog->reject();
    });
    support::Child<QAction>(window, "mnuFileSelect")->trigger();
    // coverSeen starts as false, which is also the expected answer at 16 and 24 bits. Without this
    // check, a dialog that never opened would pass in those rows.
    QVERIFY(!ModalWatchTimedOut);
    QCOMPARE(coverSeen, coverDuringDialogs);
    QVERIFY(support::Child<QWidget>(window, "fraCover")->isHidden());

    // The About box: below 16 bits the cover hides the boards and the textures go for good.
    bool coverDuringAbout = false;
    // The hook runs while the About box counts as open, the only moment at which the cover can be
    // seen up.
    rig.aboutHook = [&] { coverDuringAbout = support::Child<QWidget>(window, "fraCover")->isVisible(); };
    support::Child<QAction>(window, "mnuHelpAbout")->trigger();
    QCOMPARE(rig.aboutShown, 1);
    QCOMPARE(coverDuringAbout, coverDuringDialogs);
    QVERIFY(support::Child<QWidget>(window, "fraCover")->isHidden());
    // At 4 bits the textures outlived the layout above and are lost only here. At 8 bits they were
    // gone already, and at 16 and 24 bits they stay.
    QCOMPARE(window->FigureBoard()->BackTexture().isNull(), depth < 16);
    QCOMPARE(window->PanelBoard()->BackTexture().isNull(), depth < 16);
}

void PlayWindowTest::anAboutBoxThatFindsAnotherDepthLeavesTheWindowUncovered_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("found");
    QTest::newRow("0, not yet taken, then 24") << 0 << 24;
    // The depth is below 16 when the cover goes up and above it when the box closes. Taking the
    // cover down must therefore not hang on the depth read afterwards, or it would stay over the
    // boards.
    QTest::newRow("8 then 24") << 8 << 24;
    QTest::newRow("24 then 8") << 24 << 8;
}

// The About box may change the depth while it is open. The cover must be gone whatever the two
// depths are, while the textures depend on both.
void PlayWindowTest::anAboutBoxThatFindsAnotherDepthLeavesTheWindowUncovered()
{
    QFETCH(int, before);
    QFETCH(int, found);
    PlayRig rig;
    frmMain* window = rig.ShowAndCancel();
    QVERIFY(window);
    shared::ColorDepth = before;
    window->Layout();
    // As the splash does when it loads as the About box.
    rig.aboutHook = [&] { shared::ColorDepth = found; };
    support::Child<QAction>(window, "mnuHelpAbout")->trigger();
    QCOMPARE(rig.aboutShown, 1);
    QVERIFY(support::Child<QWidget>(window, "fraCover")->isHidden());
    // The textures go at 8 bits when the window is laid out, and after an About box below 16.
    QCOMPARE(window->FigureBoard()->BackTexture().isNull(), before == 8 || found < 16);
    QCOMPARE(window->PanelBoard()->BackTexture().isNull(), before == 8 || found < 16);
}

// Emits the Drop signals of the boards directly in place of dragging pieces. Three stages change
// one condition at a time: open cells left, the wrong board, and finally a covered figure with a
// drop on the figure board.
void PlayWindowTest::solvedTestOnlyAfterFigureDropsAtZero()
{
    PlayRig rig;
    // Random turning and flipping must be off before the puzzle is laid out, so that the fixed
    // StartPieces used further down fit the figure.
    shared::RandomRotation = false;
    shared::RandomFlip = false;
    frmMain* window = rig.ShowAndCancel();
    QVERIFY(window);
    fakes::Sequencer* song = rig.sequencers.made.at(1);
    // Takes away the commands sent while the window started, so that the count of Play below
    // covers only what the drop causes.
    song->TakeCommands();

    int finishedShown = 0;
    // Sets a fresh watch for the finished dialog. It is called before each drop, also where no
    // dialog may appear, because an unexpected one would otherwise stay open and block the test.
    auto watchFinished = [&] {
        WhenModal<frmFinished>([&](frmFinished* finished) {
            ++finishedShown;
            // The figure was repainted and the music started before the dialog opened.
            QCOMPARE(song->log.count(QStringLiteral("Play")), 1);
            finished->Retry();
        });
    };

    // Not solved yet: a figure drop with cells left open finds nothing to do.
    watchFinished();
    emit window->FigureBoard()->Drop();
    QCOMPARE(finishedShown, 0);
    // No dialog came, so the watch is still waiting. It is cancelled so that only one is active in
    // the next stage and a dialog isn't counted twice.
    CancelModalWatches();

    // Every cell covered, but the drop was on the panel: no test.
    PlayRig::PlaceAll(window, PlayRig::StartPieces());
    // Shows that the figure really is full, so the board that sent the drop is the only reason
    // left for the missing dialog.
    QCOMPARE(window->FigureBoard()->EmptyCount(), int16_t(0));
    watchFinished();
    emit window->PanelBoard()->Drop();
    QCOMPARE(finishedShown, 0);
    CancelModalWatches();

    // A figure drop at 0: music, then the finished dialog; "Redo" lays the puzzle out again.
    watchFinished();
    emit window->FigureBoard()->Drop();
    QCOMPARE(finishedShown, 1);
    QVERIFY(!ModalWatchTimedOut);
    // Retry() has undone the placing: the piece is off the figure and back on the panel.
    QCOMPARE(window->FigureGrid().PentoCollection().size(), size_t(0));
    QCOMPARE(window->PanelGrid().PentoCollection().size(), size_t(1));
    QVERIFY(support::Child<QWidget>(window, "fraCover")->isHidden());
}

void PlayWindowTest::dropErrorSoundsOnlyOnTheFigureBoard()
{
    PlayRig rig;
    frmMain* window = rig.ShowAndCancel();
    QVERIFY(window);
    fakes::Sequencer* wrong = rig.sequencers.made.at(0);
    // TakeCommands() also empties the log, so the check after the panel's error sees nothing from
    // the start of the window, and the check after the figure's error sees nothing from the panel.
    wrong->TakeCommands();
    emit window->PanelBoard()->DropError();
    QVERIFY(!wrong->TakeCommands().contains(QStringLiteral("Play")));
    emit window->FigureBoard()->DropError();
    QVERIFY(wrong->TakeCommands().contains(QStringLiteral("Play")));
    QCOMPARE(wrong->openFile, rig.WrongClip());
}

void PlayWindowTest::dialogChoicesThatLeavePlayTouchNothingAfterwards_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<bool>("editorShown");
    QTest::newRow("Create puzzles at the start of play") << "start: create" << true;
    QTest::newRow("Create puzzles from Select puzzle") << "select: create" << true;
    QTest::newRow("Create/edit puzzles") << "finished: edit" << true;
    QTest::newRow("Exit TessoRumba") << "finished: exit" << false;
    QTest::newRow("Another puzzle, then Create puzzles") << "finished: another, create" << true;
}

// Each row leaves play from inside a modal dialog, while the code of the play window that opened
// it is still running. Once the dialog is closed, that code must see that the window has gone and
// do nothing more. The cover serves as the witness: it is up during the dialog, and any later hide
// is counted.
void PlayWindowTest::dialogChoicesThatLeavePlayTouchNothingAfterwards()
{
    QFETCH(QString, choice);
    QFETCH(bool, editorShown);
    PlayRig rig;
    // Below 16 bits every dialog goes up over the cover, so a wrongful hide would show.
    shared::ColorDepth = 8;
    shared::RandomRotation = false;
    shared::RandomFlip = false;

    // The play window deletes itself during the test. QPointer turns null when that happens, which
    // the final wait uses as its signal.
    QPointer<frmMain> window;
    HideCounter coverHides;
    bool choiceMade = false;
    // Picks "create" in the selection dialog, which offers that button on the tab with index 4.
    // The hide counter goes on while the dialog is open, so hides from the start of play aren't
    // counted. A failing QVERIFY leaves only this lambda, not the whole test.
    auto createFromSelection = [&](frmOpen* dialog) {
        support::Child<QTabWidget>(dialog, "tabGames")->setCurrentIndex(4);
        QVERIFY(support::Child<QPushButton>(dialog, "cmdCreate")->isVisible());
        support::Child<QWidget>(window, "fraCover")->installEventFilter(&coverHides);
        QVERIFY(support::Child<QWidget>(window, "fraCover")->isVisible());
        QTest::mouseClick(support::Child<QPushButton>(dialog, "cmdCreate"), Qt::LeftButton);
        choiceMade = true;
        // The window is marked as closed as soon as the click returns, while it still exists as an
        // object. These marks are what the interrupted code can check when it resumes.
        QVERIFY(window->Closed());
        QVERIFY(window->LoadCancelled());
    };

    if (choice == QLatin1String("start: create")) {
        WhenModal<frmOpen>([&](frmOpen* dialog) { createFromSelection(dialog); });
        // Show() has to return before the first dialog opens, since the handler uses this
        // variable. The dialog comes up later, from the event loop that runs in the wait below.
        window = rig.Show();
    } else {
        window = rig.ShowAndCancel();
        QVERIFY(window);
        if (choice == QLatin1String("select: create")) {
            WhenModal<frmOpen>([&](frmOpen* dialog) { createFromSelection(dialog); });
            support::Child<QAction>(window, "mnuFileSelect")->trigger();
        } else {
            // Fills the figure, so that the drop emitted below opens the finished dialog.
            PlayRig::PlaceAll(window, PlayRig::StartPieces());
            WhenModal<frmFinished>([&](frmFinished* finished) {
                // In the row that goes on to the selection dialog, the same filter is installed a
                // second time. Qt then only moves it in the order of filters, so a hide would
                // still count once. The cover must also stay up between the two dialogs.
                support::Child<QWidget>(window, "fraCover")->installEventFilter(&coverHides);
                QVERIFY(support::Child<QWidget>(window, "fraCover")->isVisible());
                if (choice == QLatin1String("finished: edit")) {
                    QTest::mouseClick(support::Child<ClickableLabel>(finished, "lblEdit"), Qt::LeftButton);
                } else if (choice == QLatin1String("finished: exit")) {
                    QTest::mouseClick(support::Child<ClickableLabel>(finished, "imgQuit"), Qt::LeftButton);
                } else {
                    // The watch for the second dialog is set before the click that leads to it.
                    // The early return leaves choiceMade to createFromSelection, because play is
                    // left only by the choice made there.
                    WhenModal<frmOpen>([&](frmOpen* dialog) { createFromSelection(dialog); });
                    QTest::mouseClick(support::Child<ClickableLabel>(finished, "imgOpen"), Qt::LeftButton);
                    return;
                }
                choiceMade = true;
                QVERIFY(window->Closed());
            });
            emit window->FigureBoard()->Drop();
        }
    }
    // Both parts are needed: the choice shows that the handler ran, and the null pointer that the
    // window has been destroyed. Only then can no late hide follow.
    QVERIFY(WaitFor([&] { return choiceMade && window.isNull(); }));
    QVERIFY(!ModalWatchTimedOut);
    // The protocol saw fCancelLoad and left the cover (and everything else) alone.
    QCOMPARE(coverHides.hides, 0);
    QVERIFY(!rig.windows.Find(WindowRegistry::Kind::Play));
    QCOMPARE(rig.editorsShown, editorShown ? 1 : 0);
    if (editorShown)
        QVERIFY(rig.editor && rig.editor->isVisible());
    // Runs the event loop a little longer, so that a late notice about the last window would still
    // arrive before the count is checked. The editor keeps the program alive, so only the exit row
    // expects one.
    QTest::qWait(10);
    QCOMPARE(rig.lastWindowUnloaded, editorShown ? 0 : 1);
    // The window closed its music on the way out.
    QVERIFY(!rig.music->MusicReady());
    QVERIFY(rig.music->MusicClosing());
}

void PlayWindowTest::editMenuSwitchesToTheEditorWithoutQuitting()
{
    PlayRig rig;
    QPointer<frmMain> window = rig.ShowAndCancel();
    QVERIFY(window);
    support::Child<QAction>(window, "mnuFileEdit")->trigger();
    // The registry forgets the play window at once, whereas the object itself is deleted later
    // through the event loop, which is why the next check on the pointer has to wait.
    QVERIFY(!rig.windows.Find(WindowRegistry::Kind::Play));
    QVERIFY(rig.editor && rig.editor->isVisible());
    QVERIFY(WaitFor([&] { return window.isNull(); }));
    QTest::qWait(10);
    QCOMPARE(rig.lastWindowUnloaded, 0);

    // The editor's "Play..." opens a fresh play window, whose start of play runs again.
    bool dialogAgain = false;
    WhenModal<frmOpen>([&](frmOpen* dialog) {
        dialogAgain = true;
        dialog->reject();
    });
    // The editor has to go through the registry as well, and the watch above is already set,
    // because showing the play window starts play and brings up the selection dialog again.
    rig.windows.Unload(rig.editor);
    window = rig.Show();
    // Waits until the dialog has both appeared and gone. Testing only for the absence of a modal
    // widget would succeed at once, before the dialog had opened.
    QVERIFY(WaitFor([&] { return dialogAgain && !QApplication::activeModalWidget(); }));
    QVERIFY(window->Started());
    QVERIFY(support::Child<QWidget>(window, "fraCover")->isHidden());
}

void PlayWindowTest::exitClosesMusicAndEndsTheProgram()
{
    PlayRig rig;
    QPointer<frmMain> window = rig.ShowAndCancel();
    QVERIFY(window);
    QVERIFY(rig.music->MusicReady());
    support::Child<QAction>(window, "mnuFileExit")->trigger();
    QVERIFY(!rig.music->MusicReady());
    // Exit must close every device that was created, not just the one that is playing.
    for (fakes::Sequencer* device : rig.sequencers.made)
        QCOMPARE(device->mode, platform::SequencerDevice::Mode::NotOpen);
    // Unlike the switch to the editor, no other window is left here, so the notice for the last
    // window has to come exactly once.
    QVERIFY(WaitFor([&] { return window.isNull() && rig.lastWindowUnloaded == 1; }));
}

void PlayWindowTest::openFileReportsTheReadersMessage_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("message");
    // A piece held floating goes once the file proves to be a puzzle file, not before.
    QTest::addColumn<bool>("dropsFloating");
    QTest::newRow("a puzzle") << "good.pzl" << true << "" << true;
    QTest::newRow("not a puzzle file") << "bad.pzl" << false << "This is not a valid TessoRumba Puzzle file." << false;
    // This file passes as a puzzle file and fails only afterwards. The floating piece is therefore
    // already gone although OpenFile() returns false.
    QTest::newRow("unknown lock") << "lock.pzl" << false << "This is not a valid TessoRumba puzzle." << true;
    QTest::newRow("missing") << "missing.pzl" << false << "%1: File does not exist." << false;
    // An empty name stands for a cancelled dialog: no message, no change on the boards, and false
    // as the result.
    QTest::newRow("cancelled") << "" << false << "" << false;
}

void PlayWindowTest::openFileReportsTheReadersMessage()
{
    QFETCH(QString, file);
    QFETCH(bool, result);
    QFETCH(QString, message);
    QFETCH(bool, dropsFloating);
    PlayRig rig;
    frmMain* window = rig.ShowAndCancel();
    QVERIFY(window);
    const QString folder = rig.ProgramFolder() + QStringLiteral("/elsewhere/");
    WritePuzzle(folder + QStringLiteral("good.pzl"), MakePuzzle(FourPieces()));
    WriteBytes(folder + QStringLiteral("bad.pzl"), QByteArray(500, 'x'));
    QFile good(folder + QStringLiteral("good.pzl"));
    QVERIFY(good.open(QIODevice::ReadOnly));
    QByteArray locked = good.readAll();
    // Makes sure that the byte to be changed is the expected one. If the file layout moved, the
    // test would fail here and not go on to damage some other part of the file.
    QCOMPARE(locked.at(38), 'U');
    locked[38] = 'X';
    WriteBytes(folder + QStringLiteral("lock.pzl"), locked);
    // Both boards hold a floating piece before the call, so the end of the test can tell whether
    // OpenFile() cleared it on each of them.
    const auto held = std::make_shared<PENTO>();
    held->SetPentoType(1);
    window->FigureBoard()->SetFloatingPento(held);
    window->PanelBoard()->SetFloatingPento(held);
    // The answer must be queued before OpenFile() asks for it. nullopt plays the part of the user
    // pressing Cancel.
    rig.doubles.fileDialogs.answers.push_back(file.isEmpty() ? std::nullopt : std::optional<QString>(folder + file));

    QCOMPARE(window->OpenFile(), result);
    // One dialog per call, also after a failure: OpenFile() reports the problem and returns
    // without asking again.
    QCOMPARE(rig.doubles.fileDialogs.shown.size(), size_t(1));
    const auto& request = rig.doubles.fileDialogs.shown.front();
    QCOMPARE(request.kind, platform::FileDialogRequest::Kind::Open);
    QCOMPARE(request.title, QStringLiteral("Open Puzzle"));
    QCOMPARE(request.filter, QStringLiteral("Pentomino Puzzles (*.pzl)|*.pzl"));
    QCOMPARE(request.defaultExtension, QStringLiteral("pzl"));
    QVERIFY(request.folder.isEmpty());
    QVERIFY(request.fileName.isEmpty());
    if (message.isEmpty()) {
        QVERIFY(rig.doubles.messages.shown.empty());
    } else {
        QCOMPARE(rig.doubles.messages.shown.size(), size_t(1));
        QCOMPARE(rig.doubles.messages.shown.front().text,
                 (message.contains("%1") ? message.arg(folder + file) : message));
        QCOMPARE(rig.doubles.messages.shown.front().icon, MsgIcon::None);
        QCOMPARE(rig.doubles.messages.shown.front().buttons, platform::MsgButtons::Ok);
    }
    if (result)
        QCOMPARE(window->PanelGrid().PentoCollection().size(), FourPieces().size());
    // Compares in both directions: the piece must be gone in the rows that drop it and still be
    // held in the others.
    QCOMPARE(window->FigureBoard()->FloatingPento() == nullptr, dropsFloating);
    QCOMPARE(window->PanelBoard()->FloatingPento() == nullptr, dropsFloating);
}

void PlayWindowTest::startFileIsPlayedWithoutTheSelectionDialog_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("panelPieces");
    QTest::newRow("a puzzle") << "good.pzl"
                              << "" << 4;
    // Unreadable: the reader's message, then the start puzzle (one piece) and the selection dialog.
    QTest::newRow("not a puzzle file") << "bad.pzl"
                                       << "This is not a valid TessoRumba Puzzle file." << 1;
    QTest::newRow("missing") << "missing.pzl"
                             << "%1: File does not exist." << 1;
}

void PlayWindowTest::startFileIsPlayedWithoutTheSelectionDialog()
{
    QFETCH(QString, file);
    QFETCH(QString, message);
    PlayRig rig;
    const QString folder = rig.ProgramFolder() + QStringLiteral("/elsewhere/");
    WritePuzzle(folder + QStringLiteral("good.pzl"), MakePuzzle(FourPieces()));
    WriteBytes(folder + QStringLiteral("bad.pzl"), QByteArray(500, 'x'));
    auto* window = qobject_cast<frmMain*>(rig.windows.Load(WindowRegistry::Kind::Play));
    QVERIFY(window);
    // The file has to be set between Load and Show, because the start of play, which uses it, runs
    // once the window is shown.
    window->SetStartFile(folder + file);
    bool selectionShown = false;
    // A watch is set only where the selection dialog is expected. For a readable file nothing
    // would close such a dialog, so the wait for no modal widget below would fail.
    if (!message.isEmpty()) {
        WhenModal<frmOpen>([&](frmOpen* dialog) {
            selectionShown = true;
            dialog->reject();
        });
    }
    rig.windows.Show(WindowRegistry::Kind::Play);
    window->activateWindow();
    QTRY_VERIFY(window->Started());
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(selectionShown, !message.isEmpty());
    QVERIFY(support::Child<QWidget>(window, "fraCover")->isHidden());
    // Four pieces mean that the given file was loaded, and one means that play fell back to the
    // start puzzle.
    QTEST(int(window->PanelGrid().PentoCollection().size()), "panelPieces");
    if (message.isEmpty()) {
        QVERIFY(rig.doubles.messages.shown.empty());
    } else {
        QCOMPARE(rig.doubles.messages.shown.size(), size_t(1));
        QCOMPARE(rig.doubles.messages.shown.front().text,
                 (message.contains("%1") ? message.arg(folder + file) : message));
        QCOMPARE(rig.doubles.messages.shown.front().buttons, platform::MsgButtons::Ok);
    }
}

// Works on a loaded window that is never shown, since the menus are complete before play starts.
// The lists are compared in full, so a missing, added or moved entry fails.
void PlayWindowTest::menusCarryTheirCaptionsAndF2()
{
    PlayRig rig;
    auto* window = qobject_cast<frmMain*>(rig.windows.Load(WindowRegistry::Kind::Play));
    QVERIFY(window);
    QStringList menus;
    for (QAction* action : window->menuBar()->actions())
        menus << plain(action->text());
    QCOMPARE(menus, (QStringList{"File", "Edit", "Sound", "View", "Help"}));
    // Separators carry no caption and are written as "-", so their places in the menu are checked
    // along with the entries.
    auto captions = [](QMenu* menu) {
        QStringList list;
        for (QAction* action : menu->actions())
            list << (action->isSeparator() ? QStringLiteral("-") : plain(action->text()));
        return list;
    };
    QCOMPARE(captions(support::Child<QMenu>(window, "mnuFile")),
             (QStringList{"Select puzzle...", "Hint", "Next unsolved puzzle", "-", "Edit...", "-", "Reset progress...",
                          "-", "Full screen", "-", "Exit"}));
    QCOMPARE(captions(support::Child<QMenu>(window, "mnuSound")), (QStringList{"Sound on", "Sound off"}));
    QCOMPARE(captions(support::Child<QMenu>(window, "mnuView")), (QStringList{"Status line"}));
    QCOMPARE(captions(support::Child<QMenu>(window, "mnuHelp")),
             (QStringList{"Contents...", "How to solve puzzles...", "Keys...", "-", "About..."}));
    QCOMPARE(support::Child<QAction>(window, "mnuFileSelect")->shortcut(), QKeySequence(Qt::Key_F2));
    QCOMPARE(captions(support::Child<QMenu>(window, "mnuEdit")),
             (QStringList{"Undo", "Redo", "-", "Carry to the other board"}));
    QCOMPARE(support::Child<QAction>(window, "mnuEditUndo")->shortcuts(), QList<QKeySequence>{QKeySequence::Undo});
    // shortcuts() gives the whole list in order. The first entry is the one shown in the menu, so
    // swapping the two keys would fail here.
    QCOMPARE(support::Child<QAction>(window, "mnuEditRedo")->shortcuts(),
             (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}));
    QCOMPARE(support::Child<QAction>(window, "mnuEditCarry")->shortcut(), QKeySequence(Qt::Key_F6));
    QVERIFY(!support::Child<QAction>(window, "mnuEditUndo")->icon().isNull());
    QVERIFY(!support::Child<QAction>(window, "mnuEditRedo")->icon().isNull());
}

void PlayWindowTest::soundMenuFollowsTheStoredChoice()
{
    PlayRig rig;
    // The stored choice has to be there before the window starts, because the ticks and the sound
    // state are taken from it.
    rig.doubles.settings.Write(QStringLiteral("Sound"), QStringLiteral("Status"), QStringLiteral("False"));
    frmMain* window = rig.ShowAndCancel();
    QVERIFY(window);
    QVERIFY(!support::Child<QAction>(window, "mnuSoundOn")->isChecked());
    QVERIFY(support::Child<QAction>(window, "mnuSoundOff")->isChecked());
    QVERIFY(!rig.music->SoundIsOn());

    support::Child<QAction>(window, "mnuSoundOn")->trigger();
    QVERIFY(rig.music->SoundIsOn());
    // The choice is written as soon as the entry is triggered, as the text "True" or "False", and
    // doesn't wait for the window to close.
    QCOMPARE(rig.doubles.settings.values.value(QStringLiteral("Sound/Status")), QStringLiteral("True"));
    QVERIFY(support::Child<QAction>(window, "mnuSoundOn")->isChecked());
    QVERIFY(!support::Child<QAction>(window, "mnuSoundOff")->isChecked());
    // Triggering the ticked entry again keeps it ticked.
    support::Child<QAction>(window, "mnuSoundOn")->trigger();
    // Triggering a checkable action normally flips its tick. Here the two entries must act as a
    // pair in which exactly one stays ticked, even when that one is chosen again.
    QVERIFY(support::Child<QAction>(window, "mnuSoundOn")->isChecked());
    QVERIFY(!support::Child<QAction>(window, "mnuSoundOff")->isChecked());

    support::Child<QAction>(window, "mnuSoundOff")->trigger();
    QVERIFY(!rig.music->SoundIsOn());
    QCOMPARE(rig.doubles.settings.values.value(QStringLiteral("Sound/Status")), QStringLiteral("False"));
    QVERIFY(!support::Child<QAction>(window, "mnuSoundOn")->isChecked());
    QVERIFY(support::Child<QAction>(window, "mnuSoundOff")->isChecked());
}

// Device 0 plays the sound for a wrong drop and device 1 the song. The end of one must set its own
// flag alone, so the first is ended and checked while the second is still running.
void PlayWindowTest::playbackNoticesMarkTheChannelDone()
{
    PlayRig rig;
    frmMain* window = rig.ShowAndCancel();
    QVERIFY(window);
    QCOMPARE(window->musicWrong(), rig.sequencers.made.at(0));
    QCOMPARE(window->musicSong(), rig.sequencers.made.at(1));
    // Both flags are cleared first, because a value left true from the start of play would hide a
    // missing notice.
    rig.music->WrongDone = false;
    rig.music->SongDone = false;
    rig.sequencers.made.at(0)->End();
    QVERIFY(rig.music->WrongDone);
    QVERIFY(!rig.music->SongDone);
    rig.sequencers.made.at(1)->End();
    QVERIFY(rig.music->SongDone);
}

void PlayWindowTest::helpAndAboutCommands()
{
    PlayRig rig;
    frmMain* window = rig.ShowAndCancel();
    QVERIFY(window);
    // Set after the window is up. The first request must carry this path, so it is read when the
    // command runs and not stored by the window earlier.
    shared::HelpFilePath = QStringLiteral("/somewhere/help/index.html");
    support::Child<QAction>(window, "mnuHelpContents")->trigger();
    support::Child<QAction>(window, "mnuHelpSolve")->trigger();
    support::Child<QAction>(window, "mnuHelpKeys")->trigger();
    QCOMPARE(rig.doubles.help.requests.size(), size_t(3));
    QCOMPARE(rig.doubles.help.requests[0].command, platform::HelpCommand::DisplayTopic);
    QCOMPARE(rig.doubles.help.requests[0].number, 0);
    QCOMPARE(rig.doubles.help.requests[0].file, shared::HelpFilePath);
    QCOMPARE(rig.doubles.help.requests[1].command, platform::HelpCommand::HelpContext);
    QCOMPARE(rig.doubles.help.requests[1].number, 1200);
    QCOMPARE(rig.doubles.help.requests[1].owner, window);
    QCOMPARE(rig.doubles.help.requests[2].command, platform::HelpCommand::HelpContext);
    QCOMPARE(rig.doubles.help.requests[2].number, 1400);
    QCOMPARE(rig.doubles.help.requests[2].owner, window);

    // A failing help engine is reported in a warning box; the window goes on.
    rig.doubles.help.failWith = QStringLiteral("no help here");
    support::Child<QAction>(window, "mnuHelpContents")->trigger();
    QCOMPARE(rig.doubles.messages.shown.size(), size_t(1));
    QCOMPARE(rig.doubles.messages.shown[0].icon, MsgIcon::Warning);

    support::Child<QAction>(window, "mnuHelpAbout")->trigger();
    QCOMPARE(rig.aboutShown, 1);
    QVERIFY(!window->FigureBoard()->BackTexture().isNull());
}

// Supplies main() with an application object and runs the slots of the class. Since the Q_OBJECT
// class is declared in a .cpp file, its moc output has to be included at the end, after the class
// is complete.
QTEST_MAIN(PlayWindowTest)
#include "test_play_window.moc"
