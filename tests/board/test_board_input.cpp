// Board input with real mouse events and the real cursor: two wired boards pass a piece around.
#include "board_test_support.h"

#include "board/board_surface.h"
#include "platform/rounding.h"

#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QTest>

using namespace boardtest;
using platform::MsgAnswer;

namespace {

constexpr int T = 25;

struct Game : TwoBoardGame {
    using TwoBoardGame::TwoBoardGame;

    /// Moves the real cursor over a surface position of the board (inside its frame).
    void Hover(PENTOWINDOW* board, QPoint surfacePos)
    {
        QTest::mouseMove(board->pctFore(), ForeOf(*board, surfacePos));
    }
    /// Hover, press and release, the way a player clicks: a pick-up's cursor warp arrives
    /// while the button is still down, as it does on a real display.
    void Press(PENTOWINDOW* board, QPoint surfacePos, Qt::MouseButton button = Qt::LeftButton)
    {
        Hover(board, surfacePos);
        QTest::mousePress(Window(), button, {}, InWindow(board, surfacePos));
        // Released where the cursor is now, as a hand on a real mouse would.
        QTest::mouseRelease(Window(), button, {}, Window()->mapFromGlobal(QCursor::pos()));
    }
    /// Two quick presses: the platform reports the second as a double click.
    void DoubleClick(PENTOWINDOW* board, QPoint surfacePos, Qt::MouseButton button)
    {
        QTest::mouseDClick(Window(), button, {}, InWindow(board, surfacePos));
    }
    /// Puts a piece of the type on B's grid and picks it up there with the left button.
    std::shared_ptr<PENTO> PickUpOnB(int type, QPoint cell, int rotations = 0)
    {
        auto piece = Piece(type, rotations);
        if (!host.gridB.AddPento(piece, cell.x(), cell.y()))
            return nullptr;
        const QPoint square(cell.x() + piece->GridX(0), cell.y() + piece->GridY(0));
        Press(host.B, square * T + QPoint(T / 2, T / 2));
        return piece;
    }
    QRgb At(PENTOWINDOW* board, int x, int y) const { return board->pctFore()->Image().pixel(x, y); }
};

} // namespace

class BoardInputTest : public QObject {
    Q_OBJECT

private slots:
    void pieceTravelsFromOneBoardToTheOther();
    void everyButtonPicksUpOnAnIdleBoard_data();
    void everyButtonPicksUpOnAnIdleBoard();
    void pressOnEmptyOrBackgroundPicksUpNothing();
    void rightButtonTurnsAndRightDoubleClickTurnsTwice();
    void pieceComesToAPointerThatCannotBeMoved();
    void leftDoubleClickPicksUpOnlyOnce();
    void middleButtonAndTypedKeysFlip();
    void nothingFloatingIgnoresKeysAndRightDoubleClicks();
    void dropIsRaisedOnceThePieceIsDown();
    void dropGoesToTheNearestCorner_data();
    void dropGoesToTheNearestCorner();
    void refusedDropRaisesDropErrorAndKeepsFloating();
    void easyModeAsksAndNoChangesNothing();
    void easyModeYesClearsOnlyThisBoard();
    void pickupOffLeavesThePieceOnTheGrid();
    void floatHandlerMayReplaceThePiece();
    void cursorShowsHandOverPiecesWhileIdle();
    void inactiveWindowHidesThePiece();
};

