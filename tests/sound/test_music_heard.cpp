// The sound module on the real FluidSynth devices, rendered offline: what a player hears.
#include "core/program_folders.h"
#include "platform/fluidsynth_sequencer.h"
#include "sound/basKelvoMusic.h"
#include "tests/support/fakes.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

QCoreApplication& App()
{
    static int argc = 1;
    static char name[] = "test_music_heard";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

// The play window's two devices on one offline engine, attached to the module as the window attaches them.
class MusicHeardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        App();
        ASSERT_TRUE(factory.Engine()->Start()) << "a General MIDI soundfont must be installed (timgm6mb-soundfont)";
        services.settings.values["Sound/Status"] = "True";
        music.FindMusicFiles(program_folders::GetProgramFilesFolder() + program_folders::WrongFolder,
                             program_folders::GetProgramFilesFolder() + program_folders::SongFolder);
        ASSERT_FALSE(music.WrongFiles().isEmpty());
        ASSERT_FALSE(music.SongFiles().isEmpty());
        music.StartMusic(wrong.get(), song.get());
        ASSERT_TRUE(music.SoundIsOn());
        rate = factory.Engine()->SampleRate();
    }

    // Renders up to the given time, letting the devices' notices through after each block.
    void RenderUntil(double seconds)
    {
        constexpr int Block = 256;
        float l[Block], r[Block];
        while (double(left.size()) / rate < seconds) {
            factory.Engine()->Render(l, r, Block);
            for (int i = 0; i < Block; ++i)
                left.push_back(std::max(std::fabs(l[i]), std::fabs(r[i])));
            QCoreApplication::processEvents();
        }
    }

    // The RMS level of the peaks rendered between two times.
    double Level(double from, double to) const
    {
        double sum = 0;
        const size_t a = size_t(from * rate), b = std::min(left.size(), size_t(to * rate));
        for (size_t i = a; i < b; ++i)
            sum += double(left[i]) * left[i];
        return b > a ? std::sqrt(sum / double(b - a)) : 0.0;
    }

    // The first time at or after `from` where the sound is above -60 dBFS.
    double FirstAudible(double from) const
    {
        for (size_t i = size_t(from * rate); i < left.size(); ++i)
            if (left[i] > 0.001f)
                return double(i) / rate;
        return -1;
    }

    // The last time before `to` where the sound is above -60 dBFS.
    double LastAudible(double to) const
    {
        for (size_t i = std::min(left.size(), size_t(to * rate)); i-- > 0;)
            if (left[i] > 0.001f)
                return double(i) / rate;
        return -1;
    }

    fakes::TestServices services;
    basKelvoMusic::KelvoMusic music{services.Services()};
    platform::FluidSynthSequencerFactory factory{{platform::FluidSynthEngine::DefaultSoundFonts(), {}}};
    std::unique_ptr<platform::SequencerDevice> wrong = factory.Create();
    std::unique_ptr<platform::SequencerDevice> song = factory.Create();
    std::vector<float> left; // peak of both channels, sample by sample
    int rate = 44100;
};

// Two refused drops 1.2 s apart, for every pair of shipped wrong clips: both are heard. The second
// drop used to find the device still "playing" the first clip's fading tail, and stayed silent.
TEST_F(MusicHeardTest, TwoRefusedDropsOneSecondApartAreBothHeard)
{
    const int clips = int(music.WrongFiles().size());
    for (int first = 0; first < clips; ++first) {
        for (int second = 0; second < clips; ++second) {
            SCOPED_TRACE(music.WrongFiles()[first].toStdString() + " then " + music.WrongFiles()[second].toStdString());
            // StartMusic has a clip loaded already; the drops then load from these picks.
            services.random = fakes::SequenceRandom({(first + 0.5) / clips, (second + 0.5) / clips});
            music.WrongDone = true;
            left.clear();

            music.PlayWrong();
            ASSERT_EQ(wrong->GetMode(), platform::SequencerDevice::Mode::Playing);
            RenderUntil(1.2);
            music.PlayWrong();
            RenderUntil(2.4);

            const double firstAt = FirstAudible(0), secondAt = FirstAudible(1.2);
            const double tail = Level(1.1, 1.2), heard = Level(1.2, 1.5), clip = Level(0.0, 0.3);
            EXPECT_GE(firstAt, 0);
            EXPECT_LT(firstAt, 0.05);
            // The second clip sounds as loud as the first did, well above what is left of the first.
            EXPECT_GT(heard, 0.3 * clip);
            EXPECT_GT(heard, 10 * tail);
            EXPECT_GE(secondAt, 1.2);
            EXPECT_LT(secondAt, 1.25);
            std::printf("%-10s %-10s onsets %.4f s and %.4f s apart %.4f s; first clip audible to %.3f s, "
                        "silence before the second %.3f s\n",
                        qPrintable(music.WrongFiles()[first].section('/', -1)),
                        qPrintable(music.WrongFiles()[second].section('/', -1)), firstAt, secondAt, secondAt - firstAt,
                        LastAudible(1.2), secondAt - LastAudible(1.2));

            // Let everything die away before the next pair.
            RenderUntil(2.4 + 10);
            ASSERT_EQ(wrong->GetMode(), platform::SequencerDevice::Mode::Stopped);
        }
    }
}

// A puzzle solved again soon after the music has faded gets its music again. It used to find the
// song device still "playing" the reverb and stay silent for seconds.
TEST_F(MusicHeardTest, ASongSoonAfterTheLastOneFadedIsHeard)
{
    for (int pick = 0; pick < int(music.SongFiles().size()); ++pick) {
        SCOPED_TRACE(music.SongFiles()[pick].toStdString());
        services.random = fakes::SequenceRandom({(pick + 0.5) / music.SongFiles().size()});
        music.SongDone = true;
        left.clear();
        music.PlaySong();
        ASSERT_EQ(song->GetMode(), platform::SequencerDevice::Mode::Playing);
        // Faded: the last half second below -50 dBFS.
        double t = 1;
        RenderUntil(t);
        while (Level(t - 0.5, t) >= 0.003 && t < 60)
            RenderUntil(t += 0.05);
        ASSERT_LT(t, 60);
        std::printf("%-20s faded at %.2f s\n", qPrintable(music.SongFiles()[pick].section('/', -1)), t);
        music.PlaySong();
        EXPECT_EQ(song->GetMode(), platform::SequencerDevice::Mode::Playing);
        RenderUntil(t + 1.0);
        EXPECT_GT(Level(t, t + 1.0), 0.01);
        music.SetSound(false);
        music.SetSound(true);
        RenderUntil(t + 3.0);
    }
}

} // namespace
