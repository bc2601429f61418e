// The help engine: shows the help book at its default topic or at a numbered context.
#pragma once

#include <QString>

class QWidget;

namespace platform {

enum class HelpCommand { DisplayTopic = 0, HelpContext = 15 };

class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    /// Shows the topic. An unknown number or a missing book is the viewer's own business;
    /// a failure of the call itself throws std::runtime_error with a description.
    virtual void Show(QWidget* owner, const QString& helpFile, HelpCommand command, int number) = 0;
};

} // namespace platform
