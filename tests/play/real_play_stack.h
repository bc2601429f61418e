// The play window's real services and context, set up as the program sets them up, for the hosts
// that run the play window on a real display.
#pragma once

#include "kit/window_registry.h"
#include "platform/real_services.h"
#include "play/frmMain.h"
#include "puzzlefile/basTiles.h"
#include "sound/basKelvoMusic.h"

namespace play_test {

/// The names the program gives the application, which its settings and data folders follow, and
/// no quitting when a host's last window closes (the hosts end the run themselves).
void NameAsTheProgram();

/// Points the shared folders at TR_DATA_DIR when it is set, else at the program folder.
struct SharedFoldersFromEnvironment {
    explicit SharedFoldersFromEnvironment(platform::RealServices& real);
};

/// Sound on, the shared folders set before the rest is built. The registry quits the application
/// when its last window is unloaded and makes play windows on request.
struct RealPlayStack {
    RealPlayStack();
    RealPlayStack(const RealPlayStack&) = delete;
    RealPlayStack& operator=(const RealPlayStack&) = delete;

    platform::RealServices real;
    const platform::Services& services;
    SharedFoldersFromEnvironment folders;
    WindowRegistry windows;
    basKelvoMusic::KelvoMusic music;
    basTiles tiles;
    PlayContext context;
};

} // namespace play_test
