// Startup: the shared values, the player's folder, and the first window.
#pragma once

#include "platform/services.h"

#include <QString>

#include <functional>

namespace basStartup {

/// What Main needs beyond the platform services. The sound lookup and the first window are
/// handed in so that startup does not depend on the windows it opens.
struct StartupSteps {
    QString programFolder;
    QString perUserDataFolder;
    /// An installed program keeps the player's puzzles per user, never in its program folder.
    bool installed = false;
    std::function<void()> findMusicFiles;
    std::function<void()> showSplash;
};

/// Empty when the texture sheet the boards read at this colour depth can be read; otherwise the
/// message for the player, naming the file.
QString CheckTextureSheet(const QString& programFolder, int colorDepth);

/// Runs the startup steps once, before any window exists. A texture sheet that cannot be read
/// is reported in a message box; the program goes on.
void Main(const platform::Services& services, const StartupSteps& steps);

/// The developer build's warning at startup.
inline const QString DeveloperWarning
    = QStringLiteral("WARNING:  This is the developer's version.  Do not distribute.");

} // namespace basStartup
