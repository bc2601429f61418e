// Where the player is: the play window's status line (title, time, hints, pieces left) and the
// View menu that hides it without moving the boards; "Next unsolved puzzle" from the File menu and
// from the finished dialog's N; and the puzzle left half done, taken up again at the next start.
#include "play_rig.h"

#include "board/pentowindow.h"
#include "core/shared_values.h"
#include "platform/clickable_label.h"
#include "play/frmFinished.h"
#include "play/frmOpen.h"
#include "play/play_layout.h"
#include "progress/puzzle_identity.h"
#include "rules/position_store.h"
#include "rules/progress_store.h"
#include "rules/saved_position.h"
#include "tests/support/children.h"
#include "tests/support/unwritable_folder.h"

#include <QAction>
#include <QLabel>
#include <QUndoStack>
#include <QtTest>

using namespace play_test;

namespace {

// Two pieces, so that a puzzle can be half done.
std::vector<puzzle_format::PieceRecord> twoPieces()
{
    return {{1, 3, 3, 0, 0}, {11, 3, 5, 0, 0}};
}

QAction* action(frmMain* window, const char* name)
{
    return window->findChild<QAction*>(QString::fromLatin1(name));
}

// Lays the first piece of that type from the panel onto the figure where the record says, as the
// board's drop would, and lets the window see the drop.
void putDown(frmMain* window, const puzzle_format::PieceRecord& record)
{
    std::shared_ptr<PENTO> piece = PieceOfType(window->PanelGrid(), record.PentoType);
    QVERIFY(piece);
    window->PanelGrid().RemovePento(piece->X() + piece->GridX(0), piece->Y() + piece->GridY(0));
    piece->SetPentoType(record.PentoType);
    piece->RotationCount = 0;
    piece->FlipCount = 0;
    piece->Orient(record.RotationCount, record.FlipCount);
    QVERIFY(window->FigureGrid().AddPento(piece, record.X, record.Y));
    emit window->FigureBoard()->Drop();
}

void recordSolved(PlayRig& rig, const QString& path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const auto data = puzzle_format::Decode(std::span(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                                      size_t(bytes.size())))
                          .Data;
    progress_store::ProgressStore store(rig.doubles.files, rig.ProgressFile());
    QString error;
    QVERIFY(store.Update(
        [&](progress::Record& r) {
            r.AddSolve({progress::PuzzleKeyOf(data), "2024-01-01T00:00:00Z", 1000, false, false, "x"});
        },
        error));
}

QString statusText(frmMain* window)
{
    return qobject_cast<QLabel*>(window->StatusLine())->text();
}

// Shows the play window and waits until play has started without a selection dialog.
frmMain* showResumed(PlayRig& rig)
{
    frmMain* window = rig.Show();
    if (!window || !WaitFor([&] { return window->Started(); }))
        return nullptr;
    return window;
}

} // namespace

class PlayWhereTest : public QObject {
    Q_OBJECT
private slots:
    void statusLineFollowsThePlay();
    void hidingTheLineLeavesTheBoardsWhereTheyAre();
    void nextUnsolvedFromTheMenuGoesOnInTabOrder();
    void finishedDialogTakesTheNextUnsolvedByN();
    void aHalfDonePuzzleIsTakenUpAtTheNextStart();
    void aStaleOrDamagedPositionStartsAsUsual_data();
    void aStaleOrDamagedPositionStartsAsUsual();
    void solvedOrRedoneStartsAfresh();
};

