// The selection dialog: catalogue, the player's puzzles, remembered choices, Ok, Browse and Help.
#include "play_rig.h"

#include "board/pentowindow.h"
#include "core/shared_values.h"
#include "play/catalogue.h"
#include "play/frmOpen.h"
#include "tests/support/children.h"
#include "tests/support/focus_ring.h"

#include <QCheckBox>
#include <QFrame>
#include <QListWidget>
#include <QProxyStyle>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyleFactory>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

using namespace play_test;
using platform::MsgIcon;

namespace {

// Rows are read from top to bottom, so comparing the result checks their order as well as their
// texts. A list without rows gives an empty QStringList.
QStringList titles(const QListWidget* list)
{
    QStringList all;
    for (int i = 0; i < list->count(); ++i)
        all << list->item(i)->text();
    return all;
}

/// A play window loaded (not shown) with a dialog over it, shown without its own loop.
struct Opened {
    // Members are initialised in the order they are declared, so window is set before the dialog
    // built on it. Load has to yield a frmMain: a failed cast gives null, and the pointer is
    // dereferenced at once.
    explicit Opened(PlayRig& rig)
        : window(qobject_cast<frmMain*>(rig.windows.Load(WindowRegistry::Kind::Play))),
          dialog(std::make_unique<frmOpen>(*window))
    {
        dialog->show();
    }
    // Builds a new dialog over the same window, so what carries over can come only from outside
    // the dialog, such as LastTab and EasyChecked. Widgets fetched from the old dialog die with it
    // and have to be looked up again.
    void Reopen()
    {
        // Destroys the old dialog before the new one is constructed. The assignment alone would
        // run the new constructor while the old dialog still existed.
        dialog.reset();
        dialog = std::make_unique<frmOpen>(*window);
        dialog->show();
    }
    // Not owned here: it comes from the rig's window registry, so the rig has to be declared
    // before this object and outlive it.
    frmMain* window;
    std::unique_ptr<frmOpen> dialog;
};

} // namespace

// Each test builds its own PlayRig, works the dialog through child widgets found by object name,
// and then looks at the dialog's result, the shared values and what the rig's doubles recorded.
// Most tests show the dialog through Opened and keep control themselves. The two keyboard tests at
// the end open it from the play window's menu, so that it runs in its real modal loop.
class SelectDialogTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and each data row. Both values are static and
    // outlive a dialog, so without the reset the tab and the tick left by one test would decide
    // how the next one opens.
    void init()
    {
        frmOpen::LastTab = 0;
        frmOpen::EasyChecked = false;
    }

    void firstOpeningShowsTheCatalogueInOrder();
    void imageListHoldsAllPictures();
    // Qt Test pairs a slot with its _data twin by name and runs it once for each row, so the two
    // have to be renamed together.
    void fixedSizeFollowsTheTwipsDesign_data();
    void fixedSizeFollowsTheTwipsDesign();
    void reopeningRemembersTabAndEasyButNotTheSelection();
    void noPlayerPuzzlesHidesTheListAndOkAsksForOne();
    void playerPuzzlesAreListedAndReadFromTheUserFolder();
    void okWithoutASelectionAsksForOne();
    void unreadablePuzzleKeepsTheDialogOpen();
    void easyModeDecidesOrientationAndBoardMode_data();
    void easyModeDecidesOrientationAndBoardMode();
    void browseReadsThroughTheWindowsOpenFile();
    void doubleClickReadsAndEscapeCancels();
    void helpOpensTheSelectionTopic();
    void allFiveTabsShowWhole_data();
    void allFiveTabsShowWhole();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void tabReachesEveryControlWithTheRingRoundIt();
};

