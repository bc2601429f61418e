// Dragging pieces between two wired boards, the drop preview and the wheel, with real mouse events.
#include "board_test_support.h"

#include "board/board_surface.h"

#include <QApplication>
#include <QCursor>
#include <QStyleHints>
#include <QTest>
#include <QWheelEvent>

using namespace boardtest;
using platform::MsgAnswer;

namespace {

constexpr int T = 25;

struct Game : TwoBoardGame {
    using TwoBoardGame::TwoBoardGame;

    /// The pointer itself moves, held buttons and all, as a hand on the mouse moves it.
    void MoveTo(PENTOWINDOW* board, QPoint surfacePos)
    {
        QCursor::setPos(ScreenOf(*board, surfacePos));
        QCoreApplication::processEvents();
    }
    /// Hover there, press the left button and keep it down; the pick-up's warp arrives meanwhile.
    void Down(PENTOWINDOW* board, QPoint surfacePos)
    {
        MoveTo(board, surfacePos);
        QTest::mousePress(Window(), Qt::LeftButton, {}, InWindow(board, surfacePos));
        QCoreApplication::processEvents();
    }
    void Up(PENTOWINDOW* board, QPoint surfacePos)
    {
        QTest::mouseRelease(Window(), Qt::LeftButton, {}, InWindow(board, surfacePos));
    }
    /// Down on the centre of a piece of the type put on the board at the cell.
    std::shared_ptr<PENTO> DownOnNewPiece(PENTOWINDOW* board, PENTOGRID& grid, int type, QPoint cell, int turns = 0)
    {
        auto piece = Piece(type, turns);
        if (!grid.AddPento(piece, cell.x(), cell.y()))
            return nullptr;
        const QPoint square(cell.x() + piece->GridX(0), cell.y() + piece->GridY(0));
        Down(board, square * T + QPoint(T / 2, T / 2));
        return piece;
    }
    /// A piece of the type floating on B (picked up by a click, carried), the pointer at `at`.
    std::shared_ptr<PENTO> CarryOnB(int type, QPoint at, int turns = 0)
    {
        auto piece = DownOnNewPiece(host.B, host.gridB, type, {2, 2}, turns);
        if (!piece)
            return nullptr;
        QTest::mouseRelease(Window(), Qt::LeftButton, {}, Window()->mapFromGlobal(QCursor::pos()));
        MoveTo(host.B, at);
        return piece;
    }
    QRgb At(PENTOWINDOW* board, QPoint p) const { return board->pctFore()->Image().pixel(p); }
    /// Every pixel of the board showing one of the preview's two outline colours.
    QList<QPoint> OutlinePixels(PENTOWINDOW* board) const
    {
        const QImage& image = board->pctFore()->Image();
        QList<QPoint> found;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) == PENTOWINDOW::PreviewAcceptedColour
                    || image.pixel(x, y) == PENTOWINDOW::PreviewRefusedColour)
                    found << QPoint(x, y);
        return found;
    }
};

QList<QPoint> CellsOf(const PENTO& piece)
{
    QList<QPoint> cells;
    for (int i = 0; i < 5; ++i)
        cells << QPoint(piece.X() + piece.GridX(i), piece.Y() + piece.GridY(i));
    return cells;
}

/// The cells of a grid the piece covers, found on the grid itself.
QList<QPoint> CellsOn(const PENTOGRID& grid, const std::shared_ptr<PENTO>& piece)
{
    QList<QPoint> cells;
    for (int y = 0; y < grid.Height(); ++y)
        for (int x = 0; x < grid.Width(); ++x)
            if (grid.PentoID(x, y) > 0 && grid.PentoAt(x, y) == piece)
                cells << QPoint(x, y);
    return cells;
}

QList<QPoint> Sorted(QList<QPoint> cells)
{
    std::sort(cells.begin(), cells.end(),
              [](QPoint a, QPoint b) { return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x(); });
    return cells;
}

/// Whether a surface pixel lies in one of the cells.
bool InCells(QPoint pixel, const QList<QPoint>& cells)
{
    return cells.contains(QPoint(pixel.x() / T, pixel.y() / T));
}

