// The sound module's state machine, driven against sequencer device doubles.
#include "core/program_folders.h"
#include "sound/basKelvoMusic.h"

#include "tests/support/fake_sequencer.h"
#include "tests/support/fakes.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <stdexcept>
#include <tuple>

namespace {

using Mode = platform::SequencerDevice::Mode;

// QStringList equality checks order and count, so these lists pin the exact command sequence. A
// load logs "Close" before "Open" even when the device was not open, and LoadCommands is the same
// sequence for a clip left at rest.
const QStringList PlayCommands = {"Close", "Open", "Play"};
const QStringList LoadCommands = {"Close", "Open"};

// Makes the one application object on the first call. argc, name and argv are static because
// QCoreApplication keeps a reference to argc and the argv pointers for its whole life.
QCoreApplication& App()
{
    static int argc = 1;
    static char name[] = "test_kelvo_music";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

// Creates an empty file, which the QFile destructor closes. ASSERT_TRUE needs a void function, and
// its failure returns from Touch alone, so the caller's loop goes on with the next name.
void Touch(const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
}

class KelvoMusicTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        App();
        ASSERT_TRUE(programFiles.isValid());
        // Must come before any GetProgramFilesFolder call, so that the module lists this temporary
        // tree. The variable outlives the test, and the next SetUp overwrites it.
        qputenv("TESSORUMBA_PROGRAM_FILES", programFiles.path().toUtf8());
        // The clip folders hold any kind of file; the module takes them all.
        MakeFolder(program_folders::WrongFolder, {"buzz.mid", "bonk.mid", "no extension"});
        // The counts matter: with three wrong clips and five songs, the tests work out which index
        // a given random number picks.
        MakeFolder(program_folders::SongFolder, {"a.mid", "b.mid", "c.mid", "d.mid", "e.mid"});
    }

    // Both folder constants begin and end with a slash, so the path, folder and name are joined
    // with no separator added here.
    void MakeFolder(const QString& folder, const QStringList& names)
    {
        ASSERT_TRUE(QDir().mkpath(programFiles.path() + folder));
        for (const QString& name : names)
            Touch(programFiles.path() + folder + name);
    }

    // Starts play as the play window does, with the listing done at startup.
    void Start()
    {
        music.FindMusicFiles(program_folders::GetProgramFilesFolder() + program_folders::WrongFolder,
                             program_folders::GetProgramFilesFolder() + program_folders::SongFolder);
        music.StartMusic(&wrong, &song);
    }

    // Empties only the logs. The mode and open file of each device stay as they were, so a later
    // check sees just the new commands.
    void ClearLogs()
    {
        wrong.log.clear();
        song.log.clear();
    }

    // Order matters here: music is built from services, so services must be declared first. The
    // devices come after music and are therefore destroyed before it, even when a test leaves them
    // attached.
    QTemporaryDir programFiles;
    fakes::TestServices services;
    basKelvoMusic::KelvoMusic music{services.Services()};
    fakes::Sequencer wrong;
    fakes::Sequencer song;
};

TEST_F(KelvoMusicTest, ListsEveryFileOfBothFoldersAsFullPathsInTheSystemsOrder)
{
    music.FindMusicFiles(program_folders::GetProgramFilesFolder() + program_folders::WrongFolder,
                         program_folders::GetProgramFilesFolder() + program_folders::SongFolder);
    const QString root = programFiles.path();
    platform::QtFileSystem fs;
    QStringList expectedWrong;
    // The expected order is taken from the platform listing with the same pattern, since a fixed
    // order of names would depend on the machine. The pattern has to match "no extension" too,
    // although that name has no dot.
    for (const QString& name : fs.ListFiles(root + program_folders::WrongFolder, "*.*"))
        expectedWrong << root + "/Kelvo Software/Common Files/MIDI/Wrong/" + name;
    EXPECT_EQ(music.WrongFiles(), expectedWrong);
    EXPECT_EQ(music.WrongFiles().size(), 3);
    EXPECT_TRUE(music.WrongFiles().contains(root + "/Kelvo Software/Common Files/MIDI/Wrong/no extension"));
    EXPECT_EQ(music.SongFiles().size(), 5);
    for (const QString& path : music.SongFiles())
        EXPECT_TRUE(path.startsWith(root + "/Kelvo Software/Common Files/MIDI/Song/")) << path.toStdString();
}