// The expected titles are grouped from catalogue::Entries by tab in table order, so the comparison
// covers grouping and order. The captions and one file name are written out here as fixed values.
void SelectDialogTest::firstOpeningShowsTheCatalogueInOrder()
{
    PlayRig rig;
    Opened o(rig);
    frmOpen& d = *o.dialog;
    QCOMPARE(d.windowTitle(), QStringLiteral("Select TessoRumba Puzzle"));
    QCOMPARE(support::Child<QTabWidget>(d, "tabGames")->count(), 5);
    QStringList captions;
    for (int i = 0; i < 5; ++i)
        captions << support::Child<QTabWidget>(d, "tabGames")->tabText(i);
    QCOMPARE(captions, (QStringList{"Novice", "Easy", "Intermediate", "Expert", "Other"}));
    QCOMPARE(support::Child<QTabWidget>(d, "tabGames")->currentIndex(), 0);
    QVERIFY(!support::Child<QCheckBox>(d, "chkEasy")->isChecked());
    QVERIFY(support::Child<QPushButton>(d, "cmdOk")->isDefault());

    // One list for each of tabs 0 to 3. The fifth tab shows the player's own files and has no
    // catalogue entries. An entry's Tab indexes the array directly, so it has to stay within 0 to
    // 3.
    std::array<QStringList, 4> expected;
    for (const auto& entry : catalogue::Entries)
        expected[static_cast<size_t>(entry.Tab)] << QString::fromUtf8(entry.Title);
    for (int tab = 0; tab < 4; ++tab) {
        QCOMPARE(titles(support::Child<QListWidget>(&d, QStringLiteral("lvwPuzzles%1").arg(tab))), expected[tab]);
        // Qt keeps the selection and the current row apart, so both are checked: one item
        // selected, and row 0 the current one.
        QCOMPARE(support::Child<QListWidget>(&d, QStringLiteral("lvwPuzzles%1").arg(tab))->selectedItems().size(), 1);
        QCOMPARE(support::Child<QListWidget>(&d, QStringLiteral("lvwPuzzles%1").arg(tab))->currentRow(), 0);
    }
    // Fixes the number of titles on the Easy tab independently of the table. The loop above would
    // still pass if an entry vanished from the table and the dialog alike.
    QCOMPARE(titles(support::Child<QListWidget>(&d, QStringLiteral("lvwPuzzles%1").arg(1))).size(), 9);
    // "Arrow" reads "arrow #1.pzl": keys are file names, spaces and "#" included.
    support::Child<QTabWidget>(d, "tabGames")->setCurrentIndex(2);
    // Row 2 is the third title. The tab is changed first because every list holds a selection of
    // its own, and the path wanted is the one on the tab that is showing.
    support::Child<QListWidget>(&d, QStringLiteral("lvwPuzzles%1").arg(2))->setCurrentRow(2);
    QCOMPARE(d.SelectedPath(), shared::ProgramFolder + QStringLiteral("/puzzles/arrow #1.pzl"));
}

void SelectDialogTest::imageListHoldsAllPictures()
{
    PlayRig rig;
    Opened o(rig);
    QCOMPARE(frmOpen::PictureKeys().size(), 37);
    QCOMPARE(o.dialog->ilPuzzles().size(), 37);
    // An unknown key gives an empty icon, whose pixmap is null, so a missing picture fails here
    // with its key in the message.
    for (const QString& key : frmOpen::PictureKeys())
        QVERIFY2(!o.dialog->ilPuzzles().value(key).pixmap(32, 32).isNull(), qPrintable(key));
    // Every entry shows its picture.
    for (int tab = 0; tab < 5; ++tab) {
        QListWidget* list = support::Child<QListWidget>(o.dialog, QStringLiteral("lvwPuzzles%1").arg(tab));
        for (int i = 0; i < list->count(); ++i)
            QVERIFY(!list->item(i)->icon().isNull());
    }
}

void SelectDialogTest::fixedSizeFollowsTheTwipsDesign_data()
{
    QTest::addColumn<double>("twipsPerPixel");
    QTest::addColumn<QSize>("designed");
    QTest::addColumn<QSize>("size"); // the designed dialog and the strip of made puzzles below it
    // A twip is 1/1440 inch, so 96 dpi gives 1440 / 96 = 15 twips per pixel and 120 dpi gives 12.
    // The designed height of 3960 twips becomes 264 or 330 pixels. The strip adds 1080 twips,
    // which is 72 or 90 pixels, giving 336 and 420.
    QTest::newRow("96 dpi") << 15.0 << QSize(361, 264) << QSize(361, 336);
    QTest::newRow("120 dpi") << 12.0 << QSize(451, 330) << QSize(451, 420);
}

void SelectDialogTest::fixedSizeFollowsTheTwipsDesign()
{
    QFETCH(double, twipsPerPixel);
    PlayRig rig;
    // Set before the dialog is built, so that its layout is worked out at the row's scale.
    rig.doubles.display.twipsPerPixel = twipsPerPixel;
    Opened o(rig);
    QTEST(o.dialog->size(), "size");
    QFETCH(QSize, designed);
    // The strip begins exactly where the designed area ends, at 264 or 330 pixels, so it covers
    // none of the original controls.
    QCOMPARE(support::Child<QFrame>(o.dialog, "linStrip")->y(), designed.height());
    // Equal minimum and maximum sizes are what keep the user from resizing the dialog.
    QCOMPARE(o.dialog->minimumSize(), o.dialog->maximumSize());
    QVERIFY(!(o.dialog->windowFlags() & Qt::WindowMinMaxButtonsHint));
    QVERIFY(o.dialog->windowFlags() & Qt::WindowCloseButtonHint);
    // Buttons sit where the design puts them.
    QCOMPARE(support::Child<QPushButton>(o.dialog, "cmdOk")->x(), qRound(4140 / twipsPerPixel));
    QCOMPARE(support::Child<QPushButton>(o.dialog, "cmdHelp")->y(), qRound(3420 / twipsPerPixel));
}