/// A wheel event to the window where the pointer is; the window hands it to the widget there.
void SendWheel(QWindow* window, QPoint angle, QPoint pixels = {})
{
    const QPointF at = window->mapFromGlobal(QPointF(QCursor::pos()));
    QWheelEvent wheel(at, QPointF(QCursor::pos()), pixels, angle, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QCoreApplication::sendEvent(window, &wheel);
}

} // namespace

class BoardDragTest : public QObject {
    Q_OBJECT

private slots:
    void dragDropsWhereAClickWould_data();
    void dragDropsWhereAClickWould();
    void pieceStaysInSightAllTheWay();
    void pressAndReleaseInPlaceStillCarries();
    void releasedOverNoBoardFloatsOn();
    void dragWhereThePointerCannotBeMoved();
    void previewShowsTheCellsTheDropUses_data();
    void previewShowsTheCellsTheDropUses();
    void previewFollowsThePieceAndGoesWithIt();
    void previewIsOff();
    void wheelTurnsPerNotch_data();
    void wheelTurnsPerNotch();
    void wheelAsksInEasyMode();
    void wheelWithNothingFloatingIsLeftToOthers();
};

void BoardDragTest::dragDropsWhereAClickWould_data()
{
    // The piece (X, type 8, 3 x 3) is pressed at its centre square on one board and released over
    // `to` with the pointer at `release`; the nearest cell of its corner (release - 38) takes it.
    QTest::addColumn<bool>("fromA");
    QTest::addColumn<bool>("toA");
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<QPoint>("cell"); // (-1, -1): refused
    QTest::newRow("A -> B") << true << false << QPoint(100, 100) << QPoint(2, 2);
    QTest::newRow("B -> A") << false << true << QPoint(113, 63) << QPoint(3, 1);
    QTest::newRow("B -> B, corner 12.5 past a cell: to the even pixel")
        << false << false << QPoint(38 + 63, 38 + 88) << QPoint(3, 4);
    QTest::newRow("A -> B onto the border: refused") << true << false << QPoint(40, 40) << QPoint(-1, -1);
    QTest::newRow("B -> A onto a lying piece: refused") << false << true << QPoint(150, 150) << QPoint(-1, -1);
}

void BoardDragTest::dragDropsWhereAClickWould()
{
    QFETCH(bool, fromA);
    QFETCH(bool, toA);
    QFETCH(QPoint, release);
    QFETCH(QPoint, cell);
    Game g;
    QVERIFY(g.Ready());
    PENTOWINDOW* from = fromA ? g.host.A : g.host.B;
    PENTOWINDOW* to = toA ? g.host.A : g.host.B;
    PENTOGRID& fromGrid = fromA ? g.host.gridA : g.host.gridB;
    PENTOGRID& toGrid = toA ? g.host.gridA : g.host.gridB;
    const auto lying = Piece(1, 1);
    QVERIFY(g.host.gridA.AddPento(lying, 6, 1)); // the I, upright in column 6
    const QString target = toA ? "A" : "B";

    const auto piece = g.DownOnNewPiece(from, fromGrid, 8, {1, 3});
    QVERIFY(piece);
    QVERIFY(from->DragArmed());
    QVERIFY(!from->Dragging());
    // On its way in steps, then released at the spot.
    const QPoint start(1 * T + 38, 3 * T + 38);
    for (int i = 1; i <= 4; ++i)
        g.MoveTo(from, start + QPoint(i * 6, -i * 3));
    QVERIFY(from->Dragging());
    g.MoveTo(to, release);
    QVERIFY(to->FloatShown());
    g.Up(to, release);
    QVERIFY(!from->DragArmed());
    QVERIFY(!from->Dragging());

    if (cell.x() < 0) {
        QCOMPARE(g.host.Count(target + ":DropError"), 1);
        QCOMPARE(g.host.Count("A:Drop") + g.host.Count("B:Drop"), 0);
        QVERIFY(to->PentoFloating());
        QCOMPARE(to->FloatingPento(), piece);
        QCOMPARE(CellsOn(toGrid, piece), QList<QPoint>());
        // Still carried: with no button held it follows the pointer, and a click puts it down.
        g.MoveTo(to, {100, 75});
        QCOMPARE(QPoint(piece->X(), piece->Y()), QPoint(100 - 38, 75 - 38));
        QTest::mouseClick(g.Window(), Qt::LeftButton, {}, g.InWindow(to, {100, 75}));
        QCOMPARE(g.host.Count(target + ":Drop"), 1);
        QCOMPARE(toGrid.PentoAt(3, 3), piece);
        return;
    }
    QCOMPARE(g.host.Count(target + ":Drop"), 1);
    QCOMPARE(g.host.Count("A:DropError") + g.host.Count("B:DropError"), 0);
    QCOMPARE(QPoint(piece->X(), piece->Y()), cell);
    QCOMPARE(Sorted(CellsOn(toGrid, piece)), Sorted(CellsOf(*piece)));
    QVERIFY(!g.host.A->PentoFloating());
    QVERIFY(!g.host.B->PentoFloating());
    QCOMPARE(to->SurfaceCursor(), PENTOWINDOW::CursorShape::Default);
    const QPoint centre = (cell + QPoint(1, 1)) * T + QPoint(T / 2, T / 2);
    QCOMPARE(g.At(to, centre), TileColour(8));
    if (from != to)
        QCOMPARE(g.At(from, start), TileColour(12)); // gone from where it was picked up
}