TEST_F(KelvoMusicTest, StoredFalseOpensNothingAndStaysSilentUntilSoundIsSwitchedOn)
{
    services.settings.values["Sound/Status"] = "False";
    Start();
    EXPECT_FALSE(music.SoundIsOn());
    // Only "Open" is ruled out at this point. ClearLogs then drops whatever else Start logged, so
    // the empty-log checks below judge the two play calls alone.
    EXPECT_FALSE(wrong.log.contains("Open"));
    EXPECT_FALSE(song.log.contains("Open"));
    ClearLogs();

    music.PlayWrong();
    music.PlaySong();
    EXPECT_TRUE(wrong.log.isEmpty());
    EXPECT_TRUE(song.log.isEmpty());
    EXPECT_EQ(wrong.mode, Mode::NotOpen);
    EXPECT_EQ(song.mode, Mode::NotOpen);

    // Switching on stores the choice at once and loads nothing yet.
    music.SetSound(true);
    EXPECT_EQ(services.settings.values["Sound/Status"], "True");
    EXPECT_TRUE(wrong.log.isEmpty());

    // With three wrong clips, 0.5 * 3 = 1.5, whose whole part picks index 1.
    services.random = fakes::SequenceRandom({0.5});
    music.PlayWrong();
    EXPECT_EQ(wrong.TakeCommands(), PlayCommands);
    EXPECT_EQ(wrong.mode, Mode::Playing);
    EXPECT_EQ(wrong.deviceType, "Sequencer");
    EXPECT_EQ(wrong.openFile, music.WrongFiles()[1]);
}

TEST_F(KelvoMusicTest, NoStoredValueMeansSoundOnAndWritesTrueAtTheStartOfPlay)
{
    Start();
    EXPECT_TRUE(music.SoundIsOn());
    EXPECT_EQ(services.settings.writes, QStringList{"Sound/Status=True"});
    // At the first start of a run the loads come before the setting is applied: nothing is open yet.
    EXPECT_EQ(wrong.mode, Mode::NotOpen);
    EXPECT_EQ(song.mode, Mode::NotOpen);

    // Closing and opening the play window again finds sound already on and opens both at once.
    music.CloseMusic();
    // New devices begin with empty logs, so the exact command lists show what this second
    // StartMusic sent and nothing from the first.
    fakes::Sequencer wrong2, song2;
    music.StartMusic(&wrong2, &song2);
    EXPECT_EQ(wrong2.TakeCommands(), LoadCommands);
    EXPECT_EQ(song2.TakeCommands(), LoadCommands);
    EXPECT_EQ(wrong2.mode, Mode::Stopped);
    EXPECT_EQ(song2.mode, Mode::Stopped);
}

TEST_F(KelvoMusicTest, StoredValuesOtherThanFalseCountAsOnAndAreWrittenBackCleanly)
{
    // Case and surrounding blanks are ignored when matching "False", and every other value here
    // means on, even "0". The write-back is normalised: " FALSE " becomes "False" and "Maybe"
    // becomes "True".
    const std::pair<const char*, bool> cases[] = {
        {"True", true}, {"False", false}, {"false", false}, {" FALSE ", false},
        {"", true},     {"Maybe", true},  {"0", true},      {"\xef\xbf\xbd", true},
    };
    for (auto [stored, on] : cases) {
        // Each case gets its own settings, module and devices, so no value carries over. No folder
        // is listed, which shows that StartMusic settles the setting without any clips.
        fakes::TestServices fresh;
        fresh.settings.values["Sound/Status"] = QString::fromUtf8(stored);
        basKelvoMusic::KelvoMusic m(fresh.Services());
        fakes::Sequencer w, s;
        m.StartMusic(&w, &s);
        EXPECT_EQ(m.SoundIsOn(), on) << stored;
        EXPECT_EQ(fresh.settings.values["Sound/Status"], on ? "True" : "False") << stored;
    }
}

