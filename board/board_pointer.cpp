// How a board turns the pointer into moves: pick up, carry, turn, flip, drop, drag and the wheel,
// and what the watch finds once the pointer has left the board.
#include "board_pointer.h"

#include "board/board_cursors.h"
#include "board/board_surface.h"
#include "board/easy_mode_questions.h"
#include "board/pentowindow.h"
#include "board/pointer_watch.h"
#include "platform/rounding.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

int16_t buttonNumber(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return static_cast<int16_t>(button & 0x7FFF); // any other button puts a piece down
    }
}

int16_t toInt16(int v)
{
    return static_cast<int16_t>(std::clamp(v, -32768, 32767));
}

} // namespace

int32_t BoardPointer::cellIdAt(int x, int y) const
{
    if (!cells().grid || cells().tile <= 0)
        return 0;
    return cells().grid->PentoID(x / cells().tile, y / cells().tile);
}

QPoint BoardPointer::surfaceToScreen(QPoint surfacePos) const
{
    return b_.CarrySurfaceOrigin() + surfacePos;
}

BoardPointer::Spot BoardPointer::spotOf(QPoint screen) const
{
    // By the widgets' own geometry: no need to ask the display server.
    const QPoint inBoard = b_.mapFromGlobal(screen);
    if (!b_.surface_->geometry().contains(inBoard))
        return {inBoard, false};
    const int f = b_.surface_->FrameWidth();
    return {inBoard - b_.surface_->pos() - QPoint(f, f), true};
}

bool BoardPointer::PressInDragElsewhere(QPoint pos, Qt::MouseButton button, bool doubleClick)
{
    // While the left button is held, Qt gives every other press to the surface the drag began on;
    // it is meant for the board under the pointer, which holds the piece there, and over no board's
    // surface it is meant for nothing.
    if (!dragArmed_ || button == Qt::LeftButton)
        return false;
    const QPoint screen = surfaceToScreen(pos);
    Carry::View* over = carry().ViewAt(screen);
    if (over == me() && spotOf(screen).onSurface)
        return false;
    if (over)
        over->DragPressAt(screen, buttonNumber(button), doubleClick);
    return true;
}

void BoardPointer::DragPressAt(QPoint screen, int button, bool doubleClick)
{
    const Spot spot = spotOf(screen);
    if (!spot.onSurface)
        return;
    if (doubleClick) {
        DoubleClick();
        return;
    }
    Press(spot.pos, button == 2 ? Qt::RightButton : button == 4 ? Qt::MiddleButton : Qt::LeftButton);
}

void BoardPointer::HoldHere()
{
    // The piece goes on where this board shows it, in its own coordinates and grab point.
    if (!carry().Floating() || carry().Holder() == me())
        return;
    const QPoint corner = carry().CornerOn(me());
    carry().HoldOn(me());
    carry().Piece()->SetPosition(toInt16(corner.x()), toInt16(corner.y()));
}