void SelectDialogTest::reopeningRemembersTabAndEasyButNotTheSelection()
{
    PlayRig rig;
    // Gives the fifth tab an item too. The loop below expects row 0 to be current on all five
    // tabs, and an empty list would report -1.
    WritePuzzle(rig.UserFolder() + QStringLiteral("/mine.pzl"), MakePuzzle(FourPieces()));
    Opened o(rig);
    support::Child<QTabWidget>(o.dialog, "tabGames")->setCurrentIndex(2);
    // The tab is remembered at the moment it changes, while the dialog is still open, and not when
    // it closes.
    QCOMPARE(frmOpen::LastTab, int16_t(2));
    QTest::mouseClick(support::Child<QCheckBox>(o.dialog, "chkEasy"), Qt::LeftButton);
    QVERIFY(frmOpen::EasyChecked);
    // Moves away from row 0 on the showing tab and on a hidden one, so that a remembered row would
    // be noticed after reopening.
    support::Child<QListWidget>(o.dialog, QStringLiteral("lvwPuzzles%1").arg(2))->setCurrentRow(4);
    support::Child<QListWidget>(o.dialog, QStringLiteral("lvwPuzzles%1").arg(0))->setCurrentRow(3);
    // Leaves by cancelling: the tab and the tick are expected to survive although no puzzle was
    // chosen.
    o.dialog->reject();

    o.Reopen();
    QCOMPARE(support::Child<QTabWidget>(o.dialog, "tabGames")->currentIndex(), 2);
    QVERIFY(support::Child<QCheckBox>(o.dialog, "chkEasy")->isChecked());
    for (int tab = 0; tab < 5; ++tab) {
        QListWidget* list = support::Child<QListWidget>(o.dialog, QStringLiteral("lvwPuzzles%1").arg(tab));
        QCOMPARE(list->currentRow(), 0);
        // value(0) gives null when nothing is selected, which differs from item 0, so a missing
        // selection fails the comparison instead of reading past the end.
        QCOMPARE(list->selectedItems().value(0), list->item(0));
    }

    // Goes back the other way. Unticking and returning to tab 0 have to be remembered as well,
    // which a value that could only be switched on would fail. This time the dialog is destroyed
    // without being cancelled first.
    QTest::mouseClick(support::Child<QCheckBox>(o.dialog, "chkEasy"), Qt::LeftButton);
    support::Child<QTabWidget>(o.dialog, "tabGames")->setCurrentIndex(0);
    o.Reopen();
    QCOMPARE(support::Child<QTabWidget>(o.dialog, "tabGames")->currentIndex(), 0);
    QVERIFY(!support::Child<QCheckBox>(o.dialog, "chkEasy")->isChecked());
}

void SelectDialogTest::noPlayerPuzzlesHidesTheListAndOkAsksForOne()
{
    PlayRig rig;
    Opened o(rig);
    support::Child<QTabWidget>(o.dialog, "tabGames")->setCurrentIndex(4);
    // isHidden() tells that the list itself was hidden. A mere lack of visibility could also come
    // from its page not being the current one.
    QVERIFY(support::Child<QListWidget>(o.dialog, QStringLiteral("lvwPuzzles%1").arg(4))->isHidden());
    QVERIFY(support::Child<QPushButton>(o.dialog, "cmdCreate")->isVisible());
    // Tab 0 still has its first title selected, so the warning shows that Ok looks at the current
    // tab and does not fall back on another list.
    o.dialog->cmdOk_Click();
    QCOMPARE(rig.doubles.messages.shown.size(), size_t(1));
    QCOMPARE(rig.doubles.messages.shown[0].text, QStringLiteral("Please select a puzzle."));
    QCOMPARE(rig.doubles.messages.shown[0].icon, MsgIcon::Warning);
    QVERIFY(o.dialog->isVisible());
    QVERIFY(shared::LastReadPuzzleFile.isEmpty());
}

