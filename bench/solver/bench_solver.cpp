// How fast the solver counts the classic rectangles, against dancing links on the same problem,
// and the floor of each count: nodes per solution and time per node of the search alone.
#include "dancing_links.h"
#include "solver/solver.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>

namespace {

// The expected counts below hold for this piece set only. Each figure has 60 cells, which is what
// twelve pieces of five squares cover.
const solver::PieceCounts kTwelve = solver::EveryType(1);

// A wrong count marks the run as failed, and RatioReporter then leaves its time out of the ratios.
// The function still goes on to set the counter, so the table can show what was found.
void checkCount(benchmark::State& state, uint64_t got, uint64_t want)
{
    if (got != want)
        state.SkipWithError(("wrong count " + std::to_string(got)).c_str());
    state.counters["solutions"] = static_cast<double>(got);
}

// Clearing (3, 3), (3, 4), (4, 3) and (4, 4) leaves 64 - 4 = 60 cells, as many as the 10 x 6
// rectangle has.
solver::Figure squareWithoutCentre()
{
    solver::Figure board = solver::Figure::Rectangle(8, 8);
    for (int x : {3, 4})
        for (int y : {3, 4})
            board.Set(x, y, false);
    return board;
}

// Whole counts on one thread, the figure's tables built in every iteration as a fresh process
// builds them: arguments width, height, expected count up to symmetry.
void BM_Bitboard_UpToSymmetry(benchmark::State& state)
{
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    // Width 8 selects the square with the hole, whatever the height is.
    const solver::Figure figure = w == 8 ? squareWithoutCentre() : solver::Figure::Rectangle(w, h);
    for (auto _ : state) {
        const auto result = solver::CountTilings(figure, kTwelve, solver::Counting::UpToSymmetry);
        checkCount(state, result.Count, static_cast<uint64_t>(state.range(2)));
        state.counters["nodes"] = static_cast<double>(result.Nodes);
    }
}

// The search alone: the same counts on a figure whose tables are built once, before the timing.
// With the nodes it gives the floor of a count, nodes per solution times time per node.
void BM_Search_UpToSymmetry(benchmark::State& state)
{
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    const solver::PreparedFigure figure(w == 8 ? squareWithoutCentre() : solver::Figure::Rectangle(w, h));
    for (auto _ : state) {
        const auto result = figure.Count(kTwelve, solver::Counting::UpToSymmetry);
        checkCount(state, result.Count, static_cast<uint64_t>(state.range(2)));
        state.counters["nodes"] = static_cast<double>(result.Nodes);
    }
}

void BM_Bitboard_6x10_All(benchmark::State& state)
{
    const solver::Figure rect = solver::Figure::Rectangle(10, 6);
    for (auto _ : state) {
        const auto result = solver::CountTilings(rect, kTwelve, solver::Counting::AllTilings);
        // 9356 is 4 x 2339: a rectangle with unequal sides maps onto itself in four ways, and each
        // solution is counted once for each of them.
        checkCount(state, result.Count, 9356);
        state.counters["nodes"] = static_cast<double>(result.Nodes);
    }
}

// On every core: what tr_solve does by default.
void BM_Threads_6x10_UpToSymmetry(benchmark::State& state)
{
    // Prepared ahead of the loop, so the time covers the search without the building of the
    // tables.
    const solver::PreparedFigure rect(solver::Figure::Rectangle(10, 6));
    solver::CountOptions options;
    options.Threads = 0;
    for (auto _ : state)
        checkCount(state, rect.Count(kTwelve, solver::Counting::UpToSymmetry, options).Count, 2339);
}

// Building the tables, the part of a count that a prepared figure saves for the next piece set.
void BM_Prepare_3x20(benchmark::State& state)
{
    const solver::Figure rect = solver::Figure::Rectangle(20, 3);
    for (auto _ : state)
        benchmark::DoNotOptimize(solver::PreparedFigure(rect).CellCount());
}

void BM_Prepared_3x20_UpToSymmetry(benchmark::State& state)
{
    const solver::PreparedFigure rect(solver::Figure::Rectangle(20, 3));
    for (auto _ : state)
        checkCount(state, rect.Count(kTwelve, solver::Counting::UpToSymmetry).Count, 2);
}

// The 6 x 10 exact-cover matrix: twelve piece columns, then one column per cell. With
// xInQuarter the X keeps its centre in the top-left quarter, which finds each solution once.
bench::DancingLinks sixByTen(bool xInQuarter)
{
    // Both sides are even, so no cell lies on a mirror axis. The four images of a solution put the
    // X's centre in four different quarters, and just one of them has it in columns 0 to 4 and
    // rows 0 to 2.
    const int w = 10, h = 6;
    bench::DancingLinks links(solver::TypeCount + w * h);
    for (int t = 0; t < solver::TypeCount; ++t)
        for (const solver::Orientation& o : solver::Orientations(t))
            for (int oy = 0; oy < h; ++oy)
                for (int ox = 0; ox < w; ++ox) {
                    std::vector<int> row{t};
                    bool fits = true;
                    // Only the far edges are tested, which relies on square offsets that are never
                    // negative. A row that does not fit may hold a wrong column number, but it is
                    // dropped before AddRow sees it.
                    for (const solver::Cell& s : o.Squares) {
                        const int x = ox + s.x, y = oy + s.y;
                        fits = fits && x < w && y < h;
                        // Cell (3, 2) gets column 12 + 2 * 10 + 3 = 35, behind the piece columns 0
                        // to 11.
                        row.push_back(solver::TypeCount + y * w + x);
                    }
                    // The X's centre is its origin plus (1, 1).
                    if (xInQuarter && t == 8 && (ox + 1 > 4 || oy + 1 > 2))
                        fits = false;
                    if (fits)
                        links.AddRow(row);
                }
    return links;
}

void BM_DancingLinks_6x10_XInQuarter(benchmark::State& state)
{
    for (auto _ : state) {
        // The matrix is built inside the timed loop, just as the bitboard benchmark builds its
        // tables, so the ratio compares whole counts.
        bench::DancingLinks links = sixByTen(true);
        checkCount(state, links.Count(), 2339);
        state.counters["updates"] = static_cast<double>(links.updates);
    }
}

void BM_DancingLinks_6x10_All(benchmark::State& state)
{
    for (auto _ : state) {
        bench::DancingLinks links = sixByTen(false);
        checkCount(state, links.Count(), 9356);
        state.counters["updates"] = static_cast<double>(links.updates);
    }
}

BENCHMARK(BM_Bitboard_UpToSymmetry)
    ->ArgNames({"w", "h", "count"})
    ->Args({10, 6, 2339})
    ->Args({12, 5, 1010})
    ->Args({15, 4, 368})
    ->Args({20, 3, 2})
    ->Args({8, 8, 65})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Search_UpToSymmetry)
    ->ArgNames({"w", "h", "count"})
    ->Args({10, 6, 2339})
    ->Args({12, 5, 1010})
    ->Args({15, 4, 368})
    ->Args({20, 3, 2})
    ->Args({8, 8, 65})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Bitboard_6x10_All)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Threads_6x10_UpToSymmetry)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Prepare_3x20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Prepared_3x20_UpToSymmetry)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DancingLinks_6x10_XInQuarter)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_DancingLinks_6x10_All)->Unit(benchmark::kMillisecond)->Iterations(1);