void BoardPointer::Press(QPoint pos, Qt::MouseButton button)
{
    if (PressInDragElsewhere(pos, button, false))
        return;
    const int16_t b = buttonNumber(button);
    lastButton_ = b;
    const int x = pos.x();
    const int y = pos.y();
    const double t = cells().tile;

    if (carry().Floating()) {
        // A press is the pointer's: it takes over from the keys (the piece comes under it), and a
        // piece another board held is held here now.
        if (carry().ByKeys() || carry().Holder() != me())
            hoverAt(pos);
        carry().PointerOnSurface(me(), pos);
        if (b == 2) {
            if (!b_.askEasyMode(easy_mode::RotateQuestion()) || !carry().Floating())
                return;
            TurnFloating(1);
        } else if (b == 4) {
            if (!b_.fEasyMode)
                b_.keys_->TurnText();
        } else {
            DropAt(pos);
        }
        return;
    }

    if (!cells().grid || cells().tile <= 0)
        return;
    const int c = x / cells().tile;
    const int r = y / cells().tile;
    if (cells().grid->PentoID(c, r) <= 0)
        return;
    std::shared_ptr<PENTO> piece = cells().grid->PentoAt(c, r);
    emit b_.Float(piece);
    if (!piece)
        return; // a handler took the piece away: there is nothing to carry
    b_.SetFloatingPento(piece);
    carry().HoldOn(me());
    if (b_.pickup_ && cells().grid->PentoID(c, r) > 0)
        cells().grid->RemovePento(c, r);
    // Held down and moved, this press becomes a drag.
    dragArmed_ = b == 1;
    dragging_ = false;
    dragOver_ = me();
    pressedAt_ = pos;
    warpedTo_ = pos;

    const QPoint grab = carry().Grab();
    QPoint at = pos; // where the pointer is once the press is done
    if (b_.services_.mouse->OwnsPointer()) {
        const platform::ScreenRect rect = b_.services_.mouse->ScreenRectOf(b_.surface_);
        const int frame = b_.surface_->FrameWidth();
        const int cx = platform::RoundHalfEven(rect.left + frame + t * piece->X() + t * piece->Width() / 2);
        const int cy = platform::RoundHalfEven(rect.top + frame + t * piece->Y() + t * piece->Height() / 2);
        b_.services_.mouse->SetCursorPos(QPoint(cx, cy));
        at = QPoint(cx - rect.left - frame, cy - rect.top - frame);
        warpedTo_ = at;
    }
    // The piece is drawn at once where the pointer is (or, where the pointer cannot be moved to its
    // centre, comes to the pointer): a pointer already at the centre sends no move, and the keys may
    // take the piece before a move comes.
    piece->SetPosition(toInt16(at.x() - grab.x()), toInt16(at.y() - grab.y()));
    carry().ShowOnlyOn(me());
    carry().PointerOnSurface(me(), at);
    b_.updateWatch();
    redrawMoved();
}

void BoardPointer::DropAt(QPoint pos)
{
    if (!cells().grid || cells().tile <= 0 || !carry().Piece()) {
        emit b_.DropError();
        return;
    }
    const QPoint cell = carry().DropCellAt(pos);
    if (cells().grid->AddPento(carry().Piece(), cell.x(), cell.y())) {
        carry().Dropped(me());
        wheelAngle_ = 0;
        b_.updateWatch();
        carry().Changed(me());
        emit b_.Drop();
        SetCursor(BoardCursor::Default);
        b_.fullRepaint();
    } else {
        emit b_.DropError();
    }
}

void BoardPointer::TurnFloating(int quarterTurns)
{
    for (int i = 0; i < quarterTurns; ++i)
        carry().Piece()->Rotate();
    recentreGrab();
    redrawMoved();
}

bool BoardPointer::beyondDragDistance(QPoint pos) const
{
    // From both the press and the warp: moves already on their way when the pointer was warped
    // still tell the press position, and must not turn a click into a drag.
    const int d = QGuiApplication::styleHints()->startDragDistance();
    return (pos - pressedAt_).manhattanLength() >= d && (pos - warpedTo_).manhattanLength() >= d;
}

void BoardPointer::Entered()
{
    b_.watch_->SetInside(true);
    b_.updateWatch();
    // What the watch would find on its next look: the pointer is back over this board.
    if (carry().ShownOn(me()) && !captured_) {
        emit b_.Capture();
        captured_ = true;
    }
    b_.updateWatch();
}

void BoardPointer::Left()
{
    b_.watch_->SetInside(false);
    carry().PointerOffSurface(me());
    b_.updateWatch();
}

void BoardPointer::dragTo(QPoint pos)
{
    routeTo(surfaceToScreen(pos));
}