void SelectDialogTest::playerPuzzlesAreListedAndReadFromTheUserFolder()
{
    PlayRig rig;
    WritePuzzle(rig.UserFolder() + QStringLiteral("/My Puzzle.pzl"), MakePuzzle(FourPieces()));
    // The extension in capitals checks that files are matched without regard to case, while the
    // text file below has to be left out.
    WritePuzzle(rig.UserFolder() + QStringLiteral("/Loud.PZL"), MakePuzzle(FourPieces()));
    WriteBytes(rig.UserFolder() + QStringLiteral("/notes.txt"), "not a puzzle");
    Opened o(rig);
    QListWidget* list = support::Child<QListWidget>(o.dialog, QStringLiteral("lvwPuzzles%1").arg(4));
    // Tab 0 is still showing, so isVisible() would be false here whatever the dialog did.
    // isHidden() answers for the list alone.
    QVERIFY(!list->isHidden());
    QStringList listed = titles(list);
    // Sorted because this test makes no demand on the order in which the player's files are
    // listed.
    listed.sort();
    QCOMPARE(listed, (QStringList{"Loud", "My Puzzle"}));

    support::Child<QTabWidget>(o.dialog, "tabGames")->setCurrentIndex(4);
    list->setCurrentItem(list->findItems(QStringLiteral("My Puzzle"), Qt::MatchExactly).value(0));
    o.dialog->cmdOk_Click();
    QCOMPARE(shared::LastReadPuzzleFile, shared::UserFolder + QStringLiteral("/My Puzzle.pzl"));
    QCOMPARE(o.dialog->result(), int(QDialog::Accepted));
    QVERIFY(rig.doubles.messages.shown.empty());
    // The dialog's result alone would not show that the puzzle arrived. The number of pieces in
    // the window's grid does.
    QCOMPARE(o.window->PanelGrid().PentoCollection().size(), FourPieces().size());

    // A name listed with another case of ".pzl" is read by the name it has.
    o.Reopen();
    // Fetched again because Reopen destroyed the dialog that held the earlier list.
    list = support::Child<QListWidget>(o.dialog, QStringLiteral("lvwPuzzles%1").arg(4));
    list->setCurrentItem(list->findItems(QStringLiteral("Loud"), Qt::MatchExactly).value(0));
    o.dialog->cmdOk_Click();
    // The path has to keep the capitals. On a file system that tells case apart, a name rebuilt as
    // "Loud.pzl" would not be found.
    QCOMPARE(shared::LastReadPuzzleFile, shared::UserFolder + QStringLiteral("/Loud.PZL"));
    QVERIFY(rig.doubles.messages.shown.empty());
}

void SelectDialogTest::okWithoutASelectionAsksForOne()
{
    PlayRig rig;
    Opened o(rig);
    // Clearing the selection leaves Qt's current row where it was, at 0. Ok therefore has to ask
    // for the selected items, since going by the current row would read the first puzzle.
    support::Child<QListWidget>(o.dialog, QStringLiteral("lvwPuzzles%1").arg(0))->clearSelection();
    o.dialog->cmdOk_Click();
    QCOMPARE(rig.doubles.messages.shown.size(), size_t(1));
    QCOMPARE(rig.doubles.messages.shown[0].text, QStringLiteral("Please select a puzzle."));
    QVERIFY(o.dialog->isVisible());
}

void SelectDialogTest::unreadablePuzzleKeepsTheDialogOpen()
{
    PlayRig rig;
    // "blue circle.pzl" is not in the rig's puzzles folder; "critter.pzl" is not a puzzle.
    WriteBytes(rig.PuzzlePath(QStringLiteral("critter")), QByteArray(300, '\0'));
    Opened o(rig);
    // Row 0 is the missing file and row 1 the one with bad content. Both have to end in the same
    // message with the dialog still open.
    for (int row : {0, 1}) {
        // Emptied on every pass, so that the count of one below belongs to this row alone.
        rig.doubles.messages.shown.clear();
        support::Child<QListWidget>(o.dialog, QStringLiteral("lvwPuzzles%1").arg(0))->setCurrentRow(row);
        o.dialog->cmdOk_Click();
        QCOMPARE(rig.doubles.messages.shown.size(), size_t(1));
        QCOMPARE(rig.doubles.messages.shown[0].text, QStringLiteral("This is not a valid TessoRumba puzzle."));
        QCOMPARE(rig.doubles.messages.shown[0].icon, MsgIcon::Warning);
        QVERIFY(o.dialog->isVisible());
    }
}

void SelectDialogTest::easyModeDecidesOrientationAndBoardMode_data()
{
    QTest::addColumn<bool>("easy");
    QTest::newRow("easy mode") << true;
    QTest::newRow("scrambled") << false;
}