void BoardInputTest::pieceTravelsFromOneBoardToTheOther()
{
    Game g;
    QVERIFY(g.Ready());
    PENTOWINDOW* A = g.host.A;
    PENTOWINDOW* B = g.host.B;
    const auto piece = Piece(2);                 // L, 4 x 2
    QVERIFY(g.host.gridA.AddPento(piece, 2, 3)); // (2..5, 3) and (5, 4)

    g.Hover(A, {87, 87});
    QVERIFY(A->Captured());
    QVERIFY(A->FloatShown());
    QCOMPARE(g.host.Count("A:Capture"), 1);
    QCOMPARE(QApplication::focusWidget(), A->txtKey());

    // Pick-up: Float first (B takes and hides the piece), then A lifts it and centres the cursor.
    g.Press(A, {87, 87});
    QCOMPARE(g.host.Count("A:Float"), 1);
    QCOMPARE(B->FloatingPento(), piece);
    QVERIFY(B->PentoFloating());
    QVERIFY(A->PentoFloating());
    QCOMPARE(A->GrabX(), 50);
    QCOMPARE(A->GrabY(), 25);
    QCOMPARE(g.host.gridA.PentoID(3, 3), 0);
    QCOMPARE(g.host.gridA.PentoCollection().size(), size_t(0));
    const platform::ScreenRect r = g.services.mouse.ScreenRectOf(A->pctFore());
    const QPoint centre(platform::RoundHalfEven(r.left + 2 + 2 * T + 4 * T / 2.0),
                        platform::RoundHalfEven(r.top + 2 + 3 * T + 2 * T / 2.0));
    QCOMPARE(QCursor::pos(), centre);
    // The warp's mouse move put the piece under the cursor: back where it lay on the grid.
    QTRY_COMPARE(piece->X(), 2 * T);
    QCOMPARE(piece->Y(), 3 * T);
    QCOMPARE(A->SurfaceCursor(), PENTOWINDOW::CursorShape::Clear);
    QCOMPARE(g.At(A, 2 * T + 5, 3 * T + 5), TileColour(2));
    // Over the board its events drive the piece: nothing polls the pointer.
    QVERIFY(A->PointerInside());
    QVERIFY(!A->tmrHideFloat().isActive());

    // Over A's margin every move raises Capture, and the piece follows.
    const int capturesBefore = g.host.Count("A:Capture");
    QTest::mouseMove(A, QPoint(8, 120));
    QTest::mouseMove(A, QPoint(6, 121));
    QCOMPARE(g.host.Count("A:Capture"), capturesBefore + 2);
    QCOMPARE(piece->X(), 6 - A->pctFore()->x() - 50);

    // Outside A the timer raises Uncapture on every tick, also while the cursor rests.
    QTest::mouseMove(&g.host, QPoint(300, 150));
    QTRY_VERIFY(g.host.Count("A:Uncapture") > 0);
    QVERIFY(!A->Captured());
    QVERIFY(B->FloatShown());
    QVERIFY(!A->PointerInside());
    QVERIFY(A->tmrHideFloat().isActive());
    QTRY_VERIFY(g.host.Count("B:Uncapture") > 0); // B, shown the piece, moves it once in its own coordinates
    const QPoint resting(piece->X(), piece->Y());
    const int ticks = g.host.Count("A:Uncapture");
    QTRY_VERIFY(g.host.Count("A:Uncapture") > ticks + 3);
    QCOMPARE(QPoint(piece->X(), piece->Y()), resting);

    // Resting longer, the watch slows down yet keeps raising Uncapture; the next move restores it.
    QTRY_COMPARE_WITH_TIMEOUT(A->tmrHideFloat().interval(), PENTOWINDOW::RestingWatchInterval, 60000);
    const int slowTicks = g.host.Count("A:Uncapture");
    QTRY_VERIFY(g.host.Count("A:Uncapture") > slowTicks);
    QTest::mouseMove(&g.host, QPoint(304, 152));
    QTRY_COMPARE(A->tmrHideFloat().interval(), PENTOWINDOW::OutsideWatchInterval);

    // Over B's surface: B captures, the host hides the piece on A, B draws it.
    g.Hover(B, {100, 100});
    QCOMPARE(g.host.Count("B:Capture"), 1);
    QVERIFY(!A->FloatShown());
    QVERIFY(B->FloatShown());
    QCOMPARE(piece->X(), 100 - 50);
    QCOMPARE(piece->Y(), 100 - 25);
    QCOMPARE(g.At(B, 55, 80), TileColour(2));
    QCOMPARE(g.At(A, 2 * T + 5, 3 * T + 5), TileColour(12)); // erased from A
    QVERIFY(!A->tmrHideFloat().isActive());                  // A's timer rests once it hides the piece
    QVERIFY(!B->tmrHideFloat().isActive());                  // B follows its own events

    // Put down on B: cell nearest the piece's corner (50, 75) is (2, 3).
    g.Press(B, {100, 100});
    QCOMPARE(g.host.Count("B:Drop"), 1);
    QVERIFY(!B->PentoFloating());
    QCOMPARE(B->FloatingPento(), piece);
    QVERIFY(!A->PentoFloating());
    QCOMPARE(A->FloatingPento(), nullptr);
    QCOMPARE(g.host.gridB.PentoAt(2, 3), piece);
    QCOMPARE(g.host.gridB.PentoAt(5, 4), piece);
    QCOMPARE(B->SurfaceCursor(), PENTOWINDOW::CursorShape::Default);
    QCOMPARE(g.At(B, 2 * T + 5, 3 * T + 5), TileColour(2));
    QCOMPARE(g.host.Count("B:DropError") + g.host.Count("A:DropError"), 0);
}

