// What a board's parts reach of it; see board_part.h.
#include "board_part.h"

#include "board/pentowindow.h"

Carry::View* BoardPart::me() const
{
    return &b_;
}

Carry& BoardPart::carry() const
{
    return *b_.carry_;
}

const BoardCells& BoardPart::cells() const
{
    return b_.cells_;
}

BoardRenderer& BoardPart::renderer() const
{
    return *b_.renderer_;
}