void BoardDragTest::pieceStaysInSightAllTheWay()
{
    // Panel to figure and back with the button held: at every step the board under the pointer
    // draws the piece there, and the other one does not.
    Game g;
    QVERIFY(g.Ready());
    PENTOWINDOW* A = g.host.A;
    PENTOWINDOW* B = g.host.B;
    A->DropPreview = B->DropPreview = false; // the piece's own pixels, without the outline over them
    const auto piece = g.DownOnNewPiece(A, g.host.gridA, 8, {1, 1});
    QVERIFY(piece);
    struct Step {
        PENTOWINDOW* board;
        QPoint at;
    };
    const Step path[] = {{A, {90, 70}},  {A, {150, 100}}, {B, {60, 100}}, {B, {120, 110}},
                         {A, {140, 60}}, {B, {90, 90}},   {B, {140, 130}}};
    for (const Step& s : path) {
        g.MoveTo(s.board, s.at);
        PENTOWINDOW* other = s.board == A ? B : A;
        QVERIFY(s.board->FloatShown());
        QVERIFY(!other->FloatShown());
        QCOMPARE(QPoint(piece->X() + 38, piece->Y() + 38), s.at);
        QCOMPARE(g.At(s.board, s.at), TileColour(8));
        QCOMPARE(g.At(s.board, s.at + QPoint(T, 0)), TileColour(8));
    }
    g.Up(B, {140, 130});
    QCOMPARE(g.host.Count("B:Drop"), 1);
    QCOMPARE(g.host.gridB.PentoAt(5, 4), piece);
}

void BoardDragTest::pressAndReleaseInPlaceStillCarries()
{
    // Released where the warp left the pointer, or a little off it (below the drag distance):
    // a click, the piece carried with no button held and put down by the next click.
    const int near = QGuiApplication::styleHints()->startDragDistance() - 1;
    for (const QPoint& off : {QPoint(0, 0), QPoint(near, 0), QPoint(0, -near)}) {
        Game g;
        QVERIFY(g.Ready());
        PENTOWINDOW* B = g.host.B;
        const auto piece = g.DownOnNewPiece(B, g.host.gridB, 8, {2, 2});
        QVERIFY(piece);
        const QPoint centre(2 * T + 38, 2 * T + 38);
        g.MoveTo(B, centre + off);
        QVERIFY(!B->Dragging());
        g.Up(B, centre + off);
        QVERIFY(B->PentoFloating());
        QCOMPARE(g.host.Count("B:Drop") + g.host.Count("B:DropError"), 0);
        g.MoveTo(g.host.A, {100, 100});
        QVERIFY(g.host.A->FloatShown());
        QCOMPARE(QPoint(piece->X(), piece->Y()), QPoint(100 - 38, 100 - 38));
        QTest::mouseClick(g.Window(), Qt::LeftButton, {}, g.InWindow(g.host.A, {100, 100}));
        QCOMPARE(g.host.Count("A:Drop"), 1);
        QCOMPARE(g.host.gridA.PentoAt(3, 3), piece);
    }
}

