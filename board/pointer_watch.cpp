// The outside watch; see pointer_watch.h.
#include "pointer_watch.h"

#include <QApplication>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

PointerWatch::PointerWatch(const platform::Services& services, QWidget& board) : services_(services), board_(board)
{
    timer_.setInterval(OutsideInterval);
    connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
}

PointerWatch::~PointerWatch()
{
    if (filtering_)
        qApp->removeEventFilter(this);
}

void PointerWatch::Update(bool wanted)
{
    // Polling is the only way to follow a pointer that has left the board, and it costs a round
    // trip to the display server each time: poll only then, and only while the board shows the
    // piece or has yet to report the pointer gone. Over the board its own events say everything.
    if (!on_ || !wanted || inside_) {
        timer_.stop();
        if (filtering_) {
            qApp->removeEventFilter(this);
            filtering_ = false;
        }
        known_ = false;
        return;
    }
    if (!timer_.isActive()) {
        restingLooks_ = 0;
        timer_.start(OutsideInterval);
    }
    if (!filtering_) {
        // Over the game's other widgets the pointer's moves arrive as events: follow them at once.
        qApp->installEventFilter(this);
        filtering_ = true;
        // The event that brought us here has gone past the filter: learn where it left the pointer.
        remember(services_.mouse->CursorPos());
    }
}

void PointerWatch::remember(QPoint p)
{
    // Over one of the game's windows, that window's events will tell where the pointer goes next.
    knownAt_ = p;
    known_ = false;
    ticksSinceAsked_ = 0;
    // By the windows' own geometry: QGuiApplication::topLevelAt would ask the server again.
    for (const QWindow* w : QGuiApplication::topLevelWindows())
        if (w->isVisible() && w->geometry().contains(p))
            known_ = true;
}

void PointerWatch::tick()
{
    if (!services_.mouse->OwnsPointer() && !board_.window()->underMouse()) {
        if (LostSight)
            LostSight();
        return;
    }
    if (known_ && ++ticksSinceAsked_ < TicksBetweenAskingWhileKnown) {
        if (Looked)
            Looked(knownAt_);
        return;
    }
    const QPoint p = services_.mouse->CursorPos();
    remember(p);
    if (Looked)
        Looked(p);
}

bool PointerWatch::Resting(QPoint p)
{
    if (p != lastLook_) {
        lastLook_ = p;
        Moving();
        return false;
    }
    Rest();
    return true;
}

void PointerWatch::Rest()
{
    // A pointer resting outside the window sends no events: keep watching, at a gentler pace.
    if (++restingLooks_ == RestingLooksBeforeSlowing && timer_.isActive())
        timer_.setInterval(RestingInterval);
}

void PointerWatch::Moving()
{
    restingLooks_ = 0;
    if (timer_.isActive() && timer_.interval() != OutsideInterval)
        timer_.setInterval(OutsideInterval);
}

bool PointerWatch::eventFilter(QObject* watched, QEvent* event)
{
    // Installed on the application only while the watch runs; a window's move carries the
    // pointer's screen position, so there is no need to ask the display server for it.
    if (watched->isWindowType()) {
        switch (event->type()) {
        case QEvent::MouseMove:
            known_ = true;
            knownAt_ = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
            if (Looked)
                Looked(knownAt_);
            break;
        case QEvent::Enter:
            known_ = true;
            knownAt_ = static_cast<QEnterEvent*>(event)->globalPosition().toPoint();
            break;
        case QEvent::Leave:
            known_ = false; // gone to another program's window: only asking tells where
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}
