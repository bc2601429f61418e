// What a board draws, checked on the pixels of its surface image.
#include "board_test_support.h"

#include "board/board_surface.h"

#include <QPaintEvent>
#include <QTest>

using namespace boardtest;

namespace {

// Pixels per cell side: cell n covers 25n to 25n + 24, so x = 49 is the last pixel of column 1 and
// x = 50 the first of column 2. The pixel positions in the tests are worked out from this value.
constexpr int T = 25;
constexpr QRgb White = 0xFFFFFFFF;

/// Reaches the states no host can produce (tile size 0, background tile width 0).
class ForcedBoard : public PENTOWINDOW {
public:
    using PENTOWINDOW::PENTOWINDOW;
    void ForceTileSize(int16_t t) { forceTileSize(t); }
    void ForceBackTileWidth(int16_t w) { forceBackTileWidth(w); }
};

/// Records the rectangles the surface is asked to paint.
class PaintRecorder : public QObject {
public:
    // Paints that happened before the recorder was installed are not in the list, so tests create
    // it after their setup painting.
    explicit PaintRecorder(QWidget* w) { w->installEventFilter(this); }
    // In widget coordinates, frame included, so with the 2 pixel frame these lie 2 further right
    // and down than positions in the surface image.
    QList<QRect> rects;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        // The cast is valid only because the event type has just been checked.
        if (e->type() == QEvent::Paint)
            rects << static_cast<QPaintEvent*>(e)->rect();
        // Returning false passes the event on, so the surface still paints itself while being
        // watched.
        return false;
    }
};

// The members depend on their order: board is built last, from services and host, which must
// already exist. Tests place pieces in grid after construction and the board draws them, so it
// works on this same grid.
struct Scene {
    explicit Scene(const QImage& back = Pattern(24, 20)) : board(new ForcedBoard(services.Services(), &host))
    {
        host.resize(400, 400);
        host.move(200, 200);
        board->setGeometry(50, 50, 260, 260);
        MakeFigure(grid, 8, 8);
        Prepare(*board, grid, T, back);
    }
    void Show()
    {
        host.show();
        // QVERIFY leaves a function with a plain return, which is why Show is void. A failure here
        // is recorded but ends only Show, not the calling test.
        QVERIFY(QTest::qWaitForWindowExposed(&host));
    }
    QRgb At(int x, int y) const { return board->pctFore()->Image().pixel(x, y); }

    ProgramFolder folder;
    fakes::TestServices services;
    QWidget host;
    PENTOGRID grid;
    ForcedBoard* board;
};

QRgb PatternAt(const QImage& pattern, int sx, int sy)
{
    // The texture repeats from the surface origin: with a 24 by 20 pattern, pixel (199, 199) takes
    // texture pixel (7, 19). Coordinates must not be negative, since % would then give a negative
    // index.
    return pattern.pixel(sx % pattern.width(), sy % pattern.height());
}

} // namespace

class BoardDrawingTest : public QObject {
    Q_OBJECT

private slots:
    void cellsCarryTheirTilesAndOutlinesSeparateContents_data();
    void cellsCarryTheirTilesAndOutlinesSeparateContents();
    void backgroundCellsShowTheTextureFromTheSurfaceOrigin();
    void withoutBackTextureTheBufferColourShows();
    void drawingAreaIsInsideTheFrame();
    void floatingPieceHangingOverTheEdgeIsClipped();
    void movingPieceRedrawsOnlyTheUnionOfItsBoxes();
    void partialRedrawsMatchAFullRepaint();
    void tileSizeZeroDrawsOnlyBackground();
    void backgroundTileWidthZeroDrawsNothing();
    void fullRepaintWaitsForRedraw();
};

