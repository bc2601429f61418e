// The board control: shows one puzzle grid, carries a floating piece under the mouse, reports moves.
#pragma once

#include "board/board_cells.h"
#include "board/board_keys.h"
#include "board/board_pointer.h"
#include "board/board_properties.h"
#include "board/board_renderer.h"
#include "board/carry.h"
#include "board/cell_stroke.h"
#include "board/pointer_watch.h"
#include "model/pento.h"
#include "model/pentogrid.h"
#include "platform/services.h"

#include <QImage>
#include <QList>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class BoardSurface;
class QLineEdit;
class QMouseEvent;

/// A board never changes the game by itself beyond its own grid: it raises Float, Drop, Capture,
/// Uncapture and DropError and the host decides. The floating piece is the carry's (carry.h): a
/// host with two boards hands both its carry, and they share the piece through it; a board on its
/// own carries for itself. Pieces are picked up by a press and carried with no button held; the
/// next press puts them down (left), turns them (right) or mirrors them (middle, or any typed key).
/// A piece may also be dragged: picked up by a left press, carried with the button held beyond the
/// platform's drag distance, and put down on release as a left press there would. The wheel turns
/// a floating piece a quarter turn per notch.
///
/// The board is a face: it keeps the designed properties, methods and events, the settings and the
/// surface's layout, and hands the rest to parts with one job each: the renderer draws
/// (board_renderer.h), the pointer's part turns the mouse into moves (board_pointer.h), the watch
/// follows the pointer outside the board (pointer_watch.h), and the keys' part plays by keyboard
/// (board_keys.h).
///
/// Errors: EmptyCount, the moves and SetTileSize throw std::logic_error without a grid;
/// SetTileSize throws std::invalid_argument for a negative size and answers with an error text when
/// the texture sheet cannot be read (the tile size has changed by then, the surface keeps its old
/// size); SetFloatingPento throws std::invalid_argument for a null piece.
class PENTOWINDOW : public QWidget, private Carry::View {
    Q_OBJECT
public:
    /// Surface rectangle to recompose next; Right and Bottom exclusive, may reach beyond the surface.
    using Area = BoardArea;
    using CursorShape = BoardCursor;

    /// Property defaults; a stored value equal to its default is not written.
    static constexpr int16_t DefaultBorderStyle = 1;
    static constexpr bool DefaultPickup = true;
    static constexpr bool DefaultDisplayHint = false;
    /// The watch (pointer_watch.h): its period in milliseconds while the pointer is outside, and
    /// once it has rested there.
    static constexpr int OutsideWatchInterval = PointerWatch::OutsideInterval;
    static constexpr int RestingTicksBeforeSlowing = PointerWatch::RestingLooksBeforeSlowing;
    static constexpr int RestingWatchInterval = PointerWatch::RestingInterval;
    static constexpr int TicksBetweenAskingWhileKnown = PointerWatch::TicksBetweenAskingWhileKnown;
    /// One wheel notch in eighths of a degree (Qt's angleDelta); smaller steps add up to it.
    static constexpr int WheelNotch = 120;
    /// The drop preview's outline: where the grid would take the piece, and where it would not.
    static constexpr QRgb PreviewAcceptedColour = BoardRenderer::PreviewAcceptedColour;
    static constexpr QRgb PreviewRefusedColour = BoardRenderer::PreviewRefusedColour;

    explicit PENTOWINDOW(const platform::Services& services, QWidget* parent = nullptr);
    ~PENTOWINDOW() override;

    /// Full repaints happen only while this is true; hosts clear it while they move and size the board.
    bool Redraw = false;
    /// The board asks before a turn or a flip, and clears this once the player says Yes.
    bool fEasyMode = false;
    /// Draws the drop preview while a piece floats over the board (the benchmark turns it off).
    bool DropPreview = true;

