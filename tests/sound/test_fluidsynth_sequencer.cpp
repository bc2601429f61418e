// The FluidSynth sequencer devices, rendered offline, and the shipped clips played through them.
#include "platform/fluidsynth_sequencer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

using Mode = platform::SequencerDevice::Mode;
using Device = platform::SequencerDevice;

// Plays MIDI clips through the sequencer devices and measures what comes out, mostly without a
// sound card: Renderer pulls blocks of audio from the engine and runs the Qt event loop after each
// one, which lets end notices and the closing of the output come through. Time is therefore
// counted in rendered frames, not by the clock. Devices of one factory share its engine, so a test
// that needs an undisturbed reference makes a second factory. The single QCoreApplication made
// here has to exist before the event loop is used. Later tests try real audio drivers and
// soundfonts that cannot be used.
QCoreApplication& App()
{
    static int argc = 1;
    static char name[] = "test_fluidsynth_sequencer";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

// The result ends in a slash, so callers append a bare file name. The channel is the name of a
// folder, "Wrong" or "Song" in these tests.
QString MidiFolder(const QString& channel)
{
    return qEnvironmentVariable("TESSORUMBA_PROGRAM_FILES") + "/Kelvo Software/Common Files/MIDI/" + channel + "/";
}

QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened gives empty bytes, which the format check rejects like an empty
    // file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The length of a Standard MIDI File in seconds, to its last event, following its tempo map.
double MidiSeconds(const QByteArray& b)
{
    // MIDI files store numbers with the highest byte first. The step through uchar is needed
    // because a negative char would spread its sign over the upper bits.
    auto u32 = [&b](qsizetype at) {
        return (quint32(uchar(b[at])) << 24) | (quint32(uchar(b[at + 1])) << 16) | (quint32(uchar(b[at + 2])) << 8)
            | quint32(uchar(b[at + 3]));
    };
    // The header's last two bytes give the ticks per quarter note: 0x01 0xE0 is 480.
    const int division = (uchar(b[12]) << 8) | uchar(b[13]);
    // Maps a tick to the tempo from there on, in microseconds per quarter note. Until a tempo
    // event says otherwise, the standard's 500000 holds, which is 120 beats a minute; an event at
    // tick 0 replaces it.
    std::map<quint64, quint32> tempos{{0, 500000}};
    quint64 endTick = 0;
    // Chunks start after the 14 bytes of the header. One that is not a track is passed over by its
    // length.
    for (qsizetype at = 14; at + 8 <= b.size();) {
        const qsizetype length = u32(at + 4), start = at + 8, stop = start + length;
        if (b.mid(at, 4) == "MTrk") {
            quint64 tick = 0;
            uchar status = 0;
            for (qsizetype p = start; p < stop;) {
                quint32 delta = 0;
                uchar c;
                // Delta times use seven bits per byte, and a set top bit announces another byte:
                // 0x83 0x60 is 3 * 128 + 96 = 480.
                do {
                    c = uchar(b[p++]);
                    delta = (delta << 7) | (c & 0x7F);
                } while (c & 0x80);
                tick += delta;
                // A byte below 0x80 is already data: under running status the previous status byte
                // still holds, so p must not move.
                if (uchar(b[p]) & 0x80)
                    status = uchar(b[p++]);
                if (status == 0xFF) {
                    const uchar type = uchar(b[p++]);
                    const uchar len = uchar(b[p++]); // our clips' meta events are short
                    // A tempo event carries three bytes, highest first: 0x07 0xA1 0x20 is 500000.
                    if (type == 0x51)
                        tempos[tick] = (quint32(uchar(b[p])) << 16) | (quint32(uchar(b[p + 1])) << 8) | uchar(b[p + 2]);
                    p += len;
                    // A meta event ends running status, so the next event has to bring its own
                    // status byte.
                    status = 0;
                } else {
                    // Program change (0xC0) and channel pressure (0xD0) have one data byte, the
                    // other channel messages two.
                    p += ((status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0) ? 1 : 2;
                }
                // Tracks sound side by side, so the clip ends with the latest event of any track;
                // their lengths are not added up.
                endTick = std::max(endTick, tick);
            }
        }
        at = stop;
    }
    double seconds = 0;
    quint64 lastTick = 0;
    quint32 tempo = 500000;
    // The map is ordered by tick, and each round adds the stretch before a change at the tempo
    // that held until then. With 480 ticks per quarter note, 960 ticks at 500000 take 960 / 480 *
    // 0.5 = 1 second.
    for (auto [tick, t] : tempos) {
        if (tick > endTick)
            break;
        seconds += double(tick - lastTick) / division * tempo / 1e6;
        lastTick = tick;
        tempo = t;
    }
    // Adds what is left between the last tempo change and the last event.
    return seconds + double(endTick - lastTick) / division * tempo / 1e6;
}

// The RMS of the difference of two renderings, relative to the RMS of the first.
double RelativeDifference(const std::vector<float>& a, const std::vector<float>& b)
{
    double diff = 0, level = 0;
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        diff += double(a[i] - b[i]) * (a[i] - b[i]);
        level += double(a[i]) * a[i];
    }
    // Both sums cover the same samples, so their number cancels out and no mean is needed. The
    // small floor avoids a division by zero when the first rendering is silent.
    return std::sqrt(diff / std::max(level, 1e-12));
}

// How far apart the loudness curves (RMS per 20 ms) of two renderings are, relative to the first:
// near 0 for the same music even when the two started a fraction of a millisecond apart.
double EnvelopeDifference(const std::vector<float>& a, const std::vector<float>& b, int rate)
{
    // One fiftieth of a second, 882 samples at a rate of 44100. A remainder shorter than a window
    // is left out of the comparison.
    const size_t window = size_t(rate / 50);
    double diff = 0, level = 0;
    for (size_t start = 0; start + window <= std::min(a.size(), b.size()); start += window) {
        double ea = 0, eb = 0;
        for (size_t i = start; i < start + window; ++i) {
            ea += double(a[i]) * a[i];
            eb += double(b[i]) * b[i];
        }
        ea = std::sqrt(ea / window);
        eb = std::sqrt(eb / window);
        diff += (ea - eb) * (ea - eb);
        level += ea * ea;
    }
    return std::sqrt(diff / std::max(level, 1e-12));
}

// An offline engine: nothing reaches a sound card, the test pulls the audio.
platform::FluidSynthEngine::Options Offline()
{
    // The empty second list names no audio driver, and that is what makes the engine an offline
    // one.
    return {platform::FluidSynthEngine::DefaultSoundFonts(), {}};
}

// Pulls audio from an offline engine block by block, letting the devices' timers run between blocks.
class Renderer {
public:
    // Keeps a reference, so the engine has to outlive the Renderer. The sample rate is read once,
    // in the fixture even before Start.
    explicit Renderer(platform::FluidSynthEngine& engine) : engine_(engine), rate_(engine.SampleRate()) { }

    // Renders the given seconds; returns the RMS level of that stretch. The left channel is kept in
    // `captured` for comparisons.
    double Run(double seconds)
    {
        // Holds the latest Run only; a test that needs an earlier stretch has to copy it first.
        captured.clear();
        double sum = 0;
        const long frames = long(seconds * rate_);
        // Works in whole blocks, so a stretch may run on a little: 441 frames are rendered as two
        // blocks, 512 frames.
        for (long done = 0; done < frames; done += Block) {
            float l[Block], r[Block];
            engine_.Render(l, r, Block);
            captured.insert(captured.end(), l, l + Block);
            for (int i = 0; i < Block; ++i) {
                sum += double(l[i]) * l[i] + double(r[i]) * r[i];
                // The louder channel counts, so a sound on one side only is not missed.
                const float a = std::max(std::fabs(l[i]), std::fabs(r[i]));
                if (a > AudibleLevel)
                    lastAudible = Now() + double(i) / rate_;
                if (a >= platform::FluidSynthEngine::SilentLevel)
                    lastSound = Now() + double(i) / rate_;
            }
            // Advanced after the samples were examined: until here Now() is the start of the
            // block, and i / rate_ places a sample within it.
            rendered += Block;
            // Notices and the closing of the output are handled here, so a test sees them on a
            // block boundary, up to one block late. Without this call a loop waiting for
            // PlaybackEnded would run to its limit.
            QCoreApplication::processEvents();
        }
        // The 2.0 is for the two channels, and the lower bound of 1 avoids a division by zero when
        // no frames were asked for.
        return std::sqrt(sum / (2.0 * std::max(1L, frames)));
    }
    double Now() const { return double(rendered) / rate_; }

    static constexpr int Block = 256;
    static constexpr float AudibleLevel = 0.001f; // -60 dBFS
    // Frames since this Renderer was made, not since a clip began. A test that compares Now() with
    // the length of a clip therefore makes a new Renderer for it.
    long rendered = 0;
    // In seconds on this Renderer's own clock; -1 means that nothing has been heard yet.
    double lastAudible = -1; // above -60 dBFS
    double lastSound = -1;   // above the engine's silence
    std::vector<float> captured;

private:
    platform::FluidSynthEngine& engine_;
    int rate_;
};

// gtest builds a new fixture for each test, so each starts with its own engine. The members are
// initialised in the order they stand in: engine comes from factory, and audio dereferences
// engine, so they must not be rearranged.
class FluidSynthSequencerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        App();
        // A fatal failure in SetUp keeps gtest from running the test body, so the bodies can count
        // on a started engine.
        ASSERT_TRUE(engine->Start()) << "a General MIDI soundfont must be installed (timgm6mb-soundfont)";
    }

    // Type and file have to be set before Open. Open itself reports nothing, so callers look at
    // GetMode: Stopped means ready, NotOpen means it failed.
    std::unique_ptr<platform::SequencerDevice> OpenClip(const QString& path)
    {
        auto device = factory.Create();
        device->SetDeviceType("Sequencer");
        device->SetFileName(path);
        device->Open();
        return device;
    }

    platform::FluidSynthSequencerFactory factory{Offline()};
    std::shared_ptr<platform::FluidSynthEngine> engine = factory.Engine();
    Renderer audio{*engine};
};

