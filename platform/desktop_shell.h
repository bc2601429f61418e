// Opens web and mailto addresses with the user's browser or mail program.
#pragma once

#include <QString>

namespace platform {

class DesktopShell {
public:
    virtual ~DesktopShell() = default;
    /// False when the address could not be handed to a program.
    virtual bool Open(const QString& address) = 0;
};

class QtDesktopShell final : public DesktopShell {
public:
    bool Open(const QString& address) override;
};

} // namespace platform
