// Help requests of the windows: the help viewer at a topic, with a warning when the call itself fails.
#pragma once

#include "platform/services.h"

class QWidget;

namespace help_requests {

/// The help contexts of the book: the selection dialog, solving and creating puzzles, and the keys
/// of every window.
inline constexpr int SelectPuzzleContext = 1100;
inline constexpr int SolvingContext = 1200;
inline constexpr int CreatingContext = 1300;
inline constexpr int KeysContext = 1400;

/// Asks the help viewer for the topic in shared::HelpFilePath. What the viewer makes of the topic
/// is its own business; only a call that fails with an error is reported, in a warning box.
void ShowHelp(const platform::Services& services, QWidget* owner, platform::HelpCommand command, int number);

} // namespace help_requests