TEST(MidiFileCheck, AcceptsStandardMidiFilesAndRejectsDamagedOnes)
{
    // The length is given because the literal contains zero bytes, at which a plain C string would
    // end. The fields say format 1, one track, 480 ticks per quarter note.
    const QByteArray header = QByteArray("MThd\0\0\0\6\0\1\0\1\1\xe0", 14);
    // The smallest track there is: a length of 4, then a delta of 0 and the end-of-track event.
    const QByteArray track = QByteArray("MTrk\0\0\0\4\0\xff\x2f\0", 12);
    const std::pair<QByteArray, bool> cases[] = {
        {header + track, true},
        {QByteArray("MThd\0\0\0\6\0\0\0\1\0\x60", 14) + track, true}, // format 0
        {QByteArray(), false},
        {header, false},                                                // no track
        {header + track.left(10), false},                               // cut short
        {QByteArray("MThd\0\0\0\6\0\3\0\1\1\xe0", 14) + track, false},  // format 3
        {QByteArray("MThd\0\0\0\6\0\1\0\0\1\xe0", 14) + track, false},  // no tracks announced
        {QByteArray("MThd\0\0\0\6\0\1\0\1\0\0", 14) + track, false},    // division 0
        {header + QByteArray("MTrk\x7f\0\0\0\0\xff\x2f\0", 12), false}, // length past the end
        {header + QByteArray("XFIH\0\0\0\4abcd", 12), false},           // no track chunk
        {QByteArray("RIFF....WAVEfmt "), false},
    };
    for (const auto& [bytes, ok] : cases)
        EXPECT_EQ(platform::LooksLikeMidiFile(bytes), ok) << bytes.toHex().toStdString();

    // The shipped clips pass through the same check. An empty folder would go unnoticed here; the
    // next test counts the files.
    for (const char* channel : {"Wrong", "Song"})
        for (const QString& name : QDir(MidiFolder(channel)).entryList(QDir::Files))
            EXPECT_TRUE(platform::LooksLikeMidiFile(ReadFile(MidiFolder(channel) + name))) << name.toStdString();
}

