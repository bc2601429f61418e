// How a board turns the pointer into moves of the carried piece: pick up, carry, turn, flip, drop,
// drag, the wheel, the cursor's shape, and where the pointer goes once it has left the board.
#pragma once

#include "board/board_part.h"
#include "board/carry.h"

#include <QPoint>

#include <cstdint>
#include <optional>

class PENTOWINDOW;
class QMouseEvent;
class QWheelEvent;

/// The surface cursor: the platform's arrow, the hand over a piece while nothing floats, none
/// while a piece floats (only the piece is seen).
enum class BoardCursor { Default, Hand, Clear };

/// The pointer's side of one board. Positions are on the board's surface (inside its frame) unless
/// named otherwise. While a button is held Qt gives every event to the widget it was pressed on;
/// those go through the carry to the board under the pointer.
class BoardPointer : private BoardPart {
public:
    explicit BoardPointer(PENTOWINDOW& board) : BoardPart(board) { }

    // From the surface.
    void Press(QPoint pos, Qt::MouseButton button);
    /// A press of another button during a held drag, handed to the board under the pointer; true
    /// when it is not this board's.
    bool PressInDragElsewhere(QPoint pos, Qt::MouseButton button, bool doubleClick);
    void DoubleClick();
    void Move(QPoint pos, Qt::MouseButtons buttons);
    void Release(QPoint pos, Qt::MouseButton button);
    void Wheel(QWheelEvent* event);
    // From the board itself: its margin, and the pointer coming and going.
    void MarginPressed() { dragOver_ = me(); }
    void MarginReleased() { dragOver_ = nullptr; }
    void MarginMoved(const QMouseEvent& event);
    void Entered();
    void Left();
    // From the watch.
    void Looked(QPoint screen);
    void LostSight();

    // For the rest of the board.
    void DropAt(QPoint pos);
    /// Takes the piece where another board shows it, held here from now on.
    void HoldHere();
    void TurnFloating(int quarterTurns);
    void SetCursor(BoardCursor shape);
    BoardCursor Cursor() const { return cursor_; }
    bool Captured() const { return captured_; }
    void SetCaptured(bool on) { captured_ = on; }
    /// The idle watch may not have ticked since the pointer left: Captured settled as that tick
    /// would have, so that the pointer's next visit raises Capture again.
    void CatchUpIdleWatch();
    int16_t LastButton() const { return lastButton_; }
    void SetLastButton(int16_t b) { lastButton_ = b; }
    bool DragArmed() const { return dragArmed_; }
    bool Dragging() const { return dragging_; }
    /// The carry changed hands: no board of the old one is dragged over.
    void ForgetDrag() { dragOver_ = nullptr; }

    // What a drag hands on to this board (Carry::View), in screen positions.
    void DragEntered() { Entered(); }
    void DragLeft(QPoint screen);
    void DragMovedTo(QPoint screen);
    void DragReleasedAt(QPoint screen);
    void DragPressAt(QPoint screen, int button, bool doubleClick);

private:
    /// Where a screen position lies on this board: on the surface (surface position) or not
    /// (board position).
    struct Spot {
        QPoint pos;
        bool onSurface = false;
    };
    Spot spotOf(QPoint screen) const;
    QPoint surfaceToScreen(QPoint surfacePos) const;
    void hoverAt(QPoint pos);
    void marginMove(QPoint pos);
    /// The pointer over this board, its window active: a floating piece is this board's alone to
    /// show, held in its own tile size (false when none floats); the pointer is on the surface there.
    bool takeHere(std::optional<QPoint> surfacePos);
    /// The pointer over this board while its window is not the active one.
    void outOfSight();
    /// The piece moved or changed here: redrawn where it was and is, and the other boards told.
    void redrawMoved();
    /// A look found the pointer outside this board: Uncapture, as on every such look. True while a
    /// piece floats, with whether this board showed where a drop would go.
    bool reportOutside(bool& previewed);
    void moveOver(const Spot& spot);
    void dragTo(QPoint pos);
    void routeTo(QPoint screen);
    void recentreGrab();
    bool beyondDragDistance(QPoint pos) const;
    int32_t cellIdAt(int x, int y) const;

    bool captured_ = false;
    int16_t lastButton_ = 0;
    BoardCursor cursor_ = BoardCursor::Default;
    bool dragArmed_ = false;
    bool dragging_ = false;
    QPoint pressedAt_; ///< surface positions of the pick-up press and of the pointer warp after it
    QPoint warpedTo_;
    /// The board of the carry the pointer is over while a button is held (this one, another, or none).
    Carry::View* dragOver_ = nullptr;
    int wheelAngle_ = 0; ///< wheel steps not yet worth a notch
};