void BoardDragTest::releasedOverNoBoardFloatsOn()
{
    // Let go between the boards, or over a board's margin: nothing is dropped or refused, and the
    // piece goes on as a carried one.
    Game g;
    QVERIFY(g.Ready());
    PENTOWINDOW* A = g.host.A;
    PENTOWINDOW* B = g.host.B;
    auto piece = g.DownOnNewPiece(B, g.host.gridB, 8, {2, 2});
    QVERIFY(piece);
    const QPoint between = g.host.mapToGlobal(QPoint(300, 150));
    QCursor::setPos(between);
    QCoreApplication::processEvents();
    QVERIFY(B->Dragging());
    QTest::mouseRelease(g.Window(), Qt::LeftButton, {}, g.Window()->mapFromGlobal(between));
    QVERIFY(!B->Dragging());
    QVERIFY(B->PentoFloating());

    g.MoveTo(A, {100, 100});
    QVERIFY(A->FloatShown());
    QCOMPARE(g.At(A, {100, 100}), TileColour(8));
    QTest::mousePress(g.Window(), Qt::LeftButton, {}, g.InWindow(A, {100, 100})); // a drop, not a drag
    QVERIFY(!A->DragArmed());
    g.MoveTo(A, {160, 40});
    g.Up(A, {160, 40});
    QCOMPARE(g.host.gridA.PentoAt(3, 3), piece);

    // Picked up again and let go over B's margin.
    g.Down(A, {87, 87});
    g.MoveTo(B, {-15, 60});
    QVERIFY(A->Dragging());
    g.Up(B, {-15, 60});
    QVERIFY(B->PentoFloating());
    QCOMPARE(g.host.Count("A:Drop"), 1);
    QCOMPARE(g.host.Count("A:DropError") + g.host.Count("B:DropError") + g.host.Count("B:Drop"), 0);
}

void BoardDragTest::dragWhereThePointerCannotBeMoved()
{
    // No warp to the piece's centre: the drag distance counts from the press, and the piece, come
    // to the pointer, is dropped where it is let go.
    ServerOwnedPointer mouse;
    Game g(&mouse);
    QVERIFY(g.Ready());
    PENTOWINDOW* B = g.host.B;
    const auto piece = g.DownOnNewPiece(g.host.A, g.host.gridA, 8, {1, 1});
    QVERIFY(piece);
    QVERIFY(mouse.refusedMoves.isEmpty());
    const int near = QGuiApplication::styleHints()->startDragDistance() - 1;
    const QPoint pressed(2 * T + T / 2, 1 * T + T / 2); // the X's top square
    g.MoveTo(g.host.A, pressed + QPoint(0, near));
    QVERIFY(!g.host.A->Dragging());
    g.MoveTo(B, {90, 120});
    QVERIFY(g.host.A->Dragging());
    QVERIFY(B->FloatShown());
    g.MoveTo(B, {100, 100});
    g.Up(B, {100, 100});
    QCOMPARE(g.host.Count("B:Drop"), 1);
    QCOMPARE(g.host.gridB.PentoAt(3, 3), piece);
}