void PlayWhereTest::statusLineFollowsThePlay()
{
    PlayRig rig;
    WritePuzzle(rig.PuzzlePath("rocket"), MakePuzzle(twoPieces()));
    frmMain* window = rig.ShowAndCancel();
    QVERIFY(window);
    QVERIFY(window->StatusLine()->isVisible());
    QVERIFY(WaitFor([&] { return statusText(window).contains("2 pieces left"); }));
    QCOMPARE(statusText(window), QString("Rocket   \u00b7   0:00   \u00b7   0 hints   \u00b7   2 pieces left"));

    rig.clockMillis = 83'000;
    QVERIFY(WaitFor([&] { return statusText(window).contains("1:23"); }));
    putDown(window, twoPieces()[0]);
    QVERIFY(statusText(window).endsWith("1 piece left"));

    // While a box is up the clock stands still, and so does the line.
    QString during;
    rig.doubles.messages.onShow = [&](const platform::MessageRequest&) {
        rig.clockMillis = 200'000;
        QTest::qWait(0);
        QCoreApplication::processEvents();
        during = window->StatusText();
    };
    action(window, "mnuFileNext")->trigger(); // nothing else unsolved: a box says so
    QVERIFY(rig.doubles.messages.shown.back().text.contains("last puzzle you have not solved"));
    QVERIFY(during.contains("1:23"));
    // The time in the box does not count.
    rig.clockMillis = 297'000;
    QVERIFY2(WaitFor([&] { return statusText(window).contains("3:00"); }), qPrintable(statusText(window)));

    window->Hint();
    QVERIFY(WaitFor([&] { return window->HintCount() == 1; }));
    QVERIFY(WaitFor([&] { return statusText(window).contains("   1 hint   "); }));
}

void PlayWhereTest::hidingTheLineLeavesTheBoardsWhereTheyAre()
{
    PlayRig rig;
    frmMain* window = rig.ShowAndCancel();
    QVERIFY(window);
    window->showNormal();
    window->resize(900, 700);
    QVERIFY(WaitFor([&] { return window->ClientArea()->width() == 900; }));
    const QSize client = window->ClientArea()->size();
    const play_layout::Placement designed = play_layout::PlaceBoards(client.width(), client.height());
    QCOMPARE(window->FigureBoard()->geometry(), designed.figure);
    QCOMPARE(window->PanelBoard()->geometry(), designed.panel);
    // The line lies below the figure's cells (14 rows of tiles), over nothing but the board's back.
    const QRect line = window->StatusLine()->geometry();
    const int tile = play_layout::FigureTileSize(designed.figure.width(), designed.figure.height());
    QVERIFY2(line.top() >= designed.figure.top() + 14 * tile, qPrintable(QString::number(line.top())));
    QCOMPARE(line.bottom(), client.height() - 1);
    QVERIFY(window->StatusLine()->testAttribute(Qt::WA_TransparentForMouseEvents));

    QAction* toggle = action(window, "mnuViewStatus");
    QVERIFY(toggle && toggle->isCheckable() && toggle->isChecked());
    toggle->trigger();
    QVERIFY(!window->StatusLine()->isVisible());
    QCOMPARE(window->ClientArea()->size(), client);
    QCOMPARE(window->FigureBoard()->geometry(), designed.figure);
    QCOMPARE(window->PanelBoard()->geometry(), designed.panel);
    QVERIFY(rig.doubles.settings.writes.contains("Options/StatusLine=False"));

    // Remembered: the next play window starts with it hidden, and showing it again is kept too.
    action(window, "mnuFileExit")->trigger();
    QVERIFY(WaitFor([&] { return !rig.Window(); }));
    window = rig.ShowAndCancel();
    QVERIFY(window);
    QVERIFY(!action(window, "mnuViewStatus")->isChecked());
    QVERIFY(!window->StatusLine()->isVisible());
    action(window, "mnuViewStatus")->trigger();
    QVERIFY(window->StatusLine()->isVisible());
    QCOMPARE(rig.doubles.settings.values.value("Options/StatusLine"), QString("True"));
}

