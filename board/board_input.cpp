// How a board turns the mouse and the keyboard into moves: pick up, carry, turn, flip, drop.
#include "pentowindow.h"

#include "board/board_surface.h"
#include "platform/rounding.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

const QString RotateQuestion = QStringLiteral(
    "In easy mode, the pentominoes don't need to be rotated or flipped.  Are you sure you want to rotate?");
const QString FlipQuestion = QStringLiteral(
    "In easy mode, the pentominoes don't need to be rotated or flipped.  Are you sure you want to flip?");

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

/// The number a text begins with, read as a BASIC Val would: optional sign, then digits.
double leadingNumber(const QString& text)
{
    int i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    double value = 0;
    for (; i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i)
        value = value * 10 + (text[i].unicode() - '0');
    return negative ? -value : value;
}

} // namespace

int32_t PENTOWINDOW::cellIdAt(int x, int y) const
{
    if (!cells_.grid || cells_.tile <= 0)
        return 0;
    return cells_.grid->PentoID(x / cells_.tile, y / cells_.tile);
}

bool PENTOWINDOW::askEasyMode(const QString& question)
{
    if (!fEasyMode)
        return true;
    platform::MessageRequest request;
    request.text = question;
    request.buttons = platform::MsgButtons::YesNo;
    request.icon = platform::MsgIcon::Warning;
    request.defaultButton = platform::MsgAnswer::No;
    if (services_.messages->Show(window(), request) != platform::MsgAnswer::Yes)
        return false;
    fEasyMode = false;
    return true;
}

void PENTOWINDOW::turnKeyText()
{
    // The changed text is what flips the piece, through keyChanged.
    const double next = 1.0 - leadingNumber(keyField_->text());
    keyField_->setText(QString::number(next, 'f', 0));
}

QPoint PENTOWINDOW::surfaceToScreen(QPoint surfacePos) const
{
    return CarrySurfaceOrigin() + surfacePos;
}

PENTOWINDOW::PointerSpot PENTOWINDOW::spotOf(QPoint screen) const
{
    // By the widgets' own geometry: no need to ask the display server.
    const QPoint inBoard = mapFromGlobal(screen);
    if (!surface_->geometry().contains(inBoard))
        return {inBoard, false};
    const int f = surface_->FrameWidth();
    return {inBoard - surface_->pos() - QPoint(f, f), true};
}

bool PENTOWINDOW::pressInDragElsewhere(QPoint pos, Qt::MouseButton button, bool doubleClick)
{
    // While the left button is held, Qt gives every other press to the surface the drag began on;
    // it is meant for the board under the pointer, which holds the piece there, and over no board's
    // surface it is meant for nothing.
    if (!dragArmed_ || button == Qt::LeftButton)
        return false;
    const QPoint screen = surfaceToScreen(pos);
    Carry::View* over = carry_->ViewAt(screen);
    if (over == this && spotOf(screen).onSurface)
        return false;
    if (over)
        over->DragPressAt(screen, buttonNumber(button), doubleClick);
    return true;
}

void PENTOWINDOW::DragPressAt(QPoint screen, int button, bool doubleClick)
{
    const PointerSpot spot = spotOf(screen);
    if (!spot.onSurface)
        return;
    if (doubleClick) {
        surfaceDoubleClick();
        return;
    }
    surfacePress(spot.pos, button == 2 ? Qt::RightButton : button == 4 ? Qt::MiddleButton : Qt::LeftButton);
}

void PENTOWINDOW::holdHere()
{
    // The piece goes on where this board shows it, in its own coordinates and grab point.
    if (!carry_->Floating() || carry_->Holder() == this)
        return;
    const QPoint corner = carry_->CornerOn(this);
    carry_->HoldOn(this);
    carry_->Piece()->SetPosition(toInt16(corner.x()), toInt16(corner.y()));
}

