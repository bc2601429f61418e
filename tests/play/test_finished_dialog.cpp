// The finished dialog: its texts and pictures, no close box, what each choice does, and its keys.
#include "play_rig.h"

#include "board/pentowindow.h"
#include "core/shared_values.h"
#include "platform/clickable_label.h"
#include "play/frmFinished.h"
#include "play/frmOpen.h"
#include "tests/support/children.h"
#include "tests/support/focus_ring.h"

#include <QApplication>
#include <QtTest>

using namespace play_test;

// Reaches the dialog in two ways. Where only its texts, its picture or one click matter, a test
// builds it directly over a play window; where the modal run, the focus and the keys matter,
// showOneX loads a one-piece puzzle and solveThen plays it to its end. In the second way a
// callback acts while the dialog is up and notes what it sees, and the test judges those notes
// afterwards together with what the window's two grids hold. The row-driven tests take their cases
// from the _data slot of the same name.
class FinishedDialogTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // Both are static and outlive the rig and its windows, so a value left by one test would
        // reach the next.
        frmOpen::LastTab = 0;
        frmOpen::EasyChecked = false;
    }

    void showsTheDesignedTextsAndChoices();
    void pictureFollowsTheColourDepth_data();
    void pictureFollowsTheColourDepth();
    void hasNoCloseBoxAndClosesWithoutAChoice();
    void redoLaysThePuzzleOutAgainAndCloses();
    void keysOnTheFocusedChoice_data();
    void keysOnTheFocusedChoice();
    void theFirstChoiceHasTheFocusAtTheStart();
};

namespace {

// The two lists run in parallel: one index is one choice, its caption and its icon. The same index
// is the "focused" column, the N of "focus N" and the case in the switch on the choice, so a new
// order here has to be followed in all of them.
const QStringList Captions{"lblRetry", "lblOpen", "lblEdit", "lblQuit"};
const QStringList Icons{"imgRetry", "imgOpen", "imgEdit", "imgQuit"};

/// A puzzle of one X: from the keyboard, Tab marks it, Return picks it up, F6 carries it to the
/// one place it fits whichever way it lies, and Return puts it down there.
frmMain* showOneX(PlayRig& rig)
{
    WritePuzzle(rig.PuzzlePath(QStringLiteral("one x")), MakePuzzle({{8, 5, 5, 0, 0}}));
    frmMain* window = rig.ShowAndCancel();
    // A failure goes back as null because QVERIFY returns without a value and does not fit a
    // function with a result; the callers check the pointer before they go on.
    if (!window || !window->LoadPuzzleFile(rig.PuzzlePath(QStringLiteral("one x"))))
        return nullptr;
    return window;
}

/// What the player types goes to the window, which hands it to its focused control.
void type(QWidget* window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // windowHandle() is null until the widget has a native window, so the window must have been
    // shown before it can be typed at. The key is a plain int so that it can come straight from a
    // data column.
    QTest::keyClick(window->windowHandle(), static_cast<Qt::Key>(key), modifiers);
}

/// Solves the puzzle from the keyboard; the finished dialog then runs inside the last Return and
/// act gets it, up and active.
void solveThen(frmMain* window, const std::function<void(frmFinished*)>& act)
{
    for (int key : {Qt::Key_Tab, Qt::Key_Return, Qt::Key_F6})
        type(window, key);
    // This has to be set up before the last Return: that key click comes back only when the dialog
    // has closed, so no line after it could still act on the dialog.
    WhenModal<frmFinished>([act](frmFinished* dialog) {
        // Kept for the check at the end instead of being checked here: a failing QVERIFY would
        // leave the callback at once, with the dialog still up and the key click below still
        // waiting for it.
        const bool active = QTest::qWaitForWindowActive(dialog);
        // The keyboard follows the activation, if anything in the dialog takes it.
        WaitFor([dialog] { return QApplication::focusWidget() && QApplication::focusWidget()->window() == dialog; },
                2000);
        // In a dialog that is not active the keys and the focus would tell nothing, so act is left
        // out and the failure is reported once the dialog is down.
        if (active)
            act(dialog);
        // A check that failed on the way leaves it up: it goes, so that the next test can run.
        if (dialog->isVisible())
            dialog->done(QDialog::Accepted);
        QVERIFY(active);
    });
    type(window, Qt::Key_Return);
}

} // namespace

