// How fast the solver counts the classic rectangles, against dancing links on the same problem.
#include "dancing_links.h"
#include "solver/solver.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

const solver::PieceCounts kTwelve = solver::EveryType(1);

void checkCount(benchmark::State& state, uint64_t got, uint64_t want)
{
    if (got != want)
        state.SkipWithError(("wrong count " + std::to_string(got)).c_str());
    state.counters["solutions"] = static_cast<double>(got);
}

void BM_Bitboard_6x10_UpToSymmetry(benchmark::State& state)
{
    const solver::Figure rect = solver::Figure::Rectangle(10, 6);
    for (auto _ : state) {
        const auto result = solver::CountTilings(rect, kTwelve, solver::Counting::UpToSymmetry);
        checkCount(state, result.Count, 2339);
        state.counters["nodes"] = static_cast<double>(result.Nodes);
    }
}

void BM_Bitboard_6x10_All(benchmark::State& state)
{
    const solver::Figure rect = solver::Figure::Rectangle(10, 6);
    for (auto _ : state) {
        const auto result = solver::CountTilings(rect, kTwelve, solver::Counting::AllTilings);
        checkCount(state, result.Count, 9356);
        state.counters["nodes"] = static_cast<double>(result.Nodes);
    }
}

void BM_Bitboard_5x12_UpToSymmetry(benchmark::State& state)
{
    const solver::Figure rect = solver::Figure::Rectangle(12, 5);
    for (auto _ : state)
        checkCount(state, solver::CountTilings(rect, kTwelve, solver::Counting::UpToSymmetry).Count, 1010);
}

// The 6 x 10 exact-cover matrix: twelve piece columns, then one column per cell. With
// xInQuarter the X keeps its centre in the top-left quarter, which finds each solution once.
bench::DancingLinks sixByTen(bool xInQuarter)
{
    const int w = 10, h = 6;
    bench::DancingLinks links(solver::TypeCount + w * h);
    for (int t = 0; t < solver::TypeCount; ++t)
        for (const solver::Orientation& o : solver::Orientations(t))
            for (int oy = 0; oy < h; ++oy)
                for (int ox = 0; ox < w; ++ox) {
                    std::vector<int> row{t};
                    bool fits = true;
                    for (const solver::Cell& s : o.Squares) {
                        const int x = ox + s.x, y = oy + s.y;
                        fits = fits && x < w && y < h;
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

BENCHMARK(BM_Bitboard_6x10_UpToSymmetry)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Bitboard_6x10_All)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Bitboard_5x12_UpToSymmetry)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DancingLinks_6x10_XInQuarter)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_DancingLinks_6x10_All)->Unit(benchmark::kMillisecond)->Iterations(1);

// Prints the usual table, then the ratios between methods measured in this same run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                millis_[run.run_name.function_name] = run.GetAdjustedRealTime() *
                    (run.time_unit == benchmark::kMillisecond ? 1.0 : run.time_unit == benchmark::kSecond ? 1000.0 : 0.001);
    }

    void PrintRatios() const
    {
        ratio("BM_DancingLinks_6x10_XInQuarter", "BM_Bitboard_6x10_UpToSymmetry");
        ratio("BM_DancingLinks_6x10_All", "BM_Bitboard_6x10_All");
        ratio("BM_Bitboard_6x10_All", "BM_Bitboard_6x10_UpToSymmetry");
    }

private:
    void ratio(const std::string& slow, const std::string& fast) const
    {
        const auto a = millis_.find(slow), b = millis_.find(fast);
        if (a != millis_.end() && b != millis_.end() && b->second > 0)
            std::printf("%s / %s = %.1f\n", slow.c_str(), fast.c_str(), a->second / b->second);
    }

    std::map<std::string, double> millis_;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