void PENTOWINDOW::surfacePress(QPoint pos, Qt::MouseButton button)
{
    if (pressInDragElsewhere(pos, button, false))
        return;
    const int16_t b = buttonNumber(button);
    lastButton_ = b;
    const int x = pos.x();
    const int y = pos.y();
    const double t = cells_.tile;

    if (carry_->Floating()) {
        // A press is the pointer's: it takes over from the keys (the piece comes under it), and a
        // piece another board held is held here now.
        if (carry_->ByKeys() || carry_->Holder() != this)
            hoverAt(pos);
        carry_->PointerOnSurface(this, pos);
        if (b == 2) {
            if (!askEasyMode(RotateQuestion) || !carry_->Floating())
                return;
            turnFloating(1);
        } else if (b == 4) {
            if (!fEasyMode)
                turnKeyText();
        } else {
            dropAt(pos);
        }
        return;
    }

    if (!cells_.grid || cells_.tile <= 0)
        return;
    const int c = x / cells_.tile;
    const int r = y / cells_.tile;
    if (cells_.grid->PentoID(c, r) <= 0)
        return;
    std::shared_ptr<PENTO> piece = cells_.grid->PentoAt(c, r);
    emit Float(piece);
    if (!piece)
        return; // a handler took the piece away: there is nothing to carry
    SetFloatingPento(piece);
    carry_->HoldOn(this);
    if (pickup_ && cells_.grid->PentoID(c, r) > 0)
        cells_.grid->RemovePento(c, r);
    // Held down and moved, this press becomes a drag.
    dragArmed_ = b == 1;
    dragging_ = false;
    dragOver_ = this;
    pressedAt_ = pos;
    warpedTo_ = pos;

    const QPoint grab = carry_->Grab();
    QPoint at = pos; // where the pointer is once the press is done
    if (services_.mouse->OwnsPointer()) {
        const platform::ScreenRect rect = services_.mouse->ScreenRectOf(surface_);
        const int frame = surface_->FrameWidth();
        const int cx = platform::RoundHalfEven(rect.left + frame + t * piece->X() + t * piece->Width() / 2);
        const int cy = platform::RoundHalfEven(rect.top + frame + t * piece->Y() + t * piece->Height() / 2);
        services_.mouse->SetCursorPos(QPoint(cx, cy));
        at = QPoint(cx - rect.left - frame, cy - rect.top - frame);
        warpedTo_ = at;
    }
    // The piece is drawn at once where the pointer is (or, where the pointer cannot be moved to its
    // centre, comes to the pointer): a pointer already at the centre sends no move, and the keys may
    // take the piece before a move comes.
    piece->SetPosition(toInt16(at.x() - grab.x()), toInt16(at.y() - grab.y()));
    carry_->ShowOnlyOn(this);
    carry_->PointerOnSurface(this, at);
    updateWatch();
    ExtendRepaintArea();
    RedrawArea();
    carry_->Changed(this);
}

void PENTOWINDOW::dropAt(QPoint pos)
{
    if (!cells_.grid || cells_.tile <= 0 || !carry_->Piece()) {
        emit DropError();
        return;
    }
    const QPoint cell = carry_->DropCellAt(pos);
    if (cells_.grid->AddPento(carry_->Piece(), cell.x(), cell.y())) {
        carry_->Dropped(this);
        wheelAngle_ = 0;
        updateWatch();
        carry_->Changed(this);
        emit Drop();
        setCursorShape(CursorShape::Default);
        fullRepaint();
    } else {
        emit DropError();
    }
}

void PENTOWINDOW::turnFloating(int quarterTurns)
{
    for (int i = 0; i < quarterTurns; ++i)
        carry_->Piece()->Rotate();
    RecentreGrab();
    ExtendRepaintArea();
    RedrawArea();
    carry_->Changed(this);
}

bool PENTOWINDOW::beyondDragDistance(QPoint pos) const
{
    // From both the press and the warp: moves already on their way when the pointer was warped
    // still tell the press position, and must not turn a click into a drag.
    const int d = QGuiApplication::styleHints()->startDragDistance();
    return (pos - pressedAt_).manhattanLength() >= d && (pos - warpedTo_).manhattanLength() >= d;
}

void PENTOWINDOW::pointerEntered()
{
    pointerInside_ = true;
    updateWatch();
    // What the watch would find on its next look: the pointer is back over this board.
    if (carry_->ShownOn(this) && !captured_) {
        emit Capture();
        captured_ = true;
    }
    updateWatch();
}

