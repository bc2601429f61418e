// The board control: shows one puzzle grid, carries a floating piece under the mouse, reports moves.
#pragma once

#include "board/board_properties.h"
#include "board/cell_stroke.h"
#include "model/pento.h"
#include "model/pentogrid.h"
#include "platform/services.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class BoardSurface;
class QLineEdit;
class QMouseEvent;
class QPainter;

/// A board never changes the game by itself beyond its own grid: it raises Float, Drop, Capture,
/// Uncapture and DropError and the host decides, typically by handing the floating piece to its
/// other board. Pieces are picked up by a press and carried with no button held; the next press
/// puts them down (left), turns them (right) or mirrors them (middle, or any typed key).
/// A piece may also be dragged: picked up by a left press, carried with the button held beyond the
/// platform's drag distance, and put down on release as a left press there would. The wheel turns
/// a floating piece a quarter turn per notch.
///
/// Errors: EmptyCount, the moves and SetTileSize throw std::logic_error without a grid;
/// SetTileSize throws std::invalid_argument for a negative size and answers with an error text when
/// the texture sheet cannot be read (the tile size has changed by then, the surface keeps its old
/// size); SetFloatingPento throws std::invalid_argument for a null piece.
class PENTOWINDOW : public QWidget {
    Q_OBJECT
public:
    /// Surface rectangle to recompose next; Right and Bottom exclusive, may reach beyond the surface.
    struct Area {
        int32_t Left = 0;
        int32_t Top = 0;
        int32_t Right = 0;
        int32_t Bottom = 0;
        bool operator==(const Area&) const = default;
    };
    enum class CursorShape { Default, Hand, Clear };

    /// Property defaults; a stored value equal to its default is not written.
    static constexpr int16_t DefaultBorderStyle = 1;
    static constexpr bool DefaultPickup = true;
    static constexpr bool DefaultDisplayHint = false;
    /// Over the board the pointer's own events drive it; the watch timer runs only while the board
    /// shows the piece (or is still captured) and the pointer is outside it, where no event tells
    /// where the pointer went. Its period in milliseconds, below one display frame:
    static constexpr int OutsideWatchInterval = 8;
    /// While the pointer rests outside, the timer slows down after this many unchanged ticks and
    /// picks up again at the pointer's next move.
    static constexpr int RestingTicksBeforeSlowing = 60;
    static constexpr int RestingWatchInterval = 50;
    /// While the game's windows report where the pointer is, the display server is still asked
    /// on every this many ticks, in case a window went away under the pointer unreported.
    static constexpr int TicksBetweenAskingWhileKnown = 10;
    /// One wheel notch in eighths of a degree (Qt's angleDelta); smaller steps add up to it.
    static constexpr int WheelNotch = 120;
    /// The drop preview's outline: where the grid would take the piece, and where it would not.
    static constexpr QRgb PreviewAcceptedColour = 0xFF50FF50;
    static constexpr QRgb PreviewRefusedColour = 0xFFFF2828;

    explicit PENTOWINDOW(const platform::Services& services, QWidget* parent = nullptr);
    ~PENTOWINDOW() override;

    /// Full repaints happen only while this is true; hosts clear it while they move and size the board.
    bool Redraw = false;
    /// The board asks before a turn or a flip, and clears this once the player says Yes.
    bool fEasyMode = false;
    /// Draws the drop preview while a piece floats over the board (the benchmark turns it off).
    bool DropPreview = true;

    /// The folder of the texture sheets: tiles.jpg is used from 16 bits per pixel on, tiles.bmp below.
    void SetTextureFolder(const QString& folder) { textureFolder_ = folder; }
    /// 0 is ignored; anything else rebuilds the textures from the sheet and sizes the surface.
    /// Empty when done, otherwise why the texture sheet could not be read.
    QString SetTileSize(int16_t n);
    int16_t TileWidth() const { return tileSize_; }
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

    std::shared_ptr<PENTO> FloatingPento() const { return floatingPento_; }
    /// Attaches the piece: centres the grab offsets in this board's tile size and hides the cursor.
    void SetFloatingPento(const std::shared_ptr<PENTO>& piece);

    /// The image last written; writing sets the tile size to a quarter of the texture image width.
    QImage BlockTexture() const { return blockTexture_; }
    void SetBlockTexture(const QImage& image);
    /// The tiled background; a null image means none (plain #008080).
    QImage BackTexture() const { return backTexture_; }
    void SetBackTexture(const QImage& image);

