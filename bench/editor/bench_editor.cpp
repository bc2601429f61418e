// What the editor's bench costs: the live count as the editor runs it (capped, one worker thread)
// for every catalogue figure with its pieces and for 15-piece figures, the count reached within one
// second where the exact one takes longer, the largest gap between ticks of a 1 ms timer in a shown
// window while the count runs, the search behind "Show another solution", and Fill on the
// catalogue's figures given as cells only and on drawn figures that need long searches.
//
// tr_bench_editor [Google Benchmark arguments]; run it on an X display to measure in a real window.
#include "editor/editor_analysis.h"
#include "solver/puzzle_analysis.h"
#include "tools/catalogue/catalogue_build.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Case {
    std::string name;
    solver::Figure figure;
    solver::PieceCounts pieces{};
};

std::vector<Case> catalogueCases()
{
    std::ifstream in(TR_FIGURES_FILE);
    if (!in)
        throw std::runtime_error("cannot read " + std::string(TR_FIGURES_FILE));
    std::stringstream text;
    text << in.rdbuf();
    std::vector<Case> cases;
    for (const auto& e : catalogue_build::ParseFigures(text.str()))
        cases.push_back({e.Key, e.Figure, solver::ParseCounts(e.Pieces)});
    return cases;
}

// The largest puzzles the editor allows: 75 cells, with the pieces Fill gives them.
std::vector<Case> fifteenPieceCases()
{
    solver::Figure holed = solver::Figure::Rectangle(9, 9);
    for (int x = 3; x < 6; ++x)
        for (int y = 4; y < 6; ++y)
            holed.Set(x, y, false);
    std::vector<Case> cases;
    for (auto [name, figure] :
         {std::pair{"15x5 box", solver::Figure::Rectangle(15, 5)},
          std::pair{"25x3 box", solver::Figure::Rectangle(25, 3)}, std::pair{"9x9 box, 3x2 hole", holed}}) {
        const puzzle_analysis::FillResult fill = puzzle_analysis::Fill(figure);
        if (!fill.tiling)
            throw std::runtime_error(std::string("no tiling for ") + name);
        solver::PieceCounts pieces{};
        for (const auto& p : *fill.tiling)
            ++pieces[static_cast<size_t>(p.PentoType)];
        cases.push_back({std::string(name) + " " + solver::FormatCounts(pieces), figure, pieces});
    }
    return cases;
}

// Drawn figures for Fill: two on which a budget per repeat count used to run out (the first was
// refused, the second got four repeats for three), and one with no covering that no budget decides.
std::vector<Case> drawnCases()
{
    return {
        {"70 cells, refused before",
         solver::Figure::FromRows({"......#.....", "..#...##....", "..###.#.....", ".######.....", "...#.######.",
                                   "...#..######", "...##.######", "..##.#######", "..#...######", ".##..###.###",
                                   "##...####.##", "........#..#"})},
        {"75 cells, 4 repeats for 3 before",
         solver::Figure::FromRows({"...##.....#.", "...##.....#.", "############", ".#.#########", ".#.##...#.##",
                                   "..#####.#..#", "......###..#", "......####..", ".##########.", ".#######.#..",
                                   ".#######.#..", "............"})},
        {"70 cells, no covering",
         solver::Figure::FromRows({"##########", "##########", "##########", "##########", "##########",
                                   "##########", "..........", "#.#.#.....", "#####.....", "#...#....."})},
    };
}

editor_analysis::Count liveCount(const Case& c, const std::atomic<bool>* cancel)
{
    return editor_analysis::CountSolutions(c.figure, c.pieces, cancel);
}

// The count a cancel after one second leaves.
uint64_t countWithinOneSecond(const Case& c)
{
    std::atomic<bool> cancel{false};
    std::mutex m;
    std::condition_variable done;
    bool finished = false;
    std::thread watch([&] {
        std::unique_lock lock(m);
        if (!done.wait_for(lock, std::chrono::seconds(1), [&] { return finished; }))
            cancel = true;
    });
    const editor_analysis::Count r = liveCount(c, &cancel);
    {
        std::lock_guard lock(m);
        finished = true;
    }
    done.notify_one();
    watch.join();
    return r.Solutions;
}