// Prints the usual table, then the ratios between methods measured in this same run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Factor from a run's unit to milliseconds, so that runs in different units can be divided:
    // 2500 microseconds * 0.001 = 2.5.
    static double millisPer(benchmark::TimeUnit unit)
    {
        switch (unit) {
        case benchmark::kSecond:
            return 1000.0;
        case benchmark::kMillisecond:
            return 1.0;
        case benchmark::kMicrosecond:
            return 0.001;
        default:
            return 0.000001;
        }
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                millis_[run.benchmark_name()] = run.GetAdjustedRealTime() * millisPer(run.time_unit);
                for (const char* counter : {"nodes", "solutions"})
                    if (const auto c = run.counters.find(counter); c != run.counters.end())
                        counters_[run.benchmark_name()][counter] = c->second.value;
            }
    }

    // Per problem: nodes per solution and time per node of the search alone, and how much more
    // the whole count takes with its tables built.
    void PrintFloor() const
    {
        std::printf("\n| problem | solutions | nodes | nodes / solution | search (ms) | ns / node | "
                    "with tables (ms) | with tables / search |\n|---|---|---|---|---|---|---|---|\n");
        const std::pair<const char*, const char*> problems[]
            = {{"6x10", "w:10/h:6/count:2339"}, {"5x12", "w:12/h:5/count:1010"}, {"4x15", "w:15/h:4/count:368"},
               {"3x20", "w:20/h:3/count:2"}, {"8x8-centre", "w:8/h:8/count:65"}};
        for (const auto& [name, args] : problems) {
            const std::string search = std::string("BM_Search_UpToSymmetry/") + args;
            const std::string whole = std::string("BM_Bitboard_UpToSymmetry/") + args;
            const auto s = millis_.find(search), w = millis_.find(whole);
            const auto c = counters_.find(search);
            if (s == millis_.end() || w == millis_.end() || c == counters_.end())
                continue;
            const double nodes = c->second.at("nodes"), solutions = c->second.at("solutions");
            std::printf("| %s | %.0f | %.0f | %.0f | %.3f | %.1f | %.3f | %.2f |\n", name, solutions, nodes,
                        nodes / solutions, s->second, s->second * 1e6 / nodes, w->second, w->second / s->second);
        }
    }

    void PrintRatios() const
    {
        const std::string sixByTen = "BM_Bitboard_UpToSymmetry/w:10/h:6/count:2339";
        ratio("BM_DancingLinks_6x10_XInQuarter/iterations:2", sixByTen);
        ratio("BM_DancingLinks_6x10_All/iterations:1", "BM_Bitboard_6x10_All");
        ratio("BM_Bitboard_6x10_All", sixByTen);
        ratio(sixByTen, "BM_Threads_6x10_UpToSymmetry/real_time");
    }

private:
    // A benchmark that was filtered out or failed has no entry, and its ratio is then left out
    // without a message.
    void ratio(const std::string& slow, const std::string& fast) const
    {
        const auto a = millis_.find(slow), b = millis_.find(fast);
        if (a != millis_.end() && b != millis_.end() && b->second > 0)
            std::printf("%s / %s = %.1f\n", slow.c_str(), fast.c_str(), a->second / b->second);
    }

    std::map<std::string, double> millis_;
    std::map<std::string, std::map<std::string, double>> counters_;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    reporter.PrintFloor();
    benchmark::Shutdown();
    return 0;
}
