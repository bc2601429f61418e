// The program's entry: builds the platform services and the window bookkeeping, then runs startup.
#include "basStartup.h"
#include "tr_version.h"
#include "program_folders.h"
#include "window_registry.h"

#include "platform/services.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(TR_TITLE));
    QApplication::setOrganizationName(QStringLiteral("Kelvo Software"));
    QApplication::setApplicationVersion(QString::fromLatin1(TR_VERSION_STRING));
    // The registry decides when the program ends, so switching windows never quits in between.
    QApplication::setQuitOnLastWindowClosed(false);

    platform::QtSettingsStore settings;
    platform::QtFileSystem files;
    platform::MtRandomSource random;
    platform::QtMessageBoxes messages;
    platform::QtFileDialogs fileDialogs;
    platform::QtMouseAndWindows mouse;
    platform::QtDisplay display;
    platform::QtDesktopShell shell;
    platform::Services services{&settings, &files, &random, &messages, &fileDialogs, &mouse, &display, nullptr, &shell};

    WindowRegistry windows;
    QObject::connect(&windows, &WindowRegistry::LastWindowUnloaded, &app, &QApplication::quit);

    basStartup::StartupSteps steps;
    steps.programFolder = program_folders::ProgramFolder();
    steps.perUserDataFolder = program_folders::PerUserDataFolder();
    basStartup::Main(services, steps);

    if (!windows.AnyLoaded())
        return 0;
    return QApplication::exec();
}
