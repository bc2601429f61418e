// The startup procedure.
#include "basStartup.h"

#include "program_folders.h"
#include "shared_values.h"

namespace basStartup {

void Main(const platform::Services& services, const StartupSteps& steps)
{
    services.random->Seed(platform::SecondsSinceMidnight());
    shared::DeveloperBuild = TR_DEVELOPER_BUILD != 0;
    shared::ProgramFolder = steps.programFolder;
    shared::HelpFilePath = steps.programFolder + QStringLiteral("/help/index.html");

    // From here on a failing step is skipped quietly.
    shared::UserFolder = program_folders::PrepareUserFolder(steps.programFolder, steps.perUserDataFolder, *services.files);
    shared::RandomRotation = true;
    shared::RandomFlip = true;

    if (shared::DeveloperBuild) {
        platform::MessageRequest warning;
        warning.text = DeveloperWarning;
        warning.icon = platform::MsgIcon::Warning;
        services.messages->Show(nullptr, warning);
    }
    if (steps.findMusicFiles)
        steps.findMusicFiles();
    if (steps.showSplash)
        steps.showSplash();
}

} // namespace basStartup
