// How a board turns the mouse and the keyboard into moves: pick up, carry, turn, flip, drop.
#include "pentowindow.h"

#include "board/board_surface.h"
#include "platform/rounding.h"

#include <QLineEdit>
#include <QMouseEvent>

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
    const int x = pos.x();
    const int y = pos.y();
    const double t = tileSize_;

    if (pentoFloating_) {
        if (b == 2) {
            if (!askEasyMode(RotateQuestion) || !pentoFloating_)
                return;
            floatingPento_->Rotate();
            RecentreGrab();
            ExtendRepaintArea();
            RedrawArea();
        } else if (b == 4) {
            if (!fEasyMode)
                turnKeyText();
        } else {
            if (!grid_ || tileSize_ <= 0) {
                emit DropError();
                return;
            }
            const int c = platform::RoundHalfEven(x - grabX_ + t / 2) / tileSize_;
            const int r = platform::RoundHalfEven(y - grabY_ + t / 2) / tileSize_;
            if (grid_->AddPento(floatingPento_, c, r)) {
                setPentoFloating(false);
                emit Drop();
                setCursorShape(CursorShape::Default);
                fullRepaint();
            } else {
                emit DropError();
            }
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
}

void PENTOWINDOW::surfaceDoubleClick()
{
    if (!pentoFloating_)
        return;
    if (lastButton_ == 2) {
        if (!askEasyMode(RotateQuestion) || !pentoFloating_)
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
    if (!askEasyMode(FlipQuestion) || !pentoFloating_)
        return;
    floatingPento_->Flip();
    ExtendRepaintArea();
    RedrawArea();
}

void PENTOWINDOW::surfaceMove(QPoint pos)
{
    const int x = pos.x();
    const int y = pos.y();
    keyCarry_ = false; // the pointer takes over from the keyboard
    pointerInside_ = true;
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
    pointerInside_ = true;
    updateWatch();
    // What the watch would find on its next look: the pointer is back over this board.
    if (floatShown_ && !captured_) {
        emit Capture();
        captured_ = true;
    }
    updateWatch();
}

void PENTOWINDOW::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    pointerInside_ = false;
    updateWatch();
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
    captured_ = false;
    emit Uncapture();
    if (!pentoFloating_) {
        updateWatch(); // reported gone: an idle board waits for the pointer's next visit
        return;
    }
    if (p == lastCursorPos_) {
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
    captured_ = false;
    emit Uncapture();
    if (!pentoFloating_) {
        updateWatch();
        return;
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