TEST_F(FluidSynthSequencerTest, ShippedClipsEndWithTheirLastEventWhileTheirTailRingsOn)
{
    struct Channel {
        QString name;
        int atLeast;
        double minSeconds, maxSeconds;
    };
    // Wrong clips are a short reaction; songs are a short reward. Lengths to the last event.
    const Channel channels[] = {{"Wrong", 3, 0.2, 1.2}, {"Song", 5, 15.0, 40.0}};
    for (const Channel& channel : channels) {
        const QStringList names = QDir(MidiFolder(channel.name)).entryList(QDir::Files);
        EXPECT_GE(names.size(), channel.atLeast) << channel.name.toStdString();
        for (const QString& name : names) {
            SCOPED_TRACE(name.toStdString());
            const QString path = MidiFolder(channel.name) + name;
            // Worked out from the bytes of the file, so the expected length does not depend on the
            // synthesizer being tested.
            const double seconds = MidiSeconds(ReadFile(path));
            EXPECT_GE(seconds, channel.minSeconds);
            EXPECT_LE(seconds, channel.maxSeconds);
            auto device = OpenClip(path);
            ASSERT_EQ(device->GetMode(), Mode::Stopped);

            // A new clock that stands at 0 when Play is called, so Now() can be compared with the
            // clip's length directly.
            Renderer run(*engine);
            int ended = 0;
            double endedAt = -1;
            // The notice has to arrive on the application's thread, because receivers in the
            // program may touch widgets. It is handled between two blocks, so endedAt is a block
            // boundary.
            QObject::connect(device.get(), &platform::SequencerDevice::PlaybackEnded, [&] {
                ++ended;
                endedAt = run.Now();
                EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
            });
            device->Play();
            EXPECT_EQ(device->GetMode(), Mode::Playing);

            double sum = 0;
            int blocks = 0;
            // The extra 30 seconds only end the loop if the notice never comes.
            while (ended == 0 && run.Now() < seconds + 30) {
                const double level = run.Run(0.25);
                // Only stretches that lie wholly within the clip count, so the tail does not lower
                // the measured level.
                if (run.Now() <= seconds) {
                    sum += level * level;
                    ++blocks;
                }
            }
            // The squares are averaged before the root is taken, which joins the quarter seconds
            // into one RMS level. -40 dB is a hundredth of full scale.
            const double rmsDb = 20 * std::log10(std::sqrt(sum / std::max(1, blocks)));
            EXPECT_GT(rmsDb, -40.0) << "too quiet";
            EXPECT_EQ(ended, 1);
            EXPECT_EQ(device->GetMode(), Mode::Stopped);
            // The notice comes with the last event (within a rendered block), not after the tail.
            EXPECT_GE(endedAt, seconds - 0.01);
            // Two blocks and 10 ms are allowed: at a rate of 44100 that is about 0.012 + 0.01
            // seconds.
            EXPECT_LE(endedAt, seconds + 2.0 * Renderer::Block / engine->SampleRate() + 0.01);
            EXPECT_GE(run.lastAudible, seconds - 0.3);

            // The tail goes on sounding after the notice, and dies away on its own.
            const double tailFrom = run.Now();
            // The output closes by itself once the tail has died away, which ends this loop; the
            // 30 seconds are a limit for the case that it does not.
            while (engine->OutputRunning() && run.Now() < tailFrom + 30)
                run.Run(0.25);
            // The tail has to last at least 50 ms beyond the notice, or the notes were cut off
            // with the last event. The next line keeps it from ringing on for more than 8 seconds.
            EXPECT_GT(run.lastSound, endedAt + 0.05);
            EXPECT_LE(run.lastSound, endedAt + 8.0);
            EXPECT_EQ(ended, 1);
            device->Close();
            EXPECT_EQ(device->GetMode(), Mode::NotOpen);
        }
    }
}