void BoardInputTest::everyButtonPicksUpOnAnIdleBoard_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("number");
    QTest::newRow("left") << Qt::LeftButton << 1;
    QTest::newRow("right") << Qt::RightButton << 2;
    QTest::newRow("middle") << Qt::MiddleButton << 4;
}

void BoardInputTest::everyButtonPicksUpOnAnIdleBoard()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(int, number);
    Game g;
    QVERIFY(g.Ready());
    const auto piece = Piece(8);
    QVERIFY(g.host.gridB.AddPento(piece, 2, 2));
    g.Press(g.host.B, {87, 87}, button);
    QCOMPARE(g.host.B->LastButton(), number);
    QVERIFY(g.host.B->PentoFloating());
    QCOMPARE(g.host.B->FloatingPento(), piece);
    QCOMPARE(piece->RotationCount, 0); // picked up, not turned
    QCOMPARE(piece->FlipCount, 0);
}

void BoardInputTest::pressOnEmptyOrBackgroundPicksUpNothing()
{
    Game g;
    QVERIFY(g.Ready());
    for (const QPoint& p : {QPoint(37, 37), QPoint(5, 5), QPoint(195, 100)}) {
        g.Press(g.host.B, p);
        QVERIFY(!g.host.B->PentoFloating());
    }
    QCOMPARE(g.host.Count("B:Float"), 0);
}

void BoardInputTest::rightButtonTurnsAndRightDoubleClickTurnsTwice()
{
    Game g;
    QVERIFY(g.Ready());
    PENTOWINDOW* B = g.host.B;
    const auto piece = g.PickUpOnB(2, {2, 3});
    QVERIFY(piece);
    QCOMPARE(B->GrabX(), 50);
    QTRY_COMPARE(piece->X(), 50);

    // A quarter turn of the 4 x 2 L re-centres: the cursor goes to where the old offsets held it.
    const QPoint at(piece->X() + B->GrabX(), piece->Y() + B->GrabY());
    g.Press(B, at, Qt::RightButton);
    QCOMPARE(piece->RotationCount, 1);
    QCOMPARE(B->GrabX(), 25);
    QCOMPARE(B->GrabY(), 50);

    g.DoubleClick(B, at, Qt::RightButton); // the first press turns, the double click turns again
    QCOMPARE(piece->RotationCount, 3);
    QVERIFY(B->PentoFloating());
    QCOMPARE(g.host.Count("B:Drop") + g.host.Count("B:DropError"), 0);
}

void BoardInputTest::pieceComesToAPointerThatCannotBeMoved()
{
    ServerOwnedPointer mouse;
    Game g(&mouse);
    QVERIFY(g.Ready());
    PENTOWINDOW* B = g.host.B;
    B->DropPreview = false; // the piece's own pixels, without the preview's outline over them
    auto cellCentre
        = [](const PENTO& p, int i) { return QPoint(p.X() + p.GridX(i) * T + T / 2, p.Y() + p.GridY(i) * T + T / 2); };
    // The L (4 x 2) picked up by one of its end squares, away from its centre.
    const auto piece = g.PickUpOnB(2, {2, 3});
    QVERIFY(piece);
    const QPoint pressed(2 * T + piece->GridX(0) * T + T / 2, 3 * T + piece->GridY(0) * T + T / 2);
    QVERIFY(pressed != QPoint(2 * T + 50, 3 * T + 25));
    QCOMPARE(QCursor::pos(), ScreenOf(*B, pressed));
    QVERIFY(mouse.refusedMoves.isEmpty());
    // At once, with no move of the pointer: the piece's centre lies under it, and it is drawn there.
    QCOMPARE(QPoint(piece->X() + B->GrabX(), piece->Y() + B->GrabY()), pressed);
    QVERIFY(B->FloatShown());
    for (int i = 0; i < 5; ++i)
        QCOMPARE(g.At(B, cellCentre(*piece, i).x(), cellCentre(*piece, i).y()), TileColour(2));

    // A quarter turn keeps the centre under the pointer that stayed where it was.
    g.Press(B, pressed, Qt::RightButton);
    QCOMPARE(piece->RotationCount, 1);
    QCOMPARE(B->GrabX(), 25);
    QCOMPARE(B->GrabY(), 50);
    QCOMPARE(QPoint(piece->X() + 25, piece->Y() + 50), pressed);
    QCOMPARE(QCursor::pos(), ScreenOf(*B, pressed));
    for (int i = 0; i < 5; ++i)
        QCOMPARE(g.At(B, cellCentre(*piece, i).x(), cellCentre(*piece, i).y()), TileColour(2));
    QVERIFY(mouse.refusedMoves.isEmpty());

    // Carried on and put down where the board's own events took it.
    g.Hover(B, {100, 100});
    QCOMPARE(QPoint(piece->X() + 25, piece->Y() + 50), QPoint(100, 100));
    g.Press(B, {100, 100});
    QCOMPARE(g.host.Count("B:Drop"), 1);
    QCOMPARE(g.host.gridB.PentoAt(3 + piece->GridX(0), 2 + piece->GridY(0)), piece);
    QVERIFY(mouse.refusedMoves.isEmpty());
}