void BoardDragTest::previewShowsTheCellsTheDropUses_data()
{
    // The L (type 2) turned once: 2 x 4. Pointer positions on B, and whether a drop there is taken.
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("aligned") << QPoint(100, 100) << true;
    QTest::newRow("corner 12 right of column 2: stays") << QPoint(2 * T + 12 + 25, 100) << true;
    QTest::newRow("corner 13 right of column 2: the next one") << QPoint(2 * T + 13 + 25, 100) << true;
    QTest::newRow("corner 12 right of column 1: 49.5 rounds to 50") << QPoint(1 * T + 12 + 25, 100) << true;
    QTest::newRow("corner 11 below row 3: stays, clear of the border") << QPoint(100, 3 * T + 11 + 50) << true;
    QTest::newRow("corner 12 below row 3: 99.5 rounds to 100, onto the border")
        << QPoint(100, 3 * T + 12 + 50) << false;
    QTest::newRow("over the border") << QPoint(30, 40) << false;
    QTest::newRow("onto the lying I") << QPoint(140, 100) << false;
    QTest::newRow("half off the bottom") << QPoint(100, 190) << false;
}

void BoardDragTest::previewShowsTheCellsTheDropUses()
{
    QFETCH(QPoint, at);
    QFETCH(bool, accepted);
    Game g;
    QVERIFY(g.Ready());
    PENTOWINDOW* B = g.host.B;
    QVERIFY(g.host.gridB.AddPento(Piece(1, 1), 6, 1)); // the I, upright in column 6
    const auto piece = g.CarryOnB(2, at, 1);
    QVERIFY(piece);
    QCOMPARE(QPoint(piece->X() + B->GrabX(), piece->Y() + B->GrabY()), at);

    const QList<QPoint> cells = B->PreviewCells();
    QCOMPARE(cells.size(), 5);
    QCOMPARE(B->PreviewAccepted(), accepted);
    QVERIFY(g.host.A->PreviewCells().isEmpty());
    // Drawn: the outline is on the surface, in the look for the answer, only within those cells,
    // and along every outer edge of them that lies on the surface.
    const QRgb look = accepted ? PENTOWINDOW::PreviewAcceptedColour : PENTOWINDOW::PreviewRefusedColour;
    const QList<QPoint> outline = g.OutlinePixels(B);
    QVERIFY(!outline.isEmpty());
    for (const QPoint& p : outline) {
        QVERIFY2(InCells(p, cells), qPrintable(QString("outline at %1, %2").arg(p.x()).arg(p.y())));
        QCOMPARE(g.At(B, p), look);
    }
    for (const QPoint& c : cells) {
        if (!cells.contains(c - QPoint(0, 1)) && c.y() < 8 && c.x() < 8)
            QCOMPARE(g.At(B, QPoint(c.x() * T + T / 2, c.y() * T)), look);
        if (!cells.contains(c - QPoint(1, 0)) && c.y() < 8 && c.x() < 8)
            QCOMPARE(g.At(B, QPoint(c.x() * T, c.y() * T + T / 2)), look);
    }

    // The drop then goes exactly there, or is refused.
    QTest::mouseClick(g.Window(), Qt::LeftButton, {}, g.InWindow(B, at));
    if (accepted) {
        QCOMPARE(g.host.Count("B:Drop"), 1);
        QCOMPARE(Sorted(CellsOn(g.host.gridB, piece)), Sorted(cells));
        QVERIFY(B->PreviewCells().isEmpty());
        QCOMPARE(g.OutlinePixels(B), QList<QPoint>());
    } else {
        QCOMPARE(g.host.Count("B:DropError"), 1);
        QVERIFY(B->PentoFloating());
        QCOMPARE(B->PreviewCells(), cells);
    }
}

