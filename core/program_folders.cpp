// Program, player and shared folders on a Linux install or in the build tree.
#include "program_folders.h"

#include "platform/file_system.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace program_folders {

namespace {

// <prefix>/share/tessorumba for an executable in <prefix>/bin or <prefix>/games; empty otherwise.
QString prefixDataFolder(const QString& exeDir)
{
    const QDir dir(exeDir);
    const QString data = QDir::cleanPath(dir.filePath(QStringLiteral("../share/tessorumba")));
    // Debian keeps games in <prefix>/games, everything else in <prefix>/bin.
    const bool inPrefix = dir.dirName() == QLatin1String("bin") || dir.dirName() == QLatin1String("games");
    return inPrefix && QFileInfo(data).isDir() ? data : QString();
}

} // namespace

QString ProgramFolderFor(const QString& exeDir)
{
    const QString data = prefixDataFolder(exeDir);
    return data.isEmpty() ? QDir::cleanPath(exeDir) : data;
}

QString ProgramFolder()
{
    return ProgramFolderFor(QCoreApplication::applicationDirPath());
}

bool InstalledAt(const QString& exeDir)
{
    // The build tree is laid out like an install, so only its marker tells them apart. Should the
    // marker go missing, a build tree merely keeps its puzzles per user; an install never writes
    // into its prefix, whoever runs it and whatever the packager left out.
    const QString data = prefixDataFolder(exeDir);
    return !data.isEmpty() && !QFileInfo::exists(data + QLatin1Char('/') + BuildTreeMarker);
}

bool Installed()
{
    return InstalledAt(QCoreApplication::applicationDirPath());
}

QString PrepareUserFolder(const QString& programFolder, const QString& perUserDataFolder, bool installed,
                          platform::FileSystem& fs)
{
    const QString beside = programFolder + QStringLiteral("/User");
    if (!installed && (fs.Exists(beside) || fs.CreateFolder(beside)))
        return beside;
    // An install is the system's (root could write into it, but apt would not remove what it
    // wrote), and a read-only copy cannot take them: the player's own data folder.
    const QString perUser = perUserDataFolder + QStringLiteral("/User");
    if (!fs.Exists(perUser))
        fs.CreateFolder(perUser);
    return perUser;
}

QString PerUserDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/Kelvo Software/TessoRumba");
}

QString GetProgramFilesFolder()
{
    const QString overridden = qEnvironmentVariable("TESSORUMBA_PROGRAM_FILES");
    if (!overridden.isEmpty())
        return QDir::cleanPath(overridden);
    return ProgramFilesFolderFor(ProgramFolder());
}

QString ProgramFilesFolderFor(const QString& programFolder)
{
    if (QFileInfo(programFolder + MidiFolder).isDir())
        return QDir::cleanPath(programFolder);
    return QDir::cleanPath(programFolder + QStringLiteral("/.."));
}

QString TextureFolder(const QString& programFolder)
{
    return programFolder + QStringLiteral("/tiles");
}

QString TextureSheetIn(const QString& textureFolder, int colorDepth)
{
    return textureFolder + (colorDepth >= 16 ? QStringLiteral("/tiles.jpg") : QStringLiteral("/tiles.bmp"));
}

} // namespace program_folders
