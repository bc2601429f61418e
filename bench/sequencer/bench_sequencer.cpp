// What opening a clip costs the user-interface thread: the soundfont load (once per run) and a clip open.
#include "platform/fluidsynth_sequencer.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>

#include <chrono>

namespace {

QString SongFolder()
{
    const QString share = qEnvironmentVariable("TESSORUMBA_PROGRAM_FILES", QStringLiteral(TR_BENCH_SHARE_DIR));
    return share + QStringLiteral("/Kelvo Software/Common Files/MIDI/Song/");
}

platform::FluidSynthEngine::Options Offline()
{
    return {platform::FluidSynthEngine::DefaultSoundFonts(), {}};
}

// Creating the synthesizer and loading the soundfont: what the first "Open" of a run pays.
void BM_LoadSoundFont(benchmark::State& state)
{
    for (auto _ : state) {
        platform::FluidSynthEngine engine(Offline());
        if (!engine.Start())
            state.SkipWithError("no soundfont");
        benchmark::DoNotOptimize(engine.Started());
    }
}
BENCHMARK(BM_LoadSoundFont)->Unit(benchmark::kMillisecond);

// "Close" and "Open" of the largest shipped song on a started engine: what every later load pays.
void BM_OpenClip(benchmark::State& state)
{
    platform::FluidSynthSequencerFactory factory(Offline());
    if (!factory.Engine()->Start()) {
        state.SkipWithError("no soundfont");
        return;
    }
    QString largest;
    qint64 size = -1;
    for (const QFileInfo& info : QDir(SongFolder()).entryInfoList(QDir::Files))
        if (info.size() > size) {
            size = info.size();
            largest = info.filePath();
        }
    auto device = factory.Create();
    device->SetDeviceType(QStringLiteral("Sequencer"));
    device->SetFileName(largest);
    for (auto _ : state) {
        device->Close();
        device->Open();
    }
    if (device->GetMode() != platform::SequencerDevice::Mode::Stopped)
        state.SkipWithError("the clip did not open");
}
BENCHMARK(BM_OpenClip)->Unit(benchmark::kMicrosecond);

// Both costs measured in this run, as shares of one 60 Hz frame (16.7 ms), the budget of a
// handler that should not be seen to stall.
void BM_ShareOfAFrame(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    double loadMs = 0, openMs = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        platform::FluidSynthSequencerFactory factory(Offline());
        auto device = factory.Create();
        device->SetDeviceType(QStringLiteral("Sequencer"));
        device->SetFileName(SongFolder() + QStringLiteral("ode-to-joy.mid"));
        device->Open(); // loads the soundfont
        const auto t1 = Clock::now();
        device->Close();
        const auto t2 = Clock::now();
        device->Open();
        const auto t3 = Clock::now();
        loadMs += std::chrono::duration<double, std::milli>(t1 - t0).count();
        openMs += std::chrono::duration<double, std::milli>((t3 - t2)).count();
    }
    const double n = double(state.iterations());
    state.counters["first_open_frames"] = loadMs / n / (1000.0 / 60.0);
    state.counters["later_open_frames"] = openMs / n / (1000.0 / 60.0);
    state.counters["first_to_later"] = loadMs / std::max(openMs, 1e-9);
}
BENCHMARK(BM_ShareOfAFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
