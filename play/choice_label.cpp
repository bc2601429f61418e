// A clickable label.
#include "choice_label.h"

#include <QMouseEvent>

void ChoiceLabel::mousePressEvent(QMouseEvent* event)
{
    // Another button pressed meanwhile clears this, which cancels the click.
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void ChoiceLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    // Sent last, so nothing here touches the label after the slots.
    if (click)
        emit clicked();
}
