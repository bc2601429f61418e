// What the progress record costs as it grows: N distinct solves of one puzzle read and summed, as
// the selection dialog does; N count lines read; and the last move's read, add, sum and write. Each
// case reports its fit in N (Google Benchmark's complexity), so one run shows whether it is linear.
//
// tr_bench_progress [Google Benchmark arguments]
#include "progress/progress_record.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

const std::string Puzzle = "20x3:0fffff0fffff0fffff:FILNPTUVWXYZ";

// A canonical solution's length, distinct for each i.
std::string solution(int64_t i)
{
    std::string s = "FILNPTUVWXYZ/" + std::to_string(i);
    s.resize(72, 'a');
    return s;
}

std::string solves(int64_t n)
{
    std::string text;
    for (int64_t i = 0; i < n; ++i)
        text += "solve\t" + Puzzle + "\t2026-12-19T10:00:00Z\t" + std::to_string(60000 + i) + "\t0\t0\t" + solution(i)
            + "\n";
    return text;
}

std::string counts(int64_t n)
{
    std::string text;
    for (int64_t i = 0; i < n; ++i)
        text += "count\t" + std::to_string(i) + ":" + Puzzle + "\t" + std::to_string(i) + "\n";
    return text;
}

void BM_OpenSelection(benchmark::State& state)
{
    const std::string text = solves(state.range(0));
    for (auto _ : state) {
        const progress::Record r = progress::Record::Parse(text);
        benchmark::DoNotOptimize(r.SummaryOf(Puzzle));
    }
    state.SetComplexityN(state.range(0));
}

void BM_ReadCounts(benchmark::State& state)
{
    const std::string text = counts(state.range(0));
    for (auto _ : state) {
        const progress::Record r = progress::Record::Parse(text);
        benchmark::DoNotOptimize(r.Count(Puzzle));
    }
    state.SetComplexityN(state.range(0));
}

void BM_LastMove(benchmark::State& state)
{
    const std::string text = solves(state.range(0));
    const progress::Solve last{Puzzle, "2026-12-20T10:00:00Z", 1000, false, false, solution(-1)};
    for (auto _ : state) {
        progress::Record r = progress::Record::Parse(text);
        benchmark::DoNotOptimize(r.AddSolve(last));
        benchmark::DoNotOptimize(r.SummaryOf(Puzzle));
        benchmark::DoNotOptimize(r.Serialize());
    }
    state.SetComplexityN(state.range(0));
}

} // namespace

BENCHMARK(BM_OpenSelection)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_ReadCounts)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_LastMove)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity();

BENCHMARK_MAIN();
