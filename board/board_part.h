// What the parts of a board that act for it (its pointer and its keys) reach of it.
#pragma once

#include "board/carry.h"

class BoardRenderer;
class PENTOWINDOW;
struct BoardCells;

class BoardPart {
protected:
    explicit BoardPart(PENTOWINDOW& board) : b_(board) { }

    /// The board in its carry.
    Carry::View* me() const;
    Carry& carry() const;
    const BoardCells& cells() const;
    BoardRenderer& renderer() const;

    PENTOWINDOW& b_;
};
