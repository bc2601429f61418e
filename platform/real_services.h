// One real implementation of every platform service, built together for the program and its hosts.
#pragma once

#include "platform/desktop_shell.h"
#include "platform/display.h"
#include "platform/file_dialogs.h"
#include "platform/file_system.h"
#include "platform/fluidsynth_sequencer.h"
#include "platform/message_boxes.h"
#include "platform/mouse_and_windows.h"
#include "platform/qt_help_viewer.h"
#include "platform/random_source.h"
#include "platform/services.h"
#include "platform/settings_store.h"
#include "platform/xcb_image_put.h"

#include <memory>

namespace platform {

/// Owns the services; `bundle` points at them and lives exactly as long. Not copyable, since the
/// bundle would point into the original.
struct RealServices {
    enum class Sound { On, Off };
    explicit RealServices(Sound sound = Sound::On, uint32_t seed = 0);
    RealServices(const RealServices&) = delete;
    RealServices& operator=(const RealServices&) = delete;

    QtSettingsStore settings;
    QtFileSystem files;
    MtRandomSource random;
    QtMessageBoxes messages;
    QtFileDialogs fileDialogs;
    QtMouseAndWindows mouse;
    QtDisplay display;
    QtHelpViewer help;
    QtDesktopShell shell;
    XcbImagePut fastPut;
    /// Null with Sound::Off.
    std::unique_ptr<FluidSynthSequencerFactory> sequencers;
    Services bundle;
};

} // namespace platform
