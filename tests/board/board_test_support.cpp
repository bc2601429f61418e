// Fixtures for the board tests.
#include "board_test_support.h"

#include "board/board_surface.h"
#include "core/shared_values.h"

#include <QCursor>
#include <QDir>
#include <QPainter>
#include <QTest>
#include <QWindow>

#include <stdexcept>

namespace boardtest {

// Builds the surroundings a board test runs in: a temporary folder of flat-coloured tiles, grids,
// pieces and a real window with two boards. A ProgramFolder must exist before a board is prepared,
// because the texture path is read from shared::ProgramFolder. TwoBoardGame keeps that order and
// then shows the host. Tests give positions on a board's drawing surface, which ForeOf, ScreenOf
// and InWindow carry on into widget, screen and window coordinates.
QRgb TileColour(int index)
{
    // The index is not checked, so callers must stay within 0 to 15.
    static const QRgb colours[16] = {
        qRgb(200, 30, 30),   qRgb(30, 160, 40),   qRgb(40, 60, 210),  qRgb(220, 200, 20),
        qRgb(160, 40, 170),  qRgb(20, 190, 200),  qRgb(240, 120, 10), qRgb(90, 50, 20),
        qRgb(130, 220, 90),  qRgb(250, 150, 190), qRgb(60, 60, 60),   qRgb(150, 110, 240),
        qRgb(180, 180, 120), qRgb(1, 2, 3),       qRgb(4, 5, 6),      qRgb(7, 8, 9),
    };
    return colours[index];
}

QRgb JpegTileColour(int index)
{
    const QRgb c = TileColour(index);
    // The complement of each channel: tile 0, (200, 30, 30), becomes (55, 225, 225).
    return qRgb(255 - qRed(c), 255 - qGreen(c), 255 - qBlue(c));
}

QImage Sheet(QRgb (*colour)(int))
{
    QImage sheet(256, 256, QImage::Format_RGB32);
    QPainter p(&sheet);
    // Tiles run row by row: tile 6 is column 2, row 1, so its corner is at (128, 64).
    for (int i = 0; i < 16; ++i)
        p.fillRect((i % 4) * 64, (i / 4) * 64, 64, 64, QColor(colour(i)));
    return sheet;
}

QImage Pattern(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // A channel holds 8 bits, so positions stay unique only up to 32 pixels each way; x = 32 would
    // give 256 and wrap to 0.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 8, y * 8, 99));
    return image;
}

ProgramFolder::ProgramFolder(bool withBmp, bool withJpeg)
    : oldFolder_(shared::ProgramFolder), oldDepth_(shared::ColorDepth)
{
    if (!dir_.isValid() || !QDir(dir_.path()).mkpath("tiles"))
        throw std::runtime_error("cannot create a temporary program folder");
    if (withBmp && !Sheet(TileColour).save(TilesFile("tiles.bmp"), "BMP"))
        throw std::runtime_error("cannot write tiles.bmp");
    if (withJpeg && !Sheet(JpegTileColour).save(TilesFile("tiles.jpg"), "JPEG", 100))
        throw std::runtime_error("cannot write tiles.jpg");
    // The globals change only after everything that can throw, since a constructor that throws
    // gets no destructor call to restore them.
    shared::ProgramFolder = dir_.path();
    shared::ColorDepth = 8;
}

ProgramFolder::~ProgramFolder()
{
    shared::ProgramFolder = oldFolder_;
    shared::ColorDepth = oldDepth_;
}

void MakeFigure(PENTOGRID& grid, int width, int height, bool border)
{
    grid.Clear();
    if (border)
        grid.SetGridFramed(static_cast<int16_t>(width), static_cast<int16_t>(height));
    else
        grid.SetGridSize(static_cast<int16_t>(width), static_cast<int16_t>(height));
}

std::shared_ptr<PENTO> Piece(int type, int rotations)
{
    auto piece = std::make_shared<PENTO>();
    piece->SetPentoType(static_cast<int16_t>(type));
    for (int i = 0; i < rotations; ++i)
        piece->Rotate();
    return piece;
}

void Prepare(PENTOWINDOW& board, PENTOGRID& grid, int16_t tileSize, const QImage& back)
{
    board.SetTextureFolder(shared::ProgramFolder + "/tiles");
    BoardProperties properties;
    // Without a background the key is left out altogether, rather than set to a null image.
    if (!back.isNull())
        properties.values.insert("BackTexture", back);
    board.ReadProperties(properties);
    board.SetGrid(&grid);
    board.SetTileSize(tileSize);
}

TwoBoardHost::TwoBoardHost(const platform::Services& services)
{
    resize(600, 300);
    MakeFigure(gridA, 8, 8);
    MakeFigure(gridB, 8, 8);
    A = new PENTOWINDOW(services, this);
    B = new PENTOWINDOW(services, this);
    A->SetTextureFolder(shared::ProgramFolder + "/tiles");
    B->SetTextureFolder(shared::ProgramFolder + "/tiles");
    // A covers x 20 to 279 and B 320 to 579, which leaves a gap where a piece can be released over
    // neither board.
    A->setGeometry(20, 20, 260, 260);
    B->setGeometry(320, 20, 260, 260);
    Prepare(*A, gridA, 25, Pattern(24, 20));
    Prepare(*B, gridB, 25, Pattern(30, 16));
    A->SetCarry(&carry);
    B->SetCarry(&carry);

    // The handlers copy the name, as the parameter is gone once wire returns. Float passes its
    // piece by reference, so its handler is connected to run inside the emit.
    auto wire = [this](PENTOWINDOW* from, const QString& name) {
        connect(
            from, &PENTOWINDOW::Float, this, [=, this](std::shared_ptr<PENTO>&) { events << name + ":Float"; },
            Qt::DirectConnection);
        connect(from, &PENTOWINDOW::Capture, this, [=, this] { events << name + ":Capture"; });
        connect(from, &PENTOWINDOW::Uncapture, this, [=, this] { events << name + ":Uncapture"; });
        connect(from, &PENTOWINDOW::Drop, this, [=, this] { events << name + ":Drop"; });
        connect(from, &PENTOWINDOW::DropError, this, [=, this] { events << name + ":DropError"; });
    };
    wire(A, "A");
    wire(B, "B");
}

QPoint ForeOf(const PENTOWINDOW& board, QPoint surfacePos)
{
    const int f = board.pctFore()->FrameWidth();
    return surfacePos + QPoint(f, f);
}

QPoint ScreenOf(const PENTOWINDOW& board, QPoint surfacePos)
{
    return board.pctFore()->mapToGlobal(ForeOf(board, surfacePos));
}

namespace {

platform::Services withMouse(platform::Services services, platform::MouseAndWindows* mouse)
{
    // Only the by-value copy is changed; a null mouse keeps the one already in the services.
    if (mouse)
        services.mouse = mouse;
    return services;
}

} // namespace

// The host is built last because members follow declaration order: by then folder has set the
// shared path and services exists.
TwoBoardGame::TwoBoardGame(platform::MouseAndWindows* mouse) : host(withMouse(services.Services(), mouse))
{
    QCursor::setPos(30, 30);
    host.move(100, 100);
    host.show();
    host.activateWindow();
}

bool TwoBoardGame::Ready()
{
    // Activation is asynchronous, so tests check this before sending input; it returns false on
    // timeout.
    return QTest::qWaitForWindowActive(&host);
}

QWindow* TwoBoardGame::Window() const
{
    // Null until the native window exists, which show() in the constructor sees to.
    return host.windowHandle();
}

QPoint TwoBoardGame::InWindow(PENTOWINDOW* board, QPoint surfacePos) const
{
    return Window()->mapFromGlobal(ScreenOf(*board, surfacePos));
}

} // namespace boardtest
