// Cost of one floating-piece move (ExtendRepaintArea + RedrawArea) against one full repaint, on
// the offscreen platform and in a real X window, where each frame ends with a round trip to the
// server so that its copy to the screen is counted. The cost of that round trip alone (an empty
// frame) is measured too and taken off both sides, once as a benchmark of its own and once per
// frame, right before it (paired; the steadier figure on a busy machine). The piece carried by the
// pointer's own move events is measured with the drop preview on and off.
//
// tr_bench_board                    runs both modes, each in its own process, and prints both
// tr_bench_board --mode=offscreen   one mode (also --mode=window; needs DISPLAY)
// Other arguments go to Google Benchmark.
#include "board/board_surface.h"
#include "board/pentowindow.h"
#include "core/shared_values.h"
#include "platform/xcb_image_put.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

bool realWindow = false;
bool directPuts = false; ///< a partial repaint went straight to the X window, past Qt's backing store
bool sharedPuts = false; ///< ... and through shared memory

/// Waits until the X server has done everything asked of it so far; nothing offscreen.
void FinishFrame()
{
    if (!realWindow)
        return;
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c)
        return;
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

/// Each frame timed right after an empty frame of its own, in real time and in this thread's CPU
/// time: the differences leave the round trip out even while the server's pace drifts, and their
/// medians go to the counters paired_real_us and paired_cpu_us.
class PairedFrames {
public:
    template <typename Draw>
    void Frame(Draw&& draw)
    {
        const Stamp a = now();
        FinishFrame();
        const Stamp b = now();
        draw();
        FinishFrame();
        const Stamp c = now();
        real_.push_back((c.real - b.real) - (b.real - a.real));
        cpu_.push_back((c.cpu - b.cpu) - (b.cpu - a.cpu));
    }

    void Report(benchmark::State& state)
    {
        state.counters["paired_real_us"] = median(real_);
        state.counters["paired_cpu_us"] = median(cpu_);
    }

private:
    struct Stamp {
        double real;
        double cpu;
    };
    static Stamp now()
    {
        timespec r{};
        timespec c{};
        clock_gettime(CLOCK_MONOTONIC, &r);
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &c);
        return {r.tv_sec * 1e6 + r.tv_nsec / 1e3, c.tv_sec * 1e6 + c.tv_nsec / 1e3};
    }
    static double median(std::vector<double>& v)
    {
        if (v.empty())
            return 0;
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return v[v.size() / 2];
    }
    std::vector<double> real_;
    std::vector<double> cpu_;
};

/// The platform services the board touches while drawing: none of them is asked here.
struct QuietMouse final : platform::MouseAndWindows {
    QPoint CursorPos() const override { return {}; }
    void SetCursorPos(QPoint) override { }
    platform::ScreenRect ScreenRectOf(const QWidget*) const override { return {}; }
    bool IsActiveWindow(const QWidget*) const override { return true; }
};

