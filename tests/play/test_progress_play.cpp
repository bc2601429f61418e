// The player's progress in play: the record file on the real file system, what a solve records and
// how long it took, the marks in the selection dialog, the finished dialog's line, the background
// count of a player's puzzle, and starting over.
#include "play_rig.h"
#include "puzzle_solutions.h"

#include "board/board_surface.h"
#include "board/pentowindow.h"
#include "core/shared_values.h"
#include "model/pento.h"
#include "platform/clickable_label.h"
#include "play/catalogue.h"
#include "play/frmFinished.h"
#include "play/frmOpen.h"
#include "play/solved_badge.h"
#include "progress/puzzle_identity.h"
#include "rules/progress_store.h"
#include "rules/solution_counter.h"
#include "tests/support/children.h"
#include "tests/support/unwritable_folder.h"

#include <QListWidget>
#include <QMenu>
#include <QtTest>

#include <algorithm>

using namespace play_test;

namespace {

using testsupport::UnwritableFolder;

// An empty result stands for a missing file, an unreadable one and one with no bytes alike.
// copyShipped relies on this to detect a missing puzzle; a test that compares two results must
// make sure at least one of them is known to hold something.
QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The span is a view over the array's own bytes, so the array has to live until the call returns.
// Just the Data part of the result is handed on; a puzzle that fails to decode is not reported
// here.
puzzle_format::PuzzleData decode(const QByteArray& bytes)
{
    return puzzle_format::Decode(std::span(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size())))
        .Data;
}

// "Ten": three pieces, two solutions, shipped with a count of 2.
const QString Ten = QStringLiteral("ten");

// Needs TR_DATA_DIR in the environment. It writes the shipped bytes unchanged to the given path
// and returns them decoded, so a test has the pieces at hand both for solveAs and for the
// canonical form it expects in the record. Failure throws, because the QtTest check macros return
// without a value and so do not fit a function that returns one.
puzzle_format::PuzzleData copyShipped(PlayRig& rig, const QString& key, const QString& to)
{
    const QString from
        = qEnvironmentVariable("TR_DATA_DIR") + QStringLiteral("/puzzles/") + key + QStringLiteral(".pzl");
    const QByteArray bytes = readBytes(from);
    if (bytes.isEmpty())
        throw std::runtime_error("no shipped puzzle " + from.toStdString());
    WriteBytes(to, bytes);
    Q_UNUSED(rig);
    return decode(bytes);
}

// Builds a new store for each call and reads the record file again, so the tests see what reached
// the disk and not what the window or another store holds in memory. The load's ok flag is
// dropped: use store.Load() directly where a failed read matters.
progress::Record recordOf(PlayRig& rig)
{
    return progress_store::ProgressStore(rig.doubles.files, rig.ProgressFile()).Load().record;
}

// The offsets of a piece's squares, as a set: the same set means the same orientation.
std::vector<std::pair<int, int>> squares(const PENTO& piece)
{
    std::vector<std::pair<int, int>> s;
    for (int i = 0; i < 5; ++i)
        s.push_back({piece.GridX(i), piece.GridY(i)});
    // Sorting takes out the order in which a piece numbers its squares, so two pieces that cover
    // the same offsets compare equal even if their indices run differently.
    std::sort(s.begin(), s.end());
    return s;
}

// Lays the pieces from the panel onto the figure as the records say, turning each as needed, and
// lets the play window see the last drop.
void solveAs(frmMain* window, const std::vector<puzzle_format::PieceRecord>& records)
{
    for (const auto& record : records) {
        // The shared pointer keeps the piece alive between its removal from the panel grid and its
        // placing on the figure grid.
        std::shared_ptr<PENTO> piece = PieceOfType(window->PanelGrid(), record.PentoType);
        if (!piece)
            throw std::logic_error("piece not on the panel");
        // The grid finds the piece by a cell, so this passes one the piece covers: its position
        // plus the offset of its first square.
        window->PanelGrid().RemovePento(piece->X() + piece->GridX(0), piece->Y() + piece->GridY(0));
        PENTO wanted;
        wanted.SetPentoType(record.PentoType);
        wanted.Orient(record.RotationCount, record.FlipCount);
        // Tries up to eight orientations. Turns 0 to 3 test the four rotations; the fourth Rotate
        // brings the piece back to where it began and the Flip then mirrors it, so turns 4 to 7
        // test the four mirrored rotations. A match ends the loop before the piece is turned
        // again.
        for (int turn = 0; turn < 8 && squares(*piece) != squares(wanted); ++turn) {
            piece->Rotate();
            if (turn == 3)
                piece->Flip();
        }
        if (!window->FigureGrid().AddPento(piece, record.X, record.Y))
            throw std::logic_error("piece does not fit its cell");
    }
    // The pieces went straight into the grid without the mouse, so the signal has to be raised by
    // hand. It comes after the last piece, and the finished dialog opens inside this call:
    // whatever is to answer the dialog must be set up before solveAs is called.
    emit window->FigureBoard()->Drop();
}

// Solves and answers the finished dialog with "Redo this puzzle"; gives back the dialog's progress line.
QString solveAndRedo(frmMain* window, const std::vector<puzzle_format::PieceRecord>& records)
{
    QString line;
    // Registered before the solve, since the modal dialog holds up solveAs until it is closed.
    // That is also why the lambda may capture locals by reference. The click on lblRetry must be
    // the last step, after the text is read. If no dialog comes, the returned line stays empty,
    // and the tests look at ModalWatchTimedOut to tell.
    WhenModal<frmFinished>([&](frmFinished* finished) {
        auto* label = support::Child<QLabel>(finished, "lblProgress");
        line = label->isVisible() ? label->text() : QStringLiteral("(hidden)");
        support::Child<ClickableLabel>(finished, "lblRetry")->clicked();
    });
    solveAs(window, records);
    return line;
}

// Matches the key stored under Qt::UserRole, not the text the player sees. The list keeps
// ownership of the item; a null pointer means that the tab has no such entry, so check it before
// use.
QListWidgetItem* entry(const frmOpen& dialog, int tab, const QString& key)
{
    QListWidget* list = dialog.List(tab);
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->data(Qt::UserRole).toString() == key)
            return list->item(i);
    return nullptr;
}

