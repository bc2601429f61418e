// The splash window at start-up and as the About box.
#include "core/shared_values.h"
#include "kit/window_registry.h"
#include "platform/clickable_label.h"
#include "shell/frmSplash.h"
#include "tests/support/children.h"
#include "tests/support/fakes.h"
#include "tests/support/focus_ring.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

// Drives the splash window through a real WindowRegistry, with doubles for display and shell, in
// both its roles: at start-up, where its links open the play window or the editor, and as the
// modal About box. Qt Test runs init before and cleanup after each test slot and each data row, so
// registry, counters and shared values start afresh. The Play and Editor factories make plain
// widgets and count their calls, which tells a test what was opened. Slots ending in _data supply
// the rows for the slot of the same name. Tests that depend on the focused link first wait for an
// active window.
class TestSplash : public QObject {
    Q_OBJECT

private:
    fakes::TestServices t;
    // Made in init and deleted in cleanup, so no window or factory carries over into the next
    // test.
    WindowRegistry* windows = nullptr;
    int playShown = 0;
    int editorShown = 0;

    frmSplash* startupSplash()
    {
        // The splash is built inside Show, so whatever it is to read from the display double must
        // be set before this method is called.
        windows->SetFactory(WindowRegistry::Kind::Splash, [this] { return new frmSplash(t.Services(), *windows); });
        // The cast is unchecked and relies on the factory just set, which makes a frmSplash.
        auto* splash = static_cast<frmSplash*>(windows->Show(WindowRegistry::Kind::Splash));
        splash->activateWindow();
        return splash;
    }

private slots:
    void init()
    {
        // This flag decides the role of the splash: false for start-up, true for the About box.
        shared::GameStarted = false;
        // No test gives the display a depth of 0, so any other value afterwards was taken from the
        // display.
        shared::ColorDepth = 0;
        t.display.depth = 32;
        playShown = editorShown = 0;
        windows = new WindowRegistry(this);
        windows->SetFactory(WindowRegistry::Kind::Play, [this] {
            ++playShown;
            return new QWidget;
        });
        windows->SetFactory(WindowRegistry::Kind::Editor, [this] {
            ++editorShown;
            return new QWidget;
        });
    }

    void cleanup()
    {
        // Find gives null for a kind with no window open, so Unload has to accept null.
        for (auto kind : {WindowRegistry::Kind::Splash, WindowRegistry::Kind::Play, WindowRegistry::Kind::Editor})
            windows->Unload(windows->Find(kind));
        // Carries out pending deleteLater calls before the registry goes, because each splash was
        // handed a reference to it and must not outlive it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete windows;
    }

