// How a board is played from the keyboard: the marked piece, carrying by whole cells, turning,
// mirroring by a typed key, dropping, and the keys only the host can act on.
#pragma once

#include "board/board_part.h"
#include "board/carry.h"

#include <QObject>
#include <QPoint>

class BoardPointer;
class PENTOWINDOW;
class QLineEdit;

/// The keyboard's side of one board. Keys that type no character reach the board through its key
/// field (hidden below its bottom edge, where it can hold the focus): Tab and Shift+Tab, Enter,
/// the arrows, Page Up and Page Down, Escape and F6. Every change of the field's text mirrors the
/// floating piece; undo and redo are the window's, not the field's.
class BoardKeys final : public QObject, private BoardPart {
    Q_OBJECT
public:
    BoardKeys(PENTOWINDOW& board, QLineEdit& field);

    void TakeFocus();
    /// Marks the next (or previous) piece of the grid in reading order; false when there is none.
    bool MarkNext(bool forward);
    /// Picks up the marked piece as a press on it would, and leaves it floating over its own
    /// cells. False without a mark or while a piece floats.
    bool PickUpMarked();
    /// Shows the floating piece here at the first cell where it fits, for the keys.
    void TakeFloating();
    /// Stops showing the floating piece here, so that another board can take it.
    void LetGo();
    /// Moves the floating piece by whole cells, staying within the grid.
    void Move(int dx, int dy);
    /// A quarter turn, clockwise as the right button or back, with the easy-mode question.
    void Turn(bool clockwise);
    /// Puts the floating piece down where it lies, as a left press at its grab point would.
    void Drop();
    /// Mirrors the piece as a typed key does: the field's text becomes 1 minus the number it
    /// begins with, and the change flips the piece.
    void TurnText();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool key(QEvent* event);
    /// The text changed: the piece is mirrored (with the easy-mode question).
    void flip();
    void take();
    void placeAtCell(int c, int r);
    QPoint nearestCell() const;
    BoardPointer& pointer() const;

    QLineEdit& field_;
};
