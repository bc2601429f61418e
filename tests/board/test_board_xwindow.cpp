// A board in a real X window: its partial repaints go to the window past Qt's backing store, so
// what the server shows is checked against the board's own picture, also after the store is shown
// again (an expose, a moved board) and where the board is clipped by its parent. Run once with
// MIT-SHM and once with QT_X11_NO_MITSHM set, where the pixels go through the socket.
#include "board_test_support.h"

#include "board/board_surface.h"
#include "platform/xcb_image_put.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <cstdio>

using namespace boardtest;

namespace {

constexpr int T = 25;
constexpr QRgb HostColour = 0xFFFF00FF;

struct Scene {
    explicit Scene(QSize boardSize = {320, 320}, platform::FastImagePut* fast = nullptr)
        : board(new PENTOWINDOW(withFastPut(services, fast ? fast : &xcb), &host))
    {
        QPalette pal = host.palette();
        pal.setColor(QPalette::Window, QColor::fromRgb(HostColour));
        host.setPalette(pal);
        host.setAutoFillBackground(true);
        host.setGeometry(60, 60, 420, 380);
        board->setGeometry(QRect(QPoint(20, 20), boardSize));
        MakeFigure(grid, 12, 12);
        Prepare(*board, grid, T, Pattern(24, 20));
        host.show();
    }

    BoardSurface& surface() const { return *board->pctFore(); }

    /// What the X server shows of the drawing area.
    QImage onScreen() const
    {
        const QRect area = surface().DrawingArea();
        const QPoint at = surface().mapTo(&host, area.topLeft());
        return host.windowHandle()
            ->screen()
            ->grabWindow(host.winId(), at.x(), at.y(), area.width(), area.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    /// Whether the screen shows the board's picture, where the board can be seen.
    bool screenMatches() const
    {
        const QImage shown = onScreen();
        const QImage& image = surface().Image();
        if (shown.size() != image.size())
            return false;
        const QRect visible = surface().visibleRegion().boundingRect() & surface().DrawingArea();
        const QRect area = visible.translated(-surface().DrawingArea().topLeft());
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (shown.pixel(x, y) != image.pixel(x, y))
                    return false;
        return true;
    }

    /// Floats a piece and moves it in small steps, each with a partial repaint.
    void carry(QPoint from, QPoint step, int steps)
    {
        piece = Piece(4);
        piece->SetPosition(static_cast<int16_t>(from.x()), static_cast<int16_t>(from.y()));
        board->SetFloatingPento(piece);
        board->ShowFloatingPento();
        board->ExtendRepaintArea();
        board->RedrawArea();
        for (int i = 0; i < steps; ++i) {
            piece->SetPosition(static_cast<int16_t>(piece->X() + step.x()),
                               static_cast<int16_t>(piece->Y() + step.y()));
            board->ExtendRepaintArea();
            board->RedrawArea();
        }
    }

    static platform::Services withFastPut(fakes::TestServices& services, platform::FastImagePut* fast)
    {
        services.fastPut = fast;
        return services.Services();
    }

    ProgramFolder folder;
    platform::XcbImagePut xcb;
    fakes::TestServices services;
    QWidget host;
    PENTOGRID grid;
    PENTOWINDOW* board;
    std::shared_ptr<PENTO> piece;
};

} // namespace

class BoardXWindowTest : public QObject {
    Q_OBJECT
private slots:
    void movesReachTheScreen()
    {
        Scene s;
        QVERIFY(QTest::qWaitForWindowExposed(&s.host));
        QTRY_VERIFY(s.screenMatches());
        s.carry({30, 40}, {6, 4}, 12);
        QVERIFY(s.surface().PutsDirectly());
        QCOMPARE(s.surface().PutsThroughSharedMemory(), !qEnvironmentVariableIsSet("QT_X11_NO_MITSHM"));
        QTRY_VERIFY(s.screenMatches());
    }

    void longCarriesReachTheScreen()
    {
        // Many moves without a pause: segments are reused only once the server is done with them,
        // and a move that finds none free goes through the socket.
        Scene s;
        QVERIFY(QTest::qWaitForWindowExposed(&s.host));
        QTRY_VERIFY(s.screenMatches());
        s.carry({20, 20}, {1, 1}, 200);
        QTRY_VERIFY(s.screenMatches());
        s.carry({220, 30}, {-3, 2}, 60);
        QTRY_VERIFY(s.screenMatches());
    }

