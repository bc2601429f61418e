// The cells a board offers a host that edits them: the cell under a point and strokes of cells.
#include "board_test_support.h"

#include "board/board_surface.h"
#include "board/cell_stroke.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <optional>

using namespace boardtest;
using Step = PENTOWINDOW::StrokeStep;

namespace {

constexpr int T = 25;

struct Reported {
    Step step;
    QPoint cell;
    Qt::MouseButton button;
    bool operator==(const Reported&) const = default;
};

/// One board on an 8 x 8 figure, shown, with its strokes recorded.
struct StrokeBoard {
    StrokeBoard() : board(services.Services())
    {
        MakeFigure(grid, 8, 8);
        board.resize(260, 260);
        Prepare(board, grid, T);
        board.show();
        QObject::connect(&board, &PENTOWINDOW::Stroke, [this](Step step, QPoint cell, Qt::MouseButton button) {
            strokes.push_back({step, cell, button});
        });
        QObject::connect(&board, &PENTOWINDOW::Float, [this](std::shared_ptr<PENTO>&) { ++floats; });
    }

    /// A mouse event at a surface position, sent to the surface as the platform sends it.
    void Send(QEvent::Type type, QPoint surfacePos, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QWidget* fore = board.pctFore();
        const QPoint at = ForeOf(board, surfacePos);
        QMouseEvent e(type, at, fore->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(fore, &e);
    }
    static QPoint Centre(QPoint cell) { return cell * T + QPoint(T / 2, T / 2); }
    void Press(QPoint cell, Qt::MouseButton button, Qt::MouseButtons held)
    {
        Send(QEvent::MouseButtonPress, Centre(cell), button, held);
    }
    void Move(QPoint surfacePos, Qt::MouseButtons held) { Send(QEvent::MouseMove, surfacePos, Qt::NoButton, held); }
    void Release(QPoint cell, Qt::MouseButton button, Qt::MouseButtons held)
    {
        Send(QEvent::MouseButtonRelease, Centre(cell), button, held);
    }

    ProgramFolder folder;
    fakes::TestServices services;
    PENTOGRID grid;
    PENTOWINDOW board;
    std::vector<Reported> strokes;
    int floats = 0;
};

} // namespace

Q_DECLARE_METATYPE(std::optional<QPoint>)

class BoardStrokesTest : public QObject {
    Q_OBJECT

private slots:
    void cellAtPointsOfTheBoard_data()
    {
        QTest::addColumn<QPoint>("onSurface"); // surface position, the board's point derived from it
        QTest::addColumn<std::optional<QPoint>>("cell");
        QTest::newRow("inside a cell") << QPoint(3 * T + 4, 4 * T + 20) << std::optional<QPoint>(QPoint(3, 4));
        QTest::newRow("the first pixel") << QPoint(0, 0) << std::optional<QPoint>(QPoint(0, 0));
        QTest::newRow("the last pixel of a cell") << QPoint(2 * T - 1, T - 1) << std::optional<QPoint>(QPoint(1, 0));
        QTest::newRow("on the frame") << QPoint(-1, 10) << std::optional<QPoint>();
        QTest::newRow("in the margin") << QPoint(-20, -20) << std::optional<QPoint>();
        // The frame covers the last 4 pixels of the grid's last column.
        QTest::newRow("under the frame on the right") << QPoint(8 * T - 2, 10) << std::optional<QPoint>();
        QTest::newRow("beyond the board") << QPoint(300, 10) << std::optional<QPoint>();
    }

    void cellAtPointsOfTheBoard()
    {
        QFETCH(QPoint, onSurface);
        QFETCH(std::optional<QPoint>, cell);
        StrokeBoard b;
        const int f = b.board.pctFore()->FrameWidth();
        QCOMPARE(f, 2);
        const QPoint onBoard = onSurface + b.board.pctFore()->pos() + QPoint(f, f);
        QCOMPARE(b.board.CellAt(onBoard), cell);
        // Without a grid there is no cell anywhere.
        b.board.SetGrid(nullptr);
        QCOMPARE(b.board.CellAt(onBoard), std::optional<QPoint>());
    }

