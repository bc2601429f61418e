// The startup procedure.
#include "basStartup.h"

#include "core/program_folders.h"
#include "core/shared_values.h"

#include <QCoreApplication>
#include <QDir>
#include <QImageReader>

namespace basStartup {

QString CheckTextureSheet(const QString& programFolder, int colorDepth)
{
    // The boards cannot draw a single cell without the sheet, and they only learn of it while
    // their windows are laid out, where a failure cannot stop to explain itself.
    const QString file = program_folders::TextureSheetIn(program_folders::TextureFolder(programFolder), colorDepth);
    QImageReader reader(file);
    if (!reader.read().isNull())
        return {};
    return QCoreApplication::translate(
               "basStartup",
               "The picture of the pieces' tiles is missing or cannot be read:\n%1\n(%2)\n\n"
               "Puzzles cannot be shown without it. Installing TessoRumba again brings it back.")
        .arg(QDir::toNativeSeparators(file), reader.errorString());
}

void Main(const platform::Services& services, const StartupSteps& steps)
{
    services.random->Seed(platform::SecondsSinceMidnight());
    shared::DeveloperBuild = TR_DEVELOPER_BUILD != 0;
    shared::ProgramFolder = steps.programFolder;
    shared::HelpFilePath = steps.programFolder + QStringLiteral("/help/index.html");

    // From here on a failing step is skipped quietly.
    shared::UserFolder = program_folders::PrepareUserFolder(steps.programFolder, steps.perUserDataFolder,
                                                            steps.installed, *services.files);
    shared::RandomRotation = true;
    shared::RandomFlip = true;

    if (shared::DeveloperBuild) {
        platform::MessageRequest warning;
        warning.text = DeveloperWarning;
        warning.icon = platform::MsgIcon::Warning;
        services.messages->Show(nullptr, warning);
    }
    // Whichever window comes first, the boards and dialogs already see the display's depth; the
    // splash takes it again for its own window each time it loads.
    shared::ColorDepth = services.display->ColorDepth(nullptr);
    const QString sheetProblem = CheckTextureSheet(steps.programFolder, shared::ColorDepth);
    if (!sheetProblem.isEmpty()) {
        platform::MessageRequest missing;
        missing.text = sheetProblem;
        missing.icon = platform::MsgIcon::Critical;
        services.messages->Show(nullptr, missing);
    }
    if (steps.findMusicFiles)
        steps.findMusicFiles();
    if (steps.showSplash)
        steps.showSplash();
}

} // namespace basStartup