TEST_F(FluidSynthSequencerTest, TheOutputRunsOnlyWhileAClipOrItsTailSounds)
{
    auto device = OpenClip(MidiFolder("Wrong") + "buzz.mid");
    ASSERT_EQ(device->GetMode(), Mode::Stopped);
    EXPECT_FALSE(engine->OutputRunning()) << "an opened clip does not start the output";
    int ended = 0;
    QObject::connect(device.get(), &platform::SequencerDevice::PlaybackEnded, [&] { ++ended; });

    // The second round starts from a closed output and plays the same device with neither Back nor
    // Open, so OutputStarts goes from 1 to 2.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        device->Play();
        ASSERT_EQ(device->GetMode(), Mode::Playing);
        EXPECT_TRUE(engine->OutputRunning());
        EXPECT_EQ(engine->OutputStarts(), round + 1);

        // The first note sounds in the first block rendered after Play.
        const double playedAt = audio.Now();
        // Comes to a single block: even if the product falls just short of 256 frames, Run still
        // renders a whole one.
        audio.Run(double(Renderer::Block) / engine->SampleRate());
        EXPECT_GE(audio.lastSound, playedAt) << "no sound in the first block";

        // One limit for both loops: the clip and its tail together get 30 rendered seconds.
        const double endBy = audio.Now() + 30;
        while (ended == round && audio.Now() < endBy)
            audio.Run(0.05);
        ASSERT_EQ(ended, round + 1);
        EXPECT_TRUE(engine->OutputRunning()) << "closed under the ringing tail";
        while (engine->OutputRunning() && audio.Now() < endBy)
            audio.Run(0.05);
        EXPECT_FALSE(engine->OutputRunning());
        // Closed after the sound had been silent for the whole margin, and not much later.
        const double closedAt = audio.Now();
        EXPECT_GE(closedAt - audio.lastSound, platform::FluidSynthEngine::QuietSecondsBeforeClose);
        // Closing is noticed only after a step of 0.05 seconds has been rendered, so some time
        // beyond the margin has to be allowed.
        EXPECT_LE(closedAt - audio.lastSound, platform::FluidSynthEngine::QuietSecondsBeforeClose + 0.2);

        // Nothing sounds any more, and nothing restarts the output by itself.
        EXPECT_LT(audio.Run(1.0), platform::FluidSynthEngine::SilentLevel);
        EXPECT_FALSE(engine->OutputRunning());
        EXPECT_EQ(device->GetMode(), Mode::Stopped);
        // Played again after its end, the clip starts from the top.
    }
}