    /// The folder of the texture sheets: tiles.jpg is used from 16 bits per pixel on, tiles.bmp below.
    void SetTextureFolder(const QString& folder) { renderer_->SetTextureFolder(folder); }
    /// 0 is ignored; anything else rebuilds the textures from the sheet and sizes the surface.
    /// Empty when done, otherwise why the texture sheet could not be read.
    QString SetTileSize(int16_t n);
    int16_t TileWidth() const { return cells_.tile; }
    /// Empty figure cells of the grid; 0 means solved.
    int16_t EmptyCount() const;

    void MoveLeft();
    void MoveRight();
    void MoveUp();
    void MoveDown();

    void PaintAll();
    /// Detaches the floating piece (if any), restores the default cursor and repaints fully.
    void RemoveFloatingPento();
    /// Lets this board draw the floating piece; draws nothing by itself.
    void ShowFloatingPento();
    /// Erases the floating piece from this board (when one is attached).
    void HideFloatingPento();

    std::shared_ptr<PENTO> FloatingPento() const { return carry_->PieceOf(this); }
    /// Attaches the piece: centres the grab offsets in this board's tile size and hides the cursor.
    void SetFloatingPento(const std::shared_ptr<PENTO>& piece);

    /// Shares the host's carry (it must outlive its use here or say when it goes); null: the
    /// board's own. A piece floating in the one left behind stays there.
    void SetCarry(Carry* carry);
    const Carry& TheCarry() const { return *carry_; }
    /// The floating piece is held here: its position is on this board, where the pointer or the
    /// keys carry it.
    bool HoldsFloatingPento() const { return carry_->Floating() && carry_->Holder() == this; }

    /// The image last written; writing sets the tile size to a quarter of the texture image width.
    QImage BlockTexture() const { return renderer_->BlockTexture(); }
    void SetBlockTexture(const QImage& image);
    /// The tiled background; a null image means none (plain #008080).
    QImage BackTexture() const { return renderer_->BackTexture(); }
    void SetBackTexture(const QImage& image);

    /// Non-owning; the host window owns the grid and keeps it while the board lives.
    PENTOGRID* Grid() const { return cells_.grid; }
    void SetGrid(PENTOGRID* grid);

    /// 0 no frame, 1 a sunken frame 2 pixels wide; other values throw std::invalid_argument.
    int16_t BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(int16_t style);
    /// True: a picked-up piece is lifted off the grid; false: it stays there while it floats.
    bool Pickup() const { return pickup_; }
    void SetPickup(bool on) { pickup_ = on; }
    /// Stored and persisted only.
    bool DisplayHint() const { return displayHint_; }
    void SetDisplayHint(bool on) { displayHint_ = on; }

    /// Loads the five settings (missing ones take their defaults), sets Redraw and starts the timer.
    void ReadProperties(const BoardProperties& properties);
    /// Stores the five settings, leaving out those at their defaults.
    void WriteProperties(BoardProperties& properties) const;
    /// The settings of a board placed in a host for the first time.
    void InitProperties();

    // State, read-only, for hosts and tests.
    bool GridAssigned() const { return cells_.assigned; }
    bool PentoFloating() const { return carry_->Floating(); }
    bool FloatShown() const { return carry_->ShownOn(this); }
    bool Captured() const { return pointer_->Captured(); }
    int16_t GrabX() const { return static_cast<int16_t>(carry_->GrabOf(this).x()); }
    int16_t GrabY() const { return static_cast<int16_t>(carry_->GrabOf(this).y()); }
    int16_t LastButton() const { return pointer_->LastButton(); }
    Area RepaintArea() const { return renderer_->RepaintArea(); }
    int16_t BackTileWidth() const { return renderer_->BackTileWidth(); }
    int16_t BackTileHeight() const { return renderer_->BackTileHeight(); }
    bool Resizing() const { return resizing_; }
    /// The watch is switched on (settings loaded or shown, and not hidden since).
    bool Watching() const { return watch_->On(); }
    /// The pointer is over the board, as its enter and leave events tell.
    bool PointerInside() const { return watch_->Inside(); }
    CursorShape SurfaceCursor() const { return pointer_->Cursor(); }
    BoardSurface* pctFore() const { return surface_; }
    QLineEdit* txtKey() const { return keyField_; }
    const QImage& pctTextures() const { return renderer_->Textures(); }
    const QTimer& tmrHideFloat() const { return watch_->Timer(); }
    /// A left press picked a piece up here and its button is still down.
    bool DragArmed() const { return pointer_->DragArmed(); }
    /// ... and the pointer has gone beyond the drag distance: the release will drop the piece.
    bool Dragging() const { return pointer_->Dragging(); }
    /// The five grid cells the drop preview shows now (a left press would put the piece there),
    /// empty while it shows none; PreviewAccepted tells whether the grid would take the piece.
    QList<QPoint> PreviewCells() const;
    bool PreviewAccepted() const;