TEST_F(KelvoMusicTest, ASecondRefusedDropWhileTheFirstClipPlaysAddsNothing)
{
    Start();
    music.PlayWrong();
    ASSERT_EQ(wrong.mode, Mode::Playing);
    const QString playing = wrong.openFile;
    ClearLogs();

    music.PlayWrong();
    EXPECT_TRUE(wrong.log.isEmpty());
    EXPECT_EQ(wrong.openFile, playing);
    EXPECT_EQ(wrong.mode, Mode::Playing);
}

TEST_F(KelvoMusicTest, TheEndedNoticeMakesTheNextDropOpenAFreshClip)
{
    Start();
    music.PlayWrong();
    // End plays the part of a clip running out: the module hears it and raises WrongDone. The next
    // PlayWrong lowers the flag again and reloads instead of staying silent.
    wrong.End();
    EXPECT_TRUE(music.WrongDone);
    ClearLogs();

    music.PlayWrong();
    EXPECT_EQ(wrong.TakeCommands(), PlayCommands);
    EXPECT_FALSE(music.WrongDone);
    EXPECT_EQ(wrong.mode, Mode::Playing);
}

TEST_F(KelvoMusicTest, EndNoticesCountOnlyWhileTheDevicesAreAttached)
{
    Start();
    song.End();
    EXPECT_TRUE(music.SongDone);

    music.CloseMusic();
    // The song's earlier notice left SongDone true, so both flags are lowered by hand. If either
    // were true afterwards, it could only come from a notice that still got through.
    music.WrongDone = false;
    music.SongDone = false;
    wrong.End();
    song.End();
    EXPECT_FALSE(music.WrongDone);
    EXPECT_FALSE(music.SongDone);

    Start();
    wrong.End();
    EXPECT_TRUE(music.WrongDone);
}

TEST_F(KelvoMusicTest, SolvingPlaysASongAndReloadsTheWrongDeviceWithAFreshRandomClip)
{
    Start();
    music.PlayWrong(); // the wrong device is playing when the puzzle is solved
    ClearLogs();
    // Set after PlayWrong so that the song takes the first number and the wrong clip the second:
    // 0.99 * 5 = 4.95 gives index 4, and 0.0 * 3 gives index 0.
    services.random = fakes::SequenceRandom({0.99, 0.0});

    music.PlaySong();
    EXPECT_EQ(song.TakeCommands(), PlayCommands);
    EXPECT_EQ(song.mode, Mode::Playing);
    EXPECT_EQ(song.openFile, music.SongFiles()[4]);
    // Closed because it was playing, then reloaded at rest with the next random pick.
    EXPECT_EQ(wrong.TakeCommands(), (QStringList{"Close", "Close", "Open"}));
    EXPECT_EQ(wrong.mode, Mode::Stopped);
    EXPECT_EQ(wrong.openFile, music.WrongFiles()[0]);
}

TEST_F(KelvoMusicTest, ARefusedDropDuringTheMusicEndsItAndTheNextSolveOpensAFreshSong)
{
    Start();
    music.PlaySong();
    ASSERT_EQ(song.mode, Mode::Playing);
    ClearLogs();

    music.PlayWrong();
    EXPECT_EQ(song.TakeCommands(), QStringList{"Close"});
    EXPECT_EQ(song.mode, Mode::NotOpen);
    EXPECT_EQ(wrong.TakeCommands(), QStringList{"Play"}); // the clip loaded after the song started
    EXPECT_EQ(wrong.mode, Mode::Playing);

    // The song was closed rather than rewound, so it has to be loaded again. No end notice
    // arrived, which shows that closing alone is enough to bring a fresh song.
    music.PlaySong();
    EXPECT_EQ(song.TakeCommands(), PlayCommands);
    EXPECT_EQ(song.mode, Mode::Playing);
}