    /// Non-owning; the host window owns the grid and keeps it while the board lives.
    PENTOGRID* Grid() const { return grid_; }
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
    bool GridAssigned() const { return gridAssigned_; }
    bool PentoFloating() const { return pentoFloating_; }
    bool FloatShown() const { return floatShown_; }
    bool Captured() const { return captured_; }
    int16_t GrabX() const { return grabX_; }
    int16_t GrabY() const { return grabY_; }
    int16_t LastButton() const { return lastButton_; }
    Area RepaintArea() const { return repaintArea_; }
    int16_t BackTileWidth() const { return backTileWidth_; }
    int16_t BackTileHeight() const { return backTileHeight_; }
    bool Resizing() const { return resizing_; }
    /// The watch is switched on (settings loaded or shown, and not hidden since).
    bool Watching() const { return watchOn_; }
    /// The pointer is over the board, as its enter and leave events tell.
    bool PointerInside() const { return pointerInside_; }
    CursorShape SurfaceCursor() const { return cursorShape_; }
    BoardSurface* pctFore() const { return surface_; }
    QLineEdit* txtKey() const { return keyField_; }
    const QImage& pctTextures() const { return textures_; }
    const QTimer& tmrHideFloat() const { return hideFloatTimer_; }
    /// A left press picked a piece up here and its button is still down.
    bool DragArmed() const { return dragArmed_; }
    /// ... and the pointer has gone beyond the drag distance: the release will drop the piece.
    bool Dragging() const { return dragging_; }
    /// The five grid cells the drop preview shows now (a left press would put the piece there),
    /// empty while it shows none; PreviewAccepted tells whether the grid would take the piece.
    QList<QPoint> PreviewCells() const;
    bool PreviewAccepted() const;

    /// A mark a hint puts on the board: grid cells outlined together in the colour of their kind.
    struct HintMark {
        enum class Kind {
            /// The empty cell to look at.
            Cell,
            /// Where a piece must lie.
            Place,
            /// A lying piece that has to go.
            Blocking,
            /// The piece to take, on the panel.
            Piece,
        };
        Kind kind = Kind::Cell;
        std::vector<QPoint> cells;
        bool operator==(const HintMark&) const = default;
    };
    /// Replaces the marks, redrawing only the cells the old and the new ones cover.
    void SetHintMarks(std::vector<HintMark> marks);
    void ClearHintMarks() { SetHintMarks({}); }
    const std::vector<HintMark>& HintMarks() const { return hintMarks_; }