    /// A mark a hint puts on the board: grid cells outlined together in the colour of their kind.
    using HintMark = BoardHintMark;
    /// Replaces the marks, redrawing only the cells the old and the new ones cover.
    void SetHintMarks(std::vector<HintMark> marks);
    void ClearHintMarks() { SetHintMarks({}); }
    const std::vector<HintMark>& HintMarks() const { return renderer_->HintMarks(); }

    // Keyboard play (board_keys.h). Keys that type no character reach the board through its
    // key field: Tab and Shift+Tab, Enter, the arrows, Page Up and Page Down, Escape and F6.
    /// What the keyboard asks of the host, which owns the other board and the undo history.
    enum class KeyRequest { NextPiece, PreviousPiece, OtherBoard, PutBack };
    /// The id of the piece marked for the keyboard, 0 for none.
    int32_t KeyMark() const { return renderer_->KeyMark(); }
    /// Marks a piece of this grid (0 for none) and repaints both marks.
    void SetKeyMark(int32_t id);
    /// Marks the next (or previous) piece of this grid in reading order; false when there is none.
    bool MarkNextPiece(bool forward) { return keys_->MarkNext(forward); }
    /// Picks up the marked piece as a press on it would, and leaves it floating over its own cells.
    /// False without a mark or while a piece floats.
    bool PickUpMarked() { return keys_->PickUpMarked(); }
    /// Shows the floating piece over this board at the first cell where it fits and gives this
    /// board the keyboard.
    void TakeFloatingPento() { keys_->TakeFloating(); }
    /// Stops showing the floating piece here, so that the other board can take it.
    void LetGoOfFloatingPento() { keys_->LetGo(); }
    /// Moves the floating piece by whole cells, staying within the grid.
    void KeyMove(int dx, int dy) { keys_->Move(dx, dy); }
    /// A quarter turn, clockwise as the right button or back, with the easy-mode question.
    void KeyTurn(bool clockwise) { keys_->Turn(clockwise); }
    /// Puts the floating piece down where it lies, as a left press at its centre would.
    void KeyDrop() { keys_->Drop(); }
    /// The keyboard carries the floating piece until the pointer moves.
    bool KeyCarrying() const { return carry_->ByKeys() && carry_->Holder() == this; }
    void TakeKeyboardFocus() { keys_->TakeFocus(); }

    // Cells for a host that edits them (board_strokes.cpp).
    /// The grid cell under a point of this board (in its own coordinates); none off the grid.
    std::optional<QPoint> CellAt(QPoint pos) const;
    enum class StrokeStep { Begin, Extend, End };
    /// While on and no piece floats, a press on a grid cell begins a stroke of cells (reported by
    /// Stroke) instead of picking a piece up; presses elsewhere and moves do nothing else then.
    /// A floating piece is carried as always.
    bool CellStrokes() const { return cellStrokes_; }
    void SetCellStrokes(bool on);