void SelectDialogTest::easyModeDecidesOrientationAndBoardMode()
{
    QFETCH(bool, easy);
    PlayRig rig;
    // This is the first title on tab 0, which a new dialog has selected already, so the test can
    // press Ok without choosing anything.
    WritePuzzle(rig.PuzzlePath(QStringLiteral("blue circle")), MakePuzzle(FourPieces()));
    Opened o(rig);
    // Both boards start with the opposite value. If Ok left either flag alone, the comparison
    // below would fail instead of passing by luck.
    o.window->FigureBoard()->fEasyMode = !easy;
    o.window->PanelBoard()->fEasyMode = !easy;
    support::Child<QCheckBox>(o.dialog, "chkEasy")->setChecked(easy);
    o.dialog->cmdOk_Click();
    QCOMPARE(o.dialog->result(), int(QDialog::Accepted));
    // Easy mode turns off random turning and random flipping together, and the scrambled row
    // expects both to be on.
    QCOMPARE(shared::RandomRotation, !easy);
    QCOMPARE(shared::RandomFlip, !easy);
    QCOMPARE(o.window->FigureBoard()->fEasyMode, easy);
    QCOMPARE(o.window->PanelBoard()->fEasyMode, easy);
    // Exact orientations can be expected only in easy mode, because a scrambled piece may land in
    // its recorded position by chance. Pieces are matched by type, so the order in which the grid
    // holds them does not matter.
    if (easy) {
        for (const auto& record : FourPieces())
            for (const auto& entry : o.window->PanelGrid().PentoCollection())
                if (entry.Pento->PentoType() == record.PentoType) {
                    QCOMPARE(entry.Pento->RotationCount, record.RotationCount);
                    QCOMPARE(entry.Pento->FlipCount, record.FlipCount);
                }
    }
}

void SelectDialogTest::browseReadsThroughTheWindowsOpenFile()
{
    PlayRig rig;
    // Lies outside the puzzles folder, so the read has to use the full path that the file dialog
    // returned.
    const QString elsewhere = rig.ProgramFolder() + QStringLiteral("/elsewhere/any.pzl");
    WritePuzzle(elsewhere, MakePuzzle(FourPieces()));
    Opened o(rig);
    support::Child<QCheckBox>(o.dialog, "chkEasy")->setChecked(true);

    // Cancelled: the dialog stays, nothing is said.
    o.dialog->cmdBrowse_Click();
    QVERIFY(o.dialog->isVisible());
    QVERIFY(rig.doubles.messages.shown.empty());
    // Browse applies the easy setting before it asks for a file, so the setting stays in force
    // even though the file dialog was cancelled.
    QVERIFY(!shared::RandomRotation);
    QVERIFY(o.window->FigureBoard()->fEasyMode);

    // Queues the path that the file dialog's double hands out next. The first call above found the
    // queue empty, which counted as cancelling.
    rig.doubles.fileDialogs.answers.push_back(elsewhere);
    o.dialog->cmdBrowse_Click();
    QCOMPARE(o.dialog->result(), int(QDialog::Accepted));
    QCOMPARE(shared::LastReadPuzzleFile, elsewhere);
    QCOMPARE(rig.doubles.fileDialogs.shown.back().title, QStringLiteral("Open Puzzle"));
}

void SelectDialogTest::doubleClickReadsAndEscapeCancels()
{
    PlayRig rig;
    WritePuzzle(rig.PuzzlePath(QStringLiteral("ten")), MakePuzzle(FourPieces()));
    Opened o(rig);
    QListWidget* list = support::Child<QListWidget>(o.dialog, QStringLiteral("lvwPuzzles%1").arg(0));
    // visualItemRect() answers in viewport coordinates, so the mouse events below go to the
    // viewport and not to the list widget.
    const QRect ten = list->visualItemRect(list->item(2));
    // The single click selects the row first, as a user's first press would, and the double click
    // at the same point then reads it.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, ten.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, ten.center());
    QCOMPARE(shared::LastReadPuzzleFile, rig.PuzzlePath(QStringLiteral("ten")));
    QCOMPARE(o.dialog->result(), int(QDialog::Accepted));

    // Emptied so that the last check can tell whether Escape read a puzzle. Otherwise the path
    // from the double click would still be there.
    shared::LastReadPuzzleFile.clear();
    o.Reopen();
    QTest::keyClick(o.dialog.get(), Qt::Key_Escape);
    QVERIFY(!o.dialog->isVisible());
    QCOMPARE(o.dialog->result(), int(QDialog::Rejected));
    QVERIFY(shared::LastReadPuzzleFile.isEmpty());
}

