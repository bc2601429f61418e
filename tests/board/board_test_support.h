// Fixtures for the board tests: a synthetic texture sheet, figure grids, pieces and a two-board host.
#pragma once

#include "board/pentowindow.h"
#include "platform/mouse_and_windows.h"
#include "tests/support/fakes.h"

#include <QImage>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>

namespace boardtest {

/// Flat colour of tile `index` in the synthetic sheet; distinct from white, #008080 and #C0C0C0.
QRgb TileColour(int index);
/// The colour the JPEG sheet uses for the same tile (another family, to tell the files apart).
QRgb JpegTileColour(int index);
/// 256 x 256 sheet of 4 x 4 flat 64-pixel tiles.
QImage Sheet(QRgb (*colour)(int));

/// A background texture whose every pixel tells its own position: (x * 8, y * 8, 99).
QImage Pattern(int width, int height);

/// A temporary program folder with tiles/tiles.bmp and (optionally) tiles/tiles.jpg; sets
/// shared::ProgramFolder and shared::ColorDepth (8: the BMP is used) for its lifetime.
class ProgramFolder {
public:
    explicit ProgramFolder(bool withBmp = true, bool withJpeg = false);
    ~ProgramFolder();
    QString Path() const { return dir_.path(); }
    QString TilesFile(const QString& name) const { return dir_.path() + "/tiles/" + name; }

private:
    QTemporaryDir dir_;
    QString oldFolder_;
    int oldDepth_;
};

/// A grid of the given size; with `border` its outermost ring is background, the rest empty.
void MakeFigure(PENTOGRID& grid, int width, int height, bool border = true);

/// A fresh piece of the type, turned `rotations` quarter turns.
std::shared_ptr<PENTO> Piece(int type, int rotations = 0);

/// A board ready to draw: the texture folder of shared::ProgramFolder, settings loaded (Redraw on,
/// timer on), grid and tile size set.
void Prepare(PENTOWINDOW& board, PENTOGRID& grid, int16_t tileSize, const QImage& back = {});

/// A window with two boards sharing one carry, as the play window's do: the carry keeps them in
/// step, and the host only records their events as "A:Capture", "B:Drop", ...
class TwoBoardHost : public QWidget {
public:
    explicit TwoBoardHost(const platform::Services& services);
    Carry carry;
    PENTOGRID gridA;
    PENTOGRID gridB;
    PENTOWINDOW* A;
    PENTOWINDOW* B;
    QStringList events;
    int Count(const QString& event) const { return events.count(event); }
};

/// The real Qt mouse, except that the display server keeps the pointer to itself, as on Wayland:
/// moving it is asked for, and refused.
class ServerOwnedPointer final : public platform::MouseAndWindows {
public:
    QPoint CursorPos() const override { return real_.CursorPos(); }
    void SetCursorPos(QPoint p) override { refusedMoves << p; }
    platform::ScreenRect ScreenRectOf(const QWidget* w) const override { return real_.ScreenRectOf(w); }
    bool IsActiveWindow(const QWidget* w) const override { return real_.IsActiveWindow(w); }
    bool OwnsPointer() const override { return false; }
    QList<QPoint> refusedMoves;

private:
    platform::QtMouseAndWindows real_;
};

/// A TwoBoardHost shown and activated on the real cursor (or on `mouse`), which starts away from
/// the window so that the first hover is a real move.
struct TwoBoardGame {
    explicit TwoBoardGame(platform::MouseAndWindows* mouse = nullptr);
    bool Ready();
    QWindow* Window() const;
    /// Window coordinates of a surface position, for presses that go the platform's way.
    QPoint InWindow(PENTOWINDOW* board, QPoint surfacePos) const;

    ProgramFolder folder;
    fakes::TestServices services;
    TwoBoardHost host;
};

/// Screen position of a surface position of the board (inside the frame).
QPoint ScreenOf(const PENTOWINDOW& board, QPoint surfacePos);
/// Widget position on pctFore of a surface position.
QPoint ForeOf(const PENTOWINDOW& board, QPoint surfacePos);

} // namespace boardtest

/// Readable repaint areas in failed comparisons.
inline char* toString(const PENTOWINDOW::Area& a)
{
    return qstrdup(QString("(%1, %2, %3, %4)").arg(a.Left).arg(a.Top).arg(a.Right).arg(a.Bottom).toUtf8().constData());
}