void PlayWhereTest::nextUnsolvedFromTheMenuGoesOnInTabOrder()
{
    PlayRig rig;
    // Two built-in puzzles on the first tab, one on a later tab, and one of the player's own.
    WritePuzzle(rig.PuzzlePath("blue circle"), MakePuzzle({{8, 0, 0, 1, 1}}));
    WritePuzzle(rig.PuzzlePath("critter"), MakePuzzle({{2, 0, 0, 1, 1}}));
    QVERIFY(QDir().mkpath(rig.UserFolder()));
    WritePuzzle(rig.UserFolder() + "/mine.pzl", MakePuzzle({{4, 0, 0, 1, 1}}));
    recordSolved(rig, rig.PuzzlePath("blue circle"));
    frmMain* window = rig.ShowAndCancel();
    QVERIFY(window);
    QCOMPARE(shared::LastReadPuzzleFile, rig.PuzzlePath("rocket"));

    QAction* next = action(window, "mnuFileNext");
    QVERIFY(next);
    QCOMPARE(next->text(), QString("&Next unsolved puzzle"));
    // After "Rocket" (third tab) the player's own, then round to the first tab, past the solved one.
    const QStringList expected = {rig.UserFolder() + "/mine.pzl", rig.PuzzlePath("critter"), rig.PuzzlePath("rocket")};
    for (const QString& path : expected) {
        next->trigger();
        QCOMPARE(shared::LastReadPuzzleFile, path);
        QVERIFY(statusText(window).startsWith(path.contains("critter") ? "Mossy's Critter" : path.contains("mine") ? "mine" : "Rocket"));
    }
    QVERIFY(rig.doubles.messages.shown.empty());

    for (const QString& path : expected)
        recordSolved(rig, path);
    next->trigger();
    QCOMPARE(rig.doubles.messages.shown.size(), size_t(1));
    QVERIFY(rig.doubles.messages.shown[0].text.contains("solved every puzzle"));
    QCOMPARE(shared::LastReadPuzzleFile, rig.PuzzlePath("rocket"));
}

void PlayWhereTest::finishedDialogTakesTheNextUnsolvedByN()
{
    PlayRig rig;
    WritePuzzle(rig.PuzzlePath("critter"), MakePuzzle({{2, 0, 0, 1, 1}}));
    frmMain* window = rig.ShowAndCancel();
    QVERIFY(window);

    // Solved: the dialog names the key, keeps its designed size, and N opens "Mossy's Critter".
    bool shown = false;
    WhenModal<frmFinished>([&](frmFinished* finished) {
        auto* hint = support::Child<QLabel>(finished, "lblNextKey");
        shown = hint->isVisible() && hint->text() == "Press N for the next unsolved puzzle."
            && finished->size() == QSize(399, 284);
        QTest::keyClick(finished->focusWidget() ? finished->focusWidget() : finished, Qt::Key_N);
    });
    putDown(window, PlayRig::StartPieces()[0]);
    QVERIFY(WaitFor([&] { return shown && !QApplication::activeModalWidget(); }));
    QCOMPARE(shared::LastReadPuzzleFile, rig.PuzzlePath("critter"));

    // None left: the player is told, and the dialog stays for a designed choice.
    bool stayed = false;
    WhenModal<frmFinished>([&](frmFinished* finished) {
        QTest::keyClick(finished->focusWidget() ? finished->focusWidget() : finished, Qt::Key_N);
        stayed = finished->isVisible();
        support::Child<ClickableLabel>(finished, "lblRetry")->clicked();
    });
    putDown(window, {2, 0, 0, 1, 1});
    QVERIFY(WaitFor([&] { return stayed && !QApplication::activeModalWidget(); }));
    QCOMPARE(rig.doubles.messages.shown.size(), size_t(1));
    QVERIFY(rig.doubles.messages.shown[0].text.contains("solved every puzzle"));
    QCOMPARE(shared::LastReadPuzzleFile, rig.PuzzlePath("critter"));
}