    void anExposeShowsTheMovesToo()
    {
        // Qt answers an expose from its backing store, which the moves went past.
        Scene s;
        QVERIFY(QTest::qWaitForWindowExposed(&s.host));
        QTRY_VERIFY(s.screenMatches());
        s.carry({30, 40}, {8, 5}, 10);
        QVERIFY(s.surface().PutsDirectly());
        QWidget cover(nullptr, Qt::ToolTip);
        cover.setGeometry(QRect(s.surface().mapToGlobal(QPoint(0, 0)), s.surface().size()));
        cover.show();
        QVERIFY(QTest::qWaitForWindowExposed(&cover));
        QTRY_VERIFY(!s.screenMatches());
        cover.hide();
        QTRY_VERIFY(s.screenMatches());
    }

    void aMovedBoardShowsTheMovesToo()
    {
        // Qt moves an opaque widget by moving its pixels in the backing store.
        Scene s;
        QVERIFY(QTest::qWaitForWindowExposed(&s.host));
        QTRY_VERIFY(s.screenMatches());
        s.carry({30, 40}, {8, 5}, 10);
        QVERIFY(s.surface().PutsDirectly());
        s.board->move(s.board->pos() + QPoint(9, 5));
        QTRY_VERIFY(s.screenMatches());
    }

    void nothingLandsOutsideAClippedBoard()
    {
        // The board is smaller than its figure: the surface reaches past it on every side.
        Scene s({200, 200});
        QVERIFY(QTest::qWaitForWindowExposed(&s.host));
        QTRY_VERIFY(s.screenMatches());
        s.carry({150, 100}, {7, 3}, 10);
        QVERIFY(s.surface().PutsDirectly());
        QTRY_VERIFY(s.screenMatches());
        const QRect beside(s.board->geometry().right() + 1, s.board->y(), 60, s.board->height());
        const QImage host = s.host.windowHandle()
                                ->screen()
                                ->grabWindow(s.host.winId(), beside.x(), beside.y(), beside.width(), beside.height())
                                .toImage()
                                .convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < host.height(); ++y)
            for (int x = 0; x < host.width(); ++x)
                QCOMPARE(host.pixel(x, y), HostColour);
    }

    void aPaintRequestShowsAllItRecomposed()
    {
        // Asked to paint a corner, the board composes all of itself afresh: what that changed
        // elsewhere (here a piece laid on its grid behind its back) reaches the screen too.
        Scene s;
        QVERIFY(QTest::qWaitForWindowExposed(&s.host));
        QTRY_VERIFY(s.screenMatches());
        QVERIFY(s.grid.AddPento(Piece(8), 5, 5));
        s.surface().update(QRect(0, 0, 3, 3));
        QTRY_VERIFY(s.surface().Image().pixel(6 * T + T / 2, 7 * T + T / 2) == TileColour(8));
        QTRY_VERIFY(s.screenMatches());
    }

    void aNativeBoardTakesNoDirectPuts()
    {
        // Its own X window would cover whatever is put on the top-level one.
        Scene s;
        s.board->winId();
        QVERIFY(QTest::qWaitForWindowExposed(&s.host));
        QTRY_VERIFY(s.screenMatches());
        s.carry({30, 40}, {6, 4}, 8);
        QVERIFY(!s.surface().PutsDirectly());
        QTRY_VERIFY(s.screenMatches());
    }

    void withoutTheFastPathEveryRepaintGoesThroughQt()
    {
        // The board is handed no fast path: the same moves, all through Qt's backing store.
        platform::NoFastImagePut none;
        Scene s({320, 320}, &none);
        QVERIFY(QTest::qWaitForWindowExposed(&s.host));
        QTRY_VERIFY(s.screenMatches());
        s.carry({30, 40}, {6, 4}, 12);
        QVERIFY(!s.surface().PutsDirectly());
        QVERIFY(!s.surface().PutsThroughSharedMemory());
        QTRY_VERIFY(s.screenMatches());
    }

    void aHiddenWindowTakesNoDirectPuts()
    {
        // Not exposed, so nothing can be put on it: Qt keeps the picture until it is shown again.
        Scene s;
        QVERIFY(QTest::qWaitForWindowExposed(&s.host));
        s.host.showMinimized();
        QTRY_VERIFY(!s.host.windowHandle()->isExposed());
        s.carry({30, 40}, {6, 4}, 8);
        QVERIFY(!s.surface().PutsDirectly());
        s.host.showNormal();
        QVERIFY(QTest::qWaitForWindowExposed(&s.host));
        QTRY_VERIFY(s.screenMatches());
    }
};

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::puts("no X display: skipped");
        return 77;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    BoardXWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_board_xwindow.moc"
