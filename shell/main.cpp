// The program's entry: builds the platform services, the modules and the window bookkeeping,
// then runs startup, which shows the splash window.
#include "basStartup.h"
#include "frmSplash.h"
#include "tr_version.h"
#include "window_registry.h"

#include "core/program_folders.h"
#include "editor/frmEdit.h"
#include "play/frmMain.h"
#include "platform/real_services.h"
#include "puzzlefile/basTiles.h"
#include "sound/basKelvoMusic.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(TR_TITLE));
    QApplication::setOrganizationName(QStringLiteral("Kelvo Software"));
    QApplication::setApplicationVersion(QString::fromLatin1(TR_VERSION_STRING));
    QApplication::setDesktopFileName(QStringLiteral("org.example.TessoRumba"));
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/tessorumba-%1.png").arg(size));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("tessorumba"), icon));
    // The registry decides when the program ends, so switching windows never quits in between.
    QApplication::setQuitOnLastWindowClosed(false);

    platform::RealServices real;
    const platform::Services& services = real.bundle;

    WindowRegistry windows;
    QObject::connect(&windows, &WindowRegistry::LastWindowUnloaded, &app, &QApplication::quit);
    basKelvoMusic::KelvoMusic music(services);

    // Each window hands the reader its own grids.
    basTiles tiles(real.files, real.random);

    const auto showAbout = [&](QWidget* owner) { ShowAboutBox(services, windows, owner); };
    PlayContext play;
    play.windows = &windows;
    play.tiles = &tiles;
    play.music = &music;
    play.showAbout = showAbout;

    windows.SetFactory(WindowRegistry::Kind::Splash, [&] { return new frmSplash(services, windows); });
    windows.SetFactory(WindowRegistry::Kind::Play, [&] { return new frmMain(services, play); });
    windows.SetFactory(WindowRegistry::Kind::Editor, [&] { return new frmEdit(services, windows, tiles, showAbout); });

    basStartup::StartupSteps steps;
    steps.programFolder = program_folders::ProgramFolder();
    steps.perUserDataFolder = program_folders::PerUserDataFolder();
    steps.findMusicFiles = [&] {
        const QString programFiles = program_folders::GetProgramFilesFolder();
        music.FindMusicFiles(programFiles + program_folders::WrongFolder, programFiles + program_folders::SongFolder);
    };
    steps.showSplash = [&] { windows.Show(WindowRegistry::Kind::Splash); };
    basStartup::Main(services, steps);

    if (!windows.AnyLoaded())
        return 0;
    return QApplication::exec();
}