TEST_F(FluidSynthSequencerTest, AStopDuringTheTailAndANewClipKeepTheOutputFromClosingTooEarly)
{
    auto first = OpenClip(MidiFolder("Wrong") + "bonk.mid");
    auto second = OpenClip(MidiFolder("Wrong") + "buzz.mid");
    int ended = 0;
    QObject::connect(first.get(), &platform::SequencerDevice::PlaybackEnded, [&] { ++ended; });
    first->Play();
    // Short steps end the loop soon after the notice. A long one might render the whole tail, and
    // the output would be closed before the second clip starts.
    while (ended == 0 && audio.Now() < 10)
        audio.Run(0.01);
    ASSERT_EQ(ended, 1);
    // The next clip starts while the first one's tail rings: the output stays, the clip is heard.
    second->Play();
    // Still one start: the second clip joins the output that the first one opened.
    EXPECT_EQ(engine->OutputStarts(), 1);
    EXPECT_EQ(second->GetMode(), Mode::Playing);
    const double level = audio.Run(0.3);
    EXPECT_GT(level, 0.01);
    EXPECT_TRUE(engine->OutputRunning());
    // A stop cuts the notes at once; the output closes once the reverb too has been silent long enough.
    second->Stop();
    const double stoppedAt = audio.Now();
    while (engine->OutputRunning() && audio.Now() < stoppedAt + 30)
        audio.Run(0.01);
    EXPECT_FALSE(engine->OutputRunning());
    // The margin is counted from the last sound of all, the reverb after the stop included, and
    // not from the call of Stop.
    EXPECT_GE(audio.Now() - audio.lastSound, platform::FluidSynthEngine::QuietSecondsBeforeClose);
    EXPECT_EQ(engine->OutputStarts(), 1);
    EXPECT_EQ(ended, 1);
}

TEST_F(FluidSynthSequencerTest, StopCutsTheSoundBackRewindsAndPlayGoesOn)
{
    auto device = OpenClip(MidiFolder("Song") + "ode-to-joy.mid");
    ASSERT_EQ(device->GetMode(), Mode::Stopped);
    int ended = 0;
    QObject::connect(device.get(), &platform::SequencerDevice::PlaybackEnded, [&] { ++ended; });

    device->Play();
    const double playing = audio.Run(3.0);
    ASSERT_GT(playing, 0.01);

    device->Stop();
    EXPECT_EQ(device->GetMode(), Mode::Stopped);
    audio.Run(0.5); // the reverb dies away
    // The stretch before was given to the reverb and is not measured. A hundredth of the playing
    // level is 40 dB down.
    EXPECT_LT(audio.Run(1.0), playing * 0.01);
    EXPECT_EQ(ended, 0) << "a stop is not the end of the clip";

    // Back on a stopped device must not start it; only the Play after it does.
    device->Back();
    EXPECT_EQ(device->GetMode(), Mode::Stopped);
    device->Play();
    EXPECT_EQ(device->GetMode(), Mode::Playing);
    audio.Run(1.5);
    EXPECT_EQ(ended, 0);

    // Rewound: the same sound as the clip's first seconds played on a fresh engine.
    platform::FluidSynthSequencerFactory freshFactory(Offline());
    // Belongs to the second factory's engine, where no reverb or other remains of the first
    // playing can mix into the reference.
    Renderer fresh(*freshFactory.Engine());
    ASSERT_TRUE(freshFactory.Engine()->Start());
    auto reference = freshFactory.Create();
    reference->SetDeviceType("Sequencer");
    reference->SetFileName(MidiFolder("Song") + "ode-to-joy.mid");
    reference->Open();
    reference->Play();
    fresh.Run(1.5);
    // Both buffers hold the latest 1.5 seconds of their Renderer. Comparing loudness instead of
    // samples tolerates a slightly different start, while a clip resumed at 3 seconds would be
    // expected to follow another curve.
    EXPECT_LT(EnvelopeDifference(fresh.captured, audio.captured, engine->SampleRate()), 0.25);
}

