// The platform services a window or module is given; the program builds the real ones, tests doubles.
#pragma once

#include "platform/desktop_shell.h"
#include "platform/display.h"
#include "platform/fast_image_put.h"
#include "platform/file_dialogs.h"
#include "platform/file_system.h"
#include "platform/help_viewer.h"
#include "platform/message_boxes.h"
#include "platform/mouse_and_windows.h"
#include "platform/random_source.h"
#include "platform/sequencer_device.h"
#include "platform/settings_store.h"

namespace platform {

/// Non-owning references; whoever builds the bundle keeps the services alive longer than its users.
struct Services {
    SettingsStore* settings = nullptr;
    FileSystem* files = nullptr;
    RandomSource* random = nullptr;
    MessageBoxes* messages = nullptr;
    FileDialogs* fileDialogs = nullptr;
    MouseAndWindows* mouse = nullptr;
    Display* display = nullptr;
    HelpViewer* help = nullptr;
    DesktopShell* shell = nullptr;
    SequencerFactory* sequencers = nullptr;
    /// Null: every repaint goes through Qt.
    FastImagePut* fastPut = nullptr;
};

} // namespace platform