void BoardPointer::routeTo(QPoint screen)
{
    // While a button is held Qt sends every move to the widget it was pressed on and tells no other
    // widget that the pointer came: each move goes, through the carry, to the board under the
    // pointer, with the enter and leave a move with no button held would bring.
    Carry::View* over = carry().ViewAt(screen);
    const auto& views = carry().Views();
    if (std::find(views.begin(), views.end(), dragOver_) == views.end())
        dragOver_ = nullptr; // gone meanwhile
    if (dragOver_ && dragOver_ != over)
        dragOver_->DragLeft(screen);
    if (over && over != dragOver_)
        over->DragEntered();
    dragOver_ = over;
    if (over)
        over->DragMovedTo(screen);
}

void BoardPointer::DragLeft(QPoint screen)
{
    Left();
    // Its watch has just begun and missed this move: show it where the pointer went.
    Looked(screen);
}

void BoardPointer::DragMovedTo(QPoint screen)
{
    moveOver(spotOf(screen));
}

void BoardPointer::DragReleasedAt(QPoint screen)
{
    // Dropped as a left press there would drop it; over a margin, it floats on.
    const Spot spot = spotOf(screen);
    if (!spot.onSurface || !carry().Floating())
        return;
    HoldHere();
    lastButton_ = 1;
    DropAt(spot.pos);
}

void BoardPointer::moveOver(const Spot& spot)
{
    if (spot.onSurface)
        hoverAt(spot.pos);
    else
        marginMove(spot.pos);
}

void BoardPointer::Release(QPoint pos, Qt::MouseButton button)
{
    if (button != Qt::LeftButton || !dragArmed_)
        return;
    dragArmed_ = false;
    if (!dragging_ && !beyondDragDistance(pos))
        return; // pressed and released in place: carried as a click picks it up
    dragging_ = false;
    dragTo(pos); // a release may come with no move before it
    Carry::View* over = dragOver_;
    dragOver_ = nullptr;
    if (over)
        over->DragReleasedAt(surfaceToScreen(pos));
}

void BoardPointer::Wheel(QWheelEvent* event)
{
    if (!carry().Floating() || !carry().Piece()) {
        wheelAngle_ = 0;
        event->ignore();
        return;
    }
    event->accept();
    // The wheel is the pointer's: it takes over from the keys, and the piece comes under it.
    if (carry().ByKeys() || carry().Holder() != me())
        moveOver(spotOf(event->globalPosition().toPoint()));
    if (event->phase() == Qt::ScrollBegin)
        wheelAngle_ = 0;
    // Trackpads send many small steps, some only in pixels: a turn for each notch's worth.
    const int step = event->angleDelta().y() != 0 ? event->angleDelta().y() : event->pixelDelta().y();
    wheelAngle_ += step;
    while (std::abs(wheelAngle_) >= PENTOWINDOW::WheelNotch) {
        const bool down = wheelAngle_ < 0;
        wheelAngle_ += down ? PENTOWINDOW::WheelNotch : -PENTOWINDOW::WheelNotch;
        if (!b_.askEasyMode(easy_mode::RotateQuestion()) || !carry().Floating()) {
            wheelAngle_ = 0;
            return;
        }
        // Down turns clockwise, as the right button does; up turns back.
        TurnFloating(down ? 1 : 3);
    }
}

void BoardPointer::DoubleClick()
{
    if (!carry().Floating())
        return;
    if (lastButton_ == 2) {
        if (!b_.askEasyMode(easy_mode::RotateQuestion()) || !carry().Floating())
            return;
        carry().Piece()->Rotate();
        redrawMoved();
    } else if (lastButton_ == 4 && !b_.fEasyMode) {
        b_.keys_->TurnText();
    }
    // A middle double click in easy mode does nothing, like the single middle press before it.
}

void BoardPointer::Move(QPoint pos, Qt::MouseButtons buttons)
{
    if (dragArmed_) {
        if (!(buttons & Qt::LeftButton)) {
            dragArmed_ = dragging_ = false; // the release went elsewhere (a popup took it)
            dragOver_ = nullptr;
        } else if (dragging_ || beyondDragDistance(pos)) {
            dragging_ = true;
            dragTo(pos);
            return;
        }
    }
    hoverAt(pos);
}

