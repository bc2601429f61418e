// A picture or caption the player clicks: a link on the splash, a choice in the finished dialog.
#pragma once

#include <QLabel>

/// Reports a left click that was pressed and released over the label.
class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};
