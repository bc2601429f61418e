// The program's entry: builds the platform services, the modules and the window bookkeeping,
// then runs startup, which shows the splash window, or the window the command line asks for.
#include "basStartup.h"
#include "command_line.h"
#include "frmSplash.h"
#include "tr_version.h"
#include "translations.h"

#include "core/program_folders.h"
#include "core/shared_values.h"
#include "editor/frmEdit.h"
#include "kit/window_registry.h"
#include "platform/native_name.h"
#include "platform/real_services.h"
#include "play/frmMain.h"
#include "puzzlefile/basTiles.h"
#include "sound/basKelvoMusic.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>

int main(int argc, char* argv[])
{
    // --help and --version answer without a display: asked before any window system is opened.
    {
        const QCoreApplication probe(argc, argv);
        const translations::Installed language(translations::SystemLanguage());
        const command_line::Request early
            = command_line::Parse(command_line::ArgumentsFrom(argc, argv), platform::CurrentFolder());
        if (early.action == command_line::Request::Action::Print && early.exitCode == 0) {
            std::fputs(early.text.toLocal8Bit().constData(), stdout);
            return 0;
        }
    }
    QApplication app(argc, argv);
    // Before any window is built: every text is looked up when its window is made.
    const translations::Installed language(translations::SystemLanguage());
    QApplication::setApplicationName(QString::fromLatin1(TR_TITLE));
    QApplication::setOrganizationName(QStringLiteral("Kelvo Software"));
    QApplication::setApplicationVersion(QString::fromLatin1(TR_VERSION_STRING));
    QApplication::setDesktopFileName(QStringLiteral("org.example.TessoRumba"));

    // What Qt left of argv once it took its own options (-platform, -display and the like).
    const command_line::Request request
        = command_line::Parse(command_line::ArgumentsFrom(argc, argv), platform::CurrentFolder());
    if (request.action == command_line::Request::Action::Print) {
        std::fputs(request.text.toLocal8Bit().constData(), request.exitCode == 0 ? stdout : stderr);
        return request.exitCode;
    }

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
    steps.installed = program_folders::Installed();
    steps.findMusicFiles = [&] {
        const QString programFiles = program_folders::GetProgramFilesFolder();
        music.FindMusicFiles(programFiles + program_folders::WrongFolder, programFiles + program_folders::SongFolder);
    };
    steps.showSplash = [&] {
        switch (request.action) {
        case command_line::Request::Action::Play:
            // Past the splash: the game has started, as if Play had been chosen there.
            shared::GameStarted = true;
            if (auto* game = qobject_cast<frmMain*>(windows.Load(WindowRegistry::Kind::Play)))
                game->SetStartFile(request.file);
            windows.Show(WindowRegistry::Kind::Play);
            break;
        case command_line::Request::Action::Edit:
            shared::GameStarted = true;
            if (auto* editor = qobject_cast<frmEdit*>(windows.Load(WindowRegistry::Kind::Editor)))
                editor->SetStartFile(request.file);
            windows.Show(WindowRegistry::Kind::Editor);
            break;
        default:
            windows.Show(WindowRegistry::Kind::Splash);
        }
    };
    basStartup::Main(services, steps);

    if (!windows.AnyLoaded())
        return 0;
    return QApplication::exec();
}