void SelectDialogTest::helpOpensTheSelectionTopic()
{
    PlayRig rig;
    Opened o(rig);
    // A real click rather than a call to the handler, so the connection from the button to the
    // help request is tested too.
    QTest::mouseClick(support::Child<QPushButton>(o.dialog, "cmdHelp"), Qt::LeftButton);
    QCOMPARE(rig.doubles.help.requests.size(), size_t(1));
    QCOMPARE(rig.doubles.help.requests[0].command, platform::HelpCommand::HelpContext);
    QCOMPARE(rig.doubles.help.requests[0].number, 1100);
    // The request has to name the dialog as its owner and not the play window underneath.
    QCOMPARE(rig.doubles.help.requests[0].owner, o.dialog.get());
    QVERIFY(o.dialog->isVisible());
}

namespace {
// Says when the application's style is put inside a proxy: not at all, before the windows are
// built, or once the dialog is on screen.
enum class Wrap { None, Before, After };
} // namespace
// Stands outside the unnamed namespace because the macro specialises a Qt template and has to be
// used at global scope. It lets the enum travel through the test's data table.
Q_DECLARE_METATYPE(Wrap)

void SelectDialogTest::allFiveTabsShowWhole_data()
{
    QTest::addColumn<QString>("family"); // the application's font; empty: as the machine has it
    QTest::addColumn<double>("twipsPerPixel");
    QTest::addColumn<Wrap>("wrap"); // the application's style wrapped in a proxy, as qt6ct's wraps Fusion
    QTest::addColumn<QString>("laterFamily"); // the application's font once the dialog shows
    QTest::newRow("this machine's stand-in, 96 DPI") << QString() << 15.0 << Wrap::None << QString();
    QTest::newRow("this machine's stand-in, 120 DPI") << QString() << 12.0 << Wrap::None << QString();
    QTest::newRow("DejaVu Sans") << "DejaVu Sans" << 15.0 << Wrap::None << QString();
    QTest::newRow("Liberation Sans, Arial's stand-in") << "Liberation Sans" << 15.0 << Wrap::None << QString();
    QTest::newRow("DejaVu Sans Mono, a wide face") << "DejaVu Sans Mono" << 15.0 << Wrap::None << QString();
    QTest::newRow("a platform theme's style") << QString() << 15.0 << Wrap::Before << QString();
    QTest::newRow("a platform theme's style, wide face") << "DejaVu Sans Mono" << 15.0 << Wrap::Before << QString();
    QTest::newRow("the style changes while open") << QString() << 15.0 << Wrap::After << QString();
    // Starts with a narrower face and ends with a wide one, so a tab font chosen once at opening
    // would no longer fit.
    QTest::newRow("the font changes while open") << "DejaVu Sans" << 15.0 << Wrap::None << "DejaVu Sans Mono";
}

void SelectDialogTest::allFiveTabsShowWhole()
{
    QFETCH(QString, family);
    QFETCH(double, twipsPerPixel);
    QFETCH(Wrap, wrap);
    QFETCH(QString, laterFamily);
    // Font and style belong to the whole application. They are noted here so that the guard below
    // can put them back for the tests that follow.
    const QFont before = QApplication::font();
    const QString styleBefore = QApplication::style()->name();
    // Qt silently substitutes another face for one that is not installed. QFontInfo tells which
    // face was really used, so false means that the row cannot be tested on this machine.
    const auto setFamily = [&](const QString& face) {
        QFont f = before;
        f.setFamilies({face});
        QApplication::setFont(f);
        return QFontInfo(f).family() == face;
    };
    // The proxy is built from the style's name and not from the running style object, because
    // setStyle() deletes the style it replaces.
    const auto wrapStyle = [&] { QApplication::setStyle(new QProxyStyle(styleBefore)); };
    // Runs on every way out, including a skip or a failed check, which return early. It is
    // declared before the rig and the dialog, so it runs after both have been destroyed.
    const auto restore = qScopeGuard([&] {
        QApplication::setFont(before);
        QApplication::setStyle(styleBefore);
    });
    if (!family.isEmpty() && !setFamily(family))
        QSKIP("font not installed");
    if (wrap == Wrap::Before)
        wrapStyle();
    PlayRig rig;
    rig.doubles.display.twipsPerPixel = twipsPerPixel;
    Opened o(rig);
    QTabBar* bar = support::Child<QTabWidget>(o.dialog, "tabGames")->tabBar();
    QTRY_VERIFY(bar->isVisible());
    if (wrap == Wrap::After)
        wrapStyle();
    if (!laterFamily.isEmpty() && !setFamily(laterFamily))
        QSKIP("font not installed");
    // A change of style or font leaves layout work in the event queue. It has to be done before
    // the tabs are measured.
    QCoreApplication::processEvents();
    const QString measured = QStringLiteral("tab bar %1 wanted, %2 there, font %3 %4 pt")
                                 .arg(bar->sizeHint().width())
                                 .arg(support::Child<QTabWidget>(o.dialog, "tabGames")->width())
                                 .arg(QFontInfo(bar->font()).family())
                                 .arg(bar->font().pointSizeF());
    qInfo("%s", qPrintable(measured));
    // A bar that wants more width than the tab widget has would get scroll buttons or shortened
    // captions.
    QVERIFY2(bar->sizeHint().width() <= support::Child<QTabWidget>(o.dialog, "tabGames")->width(),
             qPrintable(measured));
    // Left of the divider between the tabs and the buttons.
    const int divider = qRound(3960 / twipsPerPixel);
    for (int i = 0; i < 5; ++i) {
        const QRect tab = bar->tabRect(i);
        QVERIFY2(bar->rect().contains(tab), qPrintable(bar->tabText(i)));
        QVERIFY2(bar->mapTo(o.dialog.get(), tab.topRight()).x() < divider, qPrintable(bar->tabText(i)));
        // The style draws the caption inside this part of the tab and cuts off what lies outside.
        QStyleOptionTab option;
        // Filled in by hand because QTabBar's own initStyleOption() is protected. The shape and
        // the text matter, since the style uses them to place the caption.
        option.initFrom(bar);
        option.rect = tab;
        option.text = bar->tabText(i);
        option.shape = bar->shape();
        const QRect label = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &option, bar);
        const int needed = bar->fontMetrics().horizontalAdvance(bar->tabText(i));
        QVERIFY2(needed <= label.width(),
                 qPrintable(
                     QStringLiteral("%1: %2 pixels, drawn in %3").arg(bar->tabText(i)).arg(needed).arg(label.width())));
    }
    // Still a size to read.
    QVERIFY(bar->font().pointSizeF() >= 6.0);
}

