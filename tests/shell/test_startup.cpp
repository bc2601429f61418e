// Startup: the player's folder, the shared values, and where the data is found.
#include "shell/basStartup.h"
#include "shell/program_folders.h"
#include "shell/shared_values.h"
#include "tests/support/fakes.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

basStartup::StartupSteps stepsFor(const QString& programFolder, const QString& perUser)
{
    basStartup::StartupSteps steps;
    steps.programFolder = programFolder;
    steps.perUserDataFolder = perUser;
    return steps;
}

} // namespace

TEST(Startup, CreatesTheUserFolderOnceAndLeavesItAlone)
{
    QTemporaryDir program;
    fakes::TestServices t;
    basStartup::Main(t.Services(), stepsFor(program.path(), program.path() + "/peruser"));
    const QString user = program.path() + "/User";
    EXPECT_EQ(shared::UserFolder, user);
    ASSERT_TRUE(QFileInfo(user).isDir());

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
    QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner);
    fakes::TestServices t;
    basStartup::Main(t.Services(), stepsFor(program, root.path() + "/home/TessoRumba"));
    EXPECT_EQ(shared::UserFolder, root.path() + "/home/TessoRumba/User");
    EXPECT_TRUE(QFileInfo(shared::UserFolder).isDir());
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(Startup, SetsTheSharedValuesOfARun)
{
    QTemporaryDir program;
    fakes::TestServices t;
    shared::RandomRotation = false;
    shared::RandomFlip = false;
    int order = 0, music = 0, splash = 0;
    auto steps = stepsFor(program.path(), program.path() + "/peruser");
    steps.findMusicFiles = [&] { music = ++order; };
    steps.showSplash = [&] { splash = ++order; };
    basStartup::Main(t.Services(), steps);

    EXPECT_TRUE(shared::RandomRotation);
    EXPECT_TRUE(shared::RandomFlip);
    EXPECT_FALSE(shared::DeveloperBuild);
    EXPECT_EQ(shared::HelpFilePath, program.path() + "/help/index.html");
    EXPECT_EQ(t.random.seeds.size(), 1u);
    EXPECT_LT(t.random.seeds.front(), 86400u);
    EXPECT_TRUE(t.messages.shown.empty()) << "a release build shows no warning";
    EXPECT_EQ(music, 1);
    EXPECT_EQ(splash, 2);
}

TEST(ProgramFolders, BuildTreeAndInstallResolveTheSameWay)
{
    QTemporaryDir prefix;
    ASSERT_TRUE(QDir().mkpath(prefix.path() + "/bin"));
    ASSERT_TRUE(QDir().mkpath(prefix.path() + "/share/tessorumba"));
    EXPECT_EQ(program_folders::ProgramFolderFor(prefix.path() + "/bin"), prefix.path() + "/share/tessorumba");
    // Debian's place for games.
    ASSERT_TRUE(QDir().mkpath(prefix.path() + "/games"));
    EXPECT_EQ(program_folders::ProgramFolderFor(prefix.path() + "/games"), prefix.path() + "/share/tessorumba");

    // A portable copy keeps its data beside the executable.
    QTemporaryDir portable;
    EXPECT_EQ(program_folders::ProgramFolderFor(portable.path()), QDir::cleanPath(portable.path()));
}

TEST(ProgramFolders, ProgramFilesFolderCanBeOverridden)
{
    qputenv("TESSORUMBA_PROGRAM_FILES", "/opt/games/share/");
    EXPECT_EQ(program_folders::GetProgramFilesFolder(), "/opt/games/share");
    qunsetenv("TESSORUMBA_PROGRAM_FILES");
}