void PlayWhereTest::aHalfDonePuzzleIsTakenUpAtTheNextStart()
{
    PlayRig rig;
    QVERIFY(QDir().mkpath(rig.UserFolder()));
    const QString mine = rig.UserFolder() + "/half done.pzl";
    WritePuzzle(mine, MakePuzzle(twoPieces()));
    rig.doubles.fileDialogs.answers.push_back(mine);
    WhenModal<frmOpen>([](frmOpen* dialog) { dialog->cmdBrowse_Click(); });
    frmMain* window = rig.Show();
    QVERIFY(WaitFor([&] { return window->Started() && shared::LastReadPuzzleFile == mine && !QApplication::activeModalWidget(); }));
    rig.clockMillis = 95'000;
    putDown(window, twoPieces()[0]);
    window->Hint();
    QVERIFY(WaitFor([&] { return window->HintCount() == 1; }));
    const std::vector<saved_position::PlacedPiece> before = saved_position::Capture(window->FigureGrid(), window->PanelGrid());
    const QString line = window->StatusText();

    action(window, "mnuFileExit")->trigger();
    QVERIFY(WaitFor([&] { return !rig.Window(); }));
    QVERIFY(QFile::exists(rig.PositionFile()));

    // The next start: the same puzzle, every piece where it was, the time and the hint kept, and
    // no selection dialog in the way.
    shared::LastReadPuzzleFile.clear();
    window = showResumed(rig);
    QVERIFY(window);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(shared::LastReadPuzzleFile, mine);
    QVERIFY(saved_position::Capture(window->FigureGrid(), window->PanelGrid()) == before);
    QCOMPARE(window->Clock().ElapsedMillis(), 95'000);
    QCOMPARE(window->HintCount(), 1);
    QVERIFY(window->HintsUsed());
    QCOMPARE(window->StatusText(), line);
    // Undo has nothing from before the start to take back.
    QVERIFY(!window->UndoStack().canUndo());
}

void PlayWhereTest::aStaleOrDamagedPositionStartsAsUsual_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("puzzle changed") << "changed";
    QTest::newRow("puzzle gone") << "gone";
    QTest::newRow("position damaged") << "damaged";
    QTest::newRow("pieces not the puzzle's") << "pieces";
}

void PlayWhereTest::aStaleOrDamagedPositionStartsAsUsual()
{
    QFETCH(QString, fault);
    PlayRig rig;
    const QString mine = rig.UserFolder() + "/mine.pzl";
    QVERIFY(QDir().mkpath(rig.UserFolder()));
    WritePuzzle(mine, MakePuzzle(twoPieces()));
    position_store::PositionStore store(rig.doubles.files, rig.PositionFile());
    saved_position::Position position;
    position.puzzleFile = mine;
    position.fileDigest = store.DigestOfFile(mine);
    position.pieces = {{true, 1, 0, 0, 3, 3}, {false, fault == "pieces" ? int16_t(8) : int16_t(11), 0, 0, 2, 2}};
    QString error;
    QVERIFY(store.Save(position, error));
    if (fault == "changed")
        WritePuzzle(mine, MakePuzzle({{1, 3, 3, 0, 0}, {11, 3, 6, 0, 0}}));
    if (fault == "gone")
        QVERIFY(QFile::remove(mine));
    if (fault == "damaged") {
        QFile file(rig.PositionFile());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Append));
        file.write("piece F 99\n");
    }
    // As every start without one: the start puzzle behind the selection dialog.
    frmMain* window = rig.ShowAndCancel();
    QVERIFY(window);
    QCOMPARE(shared::LastReadPuzzleFile, rig.PuzzlePath("rocket"));
    QVERIFY(rig.doubles.messages.shown.empty());
}

void PlayWhereTest::solvedOrRedoneStartsAfresh()
{
    PlayRig rig;
    WritePuzzle(rig.PuzzlePath("rocket"), MakePuzzle(twoPieces()));
    frmMain* window = rig.ShowAndCancel();
    QVERIFY(window);
    putDown(window, twoPieces()[0]);
    QVERIFY(QFile::exists(rig.PositionFile()));
    // Solved and redone: nothing to take up, the pieces back on the panel.
    WhenModal<frmFinished>([](frmFinished* finished) { finished->Retry(); });
    putDown(window, twoPieces()[1]);
    QVERIFY(WaitFor([&] { return !QApplication::activeModalWidget(); }));
    QVERIFY(!QFile::exists(rig.PositionFile()));
    QVERIFY(window->FigureGrid().PentoCollection().empty());

    // A folder that takes no file: closing half done still closes, and the next start is as usual.
    putDown(window, twoPieces()[0]);
    QVERIFY(QFile::remove(rig.PositionFile()));
    {
        testsupport::UnwritableFolder guard(QFileInfo(rig.PositionFile()).absolutePath());
        if (!guard.Ok())
            QSKIP("cannot make a folder unwritable here");
        action(window, "mnuFileExit")->trigger();
        QVERIFY(WaitFor([&] { return !rig.Window(); }));
    }
    QVERIFY(!QFile::exists(rig.PositionFile()));
    QVERIFY(rig.ShowAndCancel());
}

QTEST_MAIN(PlayWhereTest)
#include "test_play_where.moc"