void BoardInputTest::leftDoubleClickPicksUpOnlyOnce()
{
    Game g;
    QVERIFY(g.Ready());
    const auto piece = Piece(8);
    QVERIFY(g.host.gridB.AddPento(piece, 2, 2));
    g.Hover(g.host.B, {87, 87});
    g.DoubleClick(g.host.B, {87, 87}, Qt::LeftButton);
    QCOMPARE(g.host.Count("B:Float"), 1);
    QVERIFY(g.host.B->PentoFloating());
    QCOMPARE(g.host.Count("B:Drop"), 0);
}

void BoardInputTest::middleButtonAndTypedKeysFlip()
{
    Game g;
    QVERIFY(g.Ready());
    PENTOWINDOW* B = g.host.B;
    const auto piece = g.PickUpOnB(2, {2, 3});
    QVERIFY(piece);
    QTRY_COMPARE(QApplication::focusWidget(), B->txtKey());

    const QPoint at(piece->X() + B->GrabX(), piece->Y() + B->GrabY());
    g.Press(B, at, Qt::MiddleButton);
    QCOMPARE(piece->FlipCount, 1);
    QCOMPARE(B->txtKey()->text(), QString("1"));
    g.Press(B, at, Qt::MiddleButton);
    QCOMPARE(piece->FlipCount, 0);
    QCOMPARE(B->txtKey()->text(), QString("0"));
    g.DoubleClick(B, at, Qt::MiddleButton); // the press and the double click each flip
    QCOMPARE(piece->FlipCount, 0);
    QCOMPARE(B->txtKey()->text(), QString("0"));

    QTest::keyClicks(B->txtKey(), "xyz"); // once per character
    QCOMPARE(piece->FlipCount, 1);
    QTest::keyClick(B->txtKey(), Qt::Key_Backspace); // a deletion changes the text too
    QCOMPARE(piece->FlipCount, 0);
    // "0xy": begins with 0, so the middle button writes 1.
    g.Press(B, at, Qt::MiddleButton);
    QCOMPARE(B->txtKey()->text(), QString("1"));
    QCOMPARE(piece->FlipCount, 1);
    QCOMPARE(piece->RotationCount, 0);
}

void BoardInputTest::nothingFloatingIgnoresKeysAndRightDoubleClicks()
{
    // On a board that never carried a piece, and after a drop, when the board still holds the
    // dropped piece: neither a typed key nor a right double click may turn or mirror anything.
    Game g;
    QVERIFY(g.Ready());
    PENTOWINDOW* B = g.host.B;
    QVERIFY(g.host.gridB.AddPento(Piece(1), 1, 5));
    g.Hover(B, {37, 37});
    QTRY_COMPARE(QApplication::focusWidget(), B->txtKey());
    QTest::keyClicks(B->txtKey(), "ab");
    g.Press(B, {37, 37}, Qt::RightButton); // an empty cell: nothing picked up, LastButton 2
    g.DoubleClick(B, {37, 37}, Qt::RightButton);
    QVERIFY(!B->PentoFloating());

    const auto piece = g.PickUpOnB(2, {2, 2});
    QVERIFY(piece);
    g.Press(B, QPoint(piece->X() + B->GrabX(), piece->Y() + B->GrabY()));
    QCOMPARE(g.host.Count("B:Drop"), 1);
    QCOMPARE(B->FloatingPento(), piece);
    const size_t lying = g.host.gridB.PentoCollection().size();
    QTest::keyClicks(B->txtKey(), "c"); // one flip each would show: an even number would not
    QCOMPARE(piece->FlipCount, 0);
    g.Press(B, {37, 37}, Qt::MiddleButton);
    QCOMPARE(piece->FlipCount, 0);
    g.Press(B, {37, 37}, Qt::RightButton);
    g.DoubleClick(B, {37, 37}, Qt::RightButton);
    QCOMPARE(piece->RotationCount, 0);
    QVERIFY(!B->PentoFloating());
    QCOMPARE(g.host.gridB.PentoCollection().size(), lying);
    QCOMPARE(g.services.messages.shown.size(), size_t(0));
}

