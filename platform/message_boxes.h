// Modal message boxes, behind an interface so tests can answer them.
#pragma once

#include <QString>

class QWidget;

namespace platform {

enum class MsgButtons { Ok, YesNo, YesNoCancel };
enum class MsgIcon { None, Warning, Information, Critical };
enum class MsgAnswer { Ok, Yes, No, Cancel };

struct MessageRequest {
    QString text;
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
    MsgAnswer defaultButton = MsgAnswer::Ok;
    QString title = QStringLiteral("TessoRumba");
};

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    /// Shows the box modally over owner and returns the answer; a box closed without a choice
    /// answers Cancel (or No where there is no Cancel, Ok for an OK box).
    virtual MsgAnswer Show(QWidget* owner, const MessageRequest& request) = 0;
};

class QtMessageBoxes final : public MessageBoxes {
public:
    MsgAnswer Show(QWidget* owner, const MessageRequest& request) override;
};

} // namespace platform
