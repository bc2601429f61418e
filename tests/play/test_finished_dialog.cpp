// The finished dialog: its texts and pictures, no way out but a choice, and what each choice does.
#include "play_rig.h"

#include "board/pentowindow.h"
#include "core/shared_values.h"
#include "platform/clickable_label.h"
#include "play/frmFinished.h"
#include "play/frmOpen.h"
#include "tests/support/children.h"

#include <QtTest>

using namespace play_test;

class FinishedDialogTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // These are static and outlive a single test, and init runs before each test function, so
        // no test starts with the dialog settings another one left behind.
        frmOpen::LastTab = 0;
        frmOpen::EasyChecked = false;
    }

    void showsTheDesignedTextsAndChoices();
    void pictureFollowsTheColourDepth_data();
    void pictureFollowsTheColourDepth();
    void cannotBeDismissedWithoutAChoice();
    void redoLaysThePuzzleOutAgainAndCloses();
};

// The dialog is only constructed here, never shown: texts, sizes and pictures must already be in
// place after the constructor. Children are looked up by object name, so renaming one breaks this
// test.
void FinishedDialogTest::showsTheDesignedTextsAndChoices()
{
    PlayRig rig;
    auto* window = qobject_cast<frmMain*>(rig.windows.Load(WindowRegistry::Kind::Play));
    frmFinished dialog(*window);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Congratulations!"));
    QCOMPARE(support::Child<QLabel>(dialog, "lblSolve")->text(),
             QStringLiteral("Congratulations!  You have solved the puzzle! "));
    QCOMPARE(support::Child<QLabel>(dialog, "Label1")->text(), QStringLiteral("Please choose an option below."));
    QCOMPARE(support::Child<ClickableLabel>(dialog, "lblRetry")->text(), QStringLiteral("Redo this puzzle"));
    QCOMPARE(support::Child<ClickableLabel>(dialog, "lblOpen")->text(), QStringLiteral("Another puzzle"));
    QCOMPARE(support::Child<ClickableLabel>(dialog, "lblEdit")->text(), QStringLiteral("Create/edit puzzles"));
    QCOMPARE(support::Child<ClickableLabel>(dialog, "lblQuit")->text(), QStringLiteral("Exit TessoRumba"));
    QCOMPARE(dialog.size(), QSize(399, 284));
    QCOMPARE(support::Child<QLabel>(dialog, "imgWayToGo")->geometry(), QRect(0, 0, 400, 200));
    QCOMPARE(dialog.palette().color(QPalette::Window), QColor(192, 192, 255));

    // Over every icon and caption the pointer is the pointing hand.
    for (ClickableLabel* choice :
         {support::Child<ClickableLabel>(dialog, "imgRetry"), support::Child<ClickableLabel>(dialog, "lblRetry"),
          support::Child<ClickableLabel>(dialog, "imgOpen"), support::Child<ClickableLabel>(dialog, "lblOpen"),
          support::Child<ClickableLabel>(dialog, "imgEdit"), support::Child<ClickableLabel>(dialog, "lblEdit"),
          support::Child<ClickableLabel>(dialog, "imgQuit"), support::Child<ClickableLabel>(dialog, "lblQuit")}) {
        // The hand is a cursor made from a picture, so its shape reads as BitmapCursor and not as
        // Qt's own PointingHandCursor. The hot spot is checked because it decides which pixel of
        // the picture does the pointing.
        QCOMPARE(choice->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(choice->cursor().hotSpot(), QPoint(12, 1));
    }
    for (ClickableLabel* icon :
         {support::Child<ClickableLabel>(dialog, "imgRetry"), support::Child<ClickableLabel>(dialog, "imgOpen"),
          support::Child<ClickableLabel>(dialog, "imgEdit"), support::Child<ClickableLabel>(dialog, "imgQuit")}) {
        QCOMPARE(icon->size(), QSize(32, 32));
        QVERIFY(!icon->pixmap().isNull());
    }
}

// The switch lies between 15 and 16 bits, and the rows stand on both sides of it: 15 still gets
// the 256-colour picture, 16 is the first depth to get the other one.
void FinishedDialogTest::pictureFollowsTheColourDepth_data()
{
    QTest::addColumn<int>("depth");
    QTest::addColumn<QString>("resource");
    QTest::newRow("4 bits") << 4 << ":/images/waytogo256.bmp";
    QTest::newRow("8 bits") << 8 << ":/images/waytogo256.bmp";
    QTest::newRow("15 bits") << 15 << ":/images/waytogo256.bmp";
    QTest::newRow("16 bits") << 16 << ":/images/waytogo.png";
    QTest::newRow("32 bits") << 32 << ":/images/waytogo.png";
}

void FinishedDialogTest::pictureFollowsTheColourDepth()
{
    QFETCH(int, depth);
    PlayRig rig;
    // Set before the window and the dialog are built, so that a picture chosen during construction
    // already sees this row's depth.
    shared::ColorDepth = depth;
    auto* window = qobject_cast<frmMain*>(rig.windows.Load(WindowRegistry::Kind::Play));
    frmFinished dialog(*window);
    // QTEST compares with the resource column of the current data row, which is why that column
    // needs no QFETCH.
    QTEST(dialog.PictureResource(), "resource");
    // A wrong resource path would give a null pixmap, so this shows that the named picture really
    // loads.
    QVERIFY(!support::Child<QLabel>(dialog, "imgWayToGo")->pixmap().isNull());
}

void FinishedDialogTest::cannotBeDismissedWithoutAChoice()
{
    PlayRig rig;
    auto* window = qobject_cast<frmMain*>(rig.windows.Load(WindowRegistry::Kind::Play));
    frmFinished dialog(*window);
    const Qt::WindowFlags flags = dialog.windowFlags();
    QVERIFY(!(flags & Qt::WindowCloseButtonHint));
    QVERIFY(!(flags & Qt::WindowSystemMenuHint));
    QVERIFY(!(flags & Qt::WindowMinMaxButtonsHint));

    bool stillUp = false;
    // The watcher has to be set up before exec(), which blocks until the dialog ends. It polls
    // from a timer, so the lambda runs inside the dialog's own event loop.
    WhenModal<frmFinished>([&](frmFinished* shown) {
        QTest::keyClick(shown, Qt::Key_Escape);
        QVERIFY(!shown->close()); // what the window manager's close and Alt+F4 ask for
        // Read after both Escape and close() were tried and before a choice is made. It stays
        // false if the lambda never gets this far, so the check after exec() also covers that
        // case.
        stillUp = shown->isVisible();
        // Emits the signal directly instead of sending a mouse event. This is the choice that lets
        // exec() return.
        support::Child<ClickableLabel>(shown, "lblRetry")->clicked();
    });
    dialog.exec();
    QVERIFY(!ModalWatchTimedOut);
    QVERIFY(stillUp);
    // Escape or a refused close that still got through would end a dialog as Rejected; Accepted
    // shows that the choice ended it.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void FinishedDialogTest::redoLaysThePuzzleOutAgainAndCloses()
{
    PlayRig rig;
    // PlaceAll needs the pieces in their saved orientation, so random turning and flipping are
    // switched off before the window lays out the start puzzle.
    shared::RandomRotation = false;
    shared::RandomFlip = false;
    frmMain* window = rig.ShowAndCancel();
    QVERIFY(window);
    PlayRig::PlaceAll(window, PlayRig::StartPieces());
    // Proves the puzzle really is solved first. Otherwise the counts after the redo could hold
    // without the redo having done anything.
    QCOMPARE(window->FigureBoard()->EmptyCount(), int16_t(0));

    frmFinished dialog(*window);
    // show() returns at once, unlike exec(), so the click can be sent from the test itself.
    dialog.show();
    QTest::mouseClick(support::Child<ClickableLabel>(dialog, "imgRetry"), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    // The start puzzle is one piece of five cells, so a fresh layout means no piece on the figure,
    // one on the panel and five empty cells.
    QCOMPARE(window->FigureGrid().PentoCollection().size(), size_t(0));
    QCOMPARE(window->PanelGrid().PentoCollection().size(), size_t(1));
    QCOMPARE(window->FigureBoard()->EmptyCount(), int16_t(5));
    QVERIFY(!window->Closed());
}

QTEST_MAIN(FinishedDialogTest)
#include "test_finished_dialog.moc"