    // Each cell entered once, in order, a fast move's cells filled in; the end where it stopped.
    void aStrokeReportsEachCellItEnters()
    {
        StrokeBoard b;
        b.board.SetCellStrokes(true);
        b.Press({2, 2}, Qt::LeftButton, Qt::LeftButton);
        b.Move(StrokeBoard::Centre({2, 2}) + QPoint(5, 5), Qt::LeftButton); // still the same cell
        b.Move(StrokeBoard::Centre({3, 2}), Qt::LeftButton);
        b.Move(StrokeBoard::Centre({6, 4}), Qt::LeftButton); // three across and two down at once
        b.Release({6, 4}, Qt::LeftButton, Qt::NoButton);
        const std::vector<Reported> want = {
            {Step::Begin, {2, 2}, Qt::LeftButton},  {Step::Extend, {3, 2}, Qt::LeftButton},
            {Step::Extend, {4, 2}, Qt::LeftButton}, {Step::Extend, {4, 3}, Qt::LeftButton},
            {Step::Extend, {5, 3}, Qt::LeftButton}, {Step::Extend, {5, 4}, Qt::LeftButton},
            {Step::Extend, {6, 4}, Qt::LeftButton}, {Step::End, {6, 4}, Qt::LeftButton},
        };
        QCOMPARE(b.strokes, want);
        // Moves with no button held draw nothing.
        b.Move(StrokeBoard::Centre({1, 1}), Qt::NoButton);
        QCOMPARE(b.strokes.size(), want.size());
    }