void BM_LiveCount(benchmark::State& state, const Case& c)
{
    editor_analysis::Count r;
    QElapsedTimer clock;
    for (auto _ : state) {
        clock.start();
        r = liveCount(c, nullptr);
    }
    state.counters["cells"] = c.figure.CellCount();
    state.counters["pieces"] = solver::PieceTotal(c.pieces);
    state.counters["solutions"] = static_cast<double>(r.Solutions);
    state.counters["exact"] = r.Complete ? 1 : 0;
    if (clock.elapsed() > 1000)
        state.counters["within_1s"] = static_cast<double>(countWithinOneSecond(c));
}

// The analyser in a shown window, with a 1 ms timer on the user-interface thread.
void BM_TickGap(benchmark::State& state, const Case& c)
{
    QWidget window;
    window.resize(320, 240);
    window.show();
    editor_analysis::Analyser analyser;
    editor_analysis::Puzzle puzzle;
    puzzle.Figure = c.figure;
    puzzle.Pieces = c.pieces;
    puzzle.PieceCount = solver::PieceTotal(c.pieces);
    qint64 worst = 0;
    int ticks = 0;
    for (auto _ : state) {
        QEventLoop loop;
        QTimer tick;
        tick.setInterval(1);
        QElapsedTimer since;
        QObject::connect(&tick, &QTimer::timeout, [&] {
            const qint64 gap = since.nsecsElapsed();
            since.restart();
            if (gap > worst)
                worst = gap;
            ++ticks;
            window.update();
        });
        QObject::connect(&analyser, &editor_analysis::Analyser::Changed, &loop, [&] {
            if (!analyser.Counting())
                loop.quit();
        });
        since.start();
        tick.start();
        analyser.Start(puzzle);
        loop.exec();
    }
    state.counters["max_gap_ms"] = static_cast<double>(worst) / 1e6;
    state.counters["ticks"] = ticks;
}

// What "Show another solution" looks for on the user-interface thread, with the editor's limits.
void BM_OtherSolutions(benchmark::State& state, const Case& c)
{
    solver::DistinctResult r;
    for (auto _ : state)
        r = solver::PreparedFigure(c.figure).Distinct(c.pieces, editor_analysis::SolutionLimit,
                                                      editor_analysis::SolutionBudget);
    state.counters["found"] = static_cast<double>(r.Tilings.size());
    state.counters["all"] = r.Complete ? 1 : 0;
}

void BM_Fill(benchmark::State& state, const Case& c)
{
    puzzle_analysis::FillResult r;
    for (auto _ : state)
        r = puzzle_analysis::Fill(c.figure, puzzle_analysis::FillBudget);
    state.counters["gave_up"] = r.tiling ? 0 : 1;
    state.counters["nodes"] = static_cast<double>(r.nodes);
    if (r.tiling) {
        solver::PieceCounts pieces{};
        for (const auto& p : *r.tiling)
            ++pieces[static_cast<size_t>(p.PentoType)];
        int repeats = 0;
        for (int n : pieces)
            repeats += n > 1 ? n - 1 : 0;
        state.counters["repeats"] = repeats;
    }
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    static const std::vector<Case> catalogue = catalogueCases();
    static const std::vector<Case> fifteen = fifteenPieceCases();
    for (const Case& c : catalogue)
        benchmark::RegisterBenchmark(("LiveCount/" + c.name).c_str(), BM_LiveCount, c)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    for (const Case& c : fifteen)
        benchmark::RegisterBenchmark(("LiveCount/" + c.name).c_str(), BM_LiveCount, c)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    for (const Case& c : catalogue)
        benchmark::RegisterBenchmark(("TickGap/" + c.name).c_str(), BM_TickGap, c)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    for (const Case& c : fifteen)
        benchmark::RegisterBenchmark(("TickGap/" + c.name).c_str(), BM_TickGap, c)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    for (const Case& c : catalogue)
        benchmark::RegisterBenchmark(("OtherSolutions/" + c.name).c_str(), BM_OtherSolutions, c)
            ->Unit(benchmark::kMillisecond);
    for (const Case& c : fifteen)
        benchmark::RegisterBenchmark(("OtherSolutions/" + c.name).c_str(), BM_OtherSolutions, c)
            ->Unit(benchmark::kMillisecond);
    for (const Case& c : catalogue)
        benchmark::RegisterBenchmark(("Fill/" + c.name).c_str(), BM_Fill, Case{c.name, c.figure, {}})
            ->Unit(benchmark::kMillisecond);
    static const std::vector<Case> drawn = drawnCases();
    for (const Case& c : drawn)
        benchmark::RegisterBenchmark(("Fill/" + c.name).c_str(), BM_Fill, c)->Unit(benchmark::kMillisecond)->Iterations(1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
