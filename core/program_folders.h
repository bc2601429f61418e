// Where the program's data, the player's puzzles and the shared MIDI folders are.
#pragma once

#include <QString>

namespace platform {
class FileSystem;
} // namespace platform

namespace program_folders {

/// The program's folder for an executable in exeDir: <prefix>/share/tessorumba for
/// <prefix>/bin or <prefix>/games, or exeDir itself for a portable copy with its data beside it.
QString ProgramFolderFor(const QString& exeDir);

/// The program's folder of the running executable.
QString ProgramFolder();

/// The file the build tree keeps in its program folder and an install never has.
inline const QString BuildTreeMarker = QStringLiteral(".tessorumba-build-tree");

/// True for an installed program in exeDir: <prefix>/bin or <prefix>/games with its data in
/// <prefix>/share/tessorumba, which holds no BuildTreeMarker. A build tree and a portable copy
/// (data beside the executable) are not installed.
bool InstalledAt(const QString& exeDir);

/// Whether the running executable is installed.
bool Installed();

/// The player's puzzle folder. Installed, always perUserDataFolder + "/User", whoever runs it.
/// Otherwise the program's folder + "/User" when something of that name is there or can be
/// created, else the per-user one. The per-user folder is created when missing. A plain file
/// named User beside the program still counts as the folder's name and is left alone.
QString PrepareUserFolder(const QString& programFolder, const QString& perUserDataFolder, bool installed,
                          platform::FileSystem& fs);

/// The per-user data folder: ~/.local/share/Kelvo Software/TessoRumba.
QString PerUserDataFolder();

/// The folder that holds installed programs' shared data for a program folder: the program folder
/// itself when the shared MIDI folder lies in it (the game keeps all of its data there, installed
/// or in the build tree), else its parent (<prefix>/share), where the maker's other programs share it.
QString ProgramFilesFolderFor(const QString& programFolder);

/// TESSORUMBA_PROGRAM_FILES when set, else ProgramFilesFolderFor(ProgramFolder()). Read fresh on
/// every call.
QString GetProgramFilesFolder();

/// The shared MIDI folders below GetProgramFilesFolder() that hold the clips of each sound channel:
/// the refused drop's and the solved puzzle's, and the folder that holds both.
inline const QString MidiFolder = QStringLiteral("/Kelvo Software/Common Files/MIDI");
inline const QString WrongFolder = QStringLiteral("/Kelvo Software/Common Files/MIDI/Wrong/");
inline const QString SongFolder = QStringLiteral("/Kelvo Software/Common Files/MIDI/Song/");

/// The folder of the texture sheets in the program's folder.
QString TextureFolder(const QString& programFolder);
/// The texture sheet the boards read from that folder at a colour depth: tiles.jpg from 16 bits
/// per pixel on, tiles.bmp below.
QString TextureSheetIn(const QString& textureFolder, int colorDepth);

} // namespace program_folders
