// Startup: the player's folder, the shared values, and where the data is found.
#include "core/program_folders.h"
#include "core/shared_values.h"
#include "shell/basStartup.h"
#include "tests/support/fakes.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

namespace {

// Runs basStartup::Main and the program_folders functions on temporary folder trees and checks
// which folders, shared values and messages come out. For Main, a helper fills StartupSteps with a
// program folder and a per-user folder, and a test adds the installed flag or callbacks where they
// matter. Results are read from shared:: globals that outlive a test, so a test resets a value
// first when it wants to see Main change it. The folder tests build small install, portable and
// build-tree layouts, and two of them also examine the real build tree named by TR_BUILD_DIR.
basStartup::StartupSteps stepsFor(const QString& programFolder, const QString& perUser)
{
    basStartup::StartupSteps steps;
    steps.programFolder = programFolder;
    steps.perUserDataFolder = perUser;
    return steps;
}

/// Writes the texture sheet the boards read into the program folder.
void writeSheet(const QString& programFolder, const QString& name, const char* format)
{
    // Start-up is content with any sheet it can read as a picture, so a single colour will do.
    QImage sheet(256, 256, QImage::Format_RGB32);
    sheet.fill(Qt::darkCyan);
    // A failure here returns from this helper only; it is recorded, but the calling test carries
    // on.
    ASSERT_TRUE(QDir().mkpath(programFolder + "/tiles"));
    ASSERT_TRUE(sheet.save(programFolder + "/tiles/" + name, format));
}

} // namespace

// With a writable program folder that is not marked as installed, the puzzles belong in its User
// folder, and the per-user folder is not even created.
TEST(Startup, CreatesTheUserFolderOnceAndLeavesItAlone)
{
    QTemporaryDir program;
    fakes::TestServices t;
    basStartup::Main(t.Services(), stepsFor(program.path(), program.path() + "/peruser"));
    const QString user = program.path() + "/User";
    EXPECT_EQ(shared::UserFolder, user);
    ASSERT_TRUE(QFileInfo(user).isDir());

    // The player's file is the probe for the second start: had Main emptied the folder or made it
    // anew, the content would be lost.
    QFile puzzle(user + "/mine.pzl");
    ASSERT_TRUE(puzzle.open(QIODevice::WriteOnly));
    puzzle.write("keep me");
    puzzle.close();

    basStartup::Main(t.Services(), stepsFor(program.path(), program.path() + "/peruser"));
    EXPECT_EQ(shared::UserFolder, user);
    QFile again(user + "/mine.pzl");
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), QByteArray("keep me"));
    EXPECT_FALSE(QFileInfo::exists(program.path() + "/peruser"));
}

TEST(Startup, AnInstalledProgramKeepsThePuzzlesPerUserWhoeverRunsIt)
{
    // The program folder can be written (as root can write into /usr), and still nothing goes there.
    QTemporaryDir root;
    const QString program = root.path() + "/usr/share/tessorumba";
    ASSERT_TRUE(QDir().mkpath(program));
    fakes::TestServices t;
    auto steps = stepsFor(program, root.path() + "/home/TessoRumba");
    // The flag alone decides here. The folder is as writable as in the test before, where
    // program/User was chosen.
    steps.installed = true;
    basStartup::Main(t.Services(), steps);
    EXPECT_EQ(shared::UserFolder, root.path() + "/home/TessoRumba/User");
    EXPECT_TRUE(QFileInfo(shared::UserFolder).isDir());
    EXPECT_FALSE(QFileInfo::exists(program + "/User"));

    // Even an old User folder left in the install by an earlier version is not used again.
    ASSERT_TRUE(QDir().mkpath(program + "/User"));
    basStartup::Main(t.Services(), steps);
    EXPECT_EQ(shared::UserFolder, root.path() + "/home/TessoRumba/User");
}

TEST(Startup, TakesTheDisplaysDepthBeforeAnyWindow)
{
    // A start from the command line opens the play window or the editor without the splash.
    for (int depth : {8, 16, 24}) {
        SCOPED_TRACE(depth);
        QTemporaryDir program;
        fakes::TestServices t;
        t.display.depth = depth;
        shared::ColorDepth = 0;
        // Not a depth, so a callback that never ran differs from one that ran while the shared
        // value was still 0.
        int seen = -1;
        auto steps = stepsFor(program.path(), program.path() + "/peruser");
        // The value is caught inside the callback, not after Main, because it has to be in place
        // by the time the splash step runs.
        steps.showSplash = [&] { seen = shared::ColorDepth; };
        basStartup::Main(t.Services(), steps);
        EXPECT_EQ(seen, depth);
    }
}

// The name is taken by a file, so no folder can be made there. Main must leave the file alone and
// still put the path into UserFolder.
TEST(Startup, APlainFileNamedUserIsLeftAndStillNamed)
{
    QTemporaryDir program;
    QFile file(program.path() + "/User");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    fakes::TestServices t;
    basStartup::Main(t.Services(), stepsFor(program.path(), program.path() + "/peruser"));
    EXPECT_EQ(shared::UserFolder, program.path() + "/User");
    EXPECT_TRUE(QFileInfo(program.path() + "/User").isFile());
}