TEST_F(KelvoMusicTest, SwitchingOffStopsAndRewindsBothDevicesAndStoresFalse)
{
    Start();
    music.PlaySong();
    ClearLogs();
    // Drops the write made at the start of play, so the list below holds just the one from
    // SetSound.
    services.settings.writes.clear();

    music.SetSound(false);
    // The wrong device was at rest and the song was playing, yet both get the same two commands,
    // and neither is closed. TakeCommands also empties the logs, which the last two checks rely
    // on.
    EXPECT_EQ(wrong.TakeCommands(), (QStringList{"Stop", "Back"}));
    EXPECT_EQ(song.TakeCommands(), (QStringList{"Stop", "Back"}));
    EXPECT_EQ(song.mode, Mode::Stopped);
    EXPECT_EQ(services.settings.writes, QStringList{"Sound/Status=False"});
    EXPECT_FALSE(music.SoundIsOn());

    music.PlayWrong();
    music.PlaySong();
    EXPECT_TRUE(wrong.log.isEmpty());
    EXPECT_TRUE(song.log.isEmpty());
}

TEST_F(KelvoMusicTest, TheRandomPickIsTheWholePartOfRandomTimesCount)
{
    // Five songs: [0, 0.2) picks the first, [0.8, 1) the last.
    const std::pair<double, int> cases[]
        = {{0.0, 0}, {0.1999, 0}, {0.2, 1}, {0.5, 2}, {0.7999, 3}, {0.8, 4}, {0.999999, 4}};
    Start();
    for (auto [r, index] : cases) {
        services.random = fakes::SequenceRandom({r});
        music.SongDone = true;
        music.PlaySong();
        EXPECT_EQ(song.openFile, music.SongFiles()[index]) << r;
        // Ends the song so that the next round does not meet a device that is still playing, which
        // would leave the old file open.
        song.End();
    }
}

TEST_F(KelvoMusicTest, AClipThatCannotBeOpenedPlaysNothingAndTheNextDropTriesAgain)
{
    Start();
    // Every wrong clip is made to fail, so the outcome does not depend on which one the random
    // number picks.
    wrong.failingFiles = QSet<QString>(music.WrongFiles().begin(), music.WrongFiles().end());
    music.PlayWrong();
    EXPECT_EQ(wrong.mode, Mode::NotOpen);
    EXPECT_FALSE(wrong.log.contains("Play"));

    wrong.failingFiles.clear();
    ClearLogs();
    music.PlayWrong();
    EXPECT_EQ(wrong.TakeCommands(), PlayCommands);
}

TEST_F(KelvoMusicTest, AMissingOrEmptyFolderPlaysNothing)
{
    QTemporaryDir bare;
    // Replaces the folder set by SetUp, so the listing below reads the bare tree and not the
    // filled one.
    qputenv("TESSORUMBA_PROGRAM_FILES", bare.path().toUtf8());
    ASSERT_TRUE(QDir().mkpath(bare.path() + program_folders::SongFolder)); // Song empty, Wrong missing
    music.FindMusicFiles(program_folders::GetProgramFilesFolder() + program_folders::WrongFolder,
                         program_folders::GetProgramFilesFolder() + program_folders::SongFolder);
    EXPECT_TRUE(music.WrongFiles().isEmpty());
    EXPECT_TRUE(music.SongFiles().isEmpty());

    music.StartMusic(&wrong, &song);
    music.PlayWrong();
    music.PlaySong();
    EXPECT_FALSE(wrong.log.contains("Open"));
    EXPECT_FALSE(song.log.contains("Open"));
    EXPECT_EQ(wrong.mode, Mode::NotOpen);
    EXPECT_EQ(song.mode, Mode::NotOpen);
}