TEST_F(FluidSynthSequencerTest, ClosingOneDeviceLeavesTheOtherPlaying)
{
    auto song = OpenClip(MidiFolder("Song") + "island-hop.mid");
    auto wrong = OpenClip(MidiFolder("Wrong") + "buzz.mid");
    song->Play();
    const double before = audio.Run(2.0);
    ASSERT_GT(before, 0.01);

    // As after a solved puzzle: the wrong device, at rest, is closed and reopened. The song must
    // sound exactly as it does with no other device about.
    wrong->Close();
    wrong->SetFileName(MidiFolder("Wrong") + "bonk.mid");
    wrong->Open();
    EXPECT_EQ(wrong->GetMode(), Mode::Stopped);
    audio.Run(1.0);
    // A copy of the song's third second, taken while the other device was closed and opened again.
    const std::vector<float> withOther = audio.captured;

    platform::FluidSynthSequencerFactory aloneFactory(Offline());
    ASSERT_TRUE(aloneFactory.Engine()->Start());
    Renderer alone(*aloneFactory.Engine());
    auto solo = aloneFactory.Create();
    solo->SetDeviceType("Sequencer");
    solo->SetFileName(MidiFolder("Song") + "island-hop.mid");
    solo->Open();
    solo->Play();
    // Split into 2 seconds and 1 second as above, so that captured again holds the third second
    // and the block boundaries agree. The comparison is made sample by sample and would not
    // survive a shift.
    alone.Run(2.0);
    alone.Run(1.0);
    EXPECT_LT(RelativeDifference(alone.captured, withOther), 0.01);

    song->Close();
    EXPECT_EQ(song->GetMode(), Mode::NotOpen);
    audio.Run(0.5);
    EXPECT_LT(audio.Run(1.0), before * 0.01);
    // Play on a closed device has to be ignored: it neither reopens the clip nor changes the mode.
    song->Play();
    EXPECT_EQ(song->GetMode(), Mode::NotOpen);
}

