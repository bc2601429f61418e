// The play window's real services for real-display hosts; see real_play_stack.h.
#include "real_play_stack.h"

#include "core/program_folders.h"
#include "core/shared_values.h"

#include <QApplication>

namespace play_test {

void NameAsTheProgram()
{
    QApplication::setApplicationName(QStringLiteral("TessoRumba"));
    QApplication::setOrganizationName(QStringLiteral("Kelvo Software"));
    QApplication::setQuitOnLastWindowClosed(false);
}

SharedFoldersFromEnvironment::SharedFoldersFromEnvironment(platform::RealServices& real)
{
    const QString dataDir = qEnvironmentVariable("TR_DATA_DIR");
    // Must run before anything builds a path from the shared folders; the user and help paths
    // below derive from this one.
    shared::ProgramFolder = dataDir.isEmpty() ? program_folders::ProgramFolder() : dataDir;
    shared::UserFolder = shared::ProgramFolder + QStringLiteral("/User");
    shared::HelpFilePath = shared::ProgramFolder + QStringLiteral("/help/index.html");
    shared::ColorDepth = real.display.ColorDepth(nullptr);
}

// Members are built in the order the header declares them, not the order written here: `real`
// comes first because the folders, sound and tiles all draw on it.
RealPlayStack::RealPlayStack()
    : real(platform::RealServices::Sound::On, platform::SecondsSinceMidnight()), services(real.bundle), folders(real),
      music(services), tiles(real.files, real.random)
{
    QObject::connect(&windows, &WindowRegistry::LastWindowUnloaded, qApp, &QApplication::quit);
    music.FindMusicFiles(program_folders::GetProgramFilesFolder() + program_folders::WrongFolder,
                         program_folders::GetProgramFilesFolder() + program_folders::SongFolder);
    context.windows = &windows;
    context.tiles = &tiles;
    context.music = &music;
    // The lambda and the context hold addresses inside this object, which is why the stack cannot
    // be copied and must outlive its windows.
    windows.SetFactory(WindowRegistry::Kind::Play, [this] { return new frmMain(services, context); });
}

} // namespace play_test