void PENTOWINDOW::pointerLeft()
{
    pointerInside_ = false;
    carry_->PointerOffSurface(this);
    updateWatch();
}

void PENTOWINDOW::dragTo(QPoint pos)
{
    routeTo(surfaceToScreen(pos));
}

void PENTOWINDOW::routeTo(QPoint screen)
{
    // While a button is held Qt sends every move to the widget it was pressed on and tells no other
    // widget that the pointer came: each move goes, through the carry, to the board under the
    // pointer, with the enter and leave a move with no button held would bring.
    Carry::View* over = carry_->ViewAt(screen);
    const auto& views = carry_->Views();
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

void PENTOWINDOW::DragEntered()
{
    pointerEntered();
}

void PENTOWINDOW::DragLeft(QPoint screen)
{
    pointerLeft();
    // Its watch has just begun and missed this move: show it where the pointer went.
    watchAt(screen);
}

void PENTOWINDOW::DragMovedTo(QPoint screen)
{
    moveOver(spotOf(screen));
}

void PENTOWINDOW::DragReleasedAt(QPoint screen)
{
    // Dropped as a left press there would drop it; over a margin, it floats on.
    const PointerSpot spot = spotOf(screen);
    if (!spot.onSurface || !carry_->Floating())
        return;
    holdHere();
    lastButton_ = 1;
    dropAt(spot.pos);
}

void PENTOWINDOW::moveOver(const PointerSpot& spot)
{
    if (spot.onSurface)
        hoverAt(spot.pos);
    else
        marginMove(spot.pos);
}

void PENTOWINDOW::surfaceRelease(QPoint pos, Qt::MouseButton button)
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

void PENTOWINDOW::wheelEvent(QWheelEvent* event)
{
    if (!carry_->Floating() || !carry_->Piece()) {
        wheelAngle_ = 0;
        event->ignore();
        return;
    }
    event->accept();
    // The wheel is the pointer's: it takes over from the keys, and the piece comes under it.
    if (carry_->ByKeys() || carry_->Holder() != this)
        moveOver(spotOf(event->globalPosition().toPoint()));
    if (event->phase() == Qt::ScrollBegin)
        wheelAngle_ = 0;
    // Trackpads send many small steps, some only in pixels: a turn for each notch's worth.
    const int step = event->angleDelta().y() != 0 ? event->angleDelta().y() : event->pixelDelta().y();
    wheelAngle_ += step;
    while (std::abs(wheelAngle_) >= WheelNotch) {
        const bool down = wheelAngle_ < 0;
        wheelAngle_ += down ? WheelNotch : -WheelNotch;
        if (!askEasyMode(RotateQuestion) || !carry_->Floating()) {
            wheelAngle_ = 0;
            return;
        }
        // Down turns clockwise, as the right button does; up turns back.
        turnFloating(down ? 1 : 3);
    }
}

void PENTOWINDOW::surfaceDoubleClick()
{
    if (!carry_->Floating())
        return;
    if (lastButton_ == 2) {
        if (!askEasyMode(RotateQuestion) || !carry_->Floating())
            return;
        carry_->Piece()->Rotate();
        ExtendRepaintArea();
        RedrawArea();
        carry_->Changed(this);
    } else if (lastButton_ == 4 && !fEasyMode) {
        turnKeyText();
    }
    // A middle double click in easy mode does nothing, like the single middle press before it.
}

void PENTOWINDOW::keyChanged()
{
    if (!carry_->Floating())
        return;
    if (!askEasyMode(FlipQuestion) || !carry_->Floating())
        return;
    carry_->Piece()->Flip();
    ExtendRepaintArea();
    RedrawArea();
    carry_->Changed(this);
}

void PENTOWINDOW::surfaceMove(QPoint pos, Qt::MouseButtons buttons)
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

void PENTOWINDOW::hoverAt(QPoint pos)
{
    const int x = pos.x();
    const int y = pos.y();
    carry_->PointerTakes(); // the pointer takes over from the keyboard
    pointerInside_ = true;
    const bool floating = carry_->Floating();
    if (!floating) {
        const int32_t id = cellIdAt(x, y);
        if (cursorShape_ == CursorShape::Default && id > 0)
            setCursorShape(CursorShape::Hand);
        else if (cursorShape_ == CursorShape::Hand && id <= 0)
            setCursorShape(CursorShape::Default);
    }

    if (services_.mouse->IsActiveWindow(this)) {
        keyField_->setFocus(Qt::MouseFocusReason);
        if (!captured_) {
            captured_ = true;
            emit Capture();
        }
        if (!floating) {
            carry_->Show(this);
            updateWatch();
            return;
        }
        // Over this board it alone shows the piece, held in its own tile size.
        carry_->HoldOn(this);
        carry_->ShowOnlyOn(this);
        carry_->PointerOnSurface(this, pos);
        updateWatch();
        if (cursorShape_ == CursorShape::Default)
            setCursorShape(CursorShape::Clear);
        RecentreGrab();
        const QPoint grab = carry_->Grab();
        carry_->Piece()->SetPosition(toInt16(x - grab.x()), toInt16(y - grab.y()));
        ExtendRepaintArea();
        RedrawArea();
        carry_->Changed(this);
    } else if (floating) {
        carry_->Hide(this);
        updateWatch();
        ExtendRepaintArea();
        RedrawArea();
        setCursorShape(CursorShape::Default);
    } else {
        updateWatch();
    }
}

void PENTOWINDOW::marginMove(QPoint pos)
{
    carry_->PointerTakes();
    pointerInside_ = true;
    carry_->PointerOffSurface(this);
    const bool floating = carry_->Floating();
    if (services_.mouse->IsActiveWindow(this)) {
        captured_ = true;
        emit Capture();
        if (!floating) {
            carry_->Show(this);
            updateWatch();
            return;
        }
        carry_->HoldOn(this);
        carry_->ShowOnlyOn(this);
        carry_->PointerOffSurface(this);
        updateWatch();
        const QPoint s = surface_->pos();
        const QPoint grab = carry_->Grab();
        carry_->Piece()->SetPosition(toInt16(pos.x() - s.x() - grab.x()), toInt16(pos.y() - s.y() - grab.y()));
        RecentreGrab();
        ExtendRepaintArea();
        RedrawArea();
        carry_->Changed(this);
    } else if (floating) {
        carry_->Hide(this);
        updateWatch();
        ExtendRepaintArea();
        RedrawArea();
    } else {
        updateWatch();
    }
}

void PENTOWINDOW::mousePressEvent(QMouseEvent* event)
{
    // Pressed over the margin: nothing to do here, but the moves until the release come here.
    dragOver_ = this;
    QWidget::mousePressEvent(event);
}

void PENTOWINDOW::mouseReleaseEvent(QMouseEvent* event)
{
    dragOver_ = nullptr;
    QWidget::mouseReleaseEvent(event);
}

void PENTOWINDOW::mouseMoveEvent(QMouseEvent* event)
{
    // With a button held since a press over the margin, the moves over the surface and over other
    // boards come here too: each goes to where the pointer is.
    if (event->buttons() != Qt::NoButton) {
        routeTo(event->globalPosition().toPoint());
        return;
    }
    marginMove(event->position().toPoint());
}

void PENTOWINDOW::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    pointerEntered();
}