void SelectDialogTest::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<QStringList>("focusPath"); // widgets given the focus in turn, the last one keeps it
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("pressed");
    // Qt has separate codes for the main key and the keypad key, so each of the eight cases below
    // is added twice, with names such as "Ok (Return)".
    for (const auto& [name, key] : {std::pair{"Return", Qt::Key_Return}, std::pair{"keypad Enter", Qt::Key_Enter}}) {
        const auto row = [&](const char* what) { return QByteArray(what) + " (" + name + ")"; };
        QTest::newRow(row("Ok")) << QStringList{"cmdOk"} << int(key) << "cmdOk";
        QTest::newRow(row("Cancel")) << QStringList{"cmdCancel"} << int(key) << "cmdCancel";
        QTest::newRow(row("Browse")) << QStringList{"cmdBrowse"} << int(key) << "cmdBrowse";
        QTest::newRow(row("Help")) << QStringList{"cmdHelp"} << int(key) << "cmdHelp";
        QTest::newRow(row("Create puzzles")) << QStringList{"cmdCreate"} << int(key) << "cmdCreate";
        // No button has the focus: Ok, the default, is pressed.
        QTest::newRow(row("list")) << QStringList{"lvwPuzzles0"} << int(key) << "cmdOk";
        QTest::newRow(row("Easy mode")) << QStringList{"chkEasy"} << int(key) << "cmdOk";
        // A focused push button in a dialog takes over as the default. Once the focus moves on to
        // the list, that role has to go back to Ok, which this row checks.
        QTest::newRow(row("list after Cancel")) << QStringList{"cmdCancel", "lvwPuzzles0"} << int(key) << "cmdOk";
    }
}

