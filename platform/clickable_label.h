// A picture or caption the player clicks: a link on the splash, a choice in the finished dialog.
#pragma once

#include <QLabel>

/// Reports a left click that was pressed and released over the label. One that takes the
/// keyboard focus (see TakeKeysFor) reports Return, Enter and Space as well, and passes the focus
/// on with the arrow keys as Tab does.
class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool pressed_ = false;
};

namespace platform {

/// Lets the keyboard reach a choice made of a caption and its picture: Tab and the arrows stop at
/// the caption, in the order the captions were made, and the window's FocusMark rings both.
void TakeKeysFor(ClickableLabel& caption, ClickableLabel* picture);

/// Assistive technology sees every clickable label as a button that presses as a click does
/// (clickable_label_accessible.cpp); TakeKeysFor sees to it.
void PresentChoicesAsButtons();

} // namespace platform