QImage Mottled(int size)
{
    QImage image(size, size, QImage::Format_RGB32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            image.setPixel(x, y, qRgb(20 + (x * 7 + y * 3) % 40, 110 + (x * y) % 50, 120 + (x + y) % 30));
    return image;
}

/// A 14 x 14 figure with a background border, eight pieces on it and one piece floating.
struct Scene {
    explicit Scene(int tile)
    {
        QDir(dir.path()).mkpath("tiles");
        QImage sheet(256, 256, QImage::Format_RGB32);
        QPainter p(&sheet);
        for (int i = 0; i < 16; ++i)
            p.fillRect((i % 4) * 64, (i / 4) * 64, 64, 64, QColor::fromHsv(i * 22, 160, 200));
        p.end();
        sheet.save(dir.path() + "/tiles/tiles.bmp", "BMP");
        shared::ProgramFolder = dir.path();
        shared::ColorDepth = 8;

        services.mouse = &mouse;
        services.fastPut = &fastPut;
        grid.SetGridFramed(14, 14);
        const int places[8][3]
            = {{0, 1, 1}, {1, 1, 4}, {2, 6, 1}, {3, 6, 4}, {4, 9, 7}, {5, 2, 8}, {6, 5, 9}, {7, 9, 1}};
        for (const auto& pl : places) {
            auto piece = std::make_shared<PENTO>();
            piece->SetPentoType(static_cast<int16_t>(pl[0]));
            grid.AddPento(piece, pl[1], pl[2]);
        }

        window.resize(14 * tile + 40, 14 * tile + 40);
        board = new PENTOWINDOW(services, &window);
        board->SetTextureFolder(shared::ProgramFolder + "/tiles");
        board->setGeometry(0, 0, window.width(), window.height());
        BoardProperties properties;
        properties.values.insert("BackTexture", Mottled(128));
        board->ReadProperties(properties);
        board->SetGrid(&grid);
        board->SetTileSize(static_cast<int16_t>(tile));
        window.show();
        // Drawing into a window the server has not mapped yet would cost nothing.
        QElapsedTimer waited;
        waited.start();
        while (!(window.windowHandle() && window.windowHandle()->isExposed()) && waited.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        FinishFrame();

        floating = std::make_shared<PENTO>();
        floating->SetPentoType(7);
        floating->SetPosition(static_cast<int16_t>(3 * tile), static_cast<int16_t>(3 * tile));
        board->SetFloatingPento(floating);
        board->ShowFloatingPento();
        board->ExtendRepaintArea();
        board->RedrawArea();
    }
    ~Scene() { shared::ProgramFolder.clear(); }

    QTemporaryDir dir;
    QuietMouse mouse;
    platform::XcbImagePut fastPut;
    platform::Services services;
    PENTOGRID grid;
    QWidget window;
    PENTOWINDOW* board = nullptr;
    std::shared_ptr<PENTO> floating;
};

void BM_FloatingMove(benchmark::State& state)
{
    Scene scene(static_cast<int>(state.range(0)));
    PairedFrames paired;
    int step = 0;
    for (auto _ : state) {
        // A mouse move of a few pixels, back and forth across the figure.
        const int dx = (step++ % 40) < 20 ? 3 : -3;
        paired.Frame([&] {
            scene.floating->SetPosition(static_cast<int16_t>(scene.floating->X() + dx),
                                        static_cast<int16_t>(scene.floating->Y() + 1 - (step % 3)));
            scene.board->ExtendRepaintArea();
            scene.board->RedrawArea();
        });
    }
    paired.Report(state);
    directPuts = directPuts || scene.board->pctFore()->PutsDirectly();
    sharedPuts = sharedPuts || scene.board->pctFore()->PutsThroughSharedMemory();
}

void BM_FullRepaint(benchmark::State& state)
{
    Scene scene(static_cast<int>(state.range(0)));
    PairedFrames paired;
    for (auto _ : state)
        paired.Frame([&] { scene.board->PaintAll(); });
    paired.Report(state);
}

/// The frame's own cost: the same round trips with nothing drawn.
void BM_EmptyFrame(benchmark::State& state)
{
    Scene scene(static_cast<int>(state.range(0)));
    PairedFrames paired;
    for (auto _ : state)
        paired.Frame([] {});
    paired.Report(state);
}

/// The fixed cost of any frame of the board: one pixel shown through the widget's paint, its copy
/// to the server and the round trip.
void BM_PixelFrame(benchmark::State& state)
{
    Scene scene(static_cast<int>(state.range(0)));
    PairedFrames paired;
    for (auto _ : state)
        paired.Frame([&] { scene.board->pctFore()->ShowDrawn(QRect(0, 0, 1, 1)); });
    paired.Report(state);
}

constexpr int Repetitions = 7;

/// The piece carried by mouse moves over the surface, as a player carries it: the move handler,
/// its repaint and, with range(1) = 1, the drop preview drawn within it.
void BM_PointerMove(benchmark::State& state)
{
    Scene scene(static_cast<int>(state.range(0)));
    scene.board->DropPreview = state.range(1) != 0;
    QWidget* surface = scene.board->pctFore();
    const int tile = static_cast<int>(state.range(0));
    QPointF at(6.0 * tile, 6.0 * tile);
    PairedFrames paired;
    int step = 0;
    for (auto _ : state) {
        const double dx = (step++ % 40) < 20 ? 3 : -3;
        at += QPointF(dx, 1 - (step % 3));
        paired.Frame([&] {
            QMouseEvent move(QEvent::MouseMove, at, surface->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QApplication::sendEvent(surface, &move);
        });
    }
    paired.Report(state);
    if (scene.board->PreviewCells().isEmpty() == (state.range(1) != 0))
        state.SkipWithError("the preview is not in the state measured");
}
BENCHMARK(BM_PointerMove)
    ->Args({25, 0})
    ->Args({25, 1})
    ->Args({50, 0})
    ->Args({50, 1})
    ->Args({60, 0})
    ->Args({60, 1})
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(0.2)
    ->Repetitions(Repetitions)
    ->ReportAggregatesOnly(true);
#define TR_BOARD_BENCH(fn)                                                                                             \
    BENCHMARK(fn)                                                                                                      \
        ->Arg(25)                                                                                                      \
        ->Arg(50)                                                                                                      \
        ->Arg(60)                                                                                                      \
        ->Unit(benchmark::kMicrosecond)                                                                                \
        ->MinTime(0.2)                                                                                                 \
        ->Repetitions(Repetitions)                                                                                     \
        ->ReportAggregatesOnly(true)
TR_BOARD_BENCH(BM_FloatingMove);
TR_BOARD_BENCH(BM_FullRepaint);
TR_BOARD_BENCH(BM_EmptyFrame);
TR_BOARD_BENCH(BM_PixelFrame);

/// Keeps the medians of the repetitions, real time and this thread's CPU time per iteration.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median")
                continue;
            const std::string name = run.run_name.function_name + "/" + run.run_name.args;
            real[name] = run.GetAdjustedRealTime();
            cpu[name] = run.GetAdjustedCPUTime();
            for (const char* counter : {"paired_real_us", "paired_cpu_us"})
                if (const auto c = run.counters.find(counter); c != run.counters.end())
                    paired[std::string(counter) + ":" + name] = c->second.value;
        }
    }
    std::map<std::string, double> real;
    std::map<std::string, double> cpu;
    std::map<std::string, double> paired; ///< "counter:benchmark/args"
};