    /// Grows the repaint area by the floating piece's box.
    void ExtendRepaintArea();
    /// Composes the repaint area and shows it on the surface in one block copy.
    void RedrawArea();

signals:
    /// A piece was pressed while nothing floats; a handler may replace it (direct connections only).
    void Float(std::shared_ptr<PENTO>& piece);
    /// The grid took the floating piece.
    void Drop();
    /// The cursor is over this board.
    void Capture();
    /// The cursor is outside this board while it shows the floating piece (every timer tick).
    void Uncapture();
    /// The grid refused the floating piece.
    void DropError();
    /// A key asked for something only the host can do.
    void KeyRequested(PENTOWINDOW::KeyRequest request);
    /// A stroke of cells: Begin at the pressed cell, Extend at each cell entered after it (also
    /// those a fast move passed over), End at the last cell once the button comes up. The button
    /// is the one that began it.
    void Stroke(PENTOWINDOW::StrokeStep step, QPoint cell, Qt::MouseButton button);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

    // For tests that force states no host can reach (a tile size or a background tile of 0); the
    // board guards against them all the same.
    void forceTileSize(int16_t t) { cells_.tile = t; }
    void forceBackTileWidth(int16_t w) { renderer_->ForceBackTileWidth(w); }

private:
    friend class BoardSurface;
    friend class BoardPart;
    friend class BoardPointer;
    friend class BoardKeys;

    // Drawing (the renderer, and the surface's layout here).
    void fullRepaint();
    void layoutSurface();
    void placeKeyFieldOutOfSight();
    /// Where the window's focus ring goes while this board has the keys.
    void markFocusOnFrame();
    void surfaceScaleChanged(int scale);

    // Input, for the surface (the pointer's part does the work).
    void surfacePress(QPoint pos, Qt::MouseButton button) { pointer_->Press(pos, button); }
    bool pressInDragElsewhere(QPoint pos, Qt::MouseButton button, bool doubleClick)
    {
        return pointer_->PressInDragElsewhere(pos, button, doubleClick);
    }
    void surfaceDoubleClick() { pointer_->DoubleClick(); }
    void surfaceMove(QPoint pos, Qt::MouseButtons buttons) { pointer_->Move(pos, buttons); }
    void surfaceRelease(QPoint pos, Qt::MouseButton button) { pointer_->Release(pos, button); }
    void updateWatch();
    bool askEasyMode(const QString& question);
    void requireGrid() const;

    // Carry::View (pentowindow.cpp).
    const PENTOGRID* CarryGrid() const override { return cells_.grid; }
    int CarryTileSize() const override { return cells_.tile; }
    QPoint CarrySurfaceOrigin() const override;
    bool CarryContains(QPoint screen) const override;
    void CarryUpdated() override;
    void DragEntered() override { pointer_->DragEntered(); }
    void DragLeft(QPoint screen) override { pointer_->DragLeft(screen); }
    void DragMovedTo(QPoint screen) override { pointer_->DragMovedTo(screen); }
    void DragReleasedAt(QPoint screen) override { pointer_->DragReleasedAt(screen); }
    void DragPressAt(QPoint screen, int button, bool doubleClick) override
    {
        pointer_->DragPressAt(screen, button, doubleClick);
    }
    void CarryGone() override;

    // Strokes (board_strokes.cpp).
    /// Surface input while strokes are on; true when it was taken.
    bool strokeInput(const QMouseEvent& event, QPoint surfacePos);
    std::optional<QPoint> cellAtSurface(QPoint surfacePos) const;
    void endStroke();

    platform::Services services_;
    BoardCells cells_;
    std::unique_ptr<Carry> ownCarry_;
    Carry* carry_ = nullptr;
    bool resizing_ = false;
    bool pickup_ = DefaultPickup;
    bool displayHint_ = DefaultDisplayHint;
    int16_t borderStyle_ = DefaultBorderStyle;

    BoardSurface* surface_ = nullptr;
    std::unique_ptr<BoardRenderer> renderer_;
    QLineEdit* keyField_ = nullptr;
    std::unique_ptr<PointerWatch> watch_;
    std::unique_ptr<BoardPointer> pointer_;
    BoardKeys* keys_ = nullptr; ///< a child of the board, which its key field's events go through
    bool cellStrokes_ = false;
    CellStroke stroke_;
};