    void loadSetsVersionAndColourDepth_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<QString>("picture");
        // The picture changes between 15 and 16 bits: 15 still gets About256.bmp, 16 gets
        // splash.png.
        QTest::newRow("8 bits") << 8 << ":/images/About256.bmp";
        QTest::newRow("15 bits") << 15 << ":/images/About256.bmp";
        QTest::newRow("16 bits") << 16 << ":/images/splash.png";
        QTest::newRow("24 bits") << 24 << ":/images/splash.png";
    }

    void loadSetsVersionAndColourDepth()
    {
        QFETCH(int, depth);
        QFETCH(QString, picture);
        t.display.depth = depth;
        frmSplash* splash = startupSplash();
        QCOMPARE(support::Child<QLabel>(splash, "lblVersion")->text(), QStringLiteral("Version 1.1.7"));
        QCOMPARE(splash->windowTitle(), QStringLiteral("TessoRumba"));
        QCOMPARE(shared::ColorDepth, depth);
        QCOMPARE(splash->PictureResource(), picture);
        const QPixmap shown = support::Child<QLabel>(splash, "Image1")->pixmap();
        // The size expected is the same in every row, so the choice of picture must not alter the
        // layout.
        QCOMPARE(shown.size(), QSize(203, 284));
        QVERIFY(!support::Child<ClickableLabel>(splash, "imgPlay")->pixmap().isNull());
    }

    void enterAtStartUpOpensThePlayWindow()
    {
        frmSplash* splash = startupSplash();
        // isVisibleTo asks whether the label would show along with the splash, so the answer does
        // not depend on the state of the window on screen.
        QVERIFY(support::Child<ClickableLabel>(splash, "imgEdit")->isVisibleTo(splash));
        QCOMPARE(support::Child<ClickableLabel>(splash, "Play")->text(), QStringLiteral("Play"));
        QSignalSpy last(windows, &WindowRegistry::LastWindowUnloaded);
        // The key goes to the widget itself and is handled before keyClick returns, so the checks
        // can follow at once and no active window is needed.
        QTest::keyClick(splash, Qt::Key_Return);
        QVERIFY(shared::GameStarted);
        QCOMPARE(playShown, 1);
        QVERIFY(windows->Find(WindowRegistry::Kind::Splash) == nullptr);
        QVERIFY(windows->Find(WindowRegistry::Kind::Play) != nullptr);
        // Gives a signal sent from the event loop the chance to arrive before the count of 0 is
        // believed.
        QCoreApplication::processEvents();
        QCOMPARE(last.count(), 0); // the play window is there: the program goes on
    }

    void editLinkOpensTheEditor()
    {
        frmSplash* splash = startupSplash();
        QTest::mouseClick(support::Child<ClickableLabel>(splash, "lblEdit"), Qt::LeftButton);
        QVERIFY(shared::GameStarted);
        QCOMPARE(editorShown, 1);
        QCOMPARE(playShown, 0);
    }

    void keysGoFromLinkToLinkWithTheRingRoundIt_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("focused");
        // The rows describe a closed ring: Play, lblVisit, lblEMail, lblEdit and back to Play.
        // Right, Down and Tab step on, Left, Up and Shift+Tab step back. Three times Up from Play
        // passes lblEdit and lblEMail and ends on lblVisit.
        QTest::newRow("at the start") << QStringList{} << "Play";
        QTest::newRow("Left") << QStringList{"Left"} << "lblEdit";
        QTest::newRow("Left twice") << QStringList{"Left", "Left"} << "lblEMail";
        QTest::newRow("Up three times") << QStringList{"Up", "Up", "Up"} << "lblVisit";
        QTest::newRow("Right, round") << QStringList{"Right"} << "lblVisit";
        QTest::newRow("Down, round, then on") << QStringList{"Down", "Down"} << "lblEMail";
        QTest::newRow("Tab, round") << QStringList{"Tab"} << "lblVisit";
        QTest::newRow("Shift+Tab") << QStringList{"Backtab"} << "lblEdit";
    }

    void keysGoFromLinkToLinkWithTheRingRoundIt()
    {
        QFETCH(QStringList, keys);
        QFETCH(QString, focused);
        frmSplash* splash = startupSplash();
        // Without an active window QApplication has no focus widget, and the keys would have no
        // link to start from.
        QVERIFY(QTest::qWaitForWindowActive(splash));
        // Keys are sent to the native window, not to a widget, so that Qt itself picks the focused
        // widget as receiver, as it does for a real key press.
        for (const QString& key : keys)
            QTest::keyClick(splash->windowHandle(),
                            key == QLatin1String("Left")        ? Qt::Key_Left
                                : key == QLatin1String("Up")    ? Qt::Key_Up
                                : key == QLatin1String("Right") ? Qt::Key_Right
                                : key == QLatin1String("Down")  ? Qt::Key_Down
                                : key == QLatin1String("Tab")   ? Qt::Key_Tab
                                                                : Qt::Key_Backtab,
                            key == QLatin1String("Backtab") ? Qt::ShiftModifier : Qt::NoModifier);
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), focused);
        // Play belongs to imgPlay; for the others the first three letters are swapped, so lblVisit
        // leads to imgVisit.
        const QString picture
            = focused == QLatin1String("Play") ? QStringLiteral("imgPlay") : QStringLiteral("img") + focused.mid(3);
        QString why;
        // The ring is looked for round the picture and the text together, and why is filled with
        // the reason that a failure prints.
        QVERIFY2(
            support::RingDrawnRound(
                *splash, {support::Child<QWidget>(splash, picture), support::Child<QWidget>(splash, focused)}, &why),
            qPrintable(why));
        // Moving the focus must not follow a link.
        QCOMPARE(playShown + editorShown, 0);
    }

    void returnAndSpaceTakeTheFocusedLink_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<int>("key");
        // The values play and editor stand for a window, http and mailto for the beginning of an
        // opened address.
        QTest::addColumn<QString>("opens");
        QTest::newRow("Return on Play") << "Play" << int(Qt::Key_Return) << "play";
        QTest::newRow("Space on Play") << "Play" << int(Qt::Key_Space) << "play";
        QTest::newRow("Return on Edit") << "lblEdit" << int(Qt::Key_Return) << "editor";
        QTest::newRow("Space on Edit") << "lblEdit" << int(Qt::Key_Space) << "editor";
        QTest::newRow("Return on Visit us") << "lblVisit" << int(Qt::Key_Return) << "http";
        QTest::newRow("Space on Email us") << "lblEMail" << int(Qt::Key_Space) << "mailto";
    }

    void returnAndSpaceTakeTheFocusedLink()
    {
        QFETCH(QString, link);
        QFETCH(int, key);
        QFETCH(QString, opens);
        frmSplash* splash = startupSplash();
        QVERIFY(QTest::qWaitForWindowActive(splash));
        // Focus is set directly, so these rows do not depend on the order in which the arrow keys
        // visit the links.
        support::Child<QWidget>(splash, link)->setFocus(Qt::TabFocusReason);
        t.shell.opened.clear();
        QTest::keyClick(splash->windowHandle(), static_cast<Qt::Key>(key));
        QCOMPARE(playShown, opens == QLatin1String("play") ? 1 : 0);
        QCOMPARE(editorShown, opens == QLatin1String("editor") ? 1 : 0);
        if (opens.startsWith(QLatin1String("http")) || opens == QLatin1String("mailto")) {
            QCOMPARE(t.shell.opened.size(), 1);
            // Two forms are accepted: "mailto:" matches with the colon, while an https address
            // begins with "http" but not with "http:".
            QVERIFY2(t.shell.opened[0].startsWith(opens + QLatin1Char(':')) || t.shell.opened[0].startsWith(opens),
                     qPrintable(t.shell.opened[0]));
            // A link to the outside leaves the splash up.
            QVERIFY(windows->Find(WindowRegistry::Kind::Splash) != nullptr);
        } else {
            // Links to the inside replace the splash: it is gone from the registry and the shell
            // was not asked.
            QVERIFY(t.shell.opened.isEmpty());
            QVERIFY(windows->Find(WindowRegistry::Kind::Splash) == nullptr);
        }
    }

    void closeBoxAtStartUpEndsTheProgram()
    {
        frmSplash* splash = startupSplash();
        QSignalSpy last(windows, &WindowRegistry::LastWindowUnloaded);
        splash->close();
        // wait succeeds only for a signal that arrives after it has begun, so LastWindowUnloaded
        // has to come from the event loop and not from within close().
        QVERIFY(last.wait(1000));
        QVERIFY(!shared::GameStarted);
        QCOMPARE(playShown, 0);
    }

    void aboutBoxHidesEditAndClosesOnEnter()
    {
        shared::GameStarted = true;
        // The second round shows that the box can be opened again after it was closed.
        for (int round = 0; round < 2; ++round) {
            bool checked = false;
            // ShowAboutBox does not return until the box is closed, so the checks are queued
            // beforehand and run in the box's own event loop. The Return key at their end closes
            // the box and lets the call return.
            QTimer::singleShot(0, this, [&] {
                auto* about = qobject_cast<frmSplash*>(QApplication::activeModalWidget());
                QVERIFY(about);
                QVERIFY(!support::Child<ClickableLabel>(about, "imgEdit")->isVisible());
                QVERIFY(!support::Child<ClickableLabel>(about, "lblEdit")->isVisible());
                QCOMPARE(support::Child<ClickableLabel>(about, "Play")->text(), QStringLiteral("Ok"));
                checked = true;
                QTest::keyClick(about, Qt::Key_Return);
            });
            QWidget owner;
            ShowAboutBox(t.Services(), *windows, &owner);
            QVERIFY(checked);
        }
        QCOMPARE(playShown, 0);
        QVERIFY(windows->Find(WindowRegistry::Kind::Splash) == nullptr);
    }

    void designPlacesRoundHalvesToEven_data()
    {
        QTest::addColumn<double>("twipsPerPixel");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("titleLeft");
        QTest::addColumn<int>("noticeTop");
        // Places are design twips divided by twipsPerPixel: 2820 / 15 = 188 and 1140 / 15 = 76,
        // while 12 gives 235 and 95. In the last row 352.5 becomes 352 and 142.5 becomes 142, but
        // 559.5 becomes 560, the even neighbour each time.
        QTest::newRow("96 DPI") << 15.0 << QSize(467, 298) << 188 << 76;
        QTest::newRow("120 DPI") << 12.0 << QSize(584, 373) << 235 << 95;
        // 2820 / 8 = 352.5, 1140 / 8 = 142.5 and 4476 / 8 = 559.5: halves, as in the other windows.
        QTest::newRow("180 DPI") << 8.0 << QSize(876, 560) << 352 << 142;
    }

    void designPlacesRoundHalvesToEven()
    {
        QFETCH(double, twipsPerPixel);
        QFETCH(QSize, size);
        QFETCH(int, titleLeft);
        QFETCH(int, noticeTop);
        t.display.twipsPerPixel = twipsPerPixel;
        frmSplash* splash = startupSplash();
        // The doubles live as long as the test object and init does not set this value, so it is
        // put back before a failing check can leave the slot.
        t.display.twipsPerPixel = 15.0;
        QCOMPARE(splash->size(), size);
        QCOMPARE(support::Child<QLabel>(splash, "lblTitle1")->x(), titleLeft);
        QCOMPARE(support::Child<QLabel>(splash, "lblNotice")->y(), noticeTop);
    }

    void linksCallTheirHandlersAndLabelsAreCentred()
    {
        frmSplash* splash = startupSplash();
        t.shell.opened.clear();
        // One click goes to a picture and one to a text, since either part of a link has to work.
        QTest::mouseClick(support::Child<ClickableLabel>(splash, "imgVisit"), Qt::LeftButton);
        QTest::mouseClick(support::Child<ClickableLabel>(splash, "lblEMail"), Qt::LeftButton);
        QCOMPARE(
            t.shell.opened,
            (QStringList{"https://www.example.org/tessorumba", "mailto:support@example.org?subject=TessoRumba 1.1.7"}));
        for (auto [image, label] :
             {std::pair<QLabel*, QLabel*>{support::Child<ClickableLabel>(splash, "imgVisit"),
                                          support::Child<ClickableLabel>(splash, "lblVisit")},
              {support::Child<ClickableLabel>(splash, "imgEMail"), support::Child<ClickableLabel>(splash, "lblEMail")},
              {support::Child<ClickableLabel>(splash, "imgPlay"), support::Child<ClickableLabel>(splash, "Play")}}) {
            const int imageCentre = image->x() + image->width() / 2;
            const int labelCentre = label->x() + label->width() / 2;
            // Halving whole numbers can lose half a pixel, as a width of 41 gives 20, so the
            // centres may differ by one.
            QVERIFY2(qAbs(imageCentre - labelCentre) <= 1, qPrintable(label->text()));
        }
        QVERIFY(support::Child<ClickableLabel>(splash, "lblVisit")->width()
                < support::Child<ClickableLabel>(splash, "lblEdit")->width()); // sized to its text
    }
};

// Supplies main with the QApplication that widgets need. The moc output is included after it
// because a class with Q_OBJECT is defined in this .cpp.
QTEST_MAIN(TestSplash)
#include "test_splash.moc"
