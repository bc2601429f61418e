// Platform services that need no window: rounding, the settings store, file listing and replacement.
#include "platform/file_system.h"
#include "platform/random_source.h"
#include "platform/rounding.h"
#include "platform/settings_store.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

TEST(Rounding, HalvesGoToTheEvenNeighbour)
{
    const std::pair<double, int> cases[] = {{12.5, 12}, {37.5, 38}, {49.5, 50}, {24.5, 24}, {0.5, 0},  {1.5, 2},
                                            {-0.5, 0},  {-1.5, -2}, {-2.5, -2}, {18.18, 18}, {43.75, 44}, {40.5, 40}};
    for (auto [v, expected] : cases)
        EXPECT_EQ(platform::RoundHalfEven(v), expected) << v;
}

TEST(RandomSource, StaysInTheHalfOpenUnitRangeAndRepeatsForASeed)
{
    platform::MtRandomSource a(7), b(7);
    for (int i = 0; i < 10000; ++i) {
        const double v = a.Next();
        ASSERT_GE(v, 0.0);
        ASSERT_LT(v, 1.0);
        ASSERT_EQ(v, b.Next());
    }
}

TEST(SettingsStore, ReadsDefaultsAndWritesIntoTheTestHome)
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    ASSERT_TRUE(config.contains("testhome")) << "tests must not touch the real user's settings: " << config.toStdString();

    QFile::remove(config + "/Kelvo Software/TessoRumba.conf");
    platform::QtSettingsStore store;
    EXPECT_EQ(store.Read("Sound", "Status", "True"), "True");
    store.Write("Sound", "Status", "False");
    store.Write("Recent Puzzles", "Recent1", "/home/p/My Puzzle.pzl");
    EXPECT_EQ(store.Read("Sound", "Status", "True"), "False");

    QSettings raw(config + "/Kelvo Software/TessoRumba.conf", QSettings::IniFormat);
    EXPECT_EQ(raw.value("Sound/Status").toString(), "False");
    EXPECT_EQ(raw.value("Recent Puzzles/Recent1").toString(), "/home/p/My Puzzle.pzl");
}

TEST(FileSystem, ListsMatchingFilesAndAnyFileForStarDotStar)
{
    QTemporaryDir dir;
    for (const char* name : {"a.pzl", "b.PZL", "c.mid", "noext"}) {
        QFile f(dir.path() + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    platform::QtFileSystem fs;
    // Patterns match regardless of case, as the game's puzzle folders always have.
    QStringList pzl = fs.ListFiles(dir.path(), "*.pzl");
    pzl.sort();
    EXPECT_EQ(pzl, (QStringList{"a.pzl", "b.PZL"}));
    QStringList all = fs.ListFiles(dir.path(), "*.*");
    all.sort();
    EXPECT_EQ(all, (QStringList{"a.pzl", "b.PZL", "c.mid", "noext"}));
    EXPECT_TRUE(fs.ListFiles(dir.path() + "/missing", "*.*").isEmpty());
}

TEST(FileSystem, AnUncommittedReplacementLeavesTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/p.pzl";
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old content");
    }
    platform::QtFileSystem fs;
    QString error;
    {
        auto r = fs.BeginReplace(path, error);
        ASSERT_TRUE(r);
        ASSERT_TRUE(r->Write("new"));
    } // dropped without Commit
    QByteArray content;
    ASSERT_TRUE(fs.ReadAll(path, content, error));
    EXPECT_EQ(content, QByteArray("old content"));

    auto r = fs.BeginReplace(path, error);
    ASSERT_TRUE(r->Write("new"));
    ASSERT_TRUE(r->Commit());
    ASSERT_TRUE(fs.ReadAll(path, content, error));
    EXPECT_EQ(content, QByteArray("new"));

    EXPECT_FALSE(fs.BeginReplace(dir.path() + "/missing/x.pzl", error));
    EXPECT_FALSE(error.isEmpty());
}