// Qt Test runs this first, pairing it by the _data suffix, then calls the test once for each row,
// each time with a fresh Scene. The centre of cell (1, 1) is 25 + 12 = 37, and the border rows
// probe the pixels on either side of a cell edge.
void BoardDrawingTest::cellsCarryTheirTilesAndOutlinesSeparateContents_data()
{
    // Row 1 holds a lying I (cells 1..5, 1); an X at (2, 2) covers (3,2) (2,3) (3,3) (4,3) (3,4).
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QString>("expect"); // "tile N", "white" or "pattern"
    QTest::newRow("I inside") << QPoint(37, 37) << "tile 1";
    QTest::newRow("X inside") << QPoint(87, 87) << "tile 8";
    QTest::newRow("empty cell") << QPoint(37, 112) << "tile 12";
    QTest::newRow("same piece: no line (I 1|2, left)") << QPoint(49, 37) << "tile 1";
    QTest::newRow("same piece: no line (I 1|2, right)") << QPoint(50, 37) << "tile 1";
    // Between two different pieces each side gives up one pixel, so the line is two wide: y = 49
    // in row 1 and y = 50 in row 2. The pixels at 48 and 51 pin that width.
    QTest::newRow("two pieces: I bottom edge") << QPoint(87, 49) << "white";
    QTest::newRow("two pieces: X top edge") << QPoint(87, 50) << "white";
    QTest::newRow("two pieces: I above the line") << QPoint(87, 48) << "tile 1";
    QTest::newRow("two pieces: X below the line") << QPoint(87, 51) << "tile 8";
    QTest::newRow("piece and empty: empty side") << QPoint(49, 87) << "white";
    QTest::newRow("piece and empty: piece side") << QPoint(50, 87) << "white";
    QTest::newRow("piece and empty: beyond") << QPoint(48, 87) << "tile 12";
    // Against background only the figure's side carries the line: y = 25 is white, while y = 24
    // still shows the texture.
    QTest::newRow("piece and background: piece side") << QPoint(37, 25) << "white";
    QTest::newRow("piece and background: background side") << QPoint(37, 24) << "pattern";
    QTest::newRow("piece and background: inside") << QPoint(37, 26) << "tile 1";
    QTest::newRow("empty and empty: no line") << QPoint(37, 124) << "tile 12";
    QTest::newRow("empty and empty: no line, below") << QPoint(37, 125) << "tile 12";
    QTest::newRow("empty and background: 1 pixel") << QPoint(37, 174) << "white";
    QTest::newRow("empty and background: beyond") << QPoint(37, 175) << "pattern";
    QTest::newRow("background corner") << QPoint(3, 3) << "pattern";
    // Column 7 would span x = 175 to 199, but the surface ends at 195, the last pixel probed here.
    QTest::newRow("right column shows 4 pixels less") << QPoint(195, 100) << "pattern";
}

void BoardDrawingTest::cellsCarryTheirTilesAndOutlinesSeparateContents()
{
    QFETCH(QPoint, pixel);
    QFETCH(QString, expect);
    Scene s;
    QVERIFY(s.grid.AddPento(Piece(1), 1, 1));
    QVERIFY(s.grid.AddPento(Piece(8), 2, 2));
    s.board->PaintAll();
    QCOMPARE(s.board->pctFore()->Image().size(), QSize(8 * T - 4, 8 * T - 4));

    // For tile rows, mid(5) drops "tile " and leaves the number, so "tile 12" becomes 12.
    QRgb want = 0;
    if (expect == "white")
        want = White;
    else if (expect == "pattern")
        want = PatternAt(Pattern(24, 20), pixel.x(), pixel.y());
    else
        want = TileColour(expect.mid(5).toInt());
    // Compared as hex text so that a failure prints readable colours; alpha is part of the
    // comparison.
    QCOMPARE(QString::number(s.At(pixel.x(), pixel.y()), 16), QString::number(want, 16));
}

void BoardDrawingTest::backgroundCellsShowTheTextureFromTheSurfaceOrigin()
{
    const QImage pattern = Pattern(24, 20);
    Scene s(pattern);
    s.board->PaintAll();
    const QImage& image = s.board->pctFore()->Image();
    int checked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (s.grid.IsBackground(x / T, y / T)) {
                QCOMPARE(image.pixel(x, y), PatternAt(pattern, x, y));
                ++checked;
            }
    // Keeps the loop from passing with few or no background cells found; the bound is 4 * 25 * 8 =
    // 800 pixels.
    QVERIFY(checked > 4 * T * 8);
    // Texture indices 13 to 15 are never drawn.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            for (int i : {13, 14, 15})
                QVERIFY(image.pixel(x, y) != TileColour(i));
}

void BoardDrawingTest::withoutBackTextureTheBufferColourShows()
{
    Scene s(QImage{});
    s.board->PaintAll();
    QCOMPARE(s.At(3, 3), qRgb(0x00, 0x80, 0x80));
    s.board->SetBackTexture(Pattern(24, 20)); // a full repaint of its own
    QCOMPARE(s.At(3, 3), PatternAt(Pattern(24, 20), 3, 3));
    s.board->SetBackTexture(QImage{}); // keeps the size it had, plain colour
    QCOMPARE(s.board->BackTileWidth(), 24);
    QCOMPARE(s.At(3, 3), qRgb(0x00, 0x80, 0x80));
}

