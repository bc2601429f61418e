// QDesktopServices behind the desktop shell interface.
#include "desktop_shell.h"

#include <QDesktopServices>
#include <QUrl>

namespace platform {

bool QtDesktopShell::Open(const QString& address)
{
    // Parsed as a URL only; never passed through a shell.
    return QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode));
}

} // namespace platform