void BoardPointer::hoverAt(QPoint pos)
{
    carry().PointerTakes(); // the pointer takes over from the keyboard
    b_.watch_->SetInside(true);
    if (!carry().Floating()) {
        const int32_t id = cellIdAt(pos.x(), pos.y());
        if (cursor_ == BoardCursor::Default && id > 0)
            SetCursor(BoardCursor::Hand);
        else if (cursor_ == BoardCursor::Hand && id <= 0)
            SetCursor(BoardCursor::Default);
    }
    if (!b_.services_.mouse->IsActiveWindow(&b_)) {
        outOfSight();
        if (carry().Floating())
            SetCursor(BoardCursor::Default);
        return;
    }
    b_.keyField_->setFocus(Qt::MouseFocusReason);
    if (!captured_) {
        captured_ = true;
        emit b_.Capture();
    }
    if (!takeHere(pos))
        return;
    if (cursor_ == BoardCursor::Default)
        SetCursor(BoardCursor::Clear);
    recentreGrab();
    const QPoint grab = carry().Grab();
    carry().Piece()->SetPosition(toInt16(pos.x() - grab.x()), toInt16(pos.y() - grab.y()));
    redrawMoved();
}

void BoardPointer::marginMove(QPoint pos)
{
    carry().PointerTakes();
    b_.watch_->SetInside(true);
    carry().PointerOffSurface(me());
    if (!b_.services_.mouse->IsActiveWindow(&b_)) {
        outOfSight();
        return;
    }
    captured_ = true;
    emit b_.Capture();
    if (!takeHere(std::nullopt))
        return;
    const QPoint s = b_.surface_->pos();
    const QPoint grab = carry().Grab();
    carry().Piece()->SetPosition(toInt16(pos.x() - s.x() - grab.x()), toInt16(pos.y() - s.y() - grab.y()));
    recentreGrab();
    redrawMoved();
}

bool BoardPointer::takeHere(std::optional<QPoint> surfacePos)
{
    if (!carry().Floating()) {
        carry().Show(me());
        b_.updateWatch();
        return false;
    }
    // Over this board it alone shows the piece, held in its own tile size.
    carry().HoldOn(me());
    carry().ShowOnlyOn(me());
    if (surfacePos)
        carry().PointerOnSurface(me(), *surfacePos);
    else
        carry().PointerOffSurface(me());
    b_.updateWatch();
    return true;
}

void BoardPointer::outOfSight()
{
    // Over the board of a window that is not the active one: the piece is not shown here.
    if (carry().Floating()) {
        carry().Hide(me());
        b_.updateWatch();
        renderer().ExtendRepaintArea();
        renderer().RedrawArea();
    } else {
        b_.updateWatch();
    }
}

void BoardPointer::redrawMoved()
{
    renderer().ExtendRepaintArea();
    renderer().RedrawArea();
    carry().Changed(me());
}

void BoardPointer::Looked(QPoint p)
{
    if (!carry().ShownOn(me()) || carry().KeysKeep(p))
        return;
    const platform::ScreenRect b = b_.services_.mouse->ScreenRectOf(&b_);
    if (b.Contains(p)) {
        if (!captured_)
            emit b_.Capture();
        captured_ = true;
        b_.watch_->Moving();
        return;
    }
    bool previewed = false;
    if (!reportOutside(previewed))
        return;
    // Gone from this board: the others look out for it too, and draw it sliding in.
    if (carry().ShownOn(me())) {
        carry().ShowOnOthersToo(me());
        carry().Changed(me());
    }
    if (b_.watch_->Resting(p)) {
        if (previewed) {
            renderer().ExtendRepaintArea(); // no drop here any more: the preview goes
            renderer().RedrawArea();
        }
        return;
    }
    if (carry().Holder() != me()) {
        renderer().ExtendRepaintArea(); // the holder moves it; this board draws its part of it
        renderer().RedrawArea();
        return;
    }
    const QPoint s = b_.surface_->pos();
    const QPoint grab = carry().Grab();
    carry().Piece()->SetPosition(toInt16(p.x() - b.left - s.x() - grab.x()), toInt16(p.y() - b.top - s.y() - grab.y()));
    recentreGrab();
    redrawMoved();
}

