// The focus ring a window draws: where it goes, what it leaves alone, and when it shows.
#include "platform/clickable_label.h"
#include "platform/focus_mark.h"
#include "platform/readable_colours.h"
#include "tests/support/focus_ring.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

/// A window with two buttons, a picture choice (a caption and its picture) and a field that
/// stands for a board: its keys go to it, its ring round the panel beside it.
struct Window {
    Window()
    {
        // The height of 200 is what puts the field, placed at y = 200, just outside the visible
        // area.
        top.resize(320, 200);
        first = new QPushButton(QStringLiteral("First"), &top);
        first->setGeometry(10, 10, 80, 30);
        second = new QPushButton(QStringLiteral("Second"), &top);
        second->setGeometry(110, 10, 80, 30);
        // Qt's default tab order follows the order in which children are created. Creating these
        // controls in another order would change where Tab and the arrow keys lead in the tests.
        picture = new ClickableLabel(&top);
        picture->setObjectName(QStringLiteral("picture"));
        QPixmap dot(24, 24);
        dot.fill(Qt::darkGreen);
        picture->setPixmap(dot);
        picture->setGeometry(40, 70, 24, 24);
        caption = new ClickableLabel(QStringLiteral("Go on"), &top);
        caption->setObjectName(QStringLiteral("caption"));
        caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        caption->setGeometry(10, 100, 84, 20);
        platform::TakeKeysFor(*caption, picture);
        panel = new QWidget(&top);
        panel->setGeometry(150, 60, 120, 100);
        // A plain child widget does not paint its palette's Window colour by itself. Without this
        // the panel would show the window's colour, and the tests that colour the panel would
        // measure the wrong background.
        panel->setAutoFillBackground(true);
        QPalette p = panel->palette();
        p.setColor(QPalette::Window, Qt::white);
        panel->setPalette(p);
        field = new QLineEdit(&top);
        field->setGeometry(150, 200, 120, 20); // out of sight, below the window
        // The margin of 0 puts the ring exactly on the panel's rectangle, so tests can compare it
        // with boxOf(panel) directly.
        platform::FocusMark::MarkAround(*field, {panel}, 0);
        // The mark belongs to the window as its child, so it is deleted with it and can be found
        // through findChild.
        new platform::FocusMark(top);
        top.show();
    }
    // The window is held by value and the controls are its children, so the pointers below must
    // not be deleted and are valid only as long as this struct lives.
    QWidget top;
    QPushButton* first;
    QPushButton* second;
    ClickableLabel* picture;
    ClickableLabel* caption;
    QWidget* panel;
    QLineEdit* field;
};

// Gives the widget's rectangle in the coordinates of its window, the same ones the ring is
// measured in, even when the widget sits inside another one.
QRect boxOf(const QWidget* w)
{
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

} // namespace