void PENTOWINDOW::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    pointerLeft();
}

bool PENTOWINDOW::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == keyField_ && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)
        && keyFieldEvent(event))
        return true;
    // Installed on the application only while the watch runs; a window's move carries the
    // pointer's screen position, so there is no need to ask the display server for it.
    if (watched->isWindowType()) {
        switch (event->type()) {
        case QEvent::MouseMove:
            pointerKnown_ = true;
            knownPointer_ = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
            watchAt(knownPointer_);
            break;
        case QEvent::Enter:
            pointerKnown_ = true;
            knownPointer_ = static_cast<QEnterEvent*>(event)->globalPosition().toPoint();
            break;
        case QEvent::Leave:
            pointerKnown_ = false; // gone to another program's window: only asking tells where
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PENTOWINDOW::WatchCursor()
{
    if (!carry_->ShownOn(this))
        return;
    if (!services_.mouse->OwnsPointer() && !window()->underMouse()) {
        watchAway();
        return;
    }
    if (pointerKnown_ && ++ticksSinceAsked_ < TicksBetweenAskingWhileKnown) {
        watchAt(knownPointer_);
        return;
    }
    const QPoint p = services_.mouse->CursorPos();
    rememberPointer(p);
    watchAt(p);
}

void PENTOWINDOW::watchAt(QPoint p)
{
    if (!carry_->ShownOn(this) || carry_->KeysKeep(p))
        return;
    const platform::ScreenRect b = services_.mouse->ScreenRectOf(this);
    if (b.Contains(p)) {
        if (!captured_)
            emit Capture();
        captured_ = true;
        watchAtCarryPace();
        return;
    }
    const bool previewed = renderer_->Previewing();
    captured_ = false;
    carry_->PointerOffSurface(this);
    emit Uncapture();
    if (!carry_->Floating()) {
        updateWatch(); // reported gone: an idle board waits for the pointer's next visit
        return;
    }
    // Gone from this board: the others look out for it too, and draw it sliding in.
    if (carry_->ShownOn(this)) {
        carry_->ShowOnOthersToo(this);
        carry_->Changed(this);
    }
    if (p == lastCursorPos_) {
        if (previewed) {
            ExtendRepaintArea(); // no drop here any more: the preview goes
            RedrawArea();
        }
        // A pointer resting outside the window sends no events: keep watching, at a gentler pace.
        if (++restingTicks_ == RestingTicksBeforeSlowing && hideFloatTimer_.isActive())
            hideFloatTimer_.setInterval(RestingWatchInterval);
        return;
    }
    lastCursorPos_ = p;
    watchAtCarryPace();
    if (carry_->Holder() != this) {
        ExtendRepaintArea(); // the holder moves it; this board draws its part of it
        RedrawArea();
        return;
    }
    const QPoint s = surface_->pos();
    const QPoint grab = carry_->Grab();
    carry_->Piece()->SetPosition(toInt16(p.x() - b.left - s.x() - grab.x()), toInt16(p.y() - b.top - s.y() - grab.y()));
    RecentreGrab();
    ExtendRepaintArea();
    RedrawArea();
    carry_->Changed(this);
}

void PENTOWINDOW::watchAway()
{
    // Gone from the game's windows where no one may ask where it went: outside this board, and the
    // piece stays where it was last seen until the pointer comes back.
    if (carry_->ByKeys())
        return;
    const bool previewed = renderer_->Previewing();
    captured_ = false;
    carry_->PointerOffSurface(this);
    emit Uncapture();
    if (!carry_->Floating()) {
        updateWatch();
        return;
    }
    if (previewed) {
        // The piece stays in sight where the pointer left it, but a click now would not drop it.
        ExtendRepaintArea();
        RedrawArea();
    }
    if (++restingTicks_ == RestingTicksBeforeSlowing && hideFloatTimer_.isActive())
        hideFloatTimer_.setInterval(RestingWatchInterval);
}

void PENTOWINDOW::RecentreGrab()
{
    if (!carry_->Floating() || !carry_->Piece() || carry_->Holder() != this)
        return;
    const PENTO& piece = *carry_->Piece();
    const double w = static_cast<double>(cells_.tile) * piece.Width() / 2;
    const double h = static_cast<double>(cells_.tile) * piece.Height() / 2;
    const QPoint grab = carry_->Grab();
    if (std::abs(grab.x() - w) <= 2 && std::abs(grab.y() - h) <= 2)
        return;
    const QPoint pointer(piece.X() + grab.x(), piece.Y() + grab.y());
    if (services_.mouse->OwnsPointer()) {
        const platform::ScreenRect r = services_.mouse->ScreenRectOf(surface_);
        const int frame = surface_->FrameWidth();
        services_.mouse->SetCursorPos(QPoint(r.left + pointer.x() + frame, r.top + pointer.y() + frame));
    }
    const QPoint centred(platform::RoundHalfEven(w), platform::RoundHalfEven(h));
    carry_->SetGrab(centred);
    if (!services_.mouse->OwnsPointer()) {
        // The pointer stays where it is: the piece moves so that its centre lies under it.
        ExtendRepaintArea();
        carry_->Piece()->SetPosition(toInt16(pointer.x() - centred.x()), toInt16(pointer.y() - centred.y()));
    }
    ExtendRepaintArea();
    RedrawArea();
}