void BoardInputTest::dropIsRaisedOnceThePieceIsDown()
{
    // A Drop handler sees the board with nothing floating, the piece on the grid, and the
    // invisible cursor still set: the board resets the cursor and repaints after the event.
    Game g;
    QVERIFY(g.Ready());
    PENTOWINDOW* B = g.host.B;
    const auto piece = g.PickUpOnB(8, {3, 3});
    QVERIFY(piece);
    QList<bool> floatingAtDrop;
    QList<bool> onGridAtDrop;
    QList<PENTOWINDOW::CursorShape> cursorAtDrop;
    QObject::connect(B, &PENTOWINDOW::Drop, [&] {
        floatingAtDrop << B->PentoFloating();
        onGridAtDrop << (g.host.gridB.PentoAt(4, 4) == piece);
        cursorAtDrop << B->SurfaceCursor();
    });
    g.Press(B, QPoint(piece->X() + B->GrabX(), piece->Y() + B->GrabY()));
    QCOMPARE(floatingAtDrop, QList<bool>{false});
    QCOMPARE(onGridAtDrop, QList<bool>{true});
    QCOMPARE(cursorAtDrop, QList<PENTOWINDOW::CursorShape>{PENTOWINDOW::CursorShape::Clear});
    QCOMPARE(B->SurfaceCursor(), PENTOWINDOW::CursorShape::Default);
}

void BoardInputTest::dropGoesToTheNearestCorner_data()
{
    // The X piece's corner lies `offset` pixels right of (and below) the origin; T = 25.
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("cell"); // -1: refused
    QTest::newRow("12 right of column 0: nearest(24.5) is 24") << 12 << 0;
    QTest::newRow("13 right of column 0") << 13 << 1;
    QTest::newRow("11 right of column 1") << 36 << 1;
    QTest::newRow("12 right of column 1: nearest(49.5) is 50") << 37 << 2;
    QTest::newRow("13 right of column 1") << 38 << 2;
    QTest::newRow("12 right of column 3: nearest(99.5) is 100") << 87 << 4;
    QTest::newRow("12 left of the origin") << -12 << 0;
    QTest::newRow("37 left of the origin: div truncates to 0") << -37 << 0;
    QTest::newRow("38 left of the origin: column -1") << -38 << -1;
}

void BoardInputTest::dropGoesToTheNearestCorner()
{
    QFETCH(int, offset);
    QFETCH(int, cell);
    Game g;
    QVERIFY(g.Ready());
    MakeFigure(g.host.gridB, 8, 8, false); // no background border: column 0 takes pieces
    PENTOWINDOW* B = g.host.B;
    const auto piece = Piece(8);
    B->SetFloatingPento(piece);
    QCOMPARE(B->GrabX(), 38);
    const QPoint press(offset + 38, offset + 38);
    g.Press(B, press);
    if (cell < 0) {
        QCOMPARE(g.host.Count("B:DropError"), 1);
        QVERIFY(B->PentoFloating());
        return;
    }
    QCOMPARE(g.host.Count("B:Drop"), 1);
    QCOMPARE(piece->X(), cell);
    QCOMPARE(piece->Y(), cell);
    QCOMPARE(g.host.gridB.PentoAt(cell + 1, cell), piece);
}