void BoardDrawingTest::drawingAreaIsInsideTheFrame()
{
    Scene s;
    s.Show();
    QCOMPARE(s.board->pctFore()->Image().size(), QSize(196, 196));
    // grab renders the whole widget with its frame, so surface pixel (98, 38) appears at (100,
    // 40).
    const QImage shown = s.board->pctFore()->grab().toImage();
    QCOMPARE(shown.pixel(2, 2), s.At(0, 0));
    QCOMPARE(shown.pixel(100, 40), s.At(98, 38));
    QVERIFY(shown.pixel(0, 0) != s.At(0, 0));              // the sunken frame
    QVERIFY(shown.pixel(1, 100) != shown.pixel(198, 100)); // dark above-left, light below-right

    // Without a frame the surface gains 2 pixels on each side, growing from 196 to the full 8 * 25
    // = 200.
    s.board->SetBorderStyle(0);
    QCOMPARE(s.board->pctFore()->Image().size(), QSize(200, 200));
    s.board->PaintAll();
    QCOMPARE(s.At(199, 199), PatternAt(Pattern(24, 20), 199, 199));
}

void BoardDrawingTest::floatingPieceHangingOverTheEdgeIsClipped()
{
    Scene s;
    s.board->PaintAll();
    const auto piece = Piece(8); // squares (1,0) (1,1) (0,1) (2,1) (1,2)
    piece->SetPosition(-30, -20);
    s.board->SetFloatingPento(piece);
    s.board->ShowFloatingPento();
    s.board->ExtendRepaintArea();
    s.board->RedrawArea();
    // The area is left, top, right, bottom with the last two exclusive: the 3 by 3 piece is 75
    // pixels wide and high, giving -30 + 75 = 45 and -20 + 75 = 55. It is kept unclipped, though
    // part of it lies off the surface.
    QCOMPARE(s.board->RepaintArea(), (PENTOWINDOW::Area{-30, -20, 45, 55}));
    QCOMPARE(s.At(0, 0), TileColour(8)); // square (1, 0): x -5..19, y -20..4
    QCOMPARE(s.At(19, 4), TileColour(8));
    // Inside the piece's box but in its empty corner (2, 0), so the background must show through.
    QCOMPARE(s.At(20, 4), PatternAt(Pattern(24, 20), 20, 4));
    QCOMPARE(s.At(44, 10), TileColour(8)); // square (2, 1): x 20..44, y 5..29
    // Box corner (2, 2) is empty too, and x = 25 is the left edge of cell (1, 1), which borders on
    // background.
    QCOMPARE(s.At(25, 30), White);         // no piece there: the empty cell's outline shows
}

void BoardDrawingTest::movingPieceRedrawsOnlyTheUnionOfItsBoxes()
{
    Scene s;
    // The window must be exposed, or no paint events would reach the recorder.
    s.Show();
    s.board->PaintAll();
    const auto piece = Piece(8);
    piece->SetPosition(-30, -20);
    s.board->SetFloatingPento(piece);
    s.board->ShowFloatingPento();
    s.board->RedrawArea(); // first redraw after the pick-up covers the whole surface
    QCOMPARE(s.board->RepaintArea(), (PENTOWINDOW::Area{-30, -20, 45, 55}));

    PaintRecorder recorder(s.board->pctFore());
    piece->SetPosition(100, 100);
    s.board->ExtendRepaintArea();
    // Union of the old box and the new one: the smaller left and top, the larger right and bottom.
    // Extending must come before the redraw, or the old place would not be repainted.
    QCOMPARE(s.board->RepaintArea(), (PENTOWINDOW::Area{-30, -20, 175, 175}));
    // Clipping turns -30 and -20 into 0, and the exclusive 175 means a last pixel of 174; adding
    // the 2 pixel frame gives 2 to 176.
    s.board->RedrawArea();
    // One synchronous paint of exactly the union, clipped to the drawing area inside the frame.
    QCOMPARE(recorder.rects, (QList<QRect>{QRect(QPoint(2, 2), QPoint(176, 176))}));
    // After the redraw the area shrinks to the piece's present box, ready to be joined with the
    // next position.
    QCOMPARE(s.board->RepaintArea(), (PENTOWINDOW::Area{100, 100, 175, 175}));
    QCOMPARE(s.At(0, 0), PatternAt(Pattern(24, 20), 0, 0)); // the old place is erased
    // Centre of square (1, 0), which spans x 125 to 149 and y 100 to 124. It coincides with empty
    // cell (5, 4), hence tile 12 once the piece is hidden.
    QCOMPARE(s.At(137, 112), TileColour(8));

    // Hiding erases it from this board only where it was.
    recorder.rects.clear();
    s.board->HideFloatingPento();
    QCOMPARE(recorder.rects, (QList<QRect>{QRect(102, 102, 75, 75)}));
    QCOMPARE(s.At(137, 112), TileColour(12));
}