    // A press on a piece begins a stroke and lifts nothing; with strokes off it picks the piece up.
    void aPressOnAPieceStrokesInsteadOfPickingUp()
    {
        StrokeBoard b;
        QVERIFY(b.grid.AddPento(Piece(8), 2, 2)); // an X: (3, 2) is one of its squares
        b.board.SetCellStrokes(true);
        b.Press({3, 2}, Qt::LeftButton, Qt::LeftButton);
        b.Release({3, 2}, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(b.floats, 0);
        QVERIFY(!b.board.PentoFloating());
        QVERIFY(b.grid.PentoID(3, 2) > 0);
        QCOMPARE(b.strokes,
                 (std::vector<Reported>{{Step::Begin, {3, 2}, Qt::LeftButton}, {Step::End, {3, 2}, Qt::LeftButton}}));
        b.board.SetCellStrokes(false);
        b.Press({3, 2}, Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(b.floats, 1);
        QVERIFY(b.board.PentoFloating());
        QCOMPARE(b.strokes.size(), size_t(2));
    }

    // A floating piece is carried and put down as always, strokes or not.
    void aFloatingPieceIsPutDownNotStroked()
    {
        StrokeBoard b;
        b.board.SetCellStrokes(true);
        QSignalSpy drops(&b.board, &PENTOWINDOW::Drop);
        b.board.SetFloatingPento(Piece(1));
        const QPoint hold(1 * T + b.board.GrabX(), 1 * T + b.board.GrabY());
        b.Move(hold, Qt::NoButton);
        b.Send(QEvent::MouseButtonPress, hold, Qt::LeftButton, Qt::LeftButton);
        b.Send(QEvent::MouseButtonRelease, hold, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(drops.count(), 1);
        QVERIFY(!b.board.PentoFloating());
        QVERIFY(b.strokes.empty());
        // Once it is down, a press strokes again.
        b.Press({6, 6}, Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(b.strokes.size(), size_t(1));
    }

    // The button that began the stroke stays its button: another pressed or let go changes nothing,
    // a move without it ends the stroke, and so does switching strokes off.
    void aStrokeKeepsItsButton()
    {
        StrokeBoard b;
        b.board.SetCellStrokes(true);
        b.Press({1, 1}, Qt::RightButton, Qt::RightButton);
        b.Press({1, 1}, Qt::LeftButton, Qt::RightButton | Qt::LeftButton);
        b.Move(StrokeBoard::Centre({1, 2}), Qt::RightButton | Qt::LeftButton);
        b.Release({1, 2}, Qt::LeftButton, Qt::RightButton);
        b.Move(StrokeBoard::Centre({1, 3}), Qt::RightButton);
        // The release went elsewhere: the next move tells.
        b.Move(StrokeBoard::Centre({1, 4}), Qt::NoButton);
        QCOMPARE(b.strokes,
                 (std::vector<Reported>{{Step::Begin, {1, 1}, Qt::RightButton},
                                        {Step::Extend, {1, 2}, Qt::RightButton},
                                        {Step::Extend, {1, 3}, Qt::RightButton},
                                        {Step::End, {1, 3}, Qt::RightButton}}));
        b.strokes.clear();
        b.Press({5, 5}, Qt::MiddleButton, Qt::MiddleButton);
        b.board.SetCellStrokes(false);
        QCOMPARE(
            b.strokes,
            (std::vector<Reported>{{Step::Begin, {5, 5}, Qt::MiddleButton}, {Step::End, {5, 5}, Qt::MiddleButton}}));
        // The release that follows is the board's own again, and carries nothing.
        b.Release({5, 5}, Qt::MiddleButton, Qt::NoButton);
        QCOMPARE(b.strokes.size(), size_t(2));
    }

    // Off the grid the stroke goes on without cells, and coming back in draws no line across the
    // outside; a press off the grid begins none, and a double click is a press.
    void offTheGridAndDoubleClicks()
    {
        StrokeBoard b;
        b.board.SetCellStrokes(true);
        b.Press({1, 1}, Qt::LeftButton, Qt::LeftButton);
        b.Move(QPoint(-30, 5 * T), Qt::LeftButton);
        b.Move(StrokeBoard::Centre({1, 5}), Qt::LeftButton);
        b.Release({1, 5}, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(b.strokes,
                 (std::vector<Reported>{{Step::Begin, {1, 1}, Qt::LeftButton},
                                        {Step::Extend, {1, 5}, Qt::LeftButton},
                                        {Step::End, {1, 5}, Qt::LeftButton}}));
        b.strokes.clear();
        b.Send(QEvent::MouseButtonPress, QPoint(-1, 10), Qt::LeftButton, Qt::LeftButton);
        b.Move(StrokeBoard::Centre({2, 2}), Qt::LeftButton);
        b.Send(QEvent::MouseButtonRelease, QPoint(-1, 10), Qt::LeftButton, Qt::NoButton);
        QVERIFY(b.strokes.empty());
        b.Send(QEvent::MouseButtonDblClick, StrokeBoard::Centre({4, 4}), Qt::LeftButton, Qt::LeftButton);
        b.Release({4, 4}, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(b.strokes,
                 (std::vector<Reported>{{Step::Begin, {4, 4}, Qt::LeftButton}, {Step::End, {4, 4}, Qt::LeftButton}}));
    }

    // The cells between two cells: side-neighbours one after the other, from next to the first up
    // to the second, each once.
    void cellsBetweenTwoCells_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QList<QPoint>>("cells");
        QTest::newRow("the same cell") << QPoint(2, 2) << QPoint(2, 2) << QList<QPoint>{};
        QTest::newRow("a neighbour") << QPoint(2, 2) << QPoint(2, 3) << QList<QPoint>{{2, 3}};
        QTest::newRow("a row back") << QPoint(5, 1) << QPoint(2, 1) << QList<QPoint>{{4, 1}, {3, 1}, {2, 1}};
        QTest::newRow("a diagonal step") << QPoint(0, 0) << QPoint(1, 1) << QList<QPoint>{{1, 0}, {1, 1}};
        QTest::newRow("up and left") << QPoint(3, 3) << QPoint(1, 2) << QList<QPoint>{{2, 3}, {2, 2}, {1, 2}};
        QTest::newRow("steep") << QPoint(0, 0) << QPoint(1, 4) << QList<QPoint>{{0, 1}, {0, 2}, {1, 2}, {1, 3}, {1, 4}};
    }

    void cellsBetweenTwoCells()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QList<QPoint>, cells);
        const std::vector<QPoint> got = CellStroke::Between(from, to);
        QCOMPARE(QList<QPoint>(got.begin(), got.end()), cells);
    }

    // Over longer jumps every way: the path is unbroken and ends where it should.
    void longJumpsLeaveNoGaps()
    {
        for (int dx = -7; dx <= 7; ++dx)
            for (int dy = -7; dy <= 7; ++dy) {
                const QPoint from(10, 10), to(10 + dx, 10 + dy);
                const std::vector<QPoint> path = CellStroke::Between(from, to);
                QCOMPARE(int(path.size()), std::abs(dx) + std::abs(dy));
                QPoint at = from;
                for (const QPoint& next : path) {
                    QCOMPARE((next - at).manhattanLength(), 1);
                    at = next;
                }
                QCOMPARE(at, to);
            }
    }
};

QTEST_MAIN(BoardStrokesTest)
#include "test_board_strokes.moc"