void BoardInputTest::refusedDropRaisesDropErrorAndKeepsFloating()
{
    Game g;
    QVERIFY(g.Ready());
    PENTOWINDOW* B = g.host.B;
    QVERIFY(g.host.gridB.AddPento(Piece(1), 1, 5));
    const auto piece = g.PickUpOnB(8, {3, 2});
    QVERIFY(piece);
    for (const QPoint& at : {QPoint(38, 38), QPoint(110, 150)}) { // onto the border; onto the I
        g.Hover(B, at);
        const QPoint before(piece->X(), piece->Y());
        const int errors = g.host.Count("B:DropError");
        QTest::mouseClick(g.host.windowHandle(), Qt::LeftButton, {}, g.InWindow(B, at));
        QCOMPARE(g.host.Count("B:DropError"), errors + 1);
        QVERIFY(B->PentoFloating());
        QCOMPARE(QPoint(piece->X(), piece->Y()), before);
        QCOMPARE(piece->RotationCount, 0);
        QCOMPARE(B->SurfaceCursor(), PENTOWINDOW::CursorShape::Clear);
    }
    QCOMPARE(g.host.Count("B:Drop"), 0);
    QCOMPARE(g.host.gridB.PentoCollection().size(), size_t(1));
}

void BoardInputTest::easyModeAsksAndNoChangesNothing()
{
    Game g;
    QVERIFY(g.Ready());
    PENTOWINDOW* B = g.host.B;
    const auto piece = g.PickUpOnB(2, {2, 3});
    QVERIFY(piece);
    B->fEasyMode = true;
    const QPoint at(piece->X() + B->GrabX(), piece->Y() + B->GrabY());

    g.Press(B, at, Qt::RightButton); // the fake answers with the default button, No
    QCOMPARE(g.services.messages.shown.size(), size_t(1));
    const platform::MessageRequest rotate = g.services.messages.shown.back();
    QCOMPARE(rotate.text,
             QString("In easy mode, the pentominoes don't need to be rotated or flipped.  "
                     "Are you sure you want to rotate?"));
    QCOMPARE(rotate.title, QString("TessoRumba"));
    QVERIFY(rotate.buttons == platform::MsgButtons::YesNo);
    QVERIFY(rotate.icon == platform::MsgIcon::Warning);
    QVERIFY(rotate.defaultButton == MsgAnswer::No);
    QCOMPARE(piece->RotationCount, 0);
    QVERIFY(B->fEasyMode);

    g.DoubleClick(B, at, Qt::RightButton); // asks twice, No twice
    QCOMPARE(g.services.messages.shown.size(), size_t(3));
    QCOMPARE(piece->RotationCount, 0);

    QTest::keyClicks(B->txtKey(), "k");
    QCOMPARE(g.services.messages.shown.size(), size_t(4));
    QCOMPARE(g.services.messages.shown.back().text,
             QString("In easy mode, the pentominoes don't need to be rotated or flipped.  "
                     "Are you sure you want to flip?"));
    QCOMPARE(piece->FlipCount, 0);

    // The middle button does nothing in easy mode, asks nothing; so does its double click.
    const QString text = B->txtKey()->text();
    g.Press(B, at, Qt::MiddleButton);
    g.DoubleClick(B, at, Qt::MiddleButton);
    QCOMPARE(g.services.messages.shown.size(), size_t(4));
    QCOMPARE(B->txtKey()->text(), text);
    QCOMPARE(piece->FlipCount, 0);
    QVERIFY(B->fEasyMode);
    QVERIFY(B->PentoFloating());
}

void BoardInputTest::easyModeYesClearsOnlyThisBoard()
{
    Game g;
    QVERIFY(g.Ready());
    PENTOWINDOW* A = g.host.A;
    PENTOWINDOW* B = g.host.B;
    A->fEasyMode = true;
    B->fEasyMode = true;
    const auto piece = g.PickUpOnB(2, {2, 3});
    QVERIFY(piece);
    g.services.messages.answers = {MsgAnswer::Yes};
    const QPoint at(piece->X() + B->GrabX(), piece->Y() + B->GrabY());
    g.Press(B, at, Qt::RightButton);
    QCOMPARE(piece->RotationCount, 1);
    QVERIFY(!B->fEasyMode);
    QVERIFY(A->fEasyMode);
    g.Press(B, at, Qt::RightButton); // no more questions on B
    QCOMPARE(piece->RotationCount, 2);
    QCOMPARE(g.services.messages.shown.size(), size_t(1));

    // The same piece over A: A asks again.
    g.Hover(A, {100, 100});
    QVERIFY(A->FloatShown());
    g.Press(A, {100, 100}, Qt::RightButton);
    QCOMPARE(g.services.messages.shown.size(), size_t(2));
    QCOMPARE(piece->RotationCount, 2);
}

