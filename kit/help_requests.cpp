// Help requests: hands the topic to the help viewer and reports a failing call.
#include "help_requests.h"

#include "core/shared_values.h"

#include <QCoreApplication>

#include <exception>

namespace help_requests {

namespace {

// Passes a help request on to the viewer service and turns a missing viewer or an exception from
// it into a warning box.
void ShowFailure(const platform::Services& services, QWidget* owner, const QString& description)
{
    platform::MessageRequest warning;
    warning.text = description;
    warning.icon = platform::MsgIcon::Warning;
    services.messages->Show(owner, warning);
}

} // namespace

// Nothing thrown by the viewer's Show reaches the caller. services.messages must be set, because
// the warnings go through it without a check.
void ShowHelp(const platform::Services& services, QWidget* owner, platform::HelpCommand command, int number)
{
    if (!services.help) {
        ShowFailure(services, owner, QCoreApplication::translate("help_requests", "The help viewer is not available."));
        return;
    }
    try {
        services.help->Show(owner, shared::HelpFilePath, command, number);
    } catch (const std::exception& error) {
        // The exception's own text is shown untranslated, read as UTF-8.
        ShowFailure(services, owner, QString::fromUtf8(error.what()));
    } catch (...) {
        ShowFailure(services, owner, QCoreApplication::translate("help_requests", "The help could not be shown."));
    }
}

} // namespace help_requests
