// Cost of one floating-piece move (ExtendRepaintArea + RedrawArea) against one full repaint.
#include "board/pentowindow.h"
#include "shell/shared_values.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <string>
#include <memory>

namespace {

/// The platform services the board touches while drawing: none of them is asked here.
struct QuietMouse final : platform::MouseAndWindows {
    QPoint CursorPos() const override { return {}; }
    void SetCursorPos(QPoint) override {}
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
        grid.SetGridSize(14, 14);
        for (int x = 0; x < 14; ++x)
            for (int y = 0; y < 14; ++y) {
                if (x == 0 || y == 0 || x == 13 || y == 13)
                    grid.SetGridBackground(x, y);
                else
                    grid.SetGridEmpty(x, y);
            }
        const int places[8][3] = {{0, 1, 1}, {1, 1, 4}, {2, 6, 1}, {3, 6, 4}, {4, 9, 7}, {5, 2, 8}, {6, 5, 9}, {7, 9, 1}};
        for (const auto& pl : places) {
            auto piece = std::make_shared<PENTO>();
            piece->SetPentoType(static_cast<int16_t>(pl[0]));
            grid.AddPento(piece, pl[1], pl[2]);
        }

        window.resize(14 * tile + 40, 14 * tile + 40);
        board = new PENTOWINDOW(services, &window);
        board->setGeometry(0, 0, window.width(), window.height());
        BoardProperties properties;
        properties.values.insert("BackTexture", Mottled(128));
        board->ReadProperties(properties);
        board->SetGrid(&grid);
        board->SetTileSize(static_cast<int16_t>(tile));
        window.show();
        QCoreApplication::processEvents();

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
    platform::Services services;
    PENTOGRID grid;
    QWidget window;
    PENTOWINDOW* board = nullptr;
    std::shared_ptr<PENTO> floating;
};

void BM_FloatingMove(benchmark::State& state)
{
    Scene scene(static_cast<int>(state.range(0)));
    int step = 0;
    for (auto _ : state) {
        // A mouse move of a few pixels, back and forth across the figure.
        const int dx = (step++ % 40) < 20 ? 3 : -3;
        scene.floating->SetPosition(static_cast<int16_t>(scene.floating->X() + dx), static_cast<int16_t>(scene.floating->Y() + 1 - (step % 3)));
        scene.board->ExtendRepaintArea();
        scene.board->RedrawArea();
    }
}

void BM_FullRepaint(benchmark::State& state)
{
    Scene scene(static_cast<int>(state.range(0)));
    for (auto _ : state)
        scene.board->PaintAll();
}

BENCHMARK(BM_FloatingMove)->Arg(25)->Arg(50)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullRepaint)->Arg(25)->Arg(50)->Unit(benchmark::kMicrosecond);

/// Keeps the per-iteration times so the ratio can be reported from this one run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            times[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (int tile : {25, 50}) {
        const auto move = reporter.times.find("BM_FloatingMove/" + std::to_string(tile));
        const auto full = reporter.times.find("BM_FullRepaint/" + std::to_string(tile));
        if (move != reporter.times.end() && full != reporter.times.end() && full->second > 0)
            std::printf("tile size %d: move %.1f us, full repaint %.1f us, move/full = %.3f\n", tile, move->second,
                        full->second, move->second / full->second);
    }
    benchmark::Shutdown();
    return 0;
}