TEST_F(KelvoMusicTest, AfterCloseMusicNothingLoadsOrPlaysAndSoundKeepsItsValue)
{
    Start();
    music.PlaySong();
    music.CloseMusic();
    EXPECT_EQ(wrong.mode, Mode::NotOpen);
    EXPECT_EQ(song.mode, Mode::NotOpen);
    EXPECT_TRUE(music.MusicClosing());
    EXPECT_FALSE(music.MusicReady());
    EXPECT_TRUE(music.SoundIsOn());
    ClearLogs();

    music.PlayWrong();
    music.PlaySong();
    // Neither device gets a Stop or Back here, unlike when sound is switched off during play,
    // because CloseMusic has already let them go.
    music.SetSound(false);
    EXPECT_TRUE(wrong.log.isEmpty());
    EXPECT_TRUE(song.log.isEmpty());
}

TEST_F(KelvoMusicTest, DevicesDestroyedWithoutCloseMusicAreLetGo)
{
    music.FindMusicFiles(program_folders::GetProgramFilesFolder() + program_folders::WrongFolder,
                         program_folders::GetProgramFilesFolder() + program_folders::SongFolder);
    {
        // Both devices die at the end of this block while still attached, so the module has to
        // notice their destruction by itself.
        fakes::Sequencer w, s;
        music.StartMusic(&w, &s);
    }
    // Nothing may touch the destroyed devices (AddressSanitizer watches this).
    music.PlayWrong();
    music.PlaySong();
    music.SetSound(false);
    music.CloseMusic();

    // Sound was switched off above and would keep PlayWrong silent. The module must then accept
    // new devices in place of the destroyed ones.
    music.SetSound(true);
    music.StartMusic(&wrong, &song);
    music.PlayWrong();
    EXPECT_EQ(wrong.mode, Mode::Playing);
}

// A file system whose listing of one folder fails.
class FailingListing final : public platform::FileSystem {
public:
    explicit FailingListing(QString failing) : failing_(std::move(failing)) { }
    bool Exists(const QString& p) const override { return real_.Exists(p); }
    bool IsFolder(const QString& p) const override { return real_.IsFolder(p); }
    bool CreateFolder(const QString& p) override { return real_.CreateFolder(p); }
    QStringList ListFiles(const QString& folder, const QString& pattern) const override
    {
        // The module passes a full path, so the folder is recognised by its ending. The other
        // calls go straight to the real file system.
        if (folder.endsWith(failing_))
            throw std::runtime_error("listing failed");
        return real_.ListFiles(folder, pattern);
    }
    bool ReadAll(const QString& p, QByteArray& c, QString& e) const override { return real_.ReadAll(p, c, e); }
    std::unique_ptr<platform::ReplacementFile> BeginReplace(const QString& p, QString& e) override
    {
        return real_.BeginReplace(p, e);
    }

private:
    QString failing_;
    platform::QtFileSystem real_;
};

TEST_F(KelvoMusicTest, AListingErrorEndsTheListingAndKeepsWhatWasFound)
{
    // The wrong folder is listed first. If the song folder fails, its three clips remain; if the
    // wrong folder itself fails, both lists stay empty. In neither case does the exception leave
    // FindMusicFiles.
    const std::tuple<QString, int, int> cases[] = {
        {program_folders::SongFolder, 3, 0},  // the wrong channel was listed before the error
        {program_folders::WrongFolder, 0, 0}, // the song channel was never reached
    };
    for (const auto& [failing, wrongCount, songCount] : cases) {
        FailingListing files(failing);
        platform::Services s = services.Services();
        // Only this copy of the services is changed. It points to files without owning it, so
        // files is declared before the module that uses it.
        s.files = &files;
        basKelvoMusic::KelvoMusic m(s);
        m.FindMusicFiles(program_folders::GetProgramFilesFolder() + program_folders::WrongFolder,
                         program_folders::GetProgramFilesFolder() + program_folders::SongFolder);
        EXPECT_EQ(m.WrongFiles().size(), wrongCount) << failing.toStdString();
        EXPECT_EQ(m.SongFiles().size(), songCount) << failing.toStdString();
    }
}

} // namespace
