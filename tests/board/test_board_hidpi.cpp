// A board on a screen of device pixel ratio 2: it draws at device pixels from the 64-pixel sheet,
// while its layout keeps to device-independent pixels.
#include "board_test_support.h"

#include "board/board_surface.h"

#include <QApplication>
#include <QTest>

using namespace boardtest;

namespace {

constexpr int T = 25;
constexpr QRgb White = 0xFFFFFFFF;

/// A sheet with detail in every tile, so that a tile upscaled from a smaller copy cannot pass for
/// one scaled from the sheet itself.
QImage DetailedSheet()
{
    QImage sheet(256, 256, QImage::Format_RGB32);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            sheet.setPixel(x, y, (x / 4 + y / 4) % 2 ? qRgb(x, y, 40) : qRgb(250 - y / 2, 30, x / 2));
    return sheet;
}

/// Tile `index` of the sheet at `size` device pixels, the way a sharp board would show it.
QImage TileAt(const QImage& sheet, int index, int size)
{
    return sheet.copy((index % 4) * 64, (index / 4) * 64, 64, 64)
        .convertToFormat(QImage::Format_RGB32)
        .scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

struct Scene {
    Scene() : board(new PENTOWINDOW(services.Services(), &host))
    {
        sheet = DetailedSheet();
        if (!sheet.save(folder.TilesFile("tiles.bmp"), "BMP"))
            qFatal("cannot write the sheet");
        host.resize(400, 400);
        board->setGeometry(50, 50, 260, 260);
        MakeFigure(grid, 8, 8);
        Prepare(*board, grid, T, Pattern(24, 20));
    }

    ProgramFolder folder;
    fakes::TestServices services;
    QImage sheet;
    QWidget host;
    PENTOGRID grid;
    PENTOWINDOW* board;
};

} // namespace

class BoardHiDpiTest : public QObject {
    Q_OBJECT

private slots:
    void surfaceKeepsItsLayoutInDeviceIndependentPixels();
    void tilesComeFromTheSheetAtDevicePixels();
    void outlinesAndTheFloatingPieceCoverWholeDevicePixels();
    void theWindowShowsTheImageAtItsDevicePixels();
    void thePreviewOutlineCoversWholeDevicePixels();
    void backgroundPixelsAreDoubledFromTheSurfaceOrigin();
};

void BoardHiDpiTest::surfaceKeepsItsLayoutInDeviceIndependentPixels()
{
    Scene s;
    QCOMPARE(s.board->devicePixelRatio(), 2);
    BoardSurface* fore = s.board->pctFore();
    QCOMPARE(fore->size(), QSize(8 * T, 8 * T));
    QCOMPARE(fore->pos(), QPoint(30, 30)); // centred in the 260-pixel board
    QCOMPARE(fore->Scale(), 2);
    QCOMPARE(fore->Image().devicePixelRatio(), 2.0);
    QCOMPARE(fore->Image().size(), QSize(2 * (8 * T - 4), 2 * (8 * T - 4)));
    QCOMPARE(s.board->pctTextures().size(), QSize(4 * T, 4 * T) * 2);
    QCOMPARE(s.board->pctTextures().devicePixelRatio(), 2.0);
    QCOMPARE(s.board->TileWidth(), T);
}

void BoardHiDpiTest::tilesComeFromTheSheetAtDevicePixels()
{
    Scene s;
    s.board->PaintAll();
    const QImage& image = s.board->pctFore()->Image();
    // Cell (1, 1) is an empty figure cell: tile 12, its top-left at surface (25, 25).
    const QPoint at = QPoint(T, T) * 2;
    const QImage sharp = TileAt(s.sheet, 12, 2 * T);
    const QImage upscaled
        = TileAt(s.sheet, 12, T).scaled(2 * T, 2 * T, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    int differFromUpscaled = 0;
    // The outline may cover the tile's first and last device rows and columns.
    for (int y = 2; y < 2 * T - 2; ++y)
        for (int x = 2; x < 2 * T - 2; ++x) {
            QCOMPARE(image.pixel(at.x() + x, at.y() + y), sharp.pixel(x, y));
            differFromUpscaled += image.pixel(at.x() + x, at.y() + y) != upscaled.pixel(x, y);
        }
    QVERIFY(differFromUpscaled > T * T);

    // A piece's cell, from its own tile.
    const auto piece = Piece(1);
    QVERIFY(s.grid.AddPento(piece, 2, 3));
    s.board->PaintAll();
    const QPoint cell(piece->GridX(0) + 2, piece->GridY(0) + 3);
    const QPoint cellAt = cell * T * 2;
    const QImage pieceTile = TileAt(s.sheet, 1, 2 * T);
    for (int y = 2; y < 2 * T - 2; ++y)
        for (int x = 2; x < 2 * T - 2; ++x)
            QCOMPARE(image.pixel(cellAt.x() + x, cellAt.y() + y), pieceTile.pixel(x, y));
}

void BoardHiDpiTest::outlinesAndTheFloatingPieceCoverWholeDevicePixels()
{
    Scene s;
    const auto placed = Piece(0);
    QVERIFY(s.grid.AddPento(placed, 2, 2));
    s.board->PaintAll();
    const QImage& image = s.board->pctFore()->Image();
    // The figure's top edge meets the background ring at surface y = 25: a white line two device
    // pixels thick there, the background above it and the cell's texture below.
    const int x = (3 * T + 10) * 2;
    const int edge = T * 2;
    QCOMPARE(image.pixel(x, edge), White);
    QCOMPARE(image.pixel(x, edge + 1), White);
    QVERIFY(image.pixel(x, edge + 2) != White);
    QVERIFY(image.pixel(x, edge - 1) != White);

    // A floating piece hanging over the left edge goes through the buffer: drawn at device pixels.
    const auto floating = Piece(5);
    s.board->SetFloatingPento(floating);
    s.board->ShowFloatingPento();
    floating->SetPosition(-10, 100);
    s.board->ExtendRepaintArea();
    s.board->RedrawArea();
    const QImage tile = TileAt(s.sheet, 5, 2 * T);
    int whole = 0;
    for (int i = 0; i < 5; ++i) {
        const QPoint cell(floating->X() + floating->GridX(i) * T, floating->Y() + floating->GridY(i) * T);
        if (cell.x() < 0)
            continue; // cut by the edge
        ++whole;
        for (int y = 0; y < 2 * T; ++y)
            for (int dx = 0; dx < 2 * T; ++dx)
                QCOMPARE(image.pixel(cell.x() * 2 + dx, cell.y() * 2 + y), tile.pixel(dx, y));
    }
    QVERIFY(whole > 0);
    QVERIFY(whole < 5 || floating->X() >= 0);
}

void BoardHiDpiTest::theWindowShowsTheImageAtItsDevicePixels()
{
    Scene s;
    s.host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s.host));
    BoardSurface* fore = s.board->pctFore();
    const QImage shown = fore->grab(fore->DrawingArea()).toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.devicePixelRatio(), 2.0);
    const QImage& image = fore->Image();
    QCOMPARE(shown.size(), image.size());
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            QCOMPARE(shown.pixel(x, y), image.pixel(x, y));
}

