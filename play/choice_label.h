// A picture or caption the player clicks to make a choice.
#pragma once

#include <QLabel>

/// Reports a left click that was pressed and released over the label.
class ChoiceLabel : public QLabel {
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
