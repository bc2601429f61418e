// Opens web and mailto addresses with the user's browser or mail program.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace platform {

class DesktopShell {
public:
    virtual ~DesktopShell() = default;
    /// Hands the address to the desktop. When it cannot be opened, failed runs: at once, or later
    /// from the event loop once the opener has said so; never after the shell has gone.
    virtual void Open(const QString& address, std::function<void()> failed) = 0;
};

/// Runs xdg-open itself, because QDesktopServices counts an xdg-open that starts as success even
/// when it then finds nothing to open with (exit status 3). The URL is xdg-open's one argument;
/// no shell is involved. Where there is no xdg-open, QDesktopServices decides.
class QtDesktopShell final : public DesktopShell {
public:
    QtDesktopShell() = default;
    QtDesktopShell(const QtDesktopShell&) = delete;
    QtDesktopShell& operator=(const QtDesktopShell&) = delete;
    ~QtDesktopShell() override;

    void Open(const QString& address, std::function<void()> failed) override;

    /// Openers started and not yet finished.
    int Running() const;

private:
    QObject openers_;
};

} // namespace platform