void BoardHiDpiTest::thePreviewOutlineCoversWholeDevicePixels()
{
    Scene s;
    s.host.show();
    s.host.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&s.host));
    const auto floating = Piece(8); // the X, 3 x 3, held by its centre 38 pixels in
    s.board->SetFloatingPento(floating);
    s.board->ShowFloatingPento();
    const int f = s.board->pctFore()->FrameWidth();
    QTest::mouseMove(s.board->pctFore(), QPoint(2 * T + 38 + f, 2 * T + 38 + f)); // corner on cell (2, 2)
    QCOMPARE(s.board->PreviewCells().size(), 5);
    QVERIFY(s.board->PreviewAccepted());
    // The X's top square is cell (3, 2): its top edge is an outline two surface pixels thick, four
    // device pixels, over the piece drawn there.
    const QImage& image = s.board->pctFore()->Image();
    const int x = (3 * T + T / 2) * 2;
    for (int dy = 0; dy < 4; ++dy)
        QCOMPARE(image.pixel(x, 2 * T * 2 + dy), PENTOWINDOW::PreviewAcceptedColour);
    QVERIFY(image.pixel(x, 2 * T * 2 + 4) != PENTOWINDOW::PreviewAcceptedColour);
    // Its left edge on cell (2, 3), likewise.
    const int y = (3 * T + T / 2) * 2;
    for (int dx = 0; dx < 4; ++dx)
        QCOMPARE(image.pixel(2 * T * 2 + dx, y), PENTOWINDOW::PreviewAcceptedColour);
    QVERIFY(image.pixel(2 * T * 2 + 4, y) != PENTOWINDOW::PreviewAcceptedColour);
}

void BoardHiDpiTest::backgroundPixelsAreDoubledFromTheSurfaceOrigin()
{
    // Each background pixel covers two by two device pixels, the pattern lined up with the
    // surface's origin also after a piece hanging over the top-left corner went away.
    Scene s;
    const QImage pattern = Pattern(24, 20);
    s.board->PaintAll();
    const auto floating = Piece(1);
    s.board->SetFloatingPento(floating);
    s.board->ShowFloatingPento();
    floating->SetPosition(-13, -7);
    s.board->ExtendRepaintArea();
    s.board->RedrawArea();
    s.board->HideFloatingPento();
    s.board->ExtendRepaintArea();
    s.board->RedrawArea();
    const QImage& image = s.board->pctFore()->Image();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (s.grid.IsBackground(x / 2 / T, y / 2 / T))
                QCOMPARE(image.pixel(x, y), pattern.pixel((x / 2) % 24, (y / 2) % 20));
}

int main(int argc, char** argv)
{
    // Before the application exists, or the screens keep a ratio of 1.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    BoardHiDpiTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_board_hidpi.moc"