bool BoardPointer::reportOutside(bool& previewed)
{
    previewed = renderer().Previewing();
    captured_ = false;
    carry().PointerOffSurface(me());
    emit b_.Uncapture();
    if (carry().Floating())
        return true;
    b_.updateWatch(); // reported gone: an idle board waits for the pointer's next visit
    return false;
}

void BoardPointer::LostSight()
{
    // Gone from the game's windows where no one may ask where it went: outside this board, and the
    // piece stays where it was last seen until the pointer comes back.
    if (carry().ByKeys())
        return;
    bool previewed = false;
    if (!reportOutside(previewed))
        return;
    if (previewed) {
        // The piece stays in sight where the pointer left it, but a click now would not drop it.
        renderer().ExtendRepaintArea();
        renderer().RedrawArea();
    }
    b_.watch_->Rest();
}

void BoardPointer::recentreGrab()
{
    if (!carry().Floating() || !carry().Piece() || carry().Holder() != me())
        return;
    const PENTO& piece = *carry().Piece();
    const double w = static_cast<double>(cells().tile) * piece.Width() / 2;
    const double h = static_cast<double>(cells().tile) * piece.Height() / 2;
    const QPoint grab = carry().Grab();
    if (std::abs(grab.x() - w) <= 2 && std::abs(grab.y() - h) <= 2)
        return;
    const QPoint pointer(piece.X() + grab.x(), piece.Y() + grab.y());
    if (b_.services_.mouse->OwnsPointer()) {
        const platform::ScreenRect r = b_.services_.mouse->ScreenRectOf(b_.surface_);
        const int frame = b_.surface_->FrameWidth();
        b_.services_.mouse->SetCursorPos(QPoint(r.left + pointer.x() + frame, r.top + pointer.y() + frame));
    }
    const QPoint centred(platform::RoundHalfEven(w), platform::RoundHalfEven(h));
    carry().SetGrab(centred);
    // The piece moves so that its centre lies under the pointer now: a warp to where the pointer
    // already is brings no move that would place it by the new grab.
    renderer().ExtendRepaintArea();
    carry().Piece()->SetPosition(toInt16(pointer.x() - centred.x()), toInt16(pointer.y() - centred.y()));
    renderer().ExtendRepaintArea();
    renderer().RedrawArea();
}

void BoardPointer::MarginMoved(const QMouseEvent& event)
{
    // With a button held since a press over the margin, the moves over the surface and over other
    // boards come here too: each goes to where the pointer is.
    if (event.buttons() != Qt::NoButton) {
        routeTo(event.globalPosition().toPoint());
        return;
    }
    marginMove(event.position().toPoint());
}

void BoardPointer::CatchUpIdleWatch()
{
    if (carry().ShownOn(me()) && !b_.services_.mouse->ScreenRectOf(&b_).Contains(b_.services_.mouse->CursorPos()))
        captured_ = false;
}

void BoardPointer::SetCursor(BoardCursor shape)
{
    cursor_ = shape;
    BoardSurface* surface = b_.surface_;
    switch (shape) {
    case BoardCursor::Default:
        surface->unsetCursor();
        break;
    case BoardCursor::Hand:
        surface->setCursor(board::HandCursor(surface->devicePixelRatioF()));
        break;
    case BoardCursor::Clear:
        surface->setCursor(board::ClearCursor());
        break;
    }
}
