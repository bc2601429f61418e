// Program, player and shared folders on a Linux install or in the build tree.
#include "program_folders.h"

#include "platform/file_system.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace program_folders {

QString ProgramFolderFor(const QString& exeDir)
{
    const QDir dir(exeDir);
    const QString installed = QDir::cleanPath(dir.filePath(QStringLiteral("../share/tessorumba")));
    // Debian keeps games in <prefix>/games, everything else in <prefix>/bin.
    const bool inPrefix = dir.dirName() == QLatin1String("bin") || dir.dirName() == QLatin1String("games");
    if (inPrefix && QFileInfo(installed).isDir())
        return installed;
    return QDir::cleanPath(exeDir);
}

QString ProgramFolder()
{
    return ProgramFolderFor(QCoreApplication::applicationDirPath());
}

QString PrepareUserFolder(const QString& programFolder, const QString& perUserDataFolder, platform::FileSystem& fs)
{
    const QString beside = programFolder + QStringLiteral("/User");
    if (fs.Exists(beside) || fs.CreateFolder(beside))
        return beside;
    // A system install cannot be written: keep the player's puzzles in their own data folder.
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
    return QDir::cleanPath(ProgramFolder() + QStringLiteral("/.."));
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
