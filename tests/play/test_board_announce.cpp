// A board tells assistive technology of its changes: once the hand rests, not on every move.
// Runs on a real display with an accessibility bus (announce_window_test.sh), where Qt's bridge
// is active as it is for a player with a screen reader.
#include "play_rig.h"

#include "board/board_accessible.h"
#include "board/pentowindow.h"
#include "core/shared_values.h"
#include "play/frmOpen.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QtTest>

using namespace play_test;

namespace {

struct Told {
    QObject* object;
    QAccessible::Event type;
};
QList<Told> told;

int descriptionsToldFor(QObject* o)
{
    int n = 0;
    for (const Told& t : told)
        n += t.object == o && t.type == QAccessible::DescriptionChanged;
    return n;
}

} // namespace

class BoardAnnounceTest : public QObject {
    Q_OBJECT

    void key(int k)
    {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        QTest::keyClick(focus, static_cast<Qt::Key>(k));
    }

private slots:
    void init()
    {
        shared::ColorDepth = 32;
        frmOpen::LastTab = 0;
    }

    void aBurstOfMovesIsToldOnce();
};

void BoardAnnounceTest::aBurstOfMovesIsToldOnce()
{
    // The bridge turns accessibility on once it has found the bus.
    QVERIFY2(QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000), "no accessibility bus");
    PlayRig rig;
    WritePuzzle(rig.PuzzlePath(QStringLiteral("rocket")), MakePuzzle(FourPieces()));
    frmMain* w = rig.ShowAndCancel();
    QVERIFY(w);
    PENTOWINDOW* figure = w->FigureBoard();
    w->PanelBoard()->TakeKeyboardFocus();
    // The X, which fits its place on the figure however it lies.
    for (int i = 0; i < 5 && MarkedType(w->PanelBoard(), w->PanelGrid()) != 8; ++i)
        key(Qt::Key_Tab);
    QCOMPARE(MarkedType(w->PanelBoard(), w->PanelGrid()), 8);
    key(Qt::Key_Return);
    key(Qt::Key_F6);
    QVERIFY(figure->HoldsFloatingPento());

    told.clear();
    QAccessible::installUpdateHandler([](QAccessibleEvent* e) { told.append({e->object(), e->type()}); });
    struct Off {
        ~Off() { QAccessible::installUpdateHandler(nullptr); }
    } off;

    // A hand that goes back and forth: each move redraws the board, and only the state it rests
    // in is told, once.
    const QPoint start(figure->FloatingPento()->X(), figure->FloatingPento()->Y());
    for (int i = 0; i < 30; ++i)
        figure->KeyMove(0, i % 2 == 0 ? 1 : -1);
    QCOMPARE(QPoint(figure->FloatingPento()->X(), figure->FloatingPento()->Y()), start);
    QVERIFY(QTest::qWaitFor([&] { return descriptionsToldFor(figure) > 0; }, 5000));
    QCOMPARE(descriptionsToldFor(figure), 1);
    // What has the keyboard speaks for the board: it is told too.
    QCOMPARE(descriptionsToldFor(figure->txtKey()), 1);

    // The next change is told on its own, and nothing came in between.
    figure->KeyDrop();
    QVERIFY(QTest::qWaitFor([&] { return descriptionsToldFor(figure) > 1; }, 5000));
    QCOMPARE(descriptionsToldFor(figure), 2);
    QVERIFY(board_accessible::Describe(*figure).startsWith(QLatin1String("5 of 20")));
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    BoardAnnounceTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_board_announce.moc"