TEST_F(FluidSynthSequencerTest, CommandsWhileAnotherThreadRendersAsTheSoundCardWould)
{
    // Both threads use these two, so they are atomic.
    std::atomic<bool> done = false;
    std::atomic<long> blocks = 0;
    std::thread soundCard([&] {
        float l[64], r[64];
        while (!done) {
            engine->Render(l, r, 64);
            ++blocks;
            // A sound card asks for the next period only when it has played this one.
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
    });
    const QStringList clips = {MidiFolder("Wrong") + "buzz.mid", MidiFolder("Song") + "the-entertainer.mid"};
    auto a = factory.Create();
    auto b = factory.Create();
    a->SetDeviceType("Sequencer");
    b->SetDeviceType("Sequencer");
    for (int round = 0; round < 200; ++round) {
        // The devices always hold different clips and swap them each round, so every Open after
        // the first loads another file than the one before.
        a->SetFileName(clips[round % 2]);
        b->SetFileName(clips[(round + 1) % 2]);
        // Both devices get each command in turn, which mixes their calls while the other thread
        // renders. The list ends with Play, hence the mode expected below.
        for (const auto command : {&Device::Open, &Device::Play, &Device::Stop, &Device::Back, &Device::Play}) {
            (a.get()->*command)();
            (b.get()->*command)();
            QCoreApplication::processEvents();
        }
        // An EXPECT, since an ASSERT would return before the join, and destroying a std::thread
        // that is still joinable ends the program.
        EXPECT_EQ(a->GetMode(), Mode::Playing);
        a->Close();
        b->Close();
    }
    // Has to be set before join, or the rendering loop would not finish and join would wait for
    // ever.
    done = true;
    soundCard.join();
    EXPECT_GT(blocks.load(), 0);
    EXPECT_EQ(a->GetMode(), Mode::NotOpen);
}

TEST_F(FluidSynthSequencerTest, FilesThatAreNoClipsLeaveTheDeviceNotOpen)
{
    QTemporaryDir dir;
    const QString text = dir.filePath("readme.txt"), cut = dir.filePath("cut.mid"), empty = dir.filePath("empty.mid");
    {
        // The block closes the files, so their bytes are on disk before a device opens them.
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not music");
        QFile c(cut);
        ASSERT_TRUE(c.open(QIODevice::WriteOnly));
        // Forty bytes keep the 14-byte header whole, so only the missing rest can give the file
        // away.
        c.write(ReadFile(MidiFolder("Wrong") + "buzz.mid").left(40));
        QFile e(empty);
        ASSERT_TRUE(e.open(QIODevice::WriteOnly));
    }
    // Beside missing, foreign, cut and empty files there are a folder and an empty name. The last
    // row names a good clip, so there the device type alone must prevent opening.
    const std::pair<QString, QString> cases[] = {
        {"Sequencer", dir.filePath("missing.mid")},
        {"Sequencer", text},
        {"Sequencer", cut},
        {"Sequencer", empty},
        {"Sequencer", dir.path()},
        {"Sequencer", ""},
        {"WaveAudio", MidiFolder("Wrong") + "buzz.mid"},
    };
    for (const auto& [type, path] : cases) {
        auto device = factory.Create();
        int ended = 0;
        QObject::connect(device.get(), &platform::SequencerDevice::PlaybackEnded, [&] { ++ended; });
        device->SetDeviceType(type);
        device->SetFileName(path);
        device->Open();
        EXPECT_EQ(device->GetMode(), Mode::NotOpen) << type.toStdString() << " " << path.toStdString();
        // On a device that is not open each command has to do nothing, Close included, and Play is
        // tried again after it.
        for (const auto command : {&Device::Play, &Device::Stop, &Device::Back, &Device::Close, &Device::Play})
            (device.get()->*command)();
        EXPECT_EQ(device->GetMode(), Mode::NotOpen);
        // Renders a little and runs the event loop, so that a wrongly sent notice would arrive
        // before the count is read.
        audio.Run(0.2);
        EXPECT_EQ(ended, 0);
    }
}

TEST_F(FluidSynthSequencerTest, TheDeviceTypeIgnoresCase)
{
    auto device = factory.Create();
    device->SetDeviceType("sequencer");
    device->SetFileName(MidiFolder("Wrong") + "uh-oh.mid");
    device->Open();
    EXPECT_EQ(device->GetMode(), Mode::Stopped);
    device->Play();
    EXPECT_EQ(device->GetMode(), Mode::Playing);
    device->Close();
    EXPECT_EQ(device->GetMode(), Mode::NotOpen);
}

// Everything written to the standard error stream (file descriptor 2) while it lives.
class StderrCapture {
public:
    StderrCapture()
    {
        EXPECT_TRUE(file_.open());
        // Text still waiting in the stdio buffer was written before the capture and must go out to
        // the real stream.
        std::fflush(stderr);
        // The duplicate keeps the real stream reachable for Stop. Working on the descriptor also
        // catches what C libraries write, which redirecting a C++ stream would not.
        saved_ = dup(2);
        dup2(file_.handle(), 2);
    }
    // Restores the stream even when a failed ASSERT leaves the test early.
    ~StderrCapture() { Stop(); }
    QStringList Lines()
    {
        // Ends the capture, so anything written after the first call of Lines is not included.
        Stop();
        file_.seek(0);
        return QString::fromLocal8Bit(file_.readAll()).split('\n', Qt::SkipEmptyParts);
    }

private:
    void Stop()
    {
        // saved_ is -1 once the stream is restored, so Lines followed by the destructor does it
        // only once.
        if (saved_ < 0)
            return;
        // The flush has to come while descriptor 2 still leads to the file; after the dup2 the
        // buffered text would reach the terminal and be missing from Lines.
        std::fflush(stderr);
        dup2(saved_, 2);
        close(saved_);
        saved_ = -1;
    }
    QTemporaryFile file_;
    int saved_ = -1;
};

TEST(FluidSynthEngine, WithoutAnyAudioOutputOpenLeavesTheDeviceNotOpenAndSaysSoInOneLine)
{
    App();
    QTemporaryDir dir;
    const QString noAlsa = dir.filePath("asound.conf");
    {
        QFile empty(noAlsa);
        ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    }
    // No sound server, whatever this machine has.
    qputenv("PULSE_SERVER", QByteArray("unix:") + dir.filePath("no-such-socket").toUtf8());
    struct Case {
        QStringList drivers;
        bool emptyAlsaConfig; // otherwise the system's own: the test machines have no sound card
    };
    // Rows with false use the system's ALSA configuration and may find a sound card, which the
    // loop allows for. Rows with true must fail on every machine.
    const Case cases[] = {
        {platform::FluidSynthEngine::DefaultAudioDrivers(), false},
        {{"alsa"}, false},
        {platform::FluidSynthEngine::DefaultAudioDrivers(), true},
        {{"no-such-driver"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drivers.join(",").toStdString()
                     + (c.emptyAlsaConfig ? " without ALSA devices" : " on this machine"));
        if (c.emptyAlsaConfig)
            qputenv("ALSA_CONFIG_PATH", noAlsa.toUtf8());
        else
            qunsetenv("ALSA_CONFIG_PATH");
        // Made after the environment is set, so that its engine meets these settings when it looks
        // for an output.
        platform::FluidSynthSequencerFactory factory({platform::FluidSynthEngine::DefaultSoundFonts(), c.drivers});
        StderrCapture stderrLines;
        // Both attempts use one factory and so one engine: each must leave its device not open,
        // but together they may print a single line.
        for (int attempt = 0; attempt < 2; ++attempt) {
            auto device = factory.Create();
            int ended = 0;
            QObject::connect(device.get(), &platform::SequencerDevice::PlaybackEnded, [&] { ++ended; });
            device->SetDeviceType("Sequencer");
            device->SetFileName(MidiFolder("Wrong") + "buzz.mid");
            device->Open();
            if (!c.emptyAlsaConfig && factory.Engine()->Started())
                continue; // a machine with a sound card: nothing to say
            EXPECT_EQ(device->GetMode(), Mode::NotOpen);
            device->Play();
            EXPECT_EQ(device->GetMode(), Mode::NotOpen);
            QCoreApplication::processEvents();
            EXPECT_EQ(ended, 0);
        }
        // ALSA's own complaints stay off the terminal; one line of ours says what happened, once.
        const QStringList lines = stderrLines.Lines();
        if (factory.Engine()->Started()) {
            EXPECT_TRUE(lines.isEmpty()) << lines.join("\n").toStdString();
        } else {
            ASSERT_EQ(lines.size(), 1) << lines.join("\n").toStdString();
            EXPECT_TRUE(lines[0].contains("no audio output")) << lines[0].toStdString();
            // The line lists the drivers that were tried, for the default list "pulseaudio, alsa".
            EXPECT_TRUE(lines[0].contains(c.drivers.join(", "))) << lines[0].toStdString();
        }
    }
    // Both variables are removed from the process so that later tests do not inherit them.
    qunsetenv("PULSE_SERVER");
    qunsetenv("ALSA_CONFIG_PATH");
}

TEST(FluidSynthEngine, NoUsableSoundfontLeavesTheDeviceNotOpen)
{
    App();
    QTemporaryDir dir;
    const QString fake = dir.filePath("fake.sf2");
    {
        QFile f(fake);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("RIFF but not a soundfont");
    }
    // One path has no file and the other leads to a file that begins with RIFF but holds no
    // soundfont, so finding a file is not enough. With no driver asked for, the soundfonts are the
    // only reason left for the failure.
    platform::FluidSynthSequencerFactory factory({{dir.filePath("missing.sf2"), fake}, {}});
    auto device = factory.Create();
    device->SetDeviceType("Sequencer");
    device->SetFileName(MidiFolder("Wrong") + "buzz.mid");
    device->Open();
    EXPECT_EQ(device->GetMode(), Mode::NotOpen);
}

TEST(FluidSynthEngine, ASoundfontNamedInTheSettingsComesFirst)
{
    // The blanks round the configured name are trimmed, and the built-in paths follow it in a
    // fixed order, so they still serve when the named file cannot be used.
    EXPECT_EQ(platform::FluidSynthEngine::DefaultSoundFonts(" /home/p/MyGM.sf2 "),
              (QStringList{"/home/p/MyGM.sf2", "/usr/share/sounds/sf2/default-GM.sf2",
                           "/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/FluidR3_GM.sf2"}));
    EXPECT_EQ(platform::FluidSynthEngine::DefaultAudioDrivers(), (QStringList{"pulseaudio", "alsa"}));
}

// Debian's alternatives name the General MIDI soundfont the system chose default-GM.sf2; the engine
// loads that one, not merely the first package it knows.
TEST(FluidSynthEngine, TheSoundfontDebiansAlternativesChooseIsLoaded)
{
    App();
    const QString chosen = "/usr/share/sounds/sf2/default-GM.sf2";
    // Fatal, since without this file the engine would load another candidate and the last
    // comparison would say nothing.
    ASSERT_TRUE(QFileInfo(chosen).isFile()) << "timgm6mb-soundfont sets up the default-GM.sf2 alternative";
    platform::FluidSynthSequencerFactory factory({platform::FluidSynthEngine::DefaultSoundFonts(), {}});
    // No driver is named, so this loads a soundfont without opening an output, and SoundFont then
    // tells which candidate was taken.
    ASSERT_TRUE(factory.Engine()->Start());
    EXPECT_EQ(factory.Engine()->SoundFont(), chosen);
}

} // namespace