    // Keyboard play (board_keyboard.cpp). Keys that type no character reach the board through its
    // key field: Tab and Shift+Tab, Enter, the arrows, Page Up and Page Down, Escape and F6.
    /// What the keyboard asks of the host, which owns the other board and the undo history.
    enum class KeyRequest { NextPiece, PreviousPiece, OtherBoard, PutBack };
    /// The id of the piece marked for the keyboard, 0 for none.
    int32_t KeyMark() const { return keyMark_; }
    /// Marks a piece of this grid (0 for none) and repaints both marks.
    void SetKeyMark(int32_t id);
    /// Marks the next (or previous) piece of this grid in reading order; false when there is none.
    bool MarkNextPiece(bool forward);
    /// Picks up the marked piece as a press on it would, and leaves it floating over its own cells.
    /// False without a mark or while a piece floats.
    bool PickUpMarked();
    /// Shows the floating piece over this board at the first cell where it fits and gives this
    /// board the keyboard.
    void TakeFloatingPento();
    /// Stops showing the floating piece here, so that the other board can take it.
    void LetGoOfFloatingPento();
    /// Moves the floating piece by whole cells, staying within the grid.
    void KeyMove(int dx, int dy);
    /// A quarter turn, clockwise as the right button or back, with the easy-mode question.
    void KeyTurn(bool clockwise);
    /// Puts the floating piece down where it lies, as a left press at its centre would.
    void KeyDrop();
    /// The keyboard carries the floating piece until the pointer moves.
    bool KeyCarrying() const { return keyCarry_; }
    void TakeKeyboardFocus();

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
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Kept reachable for tests that force states no host can reach (a tile size or a background
    // tile of 0); the board guards against them all the same.
    int16_t tileSize_ = 25;
    int16_t backTileWidth_ = 0;
    int16_t backTileHeight_ = 0;

private:
    friend class BoardSurface;

    // Drawing (board_drawing.cpp).
    void fullRepaint();
    void layoutSurface();
    bool composeArea();
    bool composeInto(QImage& buffer) const;
    bool drawGround(QImage& buffer, bool cells) const;
    int textureAt(int c, int r) const; ///< the texture a cell shows, -1 for the background
    const QImage& backgroundAtScale(int scale) const;
    void drawBackground(QPainter& p, const QImage& buffer) const;
    void drawCells(QPainter& p, const QImage& buffer) const;
    void drawOutlines(QImage& buffer) const;
    void drawFloatingPento(QImage& buffer) const;

    // The drop preview (board_preview.cpp).
    struct PreviewSpot {
        QPoint cell; ///< the grid cell of the piece's origin
        bool accepted = false;
    };
    std::optional<PreviewSpot> previewSpot() const;
    /// The five cells an outline goes round, and its colour.
    struct PreviewOutline {
        std::array<QPoint, 5> cells;
        bool accepted = false;
        bool operator==(const PreviewOutline&) const = default;
    };
    std::optional<PreviewOutline> previewOutline() const;
    void extendByPreview();
    void drawPreview(QImage& buffer) const;
    void drawHintMarks(QImage& buffer) const; // board_hint_marks.cpp
    void placeKeyFieldOutOfSight();
    /// Where the window's focus ring goes while this board has the keys.
    void markFocusOnFrame();
    void buildTextures(int scale);
    void surfaceScaleChanged(int scale);

    // Input (board_input.cpp).
    void surfacePress(QPoint pos, Qt::MouseButton button);
    void surfaceDoubleClick();
    void surfaceMove(QPoint pos, Qt::MouseButtons buttons);
    void surfaceRelease(QPoint pos, Qt::MouseButton button);
    void hoverAt(QPoint pos);
    void dropAt(QPoint pos);
    QPoint dropCellFor(QPoint corner) const;
    bool beyondDragDistance(QPoint pos) const;
    struct PointerSpot {
        PENTOWINDOW* board = nullptr;
        QPoint pos; ///< on the board's surface when onSurface, else on the board
        bool onSurface = false;
    };
    PointerSpot spotUnder(QPoint surfacePos) const;
    void dragTo(QPoint pos);
    void moveOver(const PointerSpot& spot);
    void pointerEntered();
    void pointerLeft();
    void turnFloating(int quarterTurns);
    void marginMove(QPoint pos);
    void keyChanged();
    void WatchCursor();
    void watchAt(QPoint p);
    void watchAway();
    void updateWatch();
    void rememberPointer(QPoint p);
    void setPentoFloating(bool on);
    void catchUpIdleWatch();
    void watchAtCarryPace();
    void RecentreGrab();
    bool askEasyMode(const QString& question);
    void turnKeyText();
    void setCursorShape(CursorShape shape);
    int32_t cellIdAt(int x, int y) const;
    void requireGrid() const;

    // Strokes (board_strokes.cpp).
    /// Surface input while strokes are on; true when it was taken.
    bool strokeInput(const QMouseEvent& event, QPoint surfacePos);
    std::optional<QPoint> cellAtSurface(QPoint surfacePos) const;
    void endStroke();

    // Keyboard (board_keyboard.cpp).
    bool keyFieldEvent(QEvent* event);
    void drawKeyMark(QImage& buffer) const;
    Area cellsBoxOf(int32_t id) const;
    void startKeyCarry();
    /// While the keyboard carries, a pointer still where it was leaves the piece alone; true then.
    bool keyboardKeeps(QPoint pointer);
    void placeFloatAtCell(int c, int r);
    QPoint nearestCell() const;

    platform::Services services_;
    PENTOGRID* grid_ = nullptr;
    bool gridAssigned_ = false;
    std::shared_ptr<PENTO> floatingPento_;
    bool pentoFloating_ = false;
    bool floatShown_ = false;
    int16_t grabX_ = 0;
    int16_t grabY_ = 0;
    bool captured_ = false;
    int16_t lastButton_ = 0;
    Area repaintArea_;
    bool resizing_ = false;
    QPoint lastCursorPos_{0, 0};
    bool pickup_ = DefaultPickup;
    bool displayHint_ = DefaultDisplayHint;
    int16_t borderStyle_ = DefaultBorderStyle;
    CursorShape cursorShape_ = CursorShape::Default;

    QString textureFolder_;
    QImage blockTexture_;
    QImage backTexture_;
    QImage sheet_;                    ///< the texture sheet as read, kept to rebuild the textures for a new scale
    QImage textures_;                 ///< pctTextures: the sheet scaled to the tile size at the surface's scale
    QImage background_;               ///< pctBackground
    mutable QImage scaledBackground_; ///< background_ at scaledBackgroundScale_, made when first drawn
    mutable int scaledBackgroundScale_ = 0;
    QImage back_; ///< pctBack: the composition buffer

    BoardSurface* surface_ = nullptr;
    QLineEdit* keyField_ = nullptr;
    QTimer hideFloatTimer_;
    int restingTicks_ = 0;
    bool watchOn_ = false;
    bool pointerInside_ = false;
    bool filteringMoves_ = false;
    /// The pointer's screen position while the game's own windows report it (moves, enter),
    /// so that the watch need not ask the display server; unset once it leaves them.
    bool pointerKnown_ = false;
    QPoint knownPointer_;
    int ticksSinceAsked_ = 0;

    bool dragArmed_ = false;
    bool dragging_ = false;
    QPoint pressedAt_; ///< surface positions of the pick-up press and of the pointer warp after it
    QPoint warpedTo_;
    /// The board the pointer is over while the button is held (this one, another, or none).
    QPointer<PENTOWINDOW> dragOver_;
    int wheelAngle_ = 0; ///< wheel steps not yet worth a notch
    /// Where the pointer is on the surface, while it is over the surface: where a press would
    /// drop the piece (after a turn the piece waits for the next move to come under it again).
    bool pointerOnSurface_ = false;
    QPoint pointerAt_;
    std::vector<HintMark> hintMarks_;
    std::optional<PreviewOutline> shownPreview_; ///< the outline as the last redraw left it
    int32_t keyMark_ = 0;
    bool keyCarry_ = false;
    QPoint keyPointer_; ///< where the pointer was when the keyboard took the piece
    bool cellStrokes_ = false;
    CellStroke stroke_;
};