void BoardDragTest::previewFollowsThePieceAndGoesWithIt()
{
    // Moved about in small steps, with no button and with it held, the preview is redrawn within
    // the partial repaint: no outline pixel is ever left outside the cells shown now, and the
    // outline is whole, as a full repaint draws it.
    Game g;
    QVERIFY(g.Ready());
    PENTOWINDOW* A = g.host.A;
    PENTOWINDOW* B = g.host.B;
    const auto piece = g.CarryOnB(8, {90, 90});
    QVERIFY(piece);
    auto check = [&](PENTOWINDOW* board) {
        const QList<QPoint> cells = board->PreviewCells();
        QCOMPARE(cells.size(), 5);
        const QList<QPoint> outline = g.OutlinePixels(board);
        for (const QPoint& p : outline)
            QVERIFY2(InCells(p, cells), qPrintable(QString("stale outline at %1, %2").arg(p.x()).arg(p.y())));
        board->PaintAll();
        QCOMPARE(g.OutlinePixels(board), outline);
    };
    for (int i = 0; i < 30; ++i) {
        g.MoveTo(B, QPoint(90 + i * 3, 90 + (i % 7) * 4));
        check(B);
    }
    // Off the surface onto the margin: a click there drops nothing, so there is no preview.
    g.MoveTo(B, {-12, 100});
    QVERIFY(B->PreviewCells().isEmpty());
    QCOMPARE(g.OutlinePixels(B), QList<QPoint>());
    // Over the other board: gone from this one, shown on that one; and dragged back the same.
    g.MoveTo(A, {100, 100});
    QVERIFY(B->PreviewCells().isEmpty());
    QCOMPARE(g.OutlinePixels(B), QList<QPoint>());
    check(A);
    QTest::mouseClick(g.Window(), Qt::LeftButton, {}, g.InWindow(A, {100, 100}));
    QCOMPARE(g.host.Count("A:Drop"), 1);
    QCOMPARE(g.host.gridA.PentoAt(3, 3), piece);
    g.Down(A, {87, 87}); // picked up again by its centre square, and dragged
    QVERIFY(A->DragArmed());
    for (int i = 0; i < 6; ++i) {
        g.MoveTo(B, QPoint(60 + i * 9, 150 - i * 7));
        check(B);
        QCOMPARE(g.OutlinePixels(A), QList<QPoint>());
    }
    // Out of both boards: no preview anywhere.
    QCursor::setPos(g.host.mapToGlobal(QPoint(300, 290)));
    QTRY_VERIFY(B->PreviewCells().isEmpty());
    QTRY_COMPARE(g.OutlinePixels(B), QList<QPoint>());
    g.Up(B, {100, 100});
    QCOMPARE(g.host.Count("B:Drop"), 1);
}

void BoardDragTest::previewIsOff()
{
    Game g;
    QVERIFY(g.Ready());
    g.host.B->DropPreview = false;
    const auto piece = g.CarryOnB(8, {100, 100});
    QVERIFY(piece);
    QVERIFY(g.host.B->PreviewCells().isEmpty());
    QCOMPARE(g.OutlinePixels(g.host.B), QList<QPoint>());
}

void BoardDragTest::wheelTurnsPerNotch_data()
{
    // Wheel events over the board; each a pair (angle, pixels); the L ends up turned `turns`
    // quarter turns clockwise (up counts back).
    QTest::addColumn<QList<QPoint>>("steps");
    QTest::addColumn<int>("turns");
    QTest::newRow("a notch down") << QList<QPoint>{{-120, 0}} << 1;
    QTest::newRow("a notch up") << QList<QPoint>{{120, 0}} << 3;
    QTest::newRow("two notches down, then one up") << QList<QPoint>{{-120, 0}, {-120, 0}, {120, 0}} << 1;
    QTest::newRow("two notches in one event") << QList<QPoint>{{-240, 0}} << 2;
    QTest::newRow("four steps of 30 make one") << QList<QPoint>{{-30, 0}, {-30, 0}, {-30, 0}, {-30, 0}} << 1;
    QTest::newRow("three steps of 30 make none") << QList<QPoint>{{-30, 0}, {-30, 0}, {-30, 0}} << 0;
    QTest::newRow("steps of 50: the rest carries over")
        << QList<QPoint>{{-50, 0}, {-50, 0}, {-50, 0}, {-50, 0}, {-50, 0}} << 2;
    QTest::newRow("back and forth cancels") << QList<QPoint>{{-90, 0}, {90, 0}, {-90, 0}} << 0;
    QTest::newRow("pixels only, 24 a step") << QList<QPoint>{{0, -24}, {0, -24}, {0, -24}, {0, -24}, {0, -24}} << 1;
    QTest::newRow("pixels only, up") << QList<QPoint>{{0, 60}, {0, 60}} << 3;
}