TEST(Startup, AReadOnlyProgramFolderUsesThePerUserFolder)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root can write into read-only folders";
    QTemporaryDir root;
    const QString program = root.path() + "/share/tessorumba";
    ASSERT_TRUE(QDir().mkpath(program));
    // The owner may read and enter the folder but create nothing in it, which is what makes Main
    // turn to the per-user folder even though installed is not set.
    QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner);
    fakes::TestServices t;
    basStartup::Main(t.Services(), stepsFor(program, root.path() + "/home/TessoRumba"));
    EXPECT_EQ(shared::UserFolder, root.path() + "/home/TessoRumba/User");
    EXPECT_TRUE(QFileInfo(shared::UserFolder).isDir());
    // Gives the owner write permission back before QTemporaryDir clears the tree.
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(Startup, SetsTheSharedValuesOfARun)
{
    QTemporaryDir program;
    // A missing sheet would bring up a message box, and the check further down expects none.
    writeSheet(program.path(), "tiles.jpg", "JPEG");
    fakes::TestServices t;
    // Set to false so that true afterwards must come from Main, whatever an earlier test left
    // behind.
    shared::RandomRotation = false;
    shared::RandomFlip = false;
    // order hands out 1, 2 and so on as callbacks run, and a step that is not called stays at 0.
    // Ending with music 1 and splash 2 therefore proves that each ran once and the music search
    // came first.
    int order = 0, music = 0, splash = 0;
    auto steps = stepsFor(program.path(), program.path() + "/peruser");
    steps.findMusicFiles = [&] { music = ++order; };
    steps.showSplash = [&] { splash = ++order; };
    basStartup::Main(t.Services(), steps);

    EXPECT_TRUE(shared::RandomRotation);
    EXPECT_TRUE(shared::RandomFlip);
    EXPECT_FALSE(shared::DeveloperBuild);
    EXPECT_EQ(shared::HelpFilePath, program.path() + "/help/index.html");
    // One start seeds the generator a single time.
    EXPECT_EQ(t.random.seeds.size(), 1u);
    EXPECT_LT(t.random.seeds.front(), 86400u);
    EXPECT_TRUE(t.messages.shown.empty()) << "a release build shows no warning";
    EXPECT_EQ(music, 1);
    EXPECT_EQ(splash, 2);
}

