// A label that reports a left click pressed and released over it, and the keys of a focused one.
#include "clickable_label.h"

#include "platform/focus_mark.h"

#include <QKeyEvent>
#include <QMouseEvent>

void ClickableLabel::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click)
        emit clicked();
}

void ClickableLabel::keyPressEvent(QKeyEvent* event)
{
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QLabel::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        event->accept();
        // A held key takes the choice once; what it repeats into is not this choice's business.
        if (!event->isAutoRepeat())
            emit clicked();
        return;
    case Qt::Key_Right:
    case Qt::Key_Down:
        event->accept();
        focusNextChild();
        return;
    case Qt::Key_Left:
    case Qt::Key_Up:
        event->accept();
        focusPreviousChild();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

namespace platform {

void TakeKeysFor(ClickableLabel& caption, ClickableLabel* picture)
{
    PresentChoicesAsButtons();
    caption.setFocusPolicy(Qt::TabFocus);
    QList<QWidget*> shown{&caption};
    if (picture)
        shown.prepend(picture);
    // A little roomier than round a plain control: it holds a picture and its words.
    FocusMark::MarkAround(caption, shown, FocusMark::DefaultMargin + 1);
}

} // namespace platform
