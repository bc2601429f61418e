// The idle cost of the sound: CPU time and wake-ups of this process in the seconds after one
// refused-drop clip has ended and its tail died away (or with no clip at all), read from /proc. With --latency, how
// long a clip's first note takes from "Play" to the first audible block rendered, with the audio output closed (a cold
// start) and while it still runs from the clip before (warm).
//
// Usage: bench_sound_idle [--seconds N] [--no-clip] [--drivers a,b] [--latency N]
// It needs a working audio output; bench/sound/idle_cpu.sh gives it a private PulseAudio null sink.
#include "platform/fluidsynth_sequencer.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

struct Usage {
    double cpuSeconds = 0; // user + system, all threads
    long switches = 0;     // context switches of all threads: each is a wake-up or a preemption
    int threads = 0;
};

Usage ReadUsage()
{
    Usage u;
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (stat.open(QIODevice::ReadOnly)) {
        const QByteArray line = stat.readAll();
        // Fields after the command name, which may hold spaces: state is field 3, utime 14, stime 15.
        const QList<QByteArray> f = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (f.size() > 12)
            u.cpuSeconds = double(f[11].toLongLong() + f[12].toLongLong()) / double(sysconf(_SC_CLK_TCK));
    }
    // Threads that have ended count too: an audio thread that is closed takes its switches along.
    rusage r{};
    if (getrusage(RUSAGE_SELF, &r) == 0)
        u.switches = r.ru_nvcsw + r.ru_nivcsw;
    u.threads = int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
    return u;
}

void RunEventLoopFor(double seconds)
{
    QEventLoop loop;
    QTimer::singleShot(int(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop until the condition holds or the time is up; true if it held.
template <typename Condition>
bool WaitFor(Condition condition, double seconds)
{
    const auto until = Clock::now() + std::chrono::duration<double>(seconds);
    while (!condition() && Clock::now() < until)
        RunEventLoopFor(0.005);
    return condition();
}

double Ms(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

double Median(std::vector<double> v)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    double seconds = 30;
    bool clip = true;
    int latencyRuns = 0;
    QStringList drivers = platform::FluidSynthEngine::DefaultAudioDrivers();
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--seconds") && i + 1 < args.size())
            seconds = args[++i].toDouble();
        else if (args[i] == QLatin1String("--no-clip"))
            clip = false;
        else if (args[i] == QLatin1String("--drivers") && i + 1 < args.size())
            drivers = args[++i].split(',');
        else if (args[i] == QLatin1String("--latency") && i + 1 < args.size())
            latencyRuns = args[++i].toInt();
    }
    const QString share = qEnvironmentVariable("TESSORUMBA_PROGRAM_FILES", QStringLiteral(TR_BENCH_SHARE_DIR));
    const QString wrongFolder = share + QStringLiteral("/Kelvo Software/Common Files/MIDI/Wrong/");

    platform::FluidSynthSequencerFactory factory({platform::FluidSynthEngine::DefaultSoundFonts(), drivers});
    auto device = factory.Create();
    int ended = 0;
    QObject::connect(device.get(), &platform::SequencerDevice::PlaybackEnded, [&] { ++ended; });
    device->SetDeviceType(QStringLiteral("Sequencer"));
    device->SetFileName(wrongFolder + QStringLiteral("buzz.mid"));
    const auto openedFrom = Clock::now();
    device->Open();
    const double openMs = Ms(Clock::now() - openedFrom);
    if (device->GetMode() != platform::SequencerDevice::Mode::Stopped) {
        std::fprintf(stderr, "the clip did not open: no soundfont or no audio output\n");
        return 1;
    }
    std::printf("driver %s, first Open (soundfont and output) %.1f ms\n", qPrintable(factory.Engine()->AudioDriver()),
                openMs);

    if (clip) {
        const auto playFrom = Clock::now();
        device->Play();
        const double playMs = Ms(Clock::now() - playFrom);
        if (!WaitFor([&] { return ended > 0; }, 10)) {
            std::fprintf(stderr, "the clip did not end\n");
            return 1;
        }
        std::printf("Play command %.2f ms, clip ended after %.3f s\n", playMs, Ms(Clock::now() - playFrom) / 1000);
    }

    // The clip's tail rings and the output closes once silence has lasted; then the game is idle.
    const auto endedAt = Clock::now();
    const bool closes = WaitFor([&] { return !factory.Engine()->OutputRunning(); }, 10);
    if (closes)
        std::printf("the audio output closed %.2f s after the clip's end\n", Ms(Clock::now() - endedAt) / 1000);
    else
        std::printf("the audio output still runs 10 s after the clip's end\n");

    const Usage before = ReadUsage();
    const auto windowFrom = Clock::now();
    RunEventLoopFor(seconds);
    const Usage after = ReadUsage();
    const double wall = Ms(Clock::now() - windowFrom) / 1000;
    std::printf("idle %.0f s %s: CPU %.2f%% of a core, %.0f wake-ups/s, %d threads at the end\n", wall,
                clip ? "after one clip" : "with no clip played", 100 * (after.cpuSeconds - before.cpuSeconds) / wall,
                double(after.switches - before.switches) / wall, after.threads);

    if (latencyRuns > 0) {
        // When the rendering thread has rendered its first block after Play, and its first block
        // above -50 dBFS (above what is left of the reverb of a clip before).
        std::atomic<Clock::rep> firstBlock{0}, firstSound{0};
        factory.Engine()->SetBlockTap([&](int, float peak) {
            const Clock::rep now = Clock::now().time_since_epoch().count();
            if (firstBlock.load() == 0)
                firstBlock = now;
            if (peak >= 0.003f && firstSound.load() == 0)
                firstSound = now;
        });
        auto since = [](const std::atomic<Clock::rep>& at, Clock::time_point from) {
            return Ms(Clock::time_point(Clock::duration(at.load())) - from);
        };
        auto other = factory.Create();
        other->SetDeviceType(QStringLiteral("Sequencer"));
        other->SetFileName(wrongFolder + QStringLiteral("bonk.mid"));
        std::vector<double> command, block, sound, warmBlock, warmSound;
        for (int run = 0; run < latencyRuns; ++run) {
            // Cold: the output has closed, as after any pause in play.
            if (!WaitFor([&] { return !factory.Engine()->OutputRunning(); }, 10))
                break;
            device->Close();
            device->Open();
            firstBlock = 0;
            firstSound = 0;
            const auto from = Clock::now();
            device->Play();
            command.push_back(Ms(Clock::now() - from));
            if (!WaitFor([&] { return firstSound.load() != 0; }, 5))
                break;
            block.push_back(since(firstBlock, from));
            sound.push_back(since(firstSound, from));
            // Warm: the next clip while the output still runs for the clip before.
            device->Stop();
            WaitFor([] { return false; }, 0.2);
            other->Open();
            firstBlock = 0;
            firstSound = 0;
            const auto warmFrom = Clock::now();
            other->Play();
            if (!WaitFor([&] { return firstSound.load() != 0; }, 5))
                break;
            warmBlock.push_back(since(firstBlock, warmFrom));
            warmSound.push_back(since(firstSound, warmFrom));
            other->Stop();
        }
        factory.Engine()->SetBlockTap({});
        std::printf(
            "first note, medians of %zu runs:\n"
            "  output closed : Play command (opens the output) %.2f ms, first block %.2f ms, first sound %.2f ms\n"
            "  output running: first block %.2f ms, first sound %.2f ms\n",
            sound.size(), Median(command), Median(block), Median(sound), Median(warmBlock), Median(warmSound));
    }
    return 0;
}