void BoardInputTest::pickupOffLeavesThePieceOnTheGrid()
{
    Game g;
    QVERIFY(g.Ready());
    g.host.B->SetPickup(false);
    const auto piece = g.PickUpOnB(8, {2, 2});
    QVERIFY(piece);
    QVERIFY(g.host.B->PentoFloating());
    QCOMPARE(g.host.gridB.PentoAt(3, 3), piece);
    QCOMPARE(g.host.gridB.PentoCollection().size(), size_t(1));
}

void BoardInputTest::floatHandlerMayReplaceThePiece()
{
    {
        Game g;
        QVERIFY(g.Ready());
        const auto replacement = Piece(1, 1);
        const auto original = Piece(8);
        QVERIFY(g.host.gridB.AddPento(original, 2, 2));
        auto c = QObject::connect(g.host.B, &PENTOWINDOW::Float, [&](std::shared_ptr<PENTO>& p) { p = replacement; });
        g.Press(g.host.B, {87, 87});
        QObject::disconnect(c);
        QCOMPARE(g.host.B->FloatingPento(), replacement);
        QCOMPARE(g.host.B->GrabX(), 12);
        QCOMPARE(g.host.B->GrabY(), 62);
        QCOMPARE(g.host.gridB.PentoID(3, 3), 0); // the pressed piece is lifted all the same
    }

    // A handler that takes the piece away leaves nothing floating.
    Game h;
    QVERIFY(h.Ready());
    QVERIFY(h.host.gridB.AddPento(Piece(8), 2, 2));
    QObject::connect(h.host.B, &PENTOWINDOW::Float, [](std::shared_ptr<PENTO>& p) { p.reset(); });
    h.Press(h.host.B, {87, 87});
    QVERIFY(!h.host.B->PentoFloating());
    QCOMPARE(h.host.gridB.PentoCollection().size(), size_t(1));
}

void BoardInputTest::cursorShowsHandOverPiecesWhileIdle()
{
    Game g;
    QVERIFY(g.Ready());
    PENTOWINDOW* B = g.host.B;
    QVERIFY(g.host.gridB.AddPento(Piece(8), 2, 2));
    g.Hover(B, {87, 87});
    QCOMPARE(B->SurfaceCursor(), PENTOWINDOW::CursorShape::Hand);
    QCOMPARE(B->pctFore()->cursor().hotSpot(), QPoint(12, 1));
    QCOMPARE(B->pctFore()->cursor().pixmap().size(), QSize(32, 32));
    g.Hover(B, {37, 37});
    QCOMPARE(B->SurfaceCursor(), PENTOWINDOW::CursorShape::Default);
    g.Hover(B, {87, 87});
    g.Press(B, {87, 87});
    QCOMPARE(B->SurfaceCursor(), PENTOWINDOW::CursorShape::Clear);
    const QImage clear = B->pctFore()->cursor().pixmap().toImage();
    QCOMPARE(clear.size(), QSize(32, 32));
    QCOMPARE(B->pctFore()->cursor().hotSpot(), QPoint(0, 0));
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            QCOMPARE(qAlpha(clear.pixel(x, y)), 0);
}

void BoardInputTest::inactiveWindowHidesThePiece()
{
    Game g;
    QVERIFY(g.Ready());
    PENTOWINDOW* B = g.host.B;
    const auto piece = g.PickUpOnB(8, {2, 2});
    QVERIFY(piece);
    QTRY_VERIFY(B->FloatShown());

    QWidget other;
    other.setGeometry(800, 600, 100, 100);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    g.Hover(B, {120, 120});
    QVERIFY(!B->FloatShown());
    QCOMPARE(B->SurfaceCursor(), PENTOWINDOW::CursorShape::Default);
    QCOMPARE(g.At(B, 87, 87), TileColour(12)); // erased
    QTest::mouseMove(B, QPoint(5, 5));
    QVERIFY(!B->FloatShown());
    QCOMPARE(g.host.Count("B:Capture"), 1);
}

QTEST_MAIN(BoardInputTest)
#include "test_board_input.moc"