// The handler passed to WhenModal has to be in place before the menu entry is triggered, because
// the trigger does not return until the dialog closes. The handler records every button click,
// moves the focus and sends one key. The checks after the loop then compare the clicks and their
// effects with the expected button.
void SelectDialogTest::enterPressesTheFocusedButton()
{
    QFETCH(QStringList, focusPath);
    QFETCH(int, key);
    QFETCH(QString, pressed);
    PlayRig rig;
    // Lets Ok succeed: this is the puzzle selected at opening, and an unreadable one would bring
    // up a message instead.
    WritePuzzle(rig.PuzzlePath(QStringLiteral("blue circle")), MakePuzzle(FourPieces()));
    // A QPointer turns null when the window is deleted, which the Create puzzles case waits for at
    // the end.
    QPointer<frmMain> window = rig.ShowAndCancel();
    QVERIFY(window);
    shared::LastReadPuzzleFile.clear();

    QStringList clicked;
    bool answered = false;
    WhenModal<frmOpen>([&](frmOpen* dialog) {
        // Listens to all push buttons of the dialog, so a wrong button or a second press shows up
        // in the list as well as a missing one.
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            connect(button, &QPushButton::clicked, dialog, [&clicked, button] { clicked << button->objectName(); });
        // This button sits on the fifth tab, and a widget on a hidden page cannot take the focus.
        if (focusPath.contains(QStringLiteral("cmdCreate")))
            support::Child<QTabWidget>(dialog, "tabGames")->setCurrentIndex(4);
        QTRY_VERIFY(dialog->isActiveWindow());
        for (const QString& name : focusPath) {
            auto* target = dialog->findChild<QWidget*>(name);
            QVERIFY2(target, qPrintable(name));
            target->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY(target->hasFocus());
        }
        // Through the window, as the platform delivers a key: to whatever has the focus.
        QTest::keyClick(dialog->windowHandle(), Qt::Key(key));
        // A failed check inside the handler leaves only the handler. This flag stays false in that
        // case, and the wait below fails the test.
        answered = true;
        if (dialog->isVisible()) // Browse (its file dialog cancelled) and Help leave it open
            dialog->reject();
    });
    support::Child<QAction>(window, "mnuFileSelect")->trigger();
    QVERIFY(WaitFor([&] { return answered && !QApplication::activeModalWidget(); }));
    QVERIFY(!ModalWatchTimedOut);
    // Compares the whole list, so exactly one click on exactly the expected button passes.
    QCOMPARE(clicked, QStringList{pressed});
    // What the pressed button does, done once.
    QCOMPARE(shared::LastReadPuzzleFile.isEmpty(), pressed != QLatin1String("cmdOk"));
    // The comparison turns into 1 or 0, so the file dialog has to appear once for Browse and not
    // at all for the other buttons. The two lines below count in the same way.
    QCOMPARE(rig.doubles.fileDialogs.shown.size(), size_t(pressed == QLatin1String("cmdBrowse")));
    QCOMPARE(rig.doubles.help.requests.size(), size_t(pressed == QLatin1String("cmdHelp")));
    QCOMPARE(rig.editorsShown, int(pressed == QLatin1String("cmdCreate")));
    // Create puzzles closed the play window from inside the dialog's loop: it goes once the
    // dialog has returned, not while the dialog still runs on its stack.
    if (pressed == QLatin1String("cmdCreate"))
        QVERIFY(WaitFor([&] { return window.isNull(); }));
    else
        QVERIFY(window && !window->Closed());
}

// Failures are gathered in lists and judged after the dialog has closed, so one run reports all
// stops without a ring and not just the first.
void SelectDialogTest::tabReachesEveryControlWithTheRingRoundIt()
{
    PlayRig rig;
    QPointer<frmMain> window = rig.ShowAndCancel();
    QVERIFY(window);
    QStringList reached;
    QStringList unmarked;
    WhenModal<frmOpen>([&](frmOpen* dialog) {
        QTRY_VERIFY(dialog->isActiveWindow());
        // Round the whole chain and once more: every stop shows where the keys go.
        for (int press = 0; press < 16; ++press) {
            QWidget* focus = QApplication::focusWidget();
            // The tab bar belongs to the tab widget and has an internal object name, so it gets a
            // readable one here. A lost focus is given a name too, which keeps it from being
            // dereferenced.
            const QString name = !focus         ? QStringLiteral("(nothing)")
                : qobject_cast<QTabBar*>(focus) ? QStringLiteral("tabs")
                                                : focus->objectName();
            QString why;
            // A stop without a focused widget counts as unmarked, and the null check comes first
            // so that the ring is not looked for round nothing.
            if (!focus || !support::RingDrawnRound(*dialog, {focus}, &why))
                unmarked << name + QStringLiteral(": ") + why;
            if (!reached.contains(name))
                reached << name;
            // The key is sent after the check, so the widget that has the focus at opening is
            // examined as the first stop.
            QTest::keyClick(dialog->windowHandle(), Qt::Key_Tab);
        }
        dialog->reject();
    });
    support::Child<QAction>(window, "mnuFileSelect")->trigger();
    QVERIFY(WaitFor([&] { return !QApplication::activeModalWidget(); }));
    QVERIFY(!ModalWatchTimedOut);
    QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join(QStringLiteral("; "))));
    // These controls have to be among the stops. Further stops are allowed, but they need a ring
    // too.
    for (const char* control :
         {"tabs", "lvwPuzzles0", "cmdOk", "cmdCancel", "cmdBrowse", "chkEasy", "cmdHelp", "cboGrade", "cmdToday", "cmdNew"})
        QVERIFY2(reached.contains(QLatin1String(control)), qPrintable(reached.join(' ')));
}

// Supplies main() with a QApplication, which widgets need. The .moc include has to follow because
// the class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(SelectDialogTest)
#include "test_select_dialog.moc"