void BoardDragTest::wheelTurnsPerNotch()
{
    QFETCH(QList<QPoint>, steps);
    QFETCH(int, turns);
    Game g;
    QVERIFY(g.Ready());
    PENTOWINDOW* B = g.host.B;
    const auto piece = g.CarryOnB(2, {100, 100});
    QVERIFY(piece);
    for (const QPoint& s : steps)
        SendWheel(g.Window(), QPoint(0, s.x()), QPoint(0, s.y()));
    const auto expected = Piece(2, turns);
    QCOMPARE(piece->RotationCount, expected->RotationCount);
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(piece->GridX(i), expected->GridX(i));
        QCOMPARE(piece->GridY(i), expected->GridY(i));
    }
    // Redrawn turned, where it was; a click at the pointer drops it on the cells the preview
    // shows (a turn, like the right button's, leaves the piece off centre until the next move).
    for (int i = 0; i < 5; ++i) {
        const QPoint square(piece->X() + piece->GridX(i) * T + T / 2, piece->Y() + piece->GridY(i) * T + T / 2);
        QCOMPARE(g.At(B, square), TileColour(2));
    }
    const QList<QPoint> cells = B->PreviewCells();
    QCOMPARE(cells.size(), 5);
    QVERIFY(B->PreviewAccepted());
    QTest::mouseClick(g.Window(), Qt::LeftButton, {}, g.InWindow(B, {100, 100}));
    QCOMPARE(g.host.Count("B:Drop"), 1);
    QCOMPARE(Sorted(CellsOn(g.host.gridB, piece)), Sorted(cells));
    QCOMPARE(g.services.messages.shown.size(), size_t(0));
}

void BoardDragTest::wheelAsksInEasyMode()
{
    Game g;
    QVERIFY(g.Ready());
    PENTOWINDOW* B = g.host.B;
    const auto piece = g.CarryOnB(2, {100, 100});
    QVERIFY(piece);
    B->fEasyMode = true;
    // No (the default): nothing turns, and the part of a notch already turned is forgotten.
    SendWheel(g.Window(), {0, -60});
    QCOMPARE(g.services.messages.shown.size(), size_t(0));
    SendWheel(g.Window(), {0, -60});
    QCOMPARE(g.services.messages.shown.size(), size_t(1));
    QCOMPARE(g.services.messages.shown.back().text,
             QString("In easy mode, the pentominoes don't need to be rotated or flipped.  "
                     "Are you sure you want to rotate?"));
    QCOMPARE(piece->RotationCount, 0);
    QVERIFY(B->fEasyMode);
    SendWheel(g.Window(), {0, -60});
    QCOMPARE(g.services.messages.shown.size(), size_t(1));
    // Yes: the turns are made (the 60 before and these 180 are two notches), easy mode ends on this
    // board, and the next notches ask no more.
    g.services.messages.answers = {MsgAnswer::Yes};
    SendWheel(g.Window(), {0, -180});
    QCOMPARE(g.services.messages.shown.size(), size_t(2));
    QCOMPARE(piece->RotationCount, 2);
    QVERIFY(!B->fEasyMode);
    SendWheel(g.Window(), {0, 120});
    QCOMPARE(piece->RotationCount, 1);
    QCOMPARE(g.services.messages.shown.size(), size_t(2));
}

void BoardDragTest::wheelWithNothingFloatingIsLeftToOthers()
{
    Game g;
    QVERIFY(g.Ready());
    PENTOWINDOW* B = g.host.B;
    const auto piece = Piece(2);
    QVERIFY(g.host.gridB.AddPento(piece, 2, 2));
    g.MoveTo(B, {60, 60});
    const QPointF at(60, 60);
    QWheelEvent wheel(at, B->pctFore()->mapToGlobal(at), {}, {0, -120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(B->pctFore(), &wheel);
    QVERIFY(!wheel.isAccepted());
    QCOMPARE(piece->RotationCount, 0);
    QVERIFY(!B->PentoFloating());
}

QTEST_MAIN(BoardDragTest)
#include "test_board_drag.moc"