void BoardDrawingTest::partialRedrawsMatchAFullRepaint()
{
    // Wherever a redraw starts (also left of and above the origin) tiles line up with the origin.
    Scene s(Pattern(24, 20));
    QVERIFY(s.grid.AddPento(Piece(2), 2, 5));
    s.board->PaintAll();
    // Taken with the placed piece but before any floating one, as the state to which the surface
    // must return at the end.
    const QImage before = s.board->pctFore()->Image();
    const auto piece = Piece(9, 1);
    s.board->SetFloatingPento(piece);
    s.board->ShowFloatingPento();
    // The positions are mostly not multiples of 25, 24 or 20, so redraws start in the middle of
    // cells and texture tiles, and several hang over an edge.
    const QList<QPoint> path{{-41, -13}, {-7, 33}, {13, 57}, {77, -29}, {161, 151}, {190, 3}, {-60, 180}};
    for (const QPoint& p : path) {
        piece->SetPosition(static_cast<int16_t>(p.x()), static_cast<int16_t>(p.y()));
        s.board->ExtendRepaintArea();
        s.board->RedrawArea();
        // Moves inside and across the edges leave what a full repaint with the piece there shows.
        const QImage moved = s.board->pctFore()->Image();
        // The full repaint is the reference for this step and also the starting image for the next
        // move.
        s.board->PaintAll();
        QCOMPARE(moved, s.board->pctFore()->Image());
    }
    s.board->HideFloatingPento();
    piece->SetPosition(-500, -500); // off the surface: any leftover of the piece would show now
    s.board->ExtendRepaintArea();
    s.board->RedrawArea();
    QCOMPARE(s.board->pctFore()->Image(), before);
}

void BoardDrawingTest::tileSizeZeroDrawsOnlyBackground()
{
    const QImage pattern = Pattern(24, 20);
    Scene s(pattern);
    QVERIFY(s.grid.AddPento(Piece(8), 2, 2));
    const auto piece = Piece(1);
    piece->SetPosition(10, 10);
    s.board->SetFloatingPento(piece);
    s.board->ShowFloatingPento();
    // Set only after a placed and a floating piece exist, so that both would show if cells were
    // still drawn at this size.
    s.board->ForceTileSize(0);
    s.board->PaintAll();
    const QImage& image = s.board->pctFore()->Image();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            QCOMPARE(image.pixel(x, y), PatternAt(pattern, x, y));
}

void BoardDrawingTest::backgroundTileWidthZeroDrawsNothing()
{
    Scene s;
    s.Show();
    s.board->PaintAll();
    const QImage before = s.board->pctFore()->Image();
    // Placed after the snapshot and not yet painted, so any drawing that did take place would
    // change the image.
    QVERIFY(s.grid.AddPento(Piece(8), 2, 2));
    const auto piece = Piece(1);
    piece->SetPosition(10, 10);
    s.board->SetFloatingPento(piece);
    s.board->ShowFloatingPento();
    s.board->ForceBackTileWidth(0);

    PaintRecorder recorder(s.board->pctFore());
    const auto area = s.board->RepaintArea();
    s.board->RedrawArea();
    QCOMPARE(s.board->RepaintArea(), area); // not the piece's box: the redraw was dropped
    s.board->PaintAll();
    QCOMPARE(s.board->pctFore()->Image(), before);
    // Neither RedrawArea nor PaintAll may even request a paint, which comparing the images alone
    // would not reveal.
    QVERIFY(recorder.rects.isEmpty());
}

void BoardDrawingTest::fullRepaintWaitsForRedraw()
{
    Scene s;
    s.board->PaintAll();
    const QImage before = s.board->pctFore()->Image();
    QVERIFY(s.grid.AddPento(Piece(8), 2, 2));
    // While Redraw is false, PaintAll leaves the image as it was, although the grid has changed.
    s.board->Redraw = false;
    s.board->PaintAll();
    QCOMPARE(s.board->pctFore()->Image(), before);
    s.board->Redraw = true;
    // With the flag set again, a new PaintAll brings in the waiting change: (87, 87) is the centre
    // of cell (3, 3), the middle of the X.
    s.board->PaintAll();
    QCOMPARE(s.At(87, 87), TileColour(8));
}

// Supplies main and runs the private slots. The moc include that follows is needed because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(BoardDrawingTest)
#include "test_board_drawing.moc"