// A fixed size, a pixel ratio of 1 and one pixel format make two icons comparable pixel by pixel,
// whatever the scaling of the screen the test runs on.
QImage iconImage(const QIcon& icon)
{
    return icon.pixmap(QSize(32, 32), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// QtTest runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name. The tests build their own PlayRig, put files in place, drive the real
// play window and then read the record file back. Time comes from rig.clockMillis, which the tests
// advance by hand, so durations can be compared exactly and without waiting. Dialog handlers are
// always set before the step that opens the dialog.
class ProgressPlayTest : public QObject {
    Q_OBJECT
private slots:
    // Called by QtTest before each test function and each data row. These two are static members
    // and outlive the dialogs, so without the reset a tab or a tick left by one test would carry
    // over into the next.
    void init()
    {
        frmOpen::LastTab = 0;
        frmOpen::EasyChecked = false;
    }

    void timeLeavesOutDialogsAndMinimising();
    void easyModeQuestionIsNotCounted();
    void solutionsFoundAndFoundBefore();
    void longProgressLineFitsTheDialog();
    void solveWithHintsSetsNoBestTime();
    void selectionDialogMarksSolvedPuzzlesByContent();
    void everySolutionAPlayerCanFindIsCountedOnce();
    void badgeKeepsThePicturesSizeAndPixelRatio_data();
    void badgeKeepsThePicturesSizeAndPixelRatio();
    void progressTexts();
    void damagedRecordLosesNothing();
    void linesNotUnderstoodKeepTheirBytesOnEverySave();
    void unwritableFolderKeepsTheRecord();
    void saveFailureShowsItsWholeReason();
    void linkedRecordIsRefused_data();
    void linkedRecordIsRefused();
    void unreadableRecordIsLeftAlone();
    void playerPuzzleIsCountedInTheBackgroundOnce();
    void resetAsksFirst();
};

// Of all the time that passes on the clock, just 4000, 3000 and 1000 ms are play: 8000 ms, shown
// as 0:08. The 600000 ms in the selection dialog and the 100000 ms minimised must leave no trace
// in the line or the record.
void ProgressPlayTest::timeLeavesOutDialogsAndMinimising()
{
    PlayRig rig;
    const auto ten = copyShipped(rig, Ten, rig.PuzzlePath(Ten));
    frmMain* window = rig.ShowAndCancel();
    // Switched off before the load, because loading lays the pieces out. Together with easy mode
    // this gives the solve that the record is expected to mark as easy further down.
    shared::RandomRotation = false;
    shared::RandomFlip = false;
    window->SetEasyMode(true);
    // Starting at 1000 and not at 0 shows that the elapsed time is a difference and not the bare
    // clock reading.
    rig.clockMillis = 1000;
    QVERIFY(window->LoadPuzzleFile(rig.PuzzlePath(Ten)));
    rig.clockMillis += 4000;
    // Ten minutes in the selection dialog do not count.
    WhenModal<frmOpen>([&](frmOpen* dialog) {
        rig.clockMillis += 600000;
        dialog->reject();
    });
    window->SelectPuzzle();
    QVERIFY(!ModalWatchTimedOut);
    rig.clockMillis += 3000;
    // The clock now stands at 1000 + 4000 + 600000 + 3000 = 608000, yet the elapsed time is 4000 +
    // 3000 = 7000.
    QCOMPARE(window->Clock().ElapsedMillis(), 7000);
    // Nor does the time minimised.
    window->showMinimized();
    // The change of window state arrives through the event loop, so the test waits for the pause
    // before it moves the clock. Moving it earlier would count the 100000 ms as play. The same
    // holds for the wait after the window comes back.
    QTRY_VERIFY(window->Clock().Paused());
    rig.clockMillis += 100000;
    window->showMaximized();
    QTRY_VERIFY(!window->Clock().Paused());
    rig.clockMillis += 1000;

    const QString line = solveAndRedo(window, ten.Pieces);
    QVERIFY(!ModalWatchTimedOut);
    QCOMPARE(line, QStringLiteral("A new solution! 1 of 2 found \u00b7 New best time 0:08"));
    const progress::Record record = recordOf(rig);
    QCOMPARE(record.Solves().size(), size_t(1));
    const progress::Solve& solve = record.Solves().front();
    QCOMPARE(solve.millis, 8000);
    QCOMPARE(solve.puzzle, progress_store::ShippedPuzzleKey("ten"));
    // The record stores the canonical form of the covering, computed here from the file's own
    // pieces, and not the order in which they were placed.
    QCOMPARE(solve.solution, CanonicalOf(ten, ten.Pieces));
    QVERIFY(solve.easy);
    QVERIFY(!solve.hints);
    QVERIFY(QDateTime::fromString(QString::fromStdString(solve.date), Qt::ISODate).isValid());
    // Redo lays it out again: the clock starts over.
    QCOMPARE(window->Clock().ElapsedMillis(), 0);
}

// Picks a piece up with the left button and asks to turn it with the right one. The message double
// moves the clock while the question is up, which lets the test tell time spent on the question
// from time spent playing.
void ProgressPlayTest::easyModeQuestionIsNotCounted()
{
    PlayRig rig;
    copyShipped(rig, Ten, rig.PuzzlePath(Ten));
    frmMain* window = rig.ShowAndCancel();
    shared::RandomRotation = false;
    shared::RandomFlip = false;
    window->SetEasyMode(true);
    rig.clockMillis = 0;
    QVERIFY(window->LoadPuzzleFile(rig.PuzzlePath(Ten)));
    rig.clockMillis = 2000;
    // Turning a piece in easy mode asks first; the minute the question is up does not count.
    rig.doubles.messages.onShow = [&](const platform::MessageRequest&) { rig.clockMillis += 60000; };
    PENTOWINDOW* panel = window->PanelBoard();
    const auto piece = window->PanelGrid().PentoCollection().front().Pento;
    const int tp = panel->TileWidth();
    // A cell times the tile width gives its corner, and half a tile more gives its middle. With
    // tiles of 40, cell (2, 1) is pressed at (100, 60), well away from the neighbouring cells.
    const QPoint press = SurfacePoint(
        panel, QPoint(piece->X() + piece->GridX(0), piece->Y() + piece->GridY(0)) * tp + QPoint(tp / 2, tp / 2));
    QTest::mouseMove(panel->pctFore(), press);
    QTest::mouseClick(panel->pctFore(), Qt::LeftButton, {}, press);
    // The right click asks about turning the piece in hand, so the test first makes sure that the
    // left click did pick it up.
    QVERIFY(panel->PentoFloating());
    QTest::mouseClick(panel->pctFore(), Qt::RightButton, {}, press);
    QCOMPARE(rig.doubles.messages.shown.size(), size_t(1));
    QCOMPARE(rig.doubles.messages.shown[0].buttons, platform::MsgButtons::YesNo);
    // Shows that the minute really passed during the question, 2000 + 60000, so the unchanged 2000
    // on the next line is the pause at work and not a question that never came.
    QCOMPARE(rig.clockMillis, 62000);
    QCOMPARE(window->Clock().ElapsedMillis(), 2000);
}

// Solves the same puzzle three times: the file's own covering twice, then the other one. Found
// solutions are counted by canonical form, while the best time is taken over all three solves.
void ProgressPlayTest::solutionsFoundAndFoundBefore()
{
    PlayRig rig;
    const auto ten = copyShipped(rig, Ten, rig.PuzzlePath(Ten));
    const std::vector<FoundSolution> all = DistinctSolutions(ten);
    QCOMPARE(all.size(), size_t(2));
    const std::string mine = CanonicalOf(ten, ten.Pieces);
    // Picks the covering that is not the one in the file. Canonical forms are compared and not
    // piece lists, since they are what the record tells solutions apart by.
    const auto other
        = std::find_if(all.begin(), all.end(), [&](const FoundSolution& s) { return s.canonical != mine; });
    QVERIFY(other != all.end());

    // Pieces handed out at random turns: solveAs turns them, and these solves are not easy ones.
    frmMain* window = rig.ShowAndCancel();
    rig.clockMillis = 0;
    QVERIFY(window->LoadPuzzleFile(rig.PuzzlePath(Ten)));
    // Redo sets the play clock back to zero, so each step forward below is the full time of one
    // solve: the clock reads 90000, 185000 and 246000, and the solves take 90000, 95000 and 61000
    // ms.
    rig.clockMillis = 90000;
    QCOMPARE(solveAndRedo(window, ten.Pieces),
             QStringLiteral("A new solution! 1 of 2 found \u00b7 New best time 1:30"));
    // The same covering again, slower: found before, no new best.
    rig.clockMillis += 95000;
    QCOMPARE(solveAndRedo(window, ten.Pieces), QStringLiteral("Found before \u00b7 1 of 2 found"));
    // The other one, faster.
    rig.clockMillis += 61000;
    QCOMPARE(solveAndRedo(window, other->pieces),
             QStringLiteral("A new solution! 2 of 2 found \u00b7 New best time 1:01"));
    QVERIFY(!ModalWatchTimedOut);

    const progress::Record record = recordOf(rig);
    QCOMPARE(record.Solves().size(), size_t(3));
    for (const progress::Solve& solve : record.Solves())
        QVERIFY(!solve.easy);
    // Solves are kept in the order they were made, and a repeated solution is stored again and not
    // merged with the first.
    QVERIFY(record.Solves()[0].solution == record.Solves()[1].solution);
    QVERIFY(record.Solves()[2].solution == other->canonical);
    // Three solves give found = 2, because the first two share a canonical form, and the best time
    // is the smallest of 90000, 95000 and 61000. The total of 2 in the text is the shipped count.
    const progress::Summary summary = progress_store::SummaryOf(record, progress_store::ShippedPuzzleKey("ten"));
    QCOMPARE(summary.found, 2);
    QCOMPARE(*summary.bestMillis, 61000);
    QCOMPARE(progress_store::ProgressText(summary), QStringLiteral("2 of 2 solutions \u00b7 best 1:01"));
}

// Uses a puzzle with a four-digit count and a time above an hour to get a long line: 3725000 ms is
// 1 hour, 2 minutes and 5 seconds.
void ProgressPlayTest::longProgressLineFitsTheDialog()
{
    PlayRig rig;
    const QString box = QStringLiteral("bigger box");
    const auto puzzle = copyShipped(rig, box, rig.PuzzlePath(box));
    frmMain* window = rig.ShowAndCancel();
    rig.clockMillis = 0;
    QVERIFY(window->LoadPuzzleFile(rig.PuzzlePath(box)));
    rig.clockMillis = 3725000;
    QString text;
    // The measurements are kept in flags and checked after the dialog has closed. A QVERIFY that
    // failed inside the handler would just return from the lambda, skip the click on lblRetry and
    // leave the modal dialog open.
    bool fits = false;
    bool inside = false;
    WhenModal<frmFinished>([&](frmFinished* finished) {
        auto* label = support::Child<QLabel>(finished, "lblProgress");
        text = label->text();
        // Compares the width of the text set in one line with the label's width, so a text that
        // would be cut off fails even though label->text() still returns it whole.
        fits = QFontMetrics(label->font()).horizontalAdvance(text) <= label->width();
        inside = finished->rect().contains(label->geometry())
            && !label->geometry().intersects(support::Child<QLabel>(finished, "lblSolve")->geometry())
            && !label->geometry().intersects(support::Child<QLabel>(finished, "Label1")->geometry());
        support::Child<ClickableLabel>(finished, "lblRetry")->clicked();
    });
    solveAs(window, puzzle.Pieces);
    QVERIFY(!ModalWatchTimedOut);
    QCOMPARE(text, QStringLiteral("A new solution! 1 of 2339 found \u00b7 New best time 1:02:05"));
    QVERIFY(fits);
    QVERIFY(inside);
}

// F3 alone solves the puzzle: the solve is recorded, with its hints, but its time is no best
// time, and the finished dialog says why; the next solve made unaided sets the first best time.
void ProgressPlayTest::solveWithHintsSetsNoBestTime()
{
    PlayRig rig;
    const auto ten = copyShipped(rig, Ten, rig.PuzzlePath(Ten));
    frmMain* window = rig.ShowAndCancel();
    rig.clockMillis = 0;
    QVERIFY(window->LoadPuzzleFile(rig.PuzzlePath(Ten)));
    // The sanitizer build on a loaded machine may need far more than the second a player gets.
    window->SetHintBudget(0, std::chrono::minutes(5));
    QString line;
    bool finished = false;
    // Set before the first key press, because the dialog opens in the middle of the loop below, on
    // whichever press places the last piece. The flag it sets is what ends that loop.
    WhenModal<frmFinished>(
        [&](frmFinished* dialog) {
            auto* label = support::Child<QLabel>(dialog, "lblProgress");
            line = label->isVisible() ? label->text() : QStringLiteral("(hidden)");
            // The picture is for looking at; neither making the folder nor saving the file is
            // checked, so a failure there does not fail the test.
            const QString shots = qEnvironmentVariable("TR_BUILD_DIR") + QStringLiteral("/screenshots");
            QDir().mkpath(shots);
            dialog->grab().save(shots + QStringLiteral("/finished_with_hints.png"));
            finished = true;
            support::Child<ClickableLabel>(dialog, "lblRetry")->clicked();
        },
        300000);
    // Each press is a step of the ladder: the cell, the place, the move.
    for (int press = 0; press < 30 && !finished; ++press) {
        // Gives the hinted solve a time above zero, so that a missing best time later on is due to
        // the hints and not to an empty duration.
        rig.clockMillis += 1000;
        // Taken before the press, so that a hint which places a piece can be told by the larger
        // count. The wait accepts any of the three outcomes: the puzzle is finished, marks are
        // showing, or a piece was added.
        const size_t placed = window->FigureGrid().PentoCollection().size();
        QTest::keyClick(window, Qt::Key_F3);
        QTRY_VERIFY_WITH_TIMEOUT(finished || !window->FigureBoard()->HintMarks().empty()
                                     || window->FigureGrid().PentoCollection().size() > placed,
                                 300000);
    }
    // The loop also ends after 30 presses, so this separates a solved puzzle from a ladder that
    // stopped getting anywhere. Three pieces at three steps each would take nine.
    QVERIFY(finished);
    QVERIFY(!ModalWatchTimedOut);
    QCOMPARE(line, QStringLiteral("A new solution! 1 of 2 found \u00b7 Solved with hints: no best time"));
    progress::Record record = recordOf(rig);
    QCOMPARE(record.Solves().size(), size_t(1));
    QVERIFY(record.Solves()[0].hints);
    QVERIFY(record.Solves()[0].millis > 0);
    const std::string key = progress_store::ShippedPuzzleKey("ten");
    // A solve with hints counts towards the solutions found but leaves bestMillis empty, so the
    // progress text has no best time part.
    QVERIFY(!record.SummaryOf(key).bestMillis);
    QCOMPARE(progress_store::ProgressText(progress_store::SummaryOf(record, key)), QStringLiteral("1 of 2 solutions"));

    rig.clockMillis += 95000;
    const QString unaided = solveAndRedo(window, ten.Pieces);
    // Just the end of the line is fixed, because the hints may have led to either covering. This
    // solve is then "Found before" with 1 of 2, or a new solution with 2 of 2; both end the same
    // way. 95000 ms is 1:35.
    QVERIFY2(unaided.endsWith(QStringLiteral(" found \u00b7 New best time 1:35")), qPrintable(unaided));
    record = recordOf(rig);
    QCOMPARE(record.Solves().size(), size_t(2));
    QVERIFY(!record.Solves()[1].hints);
    QCOMPARE(record.SummaryOf(key).bestMillis, int64_t(95000));
}

// Progress belongs to a puzzle's content: one solve, stored under the key computed from the
// decoded puzzle, has to mark both the built-in entry and the player's copy under another name,
// and no other entry.
void ProgressPlayTest::selectionDialogMarksSolvedPuzzlesByContent()
{
    PlayRig rig;
    const auto ten = copyShipped(rig, Ten, rig.PuzzlePath(Ten));
    // The player's renamed copy of a built-in puzzle shares its progress.
    copyShipped(rig, Ten, rig.UserFolder() + QStringLiteral("/my copy.pzl"));
    WritePuzzle(rig.UserFolder() + QStringLiteral("/unsolved.pzl"), MakePuzzle(FourPieces()));
    progress_store::ProgressStore store(rig.doubles.files, rig.ProgressFile());
    QString error;
    // The record is written before the dialog is built, since the marks are checked straight after
    // its construction. The 102000 ms come back as 1:42 in the tool tips.
    QVERIFY(store.Update(
        [&](progress::Record& r) {
            r.AddSolve({progress::PuzzleKeyOf(ten), "2026-12-19T10:00:00Z", 102000, false, false,
                        CanonicalOf(ten, ten.Pieces)});
        },
        error));

    auto* window = qobject_cast<frmMain*>(rig.windows.Load(WindowRegistry::Kind::Play));
    // Built directly and never run as a modal dialog, so its lists can be examined here without a
    // WhenModal handler.
    frmOpen dialog(*window);
    const QString expected = QStringLiteral("1 of 2 solutions \u00b7 best 1:42");
    QListWidgetItem* solved = entry(dialog, 0, Ten);
    // Tab 4 lists the player's own puzzles, keyed by the file name without its extension; tabs 0
    // to 3 hold the built-in ones.
    QListWidgetItem* copy = entry(dialog, 4, QStringLiteral("my copy"));
    QVERIFY(solved && copy);
    QCOMPARE(solved->toolTip(), expected);
    QCOMPARE(copy->toolTip(), expected);
    // ilPuzzles holds the pictures without a badge, which makes it the reference for what a badge
    // has changed.
    const QImage plain = iconImage(dialog.ilPuzzles().value(QStringLiteral("ten")));
    const QImage marked = iconImage(solved->icon());
    QCOMPARE(marked.size(), plain.size());
    QCOMPARE(marked.pixel(1, 1), plain.pixel(1, 1));      // the picture stays
    QVERIFY(marked.pixel(24, 24) != plain.pixel(24, 24)); // the badge sits in the lower right corner
    QVERIFY(iconImage(copy->icon()) != iconImage(dialog.ilPuzzles().value(QStringLiteral("pento"))));

    // Every other entry is as it was.
    int others = 0;
    for (int tab = 0; tab < 5; ++tab)
        for (int i = 0; i < dialog.List(tab)->count(); ++i) {
            QListWidgetItem* item = dialog.List(tab)->item(i);
            if (item == solved || item == copy)
                continue;
            QVERIFY2(item->toolTip().isEmpty(), qPrintable(item->text()));
            // The player's puzzles use the picture "pento", and a built-in one the picture named
            // in the catalogue. The tab < 4 test keeps a player's file that happens to bear a
            // built-in key from being given that puzzle's picture.
            QString picture = QStringLiteral("pento");
            for (const catalogue::Entry& e : catalogue::Entries)
                if (tab < 4 && QString::fromUtf8(e.Key) == item->data(Qt::UserRole).toString())
                    picture = QString::fromUtf8(e.Picture);
            QCOMPARE(iconImage(item->icon()), iconImage(dialog.ilPuzzles().value(picture)));
            ++others;
        }
    // Fixing the number makes sure the loop did visit entries: empty lists would pass all the
    // checks above. With the two marked entries it makes 38, so adding a puzzle to the catalogue
    // changes this value.
    QCOMPARE(others, 36);
}

// The shipped count and the record tell solutions apart alike: for the small built-in puzzles, every
// covering found by plain search falls into exactly N canonical forms.
void ProgressPlayTest::everySolutionAPlayerCanFindIsCountedOnce()
{
    PlayRig rig;
    for (const char* key :
         {"blue circle", "critter", "ten", "plus", "smile", "coffee", "tiny triangle", "tiny box", "donut"}) {
        const QString name = QString::fromUtf8(key);
        const auto puzzle = copyShipped(rig, name, rig.PuzzlePath(name));
        // Looked up by the key computed from the puzzle's content, so this also fails if a shipped
        // file changes and the table of counts does not follow.
        const auto shipped = progress_store::ShippedCount(progress::PuzzleKeyOf(puzzle));
        QVERIFY2(shipped, key);
        // An independent search: it finds the coverings itself and does not read the count it is
        // compared with. Its running time is why the list above names small puzzles.
        const std::vector<FoundSolution> all = DistinctSolutions(puzzle);
        QVERIFY2(static_cast<int64_t>(all.size()) == shipped->count, key);
        // The covering the file itself holds is one of them.
        const std::string own = CanonicalOf(puzzle, puzzle.Pieces);
        QVERIFY2(std::any_of(all.begin(), all.end(), [&](const FoundSolution& f) { return f.canonical == own; }), key);
    }
}

// All three rows describe a picture of 32 by 32 device-independent pixels: 32 / 1, 64 / 2 and 48 /
// 1.5. The last one covers a ratio that is not a whole number.
void ProgressPlayTest::badgeKeepsThePicturesSizeAndPixelRatio_data()
{
    QTest::addColumn<int>("pixels");
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("32 at 1x") << 32 << 1.0;
    QTest::newRow("64 at 2x") << 64 << 2.0;
    QTest::newRow("48 at 1.5x") << 48 << 1.5;
}

void ProgressPlayTest::badgeKeepsThePicturesSizeAndPixelRatio()
{
    QFETCH(int, pixels);
    QFETCH(qreal, ratio);
    QImage image(pixels, pixels, QImage::Format_ARGB32);
    image.fill(QColor(200, 40, 40));
    QPixmap picture = QPixmap::fromImage(image);
    picture.setDevicePixelRatio(ratio);
    const QPixmap badged = solved_badge::WithSolvedBadge(picture);
    // QPixmap::size() is in physical pixels, so both the size and the ratio have to match: a badge
    // drawn on a 32 pixel copy of the 64 pixel picture would fail here.
    QCOMPARE(badged.size(), picture.size());
    QCOMPARE(badged.devicePixelRatio(), ratio);
    const QImage out = badged.toImage();
    // The same place in device-independent terms: the lower right quarter carries the badge, the
    // upper left one is untouched, whatever the pixel ratio.
    const int at = [&](double fraction) { return static_cast<int>(fraction * pixels); }(0.75);
    // The image is indexed in physical pixels, so the sample point grows with the picture: 24 for
    // 32 pixels, 48 for 64 and 36 for 48. In device-independent terms it is 24 each time.
    QVERIFY(QColor(out.pixel(at, at)) != QColor(200, 40, 40));
    QCOMPARE(QColor(out.pixel(pixels / 4, pixels / 4)), QColor(200, 40, 40));
    QCOMPARE(QColor(out.pixel(pixels - 1, 0)), QColor(200, 40, 40));
}

// Checks the wording alone, without a window or a file, from values set by hand, including states
// the other tests do not reach, such as a count that stopped at "many".
void ProgressPlayTest::progressTexts()
{
    struct Case {
        int64_t millis;
        const char* text;
    };
    // Parts of a second are cut off and not rounded: 59999 ms is 0:59. Hours appear from 3600000
    // ms on, and the minutes then get two digits, as in 1:02:05.
    for (const Case& c : {Case{0, "0:00"}, Case{59999, "0:59"}, Case{102000, "1:42"}, Case{3599000, "59:59"},
                          Case{3600000, "1:00:00"}, Case{3725000, "1:02:05"}})
        QCOMPARE(progress_store::DurationText(c.millis), QString::fromUtf8(c.text));

    progress::Summary s;
    QCOMPARE(progress_store::ProgressText(s), QString()); // unsolved: nothing
    s.solved = true;
    s.found = 1;
    s.bestMillis = 5000;
    QCOMPARE(progress_store::ProgressText(s), QStringLiteral("1 solution found \u00b7 best 0:05")); // not counted yet
    // With the second value set the count is a lower bound, so the text says "many" and the 1000
    // is not shown.
    s.total = progress::SolutionCount{1000, true};
    s.found = 3;
    QCOMPARE(progress_store::ProgressText(s), QStringLiteral("3 of many solutions \u00b7 best 0:05"));
    // The time is passed in either case but appears only if the second flag, a new best time, is
    // set. In the second call the total is missing, so the line says "3 found" without an "of".
    QCOMPARE(progress_store::OutcomeText({true, false, 3}, s.total, 5000),
             QStringLiteral("A new solution! 3 of many found"));
    QCOMPARE(progress_store::OutcomeText({false, true, 3}, std::nullopt, 5000),
             QStringLiteral("Found before \u00b7 3 found \u00b7 New best time 0:05"));
}

void ProgressPlayTest::damagedRecordLosesNothing()
{
    PlayRig rig;
    const auto ten = copyShipped(rig, Ten, rig.PuzzlePath(Ten));
    // A hand-edited line, a solve cut short, binary junk, and one good solve of another puzzle.
    const QByteArray damaged = QByteArray("solve\tsomething\tbroken\n") + "solve\t5x3:fff:LLY\t2026\t12\n"
        + QByteArray("\x00\xff\xfe junk", 9) + "\n"
        + "solve\t8x5:a1e1ff7e56:PVFUT\t2026-12-18T09:00:00Z\t61000\t0\t0\tPVFUT/abc\n";
    // The binary line is built with an explicit length, since a plain C string would end at its
    // zero byte. The file is in place before the window starts, so the game meets it as a record
    // left from an earlier session.
    WriteBytes(rig.ProgressFile(), damaged);

    frmMain* window = rig.ShowAndCancel();
    shared::RandomRotation = false;
    shared::RandomFlip = false;
    rig.clockMillis = 0;
    QVERIFY(window->LoadPuzzleFile(rig.PuzzlePath(Ten)));
    rig.clockMillis = 30000;
    QCOMPARE(solveAndRedo(window, ten.Pieces),
             QStringLiteral("A new solution! 1 of 2 found \u00b7 New best time 0:30"));

    // Everything that was there is still there, byte for byte, with the new solve after it.
    const QByteArray after = readBytes(rig.ProgressFile());
    // Looks for the old content as one unbroken block, so a changed order, a dropped line or a
    // converted byte in it would fail as well.
    QVERIFY2(after.contains(damaged), after.constData());
    const progress::Record record = recordOf(rig);
    QCOMPARE(record.Solves().size(), size_t(2));
    // The three are the hand-edited line, the solve cut short and the binary junk. The two solves
    // are the good line that was there and the one just made.
    QCOMPARE(record.UnreadLines(), size_t(3));
    QCOMPARE(record.SummaryOf("8x5:a1e1ff7e56:PVFUT").bestMillis, int64_t(61000));
}

// A record edited on another system: lines with CRs of their own, which the game does not
// understand, stay as they are through every save; none of them ever turns into a solve.
void ProgressPlayTest::linesNotUnderstoodKeepTheirBytesOnEverySave()
{
    PlayRig rig;
    const auto ten = copyShipped(rig, Ten, rig.PuzzlePath(Ten));
    // The first two lines would be a valid solve and a valid count but for the additional CR: with
    // one CR taken as part of the line end, another is left in the last field. The binary line has
    // its length given because it holds a zero byte.
    const QByteArray odd = QByteArray("solve\t5x3:fff:LLY\t2026-01-01\t1000\t0\t0\tLLY/abc\r\r\n")
        + "count\t5x3:fff:LLY\t4\r\r\n" + "\r\r\n" + QByteArray("binary \x00\xff\r\n", 11) + "# kept\n";
    WriteBytes(rig.ProgressFile(), odd);
    frmMain* window = rig.ShowAndCancel();
    shared::RandomRotation = false;
    shared::RandomFlip = false;
    // Saves three times, since a change that reading and writing make to a line may show up only
    // when the rewritten file is read again.
    for (int save = 1; save <= 3; ++save) {
        QVERIFY(window->LoadPuzzleFile(rig.PuzzlePath(Ten)));
        rig.clockMillis += 30000;
        const QString line = solveAndRedo(window, ten.Pieces);
        QVERIFY2(!line.startsWith(QStringLiteral("Your progress")), qPrintable(line));
        const QByteArray after = readBytes(rig.ProgressFile());
        // Percent encoding makes the CRs and the zero byte visible in the failure message.
        QVERIFY2(after.contains(odd), after.toPercentEncoding().constData());
        const progress::Record record = recordOf(rig);
        // One solve is added per round, so the count equals the round number. One more would mean
        // that the odd solve line had been taken for a real one, which the two checks below rule
        // out by its key too.
        QCOMPARE(record.Solves().size(), size_t(save));
        QVERIFY(!record.SummaryOf("5x3:fff:LLY").solved);
        QVERIFY(!record.Count("5x3:fff:LLY"));
    }
}

void ProgressPlayTest::unwritableFolderKeepsTheRecord()
{
    PlayRig rig;
    const auto ten = copyShipped(rig, Ten, rig.PuzzlePath(Ten));
    progress_store::ProgressStore store(rig.doubles.files, rig.ProgressFile());
    QString error;
    // Puts a record in place while the folder can still be written; without it there would be
    // nothing whose survival could be checked.
    QVERIFY(store.Update([](progress::Record& r) { r.AddSolve({"a", "d", 1000, false, false, "s"}); }, error));
    frmMain* window = rig.ShowAndCancel();
    shared::RandomRotation = false;
    shared::RandomFlip = false;
    QVERIFY(window->LoadPuzzleFile(rig.PuzzlePath(Ten)));
    const QByteArray before = readBytes(rig.ProgressFile());
    {
        // The inner block limits how long the folder stays locked, so the record can be compared
        // once under the lock and once after it. Ok() is checked because a folder that could not
        // be locked would make the failures expected below meaningless.
        UnwritableFolder locked(QFileInfo(rig.ProgressFile()).absolutePath());
        QVERIFY(locked.Ok());
        // The store says so, and the finished dialog tells the player.
        QVERIFY(!store.Update([](progress::Record& r) { r.Clear(); }, error));
        QVERIFY(error.contains(rig.ProgressFile()) || error.contains(QFileInfo(rig.ProgressFile()).absolutePath()));
        const QString line = solveAndRedo(window, ten.Pieces);
        QVERIFY2(line.startsWith(QStringLiteral("Your progress could not be saved: ")), qPrintable(line));
        // Starting over fails the same way, with a message.
        rig.doubles.messages.answers = {platform::MsgAnswer::Yes, platform::MsgAnswer::Ok};
        // Two messages come up here: the question, answered with Yes, and then the report of the
        // failure, answered with Ok.
        window->ResetProgress();
        QCOMPARE(rig.doubles.messages.shown.size(), size_t(2));
        QVERIFY(rig.doubles.messages.shown[1].text.startsWith(QStringLiteral("The progress could not be reset: ")));
        QCOMPARE(readBytes(rig.ProgressFile()), before);
    }
    QCOMPARE(readBytes(rig.ProgressFile()), before);
    // Hidden files are listed too, so a temporary file or a lock left behind would show up
    // whatever its name.
    const QStringList left = QDir(QFileInfo(rig.ProgressFile()).absolutePath()).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(left, QStringList{QStringLiteral("progress.txt")}); // no half-written file beside it
}

// A record that cannot be saved: the finished dialog says so in full, the reason and the file
// included, in letters no smaller than its captions, clear of the designed texts and choices.
void ProgressPlayTest::saveFailureShowsItsWholeReason()
{
    PlayRig rig;
    const auto ten = copyShipped(rig, Ten, rig.PuzzlePath(Ten));
    progress_store::ProgressStore store(rig.doubles.files, rig.ProgressFile());
    QString error;
    QVERIFY(store.Update([](progress::Record& r) { r.AddSolve({"a", "d", 1000, false, false, "s"}); }, error));
    frmMain* window = rig.ShowAndCancel();
    QVERIFY(window->LoadPuzzleFile(rig.PuzzlePath(Ten)));
    // Stays in force to the end of the function and so covers the whole solve. Being declared
    // after the rig, it is destroyed before it.
    UnwritableFolder locked(QFileInfo(rig.ProgressFile()).absolutePath());
    QVERIFY(locked.Ok());

    QString text;
    // The faults are collected as text and reported together after the dialog has closed, so one
    // run shows all that is wrong with the layout and the dialog still gets its click.
    QStringList faults;
    WhenModal<frmFinished>([&](frmFinished* finished) {
        auto* note = support::Child<QLabel>(finished, "lblProgress");
        text = note->text();
        const QString shots = qEnvironmentVariable("TR_BUILD_DIR") + QStringLiteral("/screenshots");
        QDir().mkpath(shots);
        finished->grab().save(shots + QStringLiteral("/finished_save_failed.png"));
        if (!note->isVisible())
            faults << QStringLiteral("the note is hidden");
        const QRect room = note->contentsRect();
        // The text is measured with the label's own alignment and word wrap. Without the wrap flag
        // a long reason would be measured as a single line and come out too wide, though the label
        // breaks it over several.
        const int flags = int(note->alignment()) | (note->wordWrap() ? int(Qt::TextWordWrap) : 0);
        const QRect needed = QFontMetrics(note->font()).boundingRect(room, flags, text);
        if (needed.width() > room.width() || needed.height() > room.height())
            faults << QStringLiteral("the text needs %1 x %2 in %3 x %4")
                          .arg(needed.width())
                          .arg(needed.height())
                          .arg(room.width())
                          .arg(room.height());
        if (note->font().pointSizeF() < support::Child<QLabel>(finished, "lblRetry")->font().pointSizeF())
            faults << QStringLiteral("letters of %1 points").arg(note->font().pointSizeF());
        if (!finished->rect().contains(note->geometry()))
            faults << QStringLiteral("the note is cut off by the dialog's edge");
        // geometry() is relative to the parent widget, so the note and these widgets can be
        // compared directly as long as they share the dialog as their parent.
        for (const char* designed : {"lblSolve", "Label1", "imgRetry", "lblRetry", "imgOpen", "lblOpen", "imgEdit",
                                     "lblEdit", "imgQuit", "lblQuit"}) {
            const QWidget* other = support::Child<QWidget>(finished, QString::fromLatin1(designed));
            if (other->geometry().intersects(note->geometry()))
                faults << QStringLiteral("the note covers ") + QString::fromLatin1(designed);
        }
        support::Child<ClickableLabel>(finished, "lblRetry")->clicked();
    });
    solveAs(window, ten.Pieces);
    QVERIFY(!ModalWatchTimedOut);
    QVERIFY2(text.startsWith(QStringLiteral("Your progress could not be saved: ")), qPrintable(text));
    // The reason the system gave, and the place.
    QVERIFY2(text.contains(QFileInfo(rig.ProgressFile()).absolutePath()), qPrintable(text));
    // The wording comes from the operating system and differs between platforms and kinds of
    // refusal, so either phrase will do.
    QVERIFY2(text.contains(QStringLiteral("denied")) || text.contains(QStringLiteral("not permitted")),
             qPrintable(text));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

// Crosses the two file names with a target that exists and one that does not. The second kind
// matters on its own: opening a dangling link for writing would create the file at the far end.
void ProgressPlayTest::linkedRecordIsRefused_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("dangling");
    QTest::newRow("the record, to a file elsewhere") << QStringLiteral("progress.txt") << false;
    QTest::newRow("the record, to a file not there yet") << QStringLiteral("progress.txt") << true;
    QTest::newRow("the lock, to a file elsewhere") << QStringLiteral("progress.txt.lock") << false;
    QTest::newRow("the lock, to a file not there yet") << QStringLiteral("progress.txt.lock") << true;
}

// A link in the data folder, where the record or its lock belongs: nothing is written through it,
// neither by a solve nor by starting over, and the player is told which file it is.
void ProgressPlayTest::linkedRecordIsRefused()
{
    QFETCH(QString, link);
    QFETCH(bool, dangling);
    PlayRig rig;
    const auto ten = copyShipped(rig, Ten, rig.PuzzlePath(Ten));
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    const QString target = elsewhere.path() + QStringLiteral("/someone else's file");
    const QByteArray theirs("solve\t8x5:a1e1ff7e56:PVFUT\t2026-12-18T09:00:00Z\t61000\t0\t0\tPVFUT/abc\n");
    if (!dangling)
        WriteBytes(target, theirs);
    const QString folder = QFileInfo(rig.ProgressFile()).absolutePath();
    QVERIFY(QDir().mkpath(folder));
    const QString linked = folder + QLatin1Char('/') + link;
    QVERIFY(QFile::link(target, linked));
    // Both parts after the colon belong to the case where the target exists: its bytes are the
    // same and it is still a plain file. For a dangling link the target must still not exist.
    const auto untouched = [&] {
        return dangling ? !QFileInfo::exists(target) : readBytes(target) == theirs && QFileInfo(target).isFile();
    };

    progress_store::ProgressStore store(rig.doubles.files, rig.ProgressFile());
    QString error;
    QVERIFY(!store.Update([](progress::Record& r) { r.AddSolve({"a", "d", 1000, false, false, "s"}); }, error));
    // The message starts with the path of the link itself, be it the record or the lock, so the
    // player can find the file in question. The same error text is expected again below, in the
    // dialog and in the message.
    QVERIFY2(error.startsWith(linked + QStringLiteral(": ")) && error.contains(QStringLiteral("link")),
             qPrintable(error));
    QVERIFY(untouched());
    // Loading is checked just for a linked record. There it has to fail even when the target holds
    // a well-formed solve, which would otherwise be taken for the player's own progress.
    if (link == QStringLiteral("progress.txt"))
        QVERIFY(!store.Load().ok);

    frmMain* window = rig.ShowAndCancel();
    QVERIFY(window->LoadPuzzleFile(rig.PuzzlePath(Ten)));
    const QString line = solveAndRedo(window, ten.Pieces);
    QVERIFY(!ModalWatchTimedOut);
    QCOMPARE(line, QStringLiteral("Your progress could not be saved: ") + error);
    rig.doubles.messages.answers = {platform::MsgAnswer::Yes, platform::MsgAnswer::Ok};
    window->ResetProgress();
    QCOMPARE(rig.doubles.messages.shown.size(), size_t(2));
    QCOMPARE(rig.doubles.messages.shown[1].text, QStringLiteral("The progress could not be reset: ") + error);
    QVERIFY(untouched());
    // The refusal leaves the link itself in place too: it is not replaced with a new record or
    // lock file.
    QVERIFY(QFileInfo(linked).isSymLink());
}

void ProgressPlayTest::unreadableRecordIsLeftAlone()
{
    PlayRig rig;
    // A folder where the record should be: it cannot be read, so it is not replaced either.
    QVERIFY(QDir().mkpath(rig.ProgressFile()));
    progress_store::ProgressStore store(rig.doubles.files, rig.ProgressFile());
    const progress_store::ProgressStore::Loaded loaded = store.Load();
    QVERIFY(!loaded.ok);
    QVERIFY(!loaded.error.isEmpty());
    QString error;
    // An update starts from what is already in the record, so when that cannot be read nothing is
    // written, and the folder is still there afterwards.
    QVERIFY(!store.Update([](progress::Record& r) { r.AddSolve({"a", "d", 1, false, false, "s"}); }, error));
    QVERIFY(QFileInfo(rig.ProgressFile()).isDir());

    // A record in a folder not made yet gets its folder.
    progress_store::ProgressStore fresh(rig.doubles.files,
                                        rig.UserFolder() + QStringLiteral("/new/deeper/progress.txt"));
    QVERIFY(fresh.Update([](progress::Record& r) { r.AddSolve({"a", "d", 1, false, false, "s"}); }, error));
    QCOMPARE(fresh.Load().record.Solves().size(), size_t(1));

    // The game still starts and the dialog lists everything, without marks.
    auto* window = qobject_cast<frmMain*>(rig.windows.Load(WindowRegistry::Kind::Play));
    // The dialog has to come up although the record fails to load: its nine entries on the first
    // tab are listed, and the first carries no tool tip.
    frmOpen dialog(*window);
    QCOMPARE(dialog.List(0)->count(), 9);
    QVERIFY(dialog.List(0)->item(0)->toolTip().isEmpty());
}

void ProgressPlayTest::playerPuzzleIsCountedInTheBackgroundOnce()
{
    PlayRig rig;
    const auto mine = MakePuzzle(FourPieces());
    const QString path = rig.UserFolder() + QStringLiteral("/mine.pzl");
    WritePuzzle(path, mine);
    const std::string key = progress::PuzzleKeyOf(mine);
    // Counted here with the same cap as the expected result of the game's own count, so that both
    // the number and the "many" flag can be compared.
    const auto expected = progress::CountSolutions(mine, progress::CountCap);
    QVERIFY(expected);

    frmMain* window = rig.ShowAndCancel();
    QVERIFY(window->LoadPuzzleFile(path));
    QCOMPARE(window->PuzzleKey(), key);
    // The count runs beside the window and ends up in the record file, which recordOf reads again
    // at each try, so the wait ends when the result has been saved and not merely computed.
    QTRY_VERIFY(recordOf(rig).Count(key).has_value());
    QCOMPARE(recordOf(rig).Count(key)->count, expected->count);
    QCOMPARE(recordOf(rig).Count(key)->many, expected->many);
    QVERIFY(!window->Counter()->Running());

    // Cached: the next opening counts nothing.
    QVERIFY(window->LoadPuzzleFile(path));
    // Looked at straight after the load, with no event loop in between, so a count that had been
    // started would still show as running.
    QVERIFY(!window->Counter()->Running());
    // A built-in puzzle's count is shipped.
    copyShipped(rig, Ten, rig.PuzzlePath(Ten));
    QVERIFY(window->LoadPuzzleFile(rig.PuzzlePath(Ten)));
    QVERIFY(!window->Counter()->Running());
    const progress::Record record = recordOf(rig);
    // A shipped count is looked up and not copied into the player's record.
    QVERIFY(!record.Count(progress_store::ShippedPuzzleKey("ten")));
}

void ProgressPlayTest::resetAsksFirst()
{
    PlayRig rig;
    progress_store::ProgressStore store(rig.doubles.files, rig.ProgressFile());
    QString error;
    QVERIFY(store.Update([](progress::Record& r) { r.AddSolve({"a", "d", 1000, false, false, "s"}); }, error));
    frmMain* window = rig.ShowAndCancel();
    // The start puzzle's count goes into the record first.
    QTRY_VERIFY(!window->Counter()->Running());
    // Read after the counter has stopped. A count saved later would change the file and make the
    // comparison after the "No" fail, though the reset did nothing.
    const QByteArray before = readBytes(rig.ProgressFile());
    auto* menu = support::Child<QMenu>(window, "mnuFile");
    // Found by object name, which does not depend on the caption. It stays null if the menu has no
    // such action, hence the check before it is triggered.
    QAction* reset = nullptr;
    for (QAction* a : menu->actions())
        if (a->objectName() == QStringLiteral("mnuFileResetProgress"))
            reset = a;
    QVERIFY(reset);

    rig.doubles.messages.answers = {platform::MsgAnswer::No};
    reset->trigger();
    QCOMPARE(rig.doubles.messages.shown.size(), size_t(1));
    QCOMPARE(rig.doubles.messages.shown[0].buttons, platform::MsgButtons::YesNo);
    // With No as the default, pressing Enter without reading does not erase anything.
    QCOMPARE(rig.doubles.messages.shown[0].defaultButton, platform::MsgAnswer::No);
    QCOMPARE(readBytes(rig.ProgressFile()), before);

    rig.doubles.messages.answers = {platform::MsgAnswer::Yes};
    reset->trigger();
    // The list of shown messages keeps growing, so two means one question per trigger: a reset
    // that succeeds shows no further message.
    QCOMPARE(rig.doubles.messages.shown.size(), size_t(2));
    QVERIFY(recordOf(rig).Solves().empty());
    QVERIFY(recordOf(rig).SummaryOf("a").found == 0);
}

// Supplies main() with an application object and runs the slots. The class with Q_OBJECT is
// defined in a .cpp file, so the code moc generates for it has to be included here, after the
// class.
QTEST_MAIN(ProgressPlayTest)
#include "test_progress_play.moc"