int runMode(const char* mode, int argc, char** argv)
{
    realWindow = std::strcmp(mode, "window") == 0;
    if (realWindow && !std::getenv("DISPLAY")) {
        std::printf("window mode: no DISPLAY, skipped\n");
        return 0;
    }
    qputenv("QT_QPA_PLATFORM", realWindow ? "xcb" : "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n%s mode, medians of %d repetitions; an empty frame taken off both sides; moves %s:\n",
                realWindow ? "real X window" : "offscreen", Repetitions,
                !directPuts      ? "through Qt's backing store"
                    : sharedPuts ? "put straight on the window through shared memory"
                                 : "put straight on the window through the socket");
    for (int tile : {25, 50, 60}) {
        std::string arg = std::to_string(tile);
        arg.insert(arg.begin(), '/');
        const auto move = reporter.real.find("BM_FloatingMove" + arg);
        const auto full = reporter.real.find("BM_FullRepaint" + arg);
        const auto empty = reporter.real.find("BM_EmptyFrame" + arg);
        if (move == reporter.real.end() || full == reporter.real.end() || empty == reporter.real.end())
            continue;
        const double m = move->second - empty->second;
        const double f = full->second - empty->second;
        const double cpu = reporter.cpu["BM_FloatingMove" + arg] - reporter.cpu["BM_EmptyFrame" + arg];
        const double pixel = reporter.real["BM_PixelFrame" + arg];
        std::printf("  tile size %d: move %.1f us, full repaint %.1f us, empty frame %.1f us, move/full = %.3f, "
                    "game CPU per move %.1f us; a one-pixel frame costs %.1f us, taken off both instead: "
                    "move/full = %.3f\n",
                    tile, m, f, empty->second, f > 0 ? m / f : 0.0, cpu, pixel,
                    full->second > pixel ? (move->second - pixel) / (full->second - pixel) : 0.0);
    }
    std::printf("  each frame paired with an empty frame just before it (medians of the differences):\n");
    for (int tile : {25, 50, 60}) {
        const std::string arg = "/" + std::to_string(tile);
        auto value = [&](const char* counter, const std::string& bench) {
            const auto v = reporter.paired.find(std::string(counter) + ":" + bench);
            return v == reporter.paired.end() ? -1.0 : v->second;
        };
        const double m = value("paired_real_us", "BM_FloatingMove" + arg);
        const double f = value("paired_real_us", "BM_FullRepaint" + arg);
        if (m < 0 || f < 0)
            continue;
        std::printf("  tile size %d: move %.1f us, full repaint %.1f us, move/full = %.3f, game CPU per move %.1f us; "
                    "pointer move events, preview off / on: %.1f / %.1f us, game CPU %.1f / %.1f us\n",
                    tile, m, f, f > 0 ? m / f : 0.0, value("paired_cpu_us", "BM_FloatingMove" + arg),
                    value("paired_real_us", "BM_PointerMove" + arg + "/0"),
                    value("paired_real_us", "BM_PointerMove" + arg + "/1"),
                    value("paired_cpu_us", "BM_PointerMove" + arg + "/0"),
                    value("paired_cpu_us", "BM_PointerMove" + arg + "/1"));
    }
    std::printf("  the piece carried by mouse move events, drop preview off and on (real time and game CPU, "
                "with the empty frames):\n");
    for (int tile : {25, 50, 60}) {
        const std::string arg = "/" + std::to_string(tile);
        const auto off = reporter.real.find("BM_PointerMove" + arg + "/0");
        const auto on = reporter.real.find("BM_PointerMove" + arg + "/1");
        if (off == reporter.real.end() || on == reporter.real.end())
            continue;
        std::printf("  tile size %d: preview off %.1f us, on %.1f us, on/off = %.3f; game CPU per pointer move off "
                    "%.1f us, on %.1f us\n",
                    tile, off->second, on->second, off->second > 0 ? on->second / off->second : 0.0,
                    reporter.cpu["BM_PointerMove" + arg + "/0"], reporter.cpu["BM_PointerMove" + arg + "/1"]);
    }
    std::fflush(stdout);
    benchmark::Shutdown();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--mode=", 7) != 0)
            continue;
        const char* mode = argv[i] + 7;
        for (int j = i; j + 1 < argc; ++j)
            argv[j] = argv[j + 1];
        argv[--argc] = nullptr;
        return runMode(mode, argc, argv);
    }
    // Each mode in a process of its own: a Qt program picks its platform once.
    int status = 0;
    for (const char* mode : {"offscreen", "window"}) {
        std::fflush(stdout);
        const pid_t child = fork();
        if (child == 0) {
            std::vector<char*> args(argv, argv + argc);
            std::string flag = std::string("--mode=") + mode;
            args.insert(args.begin() + 1, flag.data());
            args.push_back(nullptr);
            execv("/proc/self/exe", args.data());
            _exit(127);
        }
        int childStatus = 0;
        if (child < 0 || waitpid(child, &childStatus, 0) < 0 || !WIFEXITED(childStatus)
            || WEXITSTATUS(childStatus) != 0)
            status = 1;
    }
    return status;
}