TEST(Startup, SaysWhichTextureSheetIsMissingOrUnreadable)
{
    struct Case {
        const char* what;
        int depth;
        const char* expected; ///< the file the message must name
        const char* write;    ///< what to put there: nothing, or bytes that are no picture
    };
    // The depth chooses the file name: 8 asks for tiles.bmp, 32 for tiles.jpg. A null write leaves
    // out the folder as well, while the third row leaves a file that exists but is no picture, so
    // testing for existence alone would not be enough.
    const Case cases[] = {
        {"no tiles folder, true colour", 32, "tiles/tiles.jpg", nullptr},
        {"no tiles folder, 256 colours", 8, "tiles/tiles.bmp", nullptr},
        {"a sheet that is no picture", 32, "tiles/tiles.jpg", "not a JPEG at all"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir program;
        const QString file = program.path() + "/" + c.expected;
        if (c.write) {
            ASSERT_TRUE(QDir().mkpath(program.path() + "/tiles"));
            // The file is closed at the end of this block, which puts its bytes on disk before
            // Main looks for them.
            QFile bad(file);
            ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
            bad.write(c.write);
        }
        fakes::TestServices t;
        t.display.depth = c.depth;
        bool splashShown = false;
        auto steps = stepsFor(program.path(), program.path() + "/peruser");
        steps.showSplash = [&] { splashShown = true; };
        basStartup::Main(t.Services(), steps);
        ASSERT_EQ(t.messages.shown.size(), 1u);
        const platform::MessageRequest& box = t.messages.shown.front();
        // The message shows the path with the platform's own separators, on Windows backslashes,
        // so the expected path is converted as well.
        EXPECT_TRUE(box.text.contains(QDir::toNativeSeparators(file))) << box.text.toStdString();
        EXPECT_TRUE(box.icon == platform::MsgIcon::Critical);
        EXPECT_TRUE(splashShown) << "the game still starts";
    }

    // The sheet in its place: nothing to say.
    QTemporaryDir program;
    writeSheet(program.path(), "tiles.bmp", "BMP");
    fakes::TestServices t;
    // Goes with the .bmp written above; at 32 the start would look for the .jpg.
    t.display.depth = 8;
    basStartup::Main(t.Services(), stepsFor(program.path(), program.path() + "/peruser"));
    EXPECT_TRUE(t.messages.shown.empty());
}

TEST(ProgramFolders, BuildTreeAndInstallResolveTheSameWay)
{
    QTemporaryDir prefix;
    ASSERT_TRUE(QDir().mkpath(prefix.path() + "/bin"));
    ASSERT_TRUE(QDir().mkpath(prefix.path() + "/share/tessorumba"));
    // From bin the data is found one level up, in share. The folder is created first because the
    // answer depends on its being there.
    EXPECT_EQ(program_folders::ProgramFolderFor(prefix.path() + "/bin"), prefix.path() + "/share/tessorumba");
    // Debian's place for games.
    ASSERT_TRUE(QDir().mkpath(prefix.path() + "/games"));
    EXPECT_EQ(program_folders::ProgramFolderFor(prefix.path() + "/games"), prefix.path() + "/share/tessorumba");

    // A portable copy keeps its data beside the executable.
    QTemporaryDir portable;
    // There is no share folder to be found here, so the executable's own folder is the answer.
    EXPECT_EQ(program_folders::ProgramFolderFor(portable.path()), QDir::cleanPath(portable.path()));
}

TEST(ProgramFolders, OnlyAnInstallLayoutWithoutTheBuildTreesMarkerIsInstalled)
{
    struct Case {
        const char* what;
        const char* exeDir; ///< below the temporary folder
        bool data;          ///< share/tessorumba exists
        bool marker;        ///< the build tree's marker lies in it
        bool installed;
    };
    // Installed takes both a data folder and the absence of the marker. The first and third rows
    // differ only in the marker, the first and last only in the data folder.
    const Case cases[] = {
        {"cmake --install", "bin", true, false, true},    {"the package in /usr/games", "games", true, false, true},
        {"the build tree", "bin", true, true, false},     {"a portable copy", "TessoRumba", false, false, false},
        {"bin without data", "bin", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir prefix;
        const QString exeDir = prefix.path() + "/" + c.exeDir;
        ASSERT_TRUE(QDir().mkpath(exeDir));
        const QString data = prefix.path() + "/share/tessorumba";
        if (c.data) {
            ASSERT_TRUE(QDir().mkpath(data));
        }
        if (c.marker) {
            // Opening the file for writing creates it empty; its presence counts, not its content.
            QFile marker(data + "/" + program_folders::BuildTreeMarker);
            ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
        }
        EXPECT_EQ(program_folders::InstalledAt(exeDir), c.installed);
    }

    // The real build tree carries its marker.
    const QString build = qEnvironmentVariable("TR_BUILD_DIR");
    // The variable has to be set for the test run. Without it this test fails instead of being
    // skipped.
    ASSERT_FALSE(build.isEmpty());
    ASSERT_TRUE(QFileInfo(build + "/share/tessorumba").isDir());
    EXPECT_FALSE(program_folders::InstalledAt(build + "/bin"));
}

// The game keeps its clips in its own data folder; where they are not there, the maker's shared
// folder beside it (<prefix>/share) is asked, as the other programs of the maker keep theirs.
TEST(ProgramFolders, TheClipsAreLookedForInTheDataFolderFirstThenBesideIt)
{
    struct Case {
        const char* name;
        const char* midiUnder; // below the prefix, or null for no MIDI folder at all
        const char* expected;  // below the prefix
    };
    // The last row shows the fallback: with no MIDI folder in either place the answer is still
    // share, not the data folder.
    const Case cases[] = {
        {"in the data folder", "share/tessorumba", "share/tessorumba"},
        {"in the maker's shared folder", "share", "share"},
        {"nowhere", nullptr, "share"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir prefix;
        ASSERT_TRUE(QDir().mkpath(prefix.path() + "/share/tessorumba"));
        if (c.midiUnder) {
            // No slash is added between the folder and MidiFolder, so the constant has to begin
            // with one. The same holds for SongFolder below.
            ASSERT_TRUE(QDir().mkpath(prefix.path() + "/" + c.midiUnder + program_folders::MidiFolder));
        }
        EXPECT_EQ(program_folders::ProgramFilesFolderFor(prefix.path() + "/share/tessorumba").toStdString(),
                  (prefix.path() + "/" + c.expected).toStdString());
    }

    // The build tree is laid out as the package: its clips are in its data folder.
    const QString build = qEnvironmentVariable("TR_BUILD_DIR");
    ASSERT_FALSE(build.isEmpty());
    EXPECT_EQ(program_folders::ProgramFilesFolderFor(build + "/share/tessorumba").toStdString(),
              QDir::cleanPath(build + "/share/tessorumba").toStdString());
    EXPECT_TRUE(QFileInfo(build + "/share/tessorumba" + program_folders::SongFolder).isDir());
}

TEST(ProgramFolders, ProgramFilesFolderCanBeOverridden)
{
    // The environment belongs to the whole process, so the variable is removed again at the end.
    // The closing slash of the value must not appear in the result.
    qputenv("TESSORUMBA_PROGRAM_FILES", "/opt/games/share/");
    EXPECT_EQ(program_folders::GetProgramFilesFolder(), "/opt/games/share");
    qunsetenv("TESSORUMBA_PROGRAM_FILES");
}
