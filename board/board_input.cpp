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

const char* const RotateQuestion = QT_TRANSLATE_NOOP(
    "PENTOWINDOW",
    "In easy mode, the pentominoes don't need to be rotated or flipped.  Are you sure you want to rotate?");
const char* const FlipQuestion = QT_TRANSLATE_NOOP(
    "PENTOWINDOW",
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
    if (!grid_ || tileSize_ <= 0)
        return 0;
    return grid_->PentoID(x / tileSize_, y / tileSize_);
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

void PENTOWINDOW::surfacePress(QPoint pos, Qt::MouseButton button)
{
    const int16_t b = buttonNumber(button);
    lastButton_ = b;
    pointerOnSurface_ = true;
    pointerAt_ = pos;
    const int x = pos.x();
    const int y = pos.y();
    const double t = tileSize_;

    if (pentoFloating_) {
        if (b == 2) {
            if (!askEasyMode(tr(RotateQuestion)) || !pentoFloating_)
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

    if (!grid_ || tileSize_ <= 0)
        return;
    const int c = x / tileSize_;
    const int r = y / tileSize_;
    if (grid_->PentoID(c, r) <= 0)
        return;
    std::shared_ptr<PENTO> piece = grid_->PentoAt(c, r);
    emit Float(piece);
    if (!piece)
        return; // a handler took the piece away: there is nothing to carry
    SetFloatingPento(piece);
    if (pickup_ && grid_->PentoID(c, r) > 0)
        grid_->RemovePento(c, r);
    // Held down and moved, this press becomes a drag.
    dragArmed_ = b == 1;
    dragging_ = false;
    dragOver_ = this;
    pressedAt_ = pos;
    warpedTo_ = pos;

    if (!services_.mouse->OwnsPointer()) {
        // The pointer cannot be moved to the piece's centre: the piece comes to the pointer.
        floatingPento_->SetPosition(toInt16(x - grabX_), toInt16(y - grabY_));
        floatShown_ = true;
        ExtendRepaintArea();
        RedrawArea();
        return;
    }
    const platform::ScreenRect rect = services_.mouse->ScreenRectOf(surface_);
    const int frame = surface_->FrameWidth();
    const int cx = platform::RoundHalfEven(rect.left + frame + t * piece->X() + t * piece->Width() / 2);
    const int cy = platform::RoundHalfEven(rect.top + frame + t * piece->Y() + t * piece->Height() / 2);
    // Where the pointer's move will put it; a pointer already there sends no move, and the keys
    // may take the piece before it does.
    floatingPento_->SetPosition(toInt16(cx - rect.left - frame - grabX_), toInt16(cy - rect.top - frame - grabY_));
    services_.mouse->SetCursorPos(QPoint(cx, cy));
    warpedTo_ = QPoint(cx - rect.left - frame, cy - rect.top - frame);
}

QPoint PENTOWINDOW::dropCellFor(QPoint corner) const
{
    // The cell nearest the piece's top-left corner; the preview asks this too, so that it shows
    // exactly what a drop would do.
    const double t = tileSize_;
    return {platform::RoundHalfEven(corner.x() + t / 2) / tileSize_,
            platform::RoundHalfEven(corner.y() + t / 2) / tileSize_};
}

void PENTOWINDOW::dropAt(QPoint pos)
{
    if (!grid_ || tileSize_ <= 0) {
        emit DropError();
        return;
    }
    const QPoint cell = dropCellFor(pos - QPoint(grabX_, grabY_));
    if (grid_->AddPento(floatingPento_, cell.x(), cell.y())) {
        setPentoFloating(false);
        wheelAngle_ = 0;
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
        floatingPento_->Rotate();
    RecentreGrab();
    ExtendRepaintArea();
    RedrawArea();
}

bool PENTOWINDOW::beyondDragDistance(QPoint pos) const
{
    // From both the press and the warp: moves already on their way when the pointer was warped
    // still tell the press position, and must not turn a click into a drag.
    const int d = QGuiApplication::styleHints()->startDragDistance();
    return (pos - pressedAt_).manhattanLength() >= d && (pos - warpedTo_).manhattanLength() >= d;
}

PENTOWINDOW::PointerSpot PENTOWINDOW::spotUnder(QPoint surfacePos) const
{
    // By the widgets' own geometry in this window: no need to ask the display server.
    QWidget* top = window();
    const int f = surface_->FrameWidth();
    const QPoint inTop = surface_->mapTo(top, surfacePos + QPoint(f, f));
    for (QWidget* w = top->childAt(inTop); w; w = w->parentWidget()) {
        auto* board = qobject_cast<PENTOWINDOW*>(w);
        if (!board)
            continue;
        const QPoint inBoard = board->mapFrom(top, inTop);
        const BoardSurface* s = board->surface_;
        if (!s->geometry().contains(inBoard))
            return {board, inBoard, false};
        const int bf = s->FrameWidth();
        return {board, inBoard - s->pos() - QPoint(bf, bf), true};
    }
    return {};
}

void PENTOWINDOW::pointerEntered()
{
    pointerInside_ = true;
    updateWatch();
    // What the watch would find on its next look: the pointer is back over this board.
    if (floatShown_ && !captured_) {
        emit Capture();
        captured_ = true;
    }
    updateWatch();
}

void PENTOWINDOW::pointerLeft()
{
    pointerInside_ = false;
    pointerOnSurface_ = false;
    updateWatch();
}

void PENTOWINDOW::dragTo(QPoint pos)
{
    // While the button is held Qt sends every move to the pressed surface and tells no other widget
    // that the pointer came: the board under the pointer would never take the piece, and this one
    // would draw it off its own edge. Each move goes to the board under the pointer instead, with
    // the enter and leave a move with no button held would bring.
    const PointerSpot spot = spotUnder(pos);
    if (dragOver_ && dragOver_ != spot.board) {
        PENTOWINDOW* left = dragOver_;
        left->pointerLeft();
        // Its watch has just begun and missed this move: show it where the pointer went.
        const platform::ScreenRect r = services_.mouse->ScreenRectOf(surface_);
        const int f = surface_->FrameWidth();
        left->watchAt(QPoint(r.left + f + pos.x(), r.top + f + pos.y()));
    }
    if (spot.board && spot.board != dragOver_)
        spot.board->pointerEntered();
    dragOver_ = spot.board;
    if (spot.board)
        spot.board->moveOver(spot);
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
    const PointerSpot spot = spotUnder(pos);
    dragOver_ = nullptr;
    // Dropped as a left press there would drop it; over a margin or no board, it floats on.
    if (spot.board && spot.onSurface && spot.board->pentoFloating_) {
        spot.board->lastButton_ = 1;
        spot.board->dropAt(spot.pos);
    }
}

void PENTOWINDOW::wheelEvent(QWheelEvent* event)
{
    if (!pentoFloating_ || !floatingPento_) {
        wheelAngle_ = 0;
        event->ignore();
        return;
    }
    event->accept();
    if (event->phase() == Qt::ScrollBegin)
        wheelAngle_ = 0;
    // Trackpads send many small steps, some only in pixels: a turn for each notch's worth.
    const int step = event->angleDelta().y() != 0 ? event->angleDelta().y() : event->pixelDelta().y();
    wheelAngle_ += step;
    while (std::abs(wheelAngle_) >= WheelNotch) {
        const bool down = wheelAngle_ < 0;
        wheelAngle_ += down ? WheelNotch : -WheelNotch;
        if (!askEasyMode(tr(RotateQuestion)) || !pentoFloating_) {
            wheelAngle_ = 0;
            return;
        }
        // Down turns clockwise, as the right button does; up turns back.
        turnFloating(down ? 1 : 3);
    }
}

void PENTOWINDOW::surfaceDoubleClick()
{
    if (!pentoFloating_)
        return;
    if (lastButton_ == 2) {
        if (!askEasyMode(tr(RotateQuestion)) || !pentoFloating_)
            return;
        floatingPento_->Rotate();
        ExtendRepaintArea();
        RedrawArea();
    } else if (lastButton_ == 4 && !fEasyMode) {
        turnKeyText();
    }
    // A middle double click in easy mode does nothing, like the single middle press before it.
}

void PENTOWINDOW::keyChanged()
{
    if (!pentoFloating_)
        return;
    if (!askEasyMode(tr(FlipQuestion)) || !pentoFloating_)
        return;
    floatingPento_->Flip();
    ExtendRepaintArea();
    RedrawArea();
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
    keyCarry_ = false; // the pointer takes over from the keyboard
    pointerInside_ = true;
    pointerOnSurface_ = true;
    pointerAt_ = pos;
    updateWatch();
    if (!pentoFloating_) {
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
        floatShown_ = true;
        if (pentoFloating_ && cursorShape_ == CursorShape::Default)
            setCursorShape(CursorShape::Clear);
        if (pentoFloating_) {
            RecentreGrab();
            floatingPento_->SetPosition(toInt16(x - grabX_), toInt16(y - grabY_));
            ExtendRepaintArea();
            RedrawArea();
        }
    } else if (pentoFloating_) {
        floatShown_ = false;
        ExtendRepaintArea();
        RedrawArea();
        setCursorShape(CursorShape::Default);
    }
}

void PENTOWINDOW::marginMove(QPoint pos)
{
    keyCarry_ = false;
    pointerInside_ = true;
    pointerOnSurface_ = false;
    updateWatch();
    if (services_.mouse->IsActiveWindow(this)) {
        floatShown_ = true;
        captured_ = true;
        emit Capture();
        if (pentoFloating_) {
            const QPoint s = surface_->pos();
            floatingPento_->SetPosition(toInt16(pos.x() - s.x() - grabX_), toInt16(pos.y() - s.y() - grabY_));
            RecentreGrab();
            ExtendRepaintArea();
            RedrawArea();
        }
    } else if (pentoFloating_) {
        floatShown_ = false;
        ExtendRepaintArea();
        RedrawArea();
    }
}

void PENTOWINDOW::mouseMoveEvent(QMouseEvent* event)
{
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
            keyCarry_ = false;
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
    if (!floatShown_)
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
    if (!floatShown_ || keyboardKeeps(p))
        return;
    const platform::ScreenRect b = services_.mouse->ScreenRectOf(this);
    if (b.Contains(p)) {
        if (!captured_)
            emit Capture();
        captured_ = true;
        floatShown_ = true;
        watchAtCarryPace();
        return;
    }
    const bool previewed = previewSpot().has_value();
    captured_ = false;
    pointerOnSurface_ = false;
    emit Uncapture();
    if (!pentoFloating_) {
        updateWatch(); // reported gone: an idle board waits for the pointer's next visit
        return;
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
    if (pentoFloating_) {
        const QPoint s = surface_->pos();
        floatingPento_->SetPosition(toInt16(p.x() - b.left - s.x() - grabX_), toInt16(p.y() - b.top - s.y() - grabY_));
        RecentreGrab();
        ExtendRepaintArea();
        RedrawArea();
    }
}

void PENTOWINDOW::watchAway()
{
    // Gone from the game's windows where no one may ask where it went: outside this board, and the
    // piece stays where it was last seen until the pointer comes back.
    if (keyCarry_)
        return;
    const bool previewed = previewSpot().has_value();
    captured_ = false;
    pointerOnSurface_ = false;
    emit Uncapture();
    if (!pentoFloating_) {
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
    if (!pentoFloating_ || !floatingPento_)
        return;
    const PENTO& piece = *floatingPento_;
    const double w = static_cast<double>(tileSize_) * piece.Width() / 2;
    const double h = static_cast<double>(tileSize_) * piece.Height() / 2;
    if (std::abs(grabX_ - w) <= 2 && std::abs(grabY_ - h) <= 2)
        return;
    const QPoint pointer(piece.X() + grabX_, piece.Y() + grabY_);
    if (services_.mouse->OwnsPointer()) {
        const platform::ScreenRect r = services_.mouse->ScreenRectOf(surface_);
        const int frame = surface_->FrameWidth();
        services_.mouse->SetCursorPos(QPoint(r.left + pointer.x() + frame, r.top + pointer.y() + frame));
    }
    grabX_ = static_cast<int16_t>(platform::RoundHalfEven(w));
    grabY_ = static_cast<int16_t>(platform::RoundHalfEven(h));
    if (!services_.mouse->OwnsPointer()) {
        // The pointer stays where it is: the piece moves so that its centre lies under it.
        ExtendRepaintArea();
        floatingPento_->SetPosition(toInt16(pointer.x() - grabX_), toInt16(pointer.y() - grabY_));
    }
    ExtendRepaintArea();
    RedrawArea();
}
