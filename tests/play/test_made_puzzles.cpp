// The selection dialog's made puzzles: New puzzle... at each grade made off the UI thread while
// the dialog answers, the puzzle of the day, both kept in the player's folder and listed under
// "Other"; a name taken by another file, an unwritable folder, Stop and closing while it works.
#include "play_rig.h"

#include "core/shared_values.h"
#include "generator/generator.h"
#include "play/frmOpen.h"
#include "play/puzzle_maker.h"
#include "tests/support/children.h"
#include "tests/support/unwritable_folder.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QThread>
#include <QtTest>

#include <vector>

#include <atomic>
#include <memory>

using namespace play_test;

namespace {

// A count held until the test lets it go (or the generator cancels it), noting its thread.
struct HeldCount {
    // The test writes release and reads the other three; the thread that counts does the opposite.
    // They are atomic because the two sides run at the same time.
    std::atomic<bool> release{false};
    std::atomic<bool> entered{false};
    std::atomic<bool> sawCancel{false};
    std::atomic<Qt::HANDLE> thread{nullptr};

    // The returned function keeps a pointer to this object, so the object has to outlive every
    // count made through it.
    generator::Counter Counter()
    {
        return [this](const solver::Figure& f, const solver::PieceCounts& p, uint64_t cap,
                      const std::atomic<bool>* cancel) -> std::optional<generator::SolutionCount> {
            // Stored before entered is set: a test that has seen entered can rely on thread being
            // filled in.
            thread = QThread::currentThreadId();
            entered = true;
            // Held on the UI thread nothing could let it go: it counts at once, and the test fails.
            const bool onUiThread = QThread::currentThread() == QCoreApplication::instance()->thread();
            while (!release && !onUiThread) {
                // The caller may pass no cancel flag, so the pointer is tested before it is read.
                if (cancel && cancel->load()) {
                    // Noted before returning, so a test can tell a cancelled count from one that
                    // was let go. The empty result means that nothing was counted.
                    sawCancel = true;
                    return std::nullopt;
                }
                QThread::yieldCurrentThread();
            }
            // Once released it counts for real, so the generator goes on with true numbers and a
            // real puzzle comes out. The cancel flag is passed on, and the count can still be
            // stopped from here.
            return generator::SolverCount(f, p, cap, cancel);
        };
    }
};

// A play window with its selection dialog shown but not run modally, so the test can click and
// look while work is going on. Declare it after the rig: the dialog then goes first, while the
// window it refers to still exists.
struct Opened {
    explicit Opened(PlayRig& rig)
        : window(qobject_cast<frmMain*>(rig.windows.Load(WindowRegistry::Kind::Play))),
          dialog(std::make_unique<frmOpen>(*window))
    {
        dialog->show();
    }
    void Reopen()
    {
        // The old dialog is destroyed first. Assigning the new one alone would build it while the
        // old one still lived.
        dialog.reset();
        dialog = std::make_unique<frmOpen>(*window);
        dialog->show();
    }
    // Owned by the rig's registry, not here. It stands before dialog because members are
    // initialised in this order and the dialog is built from *window.
    frmMain* window;
    std::unique_ptr<frmOpen> dialog;
};

QStringList otherTitles(const frmOpen& d)
{
    QStringList all;
    // List 4 is "Other", where made puzzles are listed. The titles are sorted so that the
    // comparisons do not depend on the order the list shows.
    const QListWidget* list = d.List(4);
    for (int i = 0; i < list->count(); ++i)
        all << list->item(i)->text();
    all.sort();
    return all;
}

QStringList userFiles(const PlayRig& rig)
{
    // Hidden files count too, so a leftover under a hidden name would make the folder not empty.
    return QDir(rig.UserFolder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Indexed by grade, which is also the index in cboGrade, and used for the row names and for the
// grade in a title. It needs an entry for each number below generator::GradeCount.
const char* const Grades[] = {"Novice", "Easy", "Intermediate", "Expert"};

} // namespace

// Works the dialog through its buttons and waits with the QTRY macros, which keep the event loop
// running so that the maker's answer can arrive. Tests that must catch the work half done put a
// HeldCount into the maker; the others let it run through. Outcomes are read from the files in the
// player's folder, shared::LastReadPuzzleFile and the messages shown.
class MadePuzzlesTest : public QObject {
    Q_OBJECT
private slots:
    void init() { frmOpen::LastTab = 0; }

    void newPuzzleIsMadeOffTheUiThreadAndKept_data();
    void newPuzzleIsMadeOffTheUiThreadAndKept();
    void puzzleOfTheDayIsOneFilePerGrade();
    void aNameTakenByAnotherPuzzleIsLeftAlone();
    void anUnwritableFolderSaysSoAndPlaysNothing();
    void stopAndCloseWhileMakingStopTheWork_data();
    void stopAndCloseWhileMakingStopTheWork();
    void theDesignedControlsKeepTheirPlaces();
};

void MadePuzzlesTest::newPuzzleIsMadeOffTheUiThreadAndKept_data()
{
    QTest::addColumn<int>("grade");
    for (int g = 0; g < generator::GradeCount; ++g)
        QTest::newRow(Grades[g]) << g;
}

void MadePuzzlesTest::newPuzzleIsMadeOffTheUiThreadAndKept()
{
    QFETCH(int, grade);
    PlayRig rig;
    Opened o(rig);
    HeldCount held;
    // Replaced before the click, since the click starts the work.
    o.dialog->Maker().Count = held.Counter();
    support::Child<QComboBox>(o.dialog, "cboGrade")->setCurrentIndex(grade);
    QTest::mouseClick(support::Child<QPushButton>(o.dialog, "cmdNew"), Qt::LeftButton);

    // Held in its count: the dialog still runs its events and shows that it works.
    QTRY_VERIFY(held.entered);
    // entered has been seen, so thread is valid here. A count on the UI thread would not have been
    // held and would fail this check.
    QVERIFY(held.thread != QThread::currentThreadId());
    QVERIFY(o.dialog->Making());
    QVERIFY(support::Child<QProgressBar>(o.dialog, "prgMaking")->isVisible());
    QVERIFY(support::Child<QPushButton>(o.dialog, "cmdStop")->isVisible());
    QVERIFY(!support::Child<QPushButton>(o.dialog, "cmdNew")->isEnabled());
    QVERIFY(!support::Child<QPushButton>(o.dialog, "cmdToday")->isEnabled());
    QVERIFY(!support::Child<QLabel>(o.dialog, "lblMaking")->text().isEmpty());
    // Nothing may be written while the count is undecided; the file appears only after the
    // release.
    QVERIFY(userFiles(rig).isEmpty());

    held.release = true;
    // A new dialog's result is Rejected, so this waits until the dialog accepts itself with the
    // finished puzzle.
    QTRY_COMPARE_WITH_TIMEOUT(o.dialog->result(), int(QDialog::Accepted), 60000);
    // The conditional keeps shown[0] from being read when the list is empty, which is just the
    // case in which the check holds.
    QVERIFY2(rig.doubles.messages.shown.empty(), qPrintable(rig.doubles.messages.shown.empty() ? QString() : rig.doubles.messages.shown[0].text));
    const QStringList files = userFiles(rig);
    QCOMPARE(files.size(), qsizetype(1));
    // Cuts off ".pzl", four characters; what is left is the title in the list.
    const QString title = files[0].chopped(4);
    // "Castle 4711 (Easy)": a shape's name, the seed and the grade.
    QVERIFY2(QRegularExpression(QStringLiteral("^[A-Z][a-z]+( [A-Z0-9])? [0-9]+ \\(%1\\)$").arg(Grades[grade]))
                 .match(title)
                 .hasMatch(),
             qPrintable(title));
    QCOMPARE(shared::LastReadPuzzleFile, rig.UserFolder() + QLatin1Char('/') + files[0]);
    QVERIFY(!o.window->PanelGrid().PentoCollection().empty());

    o.Reopen();
    QCOMPARE(otherTitles(*o.dialog), QStringList{title});
    QVERIFY(!o.dialog->List(4)->isHidden());
}

void MadePuzzlesTest::puzzleOfTheDayIsOneFilePerGrade()
{
    PlayRig rig;
    Opened o(rig);
    // Taken before the click and compared again later, as midnight may pass while the test runs.
    const QDate before = QDate::currentDate();
    support::Child<QComboBox>(o.dialog, "cboGrade")->setCurrentIndex(1);
    QTest::mouseClick(support::Child<QPushButton>(o.dialog, "cmdToday"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(o.dialog->result(), int(QDialog::Accepted), 60000);
    const QStringList files = userFiles(rig);
    QCOMPARE(files.size(), qsizetype(1));
    // By the local calendar date, read as the button was pressed (around midnight either day).
    const QStringList expected{QStringLiteral("Puzzle of the day %1 (Easy).pzl").arg(before.toString(Qt::ISODate)),
                               QStringLiteral("Puzzle of the day %1 (Easy).pzl").arg(QDate::currentDate().toString(Qt::ISODate))};
    QVERIFY2(expected.contains(files[0]), qPrintable(files[0]));
    // The content is kept to show later that the second press did not rewrite the file. A file
    // that cannot be opened gives an empty array.
    const QByteArray bytes = [&] {
        QFile f(rig.UserFolder() + QLatin1Char('/') + files[0]);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    QCOMPARE(shared::LastReadPuzzleFile, rig.UserFolder() + QLatin1Char('/') + files[0]);

    // Again the same day: the same file is played, no second one is made; another grade is another.
    o.Reopen();
    QCOMPARE(otherTitles(*o.dialog), QStringList{files[0].chopped(4)});
    // Emptied so that the name found after the second press was set by that press and not left
    // from the first.
    shared::LastReadPuzzleFile.clear();
    support::Child<QComboBox>(o.dialog, "cboGrade")->setCurrentIndex(1);
    QTest::mouseClick(support::Child<QPushButton>(o.dialog, "cmdToday"), Qt::LeftButton);
    // The wait means something only because the dialog was reopened: the first one's result was
    // already Accepted and would have satisfied it at once.
    QTRY_COMPARE_WITH_TIMEOUT(o.dialog->result(), int(QDialog::Accepted), 60000);
    // If the date has changed, the second press may rightly have made another file, so the
    // comparison holds only within one day.
    if (QDate::currentDate() == before) {
        QCOMPARE(userFiles(rig), files);
        QCOMPARE(shared::LastReadPuzzleFile, rig.UserFolder() + QLatin1Char('/') + files[0]);
        QFile f(rig.UserFolder() + QLatin1Char('/') + files[0]);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), bytes);
    }
    o.Reopen();
    support::Child<QComboBox>(o.dialog, "cboGrade")->setCurrentIndex(3);
    QTest::mouseClick(support::Child<QPushButton>(o.dialog, "cmdToday"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(o.dialog->result(), int(QDialog::Accepted), 60000);
    // Only the ending is checked: the grade is certain, the date may have moved on.
    QVERIFY2(shared::LastReadPuzzleFile.endsWith(QStringLiteral(" (Expert).pzl")), qPrintable(shared::LastReadPuzzleFile));
    QVERIFY(rig.doubles.messages.shown.empty());
}

void MadePuzzlesTest::aNameTakenByAnotherPuzzleIsLeftAlone()
{
    PlayRig rig;
    const QString name = QStringLiteral("Puzzle of the day %1 (Novice)").arg(QDate::currentDate().toString(Qt::ISODate));
    const QString mine = rig.UserFolder() + QLatin1Char('/') + name + QStringLiteral(".pzl");
    // Puts a different puzzle under the very name that today's Novice puzzle would get.
    WritePuzzle(mine, MakePuzzle(FourPieces()));
    QFile f(mine);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray minesBytes = f.readAll();
    // Closed so that the same QFile can be opened again below; open() fails on a file that is
    // already open.
    f.close();
    Opened o(rig);
    support::Child<QComboBox>(o.dialog, "cboGrade")->setCurrentIndex(0);
    QTest::mouseClick(support::Child<QPushButton>(o.dialog, "cmdToday"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(o.dialog->result(), int(QDialog::Accepted), 60000);
    // The made puzzle steps aside to a numbered name, and it is this one that gets played.
    const QString made = rig.UserFolder() + QLatin1Char('/') + name + QStringLiteral(" (2).pzl");
    QCOMPARE(shared::LastReadPuzzleFile, made);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), minesBytes);
    o.Reopen();
    QCOMPARE(otherTitles(*o.dialog), (QStringList{name, name + QStringLiteral(" (2)")}));
}

void MadePuzzlesTest::anUnwritableFolderSaysSoAndPlaysNothing()
{
    PlayRig rig;
    Opened o(rig);
    testsupport::UnwritableFolder locked(rig.UserFolder());
    // Some systems or users can write whatever the permissions say; the case cannot be set up
    // there, so it is skipped, not failed.
    if (!locked.Ok())
        QSKIP("cannot make a folder unwritable here");
    for (const char* button : {"cmdNew", "cmdToday"}) {
        // Without this the second button's wait would end at once on the first one's message.
        rig.doubles.messages.shown.clear();
        QTest::mouseClick(support::Child<QPushButton>(o.dialog, button), Qt::LeftButton);
        // The message is the sign that the work has ended: the dialog stays open and is not
        // accepted.
        QTRY_VERIFY_WITH_TIMEOUT(!rig.doubles.messages.shown.empty(), 60000);
        const platform::MessageRequest& box = rig.doubles.messages.shown[0];
        QVERIFY2(box.text.startsWith(QStringLiteral("The puzzle could not be kept in your puzzle folder")), qPrintable(box.text));
        QVERIFY2(box.text.contains(rig.UserFolder()), qPrintable(box.text));
        QCOMPARE(box.icon, platform::MsgIcon::Warning);
        QVERIFY(o.dialog->isVisible());
        // The dialog has to be ready for another try, and the second round of the loop uses the
        // same one.
        QVERIFY(!o.dialog->Making());
        QVERIFY(support::Child<QPushButton>(o.dialog, button)->isEnabled());
        QVERIFY(shared::LastReadPuzzleFile.isEmpty());
        QVERIFY(userFiles(rig).isEmpty());
    }
}

void MadePuzzlesTest::stopAndCloseWhileMakingStopTheWork_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Stop") << "stop";
    QTest::newRow("Cancel") << "cancel";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("dialog destroyed") << "destroy";
}

// Each way out is taken while the count is held, so the work is certainly unfinished. Afterwards
// there must be no file, no puzzle to play and no message.
void MadePuzzlesTest::stopAndCloseWhileMakingStopTheWork()
{
    QFETCH(QString, how);
    PlayRig rig;
    Opened o(rig);
    HeldCount held;
    o.dialog->Maker().Count = held.Counter();
    QTest::mouseClick(support::Child<QPushButton>(o.dialog, "cmdNew"), Qt::LeftButton);
    QTRY_VERIFY(held.entered);
    if (how == QLatin1String("stop")) {
        QTest::mouseClick(support::Child<QPushButton>(o.dialog, "cmdStop"), Qt::LeftButton);
        QVERIFY(!o.dialog->Making());
        QVERIFY(o.dialog->isVisible());
        QVERIFY(support::Child<QPushButton>(o.dialog, "cmdNew")->isEnabled());
        QVERIFY(support::Child<QProgressBar>(o.dialog, "prgMaking")->isHidden());
        // The dialog is free at once, but the worker sees the flag only on its next pass through
        // the loop, so this has to wait.
        QTRY_VERIFY(held.sawCancel);
    } else if (how == QLatin1String("cancel")) {
        QTest::mouseClick(support::Child<QPushButton>(o.dialog, "cmdCancel"), Qt::LeftButton);
        QCOMPARE(o.dialog->result(), int(QDialog::Rejected));
        QTRY_VERIFY(held.sawCancel);
    } else if (how == QLatin1String("escape")) {
        QTest::keyClick(o.dialog.get(), Qt::Key_Escape);
        QVERIFY(!o.dialog->isVisible());
        QTRY_VERIFY(held.sawCancel);
    } else {
        // Gone with the work still held: the maker stops it and waits for its thread.
        o.dialog.reset();
        // Checked without waiting: the destructor has returned, so the thread has ended and must
        // have seen the cancel by then.
        QVERIFY(held.sawCancel);
    }
    // Nothing comes of it later either.
    QTest::qWait(0);
    // Together with the wait above this delivers what the worker may have queued, so that a late
    // answer would show its effect before the checks.
    QCoreApplication::sendPostedEvents();
    QVERIFY(userFiles(rig).isEmpty());
    QVERIFY(shared::LastReadPuzzleFile.isEmpty());
    QVERIFY(rig.doubles.messages.shown.empty());
}

void MadePuzzlesTest::theDesignedControlsKeepTheirPlaces()
{
    PlayRig rig;
    Opened o(rig);
    // The designed dialog, 5412 x 3960 twips, above the strip of made puzzles.
    QCOMPARE(support::Child<QTabWidget>(o.dialog, "tabGames")->geometry(), QRect(4, 4, 249, 257));
    const QList<std::pair<const char*, QRect>> designed = {
        {"cmdOk", QRect(276, 4, 73, 25)},     {"cmdCancel", QRect(276, 36, 73, 25)},
        {"cmdBrowse", QRect(276, 92, 73, 25)}, {"chkEasy", QRect(276, 132, 85, 17)},
        {"cmdHelp", QRect(276, 228, 73, 25)},
    };
    // Looked up as plain QWidget because the list mixes buttons and a check box.
    for (const auto& [name, rect] : designed)
        QCOMPARE(o.dialog->findChild<QWidget*>(name)->geometry(), rect);
    for (const char* name : {"cboGrade", "cmdToday", "cmdNew", "lblGrade", "lblMaking", "prgMaking", "cmdStop"}) {
        const QRect r = o.dialog->findChild<QWidget*>(name)->geometry();
        // At 15 twips to the pixel, 3960 twips are 264 pixels: the strip starts where the designed
        // height ends.
        QVERIFY2(r.top() >= 264 && o.dialog->rect().contains(r), name);
    }
    // New puzzle... and Stop end where the column of the designed buttons ends, and none of the
    // strip's controls overlaps another.
    QCOMPARE(support::Child<QPushButton>(o.dialog, "cmdNew")->geometry().right(), 348);
    // QRect::right() is the last column inside the rectangle: 276 + 73 - 1 = 348 for the designed
    // buttons.
    QCOMPARE(support::Child<QPushButton>(o.dialog, "cmdStop")->geometry().right(), 348);
    const std::vector<const char*> row1 = {"lblGrade", "cboGrade", "cmdToday", "cmdNew"};
    // Each control is compared with its left neighbour, so the names must stand in their order on
    // the screen.
    for (size_t i = 1; i < row1.size(); ++i)
        QVERIFY2(o.dialog->findChild<QWidget*>(row1[i - 1])->geometry().right()
                     < o.dialog->findChild<QWidget*>(row1[i])->geometry().left(),
                 row1[i]);
    // The grade starts as the tab last shown; from "Other", Easy.
    frmOpen::LastTab = 3;
    // The grade is chosen as the dialog is built, so each new LastTab needs a new dialog. Tab 3
    // gives grade 3, Expert; tab 4 has no grade of its own.
    o.Reopen();
    QCOMPARE(support::Child<QComboBox>(o.dialog, "cboGrade")->currentText(), QStringLiteral("Expert"));
    frmOpen::LastTab = 4;
    o.Reopen();
    QCOMPARE(support::Child<QComboBox>(o.dialog, "cboGrade")->currentText(), QStringLiteral("Easy"));
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(MadePuzzlesTest)
#include "test_made_puzzles.moc"