// The dialog is built but neither shown nor run, so everything compared here must be in place when
// its constructor returns.
void FinishedDialogTest::showsTheDesignedTextsAndChoices()
{
    PlayRig rig;
    auto* window = qobject_cast<frmMain*>(rig.windows.Load(WindowRegistry::Kind::Play));
    frmFinished dialog(*window);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Congratulations!"));
    // The texts are compared whole: the double spaces and the one at the end count.
    QCOMPARE(support::Child<QLabel>(dialog, "lblSolve")->text(),
             QStringLiteral("Congratulations!  You have solved the puzzle! "));
    QCOMPARE(support::Child<QLabel>(dialog, "Label1")->text(), QStringLiteral("Please choose an option below."));
    QCOMPARE(support::Child<ClickableLabel>(dialog, "lblRetry")->text(), QStringLiteral("Redo this puzzle"));
    QCOMPARE(support::Child<ClickableLabel>(dialog, "lblOpen")->text(), QStringLiteral("Another puzzle"));
    QCOMPARE(support::Child<ClickableLabel>(dialog, "lblEdit")->text(), QStringLiteral("Create/edit puzzles"));
    QCOMPARE(support::Child<ClickableLabel>(dialog, "lblQuit")->text(), QStringLiteral("Exit TessoRumba"));
    QCOMPARE(dialog.size(), QSize(399, 284));
    // The picture is 400 wide in a dialog of 399, so its last column of pixels falls outside the
    // dialog's edge.
    QCOMPARE(support::Child<QLabel>(dialog, "imgWayToGo")->geometry(), QRect(0, 0, 400, 200));
    QCOMPARE(dialog.palette().color(QPalette::Window), QColor(192, 192, 255));

    // Over every icon and caption the pointer is the pointing hand.
    for (ClickableLabel* choice :
         {support::Child<ClickableLabel>(dialog, "imgRetry"), support::Child<ClickableLabel>(dialog, "lblRetry"),
          support::Child<ClickableLabel>(dialog, "imgOpen"), support::Child<ClickableLabel>(dialog, "lblOpen"),
          support::Child<ClickableLabel>(dialog, "imgEdit"), support::Child<ClickableLabel>(dialog, "lblEdit"),
          support::Child<ClickableLabel>(dialog, "imgQuit"), support::Child<ClickableLabel>(dialog, "lblQuit")}) {
        // The hand is a bitmap of its own, so the shape is BitmapCursor and not Qt's
        // PointingHandCursor. The hot spot identifies it further: the pixel that points lies 12
        // from its left edge and 1 from its top.
        QCOMPARE(choice->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(choice->cursor().hotSpot(), QPoint(12, 1));
    }
    for (ClickableLabel* icon :
         {support::Child<ClickableLabel>(dialog, "imgRetry"), support::Child<ClickableLabel>(dialog, "imgOpen"),
          support::Child<ClickableLabel>(dialog, "imgEdit"), support::Child<ClickableLabel>(dialog, "imgQuit")}) {
        // Icons and captions are of the same class, but only the icons carry a picture. A resource
        // that cannot be loaded leaves a null pixmap, and the label would merely stay empty.
        QCOMPARE(icon->size(), QSize(32, 32));
        QVERIFY(!icon->pixmap().isNull());
    }
}

void FinishedDialogTest::pictureFollowsTheColourDepth_data()
{
    QTest::addColumn<int>("depth");
    QTest::addColumn<QString>("resource");
    QTest::newRow("4 bits") << 4 << ":/images/waytogo256.bmp";
    QTest::newRow("8 bits") << 8 << ":/images/waytogo256.bmp";
    // 15 and 16 stand on either side of the change of picture, so a limit that is off by one fails
    // one of these two rows.
    QTest::newRow("15 bits") << 15 << ":/images/waytogo256.bmp";
    QTest::newRow("16 bits") << 16 << ":/images/waytogo.png";
    QTest::newRow("32 bits") << 32 << ":/images/waytogo.png";
}

void FinishedDialogTest::pictureFollowsTheColourDepth()
{
    QFETCH(int, depth);
    PlayRig rig;
    // Set before the dialog is built, as the picture is looked at straight after the constructor.
    shared::ColorDepth = depth;
    auto* window = qobject_cast<frmMain*>(rig.windows.Load(WindowRegistry::Kind::Play));
    frmFinished dialog(*window);
    // QTEST compares with the named column of the current row. It covers only the name of the
    // resource; the next check shows that a picture was really loaded from it.
    QTEST(dialog.PictureResource(), "resource");
    QVERIFY(!support::Child<QLabel>(dialog, "imgWayToGo")->pixmap().isNull());
}

void FinishedDialogTest::hasNoCloseBoxAndClosesWithoutAChoice()
{
    PlayRig rig;
    frmMain* window = showOneX(rig);
    QVERIFY(window);
    // Proves that the callback ran. If the dialog never came, none of the checks inside would run
    // and their silence would look like success.
    bool seen = false;
    solveThen(window, [&](frmFinished* dialog) {
        seen = true;
        const Qt::WindowFlags flags = dialog->windowFlags();
        QVERIFY(!(flags & Qt::WindowCloseButtonHint));
        QVERIFY(!(flags & Qt::WindowSystemMenuHint));
        QVERIFY(!(flags & Qt::WindowMinMaxButtonsHint));
        // What the window manager's close and Alt+F4 ask for.
        QVERIFY(dialog->close());
    });
    QVERIFY(WaitFor([] { return !QApplication::activeModalWidget(); }));
    QVERIFY(seen);
    QVERIFY(!ModalWatchTimedOut);
    // No choice was made: the solved puzzle stays on the figure and the window goes on.
    QCOMPARE(window->FigureGrid().PentoCollection().size(), size_t(1));
    // The X is the only piece, so the two sizes tell where it is: 1 and 0 mean still solved, while
    // a redo would give 0 and 1.
    QCOMPARE(window->PanelGrid().PentoCollection().size(), size_t(0));
    QVERIFY(!window->Closed());
    QVERIFY(support::Child<QWidget>(window, "fraCover")->isHidden());
}

void FinishedDialogTest::redoLaysThePuzzleOutAgainAndCloses()
{
    PlayRig rig;
    shared::RandomRotation = false;
    shared::RandomFlip = false;
    frmMain* window = rig.ShowAndCancel();
    QVERIFY(window);
    PlayRig::PlaceAll(window, PlayRig::StartPieces());
    // QCOMPARE wants both sides of one type, hence the int16_t. Zero means that the figure is
    // full, which is the state the redo has to undo.
    QCOMPARE(window->FigureBoard()->EmptyCount(), int16_t(0));

    frmFinished dialog(*window);
    // Shown, not run with exec(), so that the test keeps control and can click. It must be visible
    // first, or its being hidden after the click would prove nothing.
    dialog.show();
    QTest::mouseClick(support::Child<ClickableLabel>(dialog, "imgRetry"), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(window->FigureGrid().PentoCollection().size(), size_t(0));
    QCOMPARE(window->PanelGrid().PentoCollection().size(), size_t(1));
    // The one piece covers five squares: with it back on the panel the empty count goes from 0 to
    // 5.
    QCOMPARE(window->FigureBoard()->EmptyCount(), int16_t(5));
    QVERIFY(!window->Closed());
}

// Crosses the four choices with twelve keys, 48 rows in all, each named like "Return on lblRetry".
void FinishedDialogTest::keysOnTheFocusedChoice_data()
{
    QTest::addColumn<int>("focused");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // "take" (the focused choice is made), "focus N" (choice N has the focus now), "close" (the
    // dialog went without a choice) or "stay" (nothing happened).
    QTest::addColumn<QString>("outcome");
    // A row's value must have exactly its column's type. The columns are int, so the Qt enums are
    // converted here and in the rows.
    const int none = Qt::NoModifier;
    for (int i = 0; i < 4; ++i) {
        // The choices form a ring. Adding 3 steps one back without going below zero: from 0 it
        // gives 3, from 2 it gives 1; going forward, 3 leads to 0.
        const QString next = QStringLiteral("focus %1").arg((i + 1) % 4);
        const QString previous = QStringLiteral("focus %1").arg((i + 3) % 4);
        auto row
            = [&](const char* key) -> QTestData& { return QTest::addRow("%s on %s", key, qPrintable(Captions[i])); };
        row("Return") << i << int(Qt::Key_Return) << none << "take";
        // The keypad's Enter brings a modifier of its own, which must not block the choice the way
        // Ctrl does in the last row.
        row("Enter") << i << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "take";
        row("Space") << i << int(Qt::Key_Space) << none << "take";
        row("Tab") << i << int(Qt::Key_Tab) << none << next;
        row("Right") << i << int(Qt::Key_Right) << none << next;
        row("Down") << i << int(Qt::Key_Down) << none << next;
        // Qt reports Shift+Tab as the key Backtab with Shift still held.
        row("Shift+Tab") << i << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << previous;
        row("Left") << i << int(Qt::Key_Left) << none << previous;
        row("Up") << i << int(Qt::Key_Up) << none << previous;
        row("Escape") << i << int(Qt::Key_Escape) << none << "close";
        // R begins "Redo this puzzle": the row shows that the initial alone does not take that
        // choice.
        row("a letter") << i << int(Qt::Key_R) << none << "stay";
        row("Ctrl+Return") << i << int(Qt::Key_Return) << int(Qt::ControlModifier) << "stay";
    }
}

void FinishedDialogTest::keysOnTheFocusedChoice()
{
    QFETCH(int, focused);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, outcome);
    PlayRig rig;
    frmMain* window = showOneX(rig);
    QVERIFY(window);
    // Turns null when the window is deleted, where the plain pointer would be left dangling; after
    // the callback only this one is used.
    const QPointer<frmMain> alive(window);
    bool selectionShown = false;
    bool stillUp = false;
    QString focusAfter;
    // Stays as the failure message if no caption has the focus afterwards and the ring is never
    // examined.
    QString ringWhy = QStringLiteral("not looked at");
    bool ringRight = false;
    solveThen(window, [&](frmFinished* dialog) {
        // The focus is put there directly, so each row tests a single key from a known place.
        support::Child<ClickableLabel>(dialog, Captions[focused])->setFocus(Qt::TabFocusReason);
        if (outcome == QLatin1String("take") && focused == 1)
            WhenModal<frmOpen>([&](frmOpen* selection) {
                // Rejecting the selection keeps the puzzle that was laid out afresh, which the
                // checks below expect on the panel.
                selectionShown = true;
                selection->reject();
            });
        type(dialog, key, Qt::KeyboardModifiers(modifiers));
        // Read here because solveThen takes down a dialog that is still up; after it returns, the
        // two cases look alike.
        stillUp = dialog->isVisible();
        if (!stillUp)
            return;
        focusAfter = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
        // The captions hold the focus, while the ring goes round icon and caption together. If
        // something else has the focus, indexOf gives -1 and ringRight stays false.
        const int n = Captions.indexOf(focusAfter);
        if (n >= 0)
            ringRight = support::RingDrawnRound(
                *dialog, {support::Child<QWidget>(dialog, Icons[n]), support::Child<QWidget>(dialog, Captions[n])},
                &ringWhy);
    });
    QVERIFY(WaitFor([] { return !QApplication::activeModalWidget(); }));
    QVERIFY(!ModalWatchTimedOut);

    // Create/edit and Exit close the window, which the registry then deletes.
    const bool open = alive && !alive->Closed();
    // The grid is read only while the window is open. The 0 used otherwise is not judged, since
    // the branches that look at onFigure first require open.
    const size_t onFigure = open ? alive->FigureGrid().PentoCollection().size() : 0;
    if (outcome.startsWith(QLatin1String("focus "))) {
        QVERIFY2(stillUp, "the dialog closed");
        // mid(6) cuts off "focus " with its space: "focus 2" leaves 2, which is lblEdit.
        QCOMPARE(focusAfter, Captions[outcome.mid(6).toInt()]);
        QVERIFY2(ringRight, qPrintable(ringWhy));
    } else if (outcome == QLatin1String("stay")) {
        QVERIFY2(stillUp, "the dialog closed");
        QCOMPARE(focusAfter, Captions[focused]);
        QVERIFY2(ringRight, qPrintable(ringWhy));
    } else if (outcome == QLatin1String("close")) {
        QVERIFY2(!stillUp, "the dialog is still up");
        QVERIFY(open);
        QCOMPARE(onFigure, size_t(1));
        QVERIFY(!selectionShown);
    } else {
        QVERIFY2(!stillUp, "the dialog is still up");
        switch (focused) {
        case 0: // Redo this puzzle: laid out afresh.
        case 1: // Another puzzle: the same, then the selection dialog.
            QVERIFY(open);
            QCOMPARE(onFigure, size_t(0));
            QCOMPARE(alive->PanelGrid().PentoCollection().size(), size_t(1));
            // One check serves both cases: false is expected for choice 0 and true for choice 1.
            QCOMPARE(selectionShown, focused == 1);
            QCOMPARE(rig.editorsShown, 0);
            break;
        case 2: // Create/edit puzzles.
            QVERIFY(!open);
            QCOMPARE(rig.editorsShown, 1);
            break;
        default: // Exit TessoRumba.
            QVERIFY(!open);
            QCOMPARE(rig.editorsShown, 0);
            QVERIFY(rig.lastWindowUnloaded > 0);
            break;
        }
    }
}

void FinishedDialogTest::theFirstChoiceHasTheFocusAtTheStart()
{
    PlayRig rig;
    frmMain* window = showOneX(rig);
    QVERIFY(window);
    QString focus;
    bool ringRight = false;
    QString why;
    solveThen(window, [&](frmFinished* dialog) {
        // Noted before Return is sent, because that key closes the dialog. The test sets no focus
        // itself: Return takes whatever the dialog chose.
        focus = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
        ringRight = support::RingDrawnRound(
            *dialog, {support::Child<QWidget>(dialog, "imgRetry"), support::Child<QWidget>(dialog, "lblRetry")}, &why);
        type(dialog, Qt::Key_Return);
    });
    QVERIFY(WaitFor([] { return !QApplication::activeModalWidget(); }));
    QVERIFY(!ModalWatchTimedOut);
    QCOMPARE(focus, QStringLiteral("lblRetry"));
    QVERIFY2(ringRight, qPrintable(why));
    // Return took it: "Redo this puzzle".
    QCOMPARE(window->PanelGrid().PentoCollection().size(), size_t(1));
}

QTEST_MAIN(FinishedDialogTest)
#include "test_finished_dialog.moc"