// Qt Test runs the private slots one by one; a slot ending in _data supplies the rows for the test
// whose name it extends.
class FocusMarkTest : public QObject {
    Q_OBJECT
private slots:
    void followsTheFocusRoundWhatEachControlShows()
    {
        Window w;
        // Keyboard focus takes effect only in an active window, so the tests wait for activation
        // before they look at the ring.
        QVERIFY(QTest::qWaitForWindowActive(&w.top));
        w.first->setFocus(Qt::TabFocusReason);
        QString why;
        QVERIFY2(support::RingDrawnRound(w.top, {w.first}, &why), qPrintable(why));
        const int m = platform::FocusMark::DefaultMargin;
        QCOMPARE(support::FocusRing(w.top), boxOf(w.first).adjusted(-m, -m, m, m));
        // The key goes to the window and not to a widget, so Qt's own dispatch finds the focused
        // control and moves the focus as it would for a user.
        QTest::keyClick(w.top.windowHandle(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.second);
        QVERIFY2(support::RingDrawnRound(w.top, {w.second}, &why), qPrintable(why));
        // The caption takes the keys; the ring holds its picture as well.
        QTest::keyClick(w.top.windowHandle(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.caption);
        QVERIFY2(support::RingDrawnRound(w.top, {w.picture, w.caption}, &why), qPrintable(why));
        // A ring round several widgets must enclose only those: the second button had the focus
        // just before, and nothing of its box may remain inside.
        QVERIFY(!support::FocusRing(w.top).intersects(boxOf(w.second)));
        // The field's ring lies on the panel's edge, though the field itself cannot be seen.
        w.field->setFocus(Qt::TabFocusReason);
        QCOMPARE(support::FocusRing(w.top), boxOf(w.panel));
        QVERIFY2(support::RingDrawn(w.top, &why), qPrintable(why));
    }

    void goesWithItsControlAndItsWindow()
    {
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.top));
        w.field->setFocus(Qt::TabFocusReason);
        // The focus stays on the field throughout; only the widget the ring is drawn round
        // changes, so the mark has to watch that one too.
        w.panel->move(20, 90);
        QCOMPARE(support::FocusRing(w.top), boxOf(w.panel));
        w.panel->resize(60, 40);
        QCOMPARE(support::FocusRing(w.top), boxOf(w.panel));
        w.panel->hide();
        // An empty QRect stands for no ring being shown.
        QCOMPARE(support::FocusRing(w.top), QRect());
        w.panel->show();
        QCOMPARE(support::FocusRing(w.top), boxOf(w.panel));
        // Another window active: no ring here; back again, the ring is back.
        QWidget other;
        other.resize(100, 100);
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        // Activation changes may arrive with a delay from the window system, so this comparison is
        // repeated until it holds or times out.
        QTRY_COMPARE(support::FocusRing(w.top), QRect());
        w.top.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.top));
        // No setFocus is called here: the window remembers its focused field, and the ring has to
        // return from that alone.
        QTRY_COMPARE(support::FocusRing(w.top), boxOf(w.panel));
    }

    void standsOutFromWhatItIsDrawnOver_data()
    {
        // An invalid panel colour means that the button directly on the window is tested. The last
        // two rows tell apart a ring coloured for the window from one coloured for the surface it
        // really lies on.
        QTest::addColumn<QColor>("window");
        QTest::addColumn<QColor>("panel"); // valid: the focused button sits on the panel, in this colour
        QTest::newRow("light grey") << QColor(0xef, 0xef, 0xef) << QColor();
        QTest::newRow("lavender") << QColor(192, 192, 255) << QColor();
        QTest::newRow("mid grey") << QColor(0x80, 0x80, 0x80) << QColor();
        QTest::newRow("dark grey") << QColor(0x3d, 0x3d, 0x3d) << QColor();
        QTest::newRow("near black") << QColor(0x22, 0x20, 0x20) << QColor();
        QTest::newRow("black") << QColor(Qt::black) << QColor();
        QTest::newRow("on a dark panel in a light window") << QColor(0xef, 0xef, 0xef) << QColor(0x22, 0x20, 0x20);
        QTest::newRow("on a light panel in a dark window") << QColor(0x22, 0x20, 0x20) << QColor(Qt::white);
    }

    // WCAG asks 3:1 of a focus indicator against what lies round it.
    void standsOutFromWhatItIsDrawnOver()
    {
        QFETCH(QColor, window);
        QFETCH(QColor, panel);
        Window w;
        // The palette is copied, changed and set again, because palette() gives read-only access.
        const auto paint = [](QWidget* widget, const QColor& colour) {
            QPalette p = widget->palette();
            p.setColor(QPalette::Window, colour);
            widget->setPalette(p);
        };
        paint(&w.top, window);
        QWidget* focused = w.first;
        if (panel.isValid()) {
            paint(w.panel, panel);
            focused = new QPushButton(QStringLiteral("Inner"), w.panel);
            focused->setGeometry(10, 10, 80, 30);
            // A child added to a window that is already visible stays hidden until it is shown,
            // and a hidden button could not display the focus.
            focused->show();
        }
        QVERIFY(QTest::qWaitForWindowActive(&w.top));
        focused->setFocus(Qt::TabFocusReason);
        const QRect ring = support::FocusRing(w.top);
        QVERIFY(!ring.isEmpty());
        const QImage shown = w.top.grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Both samples are taken on the ring's middle row, away from the corners: one on its left
        // edge, the other one pixel further out.
        const int y = ring.center().y();
        const QColor drawn = shown.pixel(ring.left(), y);
        const QColor beside = shown.pixel(ring.left() - 1, y);
        // By the WCAG formula, mid grey (0x80) has about 5.3:1 against black and 3.9:1 against
        // white, so there either would pass the limit of 3.
        const double ratio = platform::ContrastRatio(drawn, beside);
        QVERIFY2(ratio >= 3.0,
                 qPrintable(QStringLiteral("%1 beside %2: %3:1").arg(drawn.name(), beside.name()).arg(ratio)));
    }

    void leavesTheInsideAloneAndLetsClicksThrough()
    {
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.top));
        w.field->setFocus(Qt::TabFocusReason);
        auto* mark = w.top.findChild<platform::FocusMark*>();
        QVERIFY(mark && mark->isVisible());
        const QImage with = w.top.grab().toImage();
        // The window is grabbed once with the mark and once without it, with nothing else changed
        // in between. The mark is shown again before the ring is measured.
        mark->hide();
        const QImage without = w.top.grab().toImage();
        mark->show();
        const QRect ring = support::FocusRing(w.top);
        const int t = platform::FocusMark::Thickness;
        // The band between the ring's outer rectangle and this one, Thickness pixels wide on each
        // side, is where the mark may paint. The loop skips it and demands equal pixels everywhere
        // else.
        const QRect inside = ring.adjusted(t, t, -t, -t);
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x)
                if (!ring.contains(x, y) || inside.contains(x, y))
                    QVERIFY2(with.pixel(x, y) == without.pixel(x, y),
                             qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        // A click on the ring reaches what lies under it: here the button's own edge.
        platform::FocusMark::MarkAround(*w.first, {w.first}, 0);
        w.first->setFocus(Qt::TabFocusReason);
        QCOMPARE(support::FocusRing(w.top), boxOf(w.first));
        QSignalSpy clicked(w.first, &QPushButton::clicked);
        // The button starts at (10, 10) and is 30 high, so the click lands at (11, 25), on its
        // left edge halfway down. It is sent to the window so that Qt looks up the widget under
        // the point; sent to the button, it would bypass the mark.
        QTest::mouseClick(w.top.windowHandle(), Qt::LeftButton, {}, boxOf(w.first).topLeft() + QPoint(1, 15));
        QCOMPARE(clicked.count(), 1);
    }

    void aChoiceTakesReturnEnterAndSpaceAndPassesOnWithTheArrows_data()
    {
        // Keys that make the choice and keys that are ignored both leave the focus on the caption,
        // so the click count tells them apart. Going back leads to the second button and not to
        // the picture, although the picture was created between the two.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<QString>("focusAfter");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier) << 1 << "caption";
        // The keypad's Enter carries KeypadModifier, so a check for no modifiers at all would
        // wrongly turn it down, while Alt must still rule the choice out.
        QTest::newRow("Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 1 << "caption";
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier) << 1 << "caption";
        QTest::newRow("Right") << int(Qt::Key_Right) << int(Qt::NoModifier) << 0 << "field";
        QTest::newRow("Down") << int(Qt::Key_Down) << int(Qt::NoModifier) << 0 << "field";
        QTest::newRow("Left") << int(Qt::Key_Left) << int(Qt::NoModifier) << 0 << "second";
        QTest::newRow("Up") << int(Qt::Key_Up) << int(Qt::NoModifier) << 0 << "second";
        QTest::newRow("Alt+Return") << int(Qt::Key_Return) << int(Qt::AltModifier) << 0 << "caption";
        QTest::newRow("a letter") << int(Qt::Key_G) << int(Qt::NoModifier) << 0 << "caption";
    }

    void aChoiceTakesReturnEnterAndSpaceAndPassesOnWithTheArrows()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, clicks);
        QFETCH(QString, focusAfter);
        Window w;
        // The struct names only the picture and the caption; these two need names here because the
        // expected focus is compared by object name.
        w.second->setObjectName(QStringLiteral("second"));
        w.field->setObjectName(QStringLiteral("field"));
        QVERIFY(QTest::qWaitForWindowActive(&w.top));
        w.caption->setFocus(Qt::TabFocusReason);
        QSignalSpy clicked(w.caption, &ClickableLabel::clicked);
        QTest::keyClick(w.top.windowHandle(), static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(clicked.count(), clicks);
        // Checked first because the next line dereferences the pointer, which is null when nothing
        // has the focus.
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), focusAfter);
        // A held key takes the choice once: what it repeats is not taken again.
        if (clicks > 0) {
            // The last argument marks the event as an auto-repeat. It can go straight to the
            // caption, since the rows that expect a click also leave the focus there.
            QKeyEvent repeat(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), QString(), true);
            QApplication::sendEvent(w.caption, &repeat);
            QCOMPARE(clicked.count(), clicks);
        }
    }
};

// Supplies main() with a QApplication, which widgets need before they can be created. The moc
// output is included afterwards because the Q_OBJECT class is defined in this source file and not
// in a header.
QTEST_MAIN(FocusMarkTest)
#include "test_focus_mark.moc"
