// How fast the generator makes puzzles of each grade, from seed after seed as a player asking for
// new puzzles would, and how long the slowest one of them took.
#include "generator/generator.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

// Arguments: the grade, and 1 for a unique puzzle.
void BM_Generate(benchmark::State& state)
{
    generator::Options options;
    options.Grade = static_cast<generator::Grade>(state.range(0));
    options.Unique = state.range(1) != 0;
    uint64_t seed = 1;
    double worst = 0, attempts = 0;
    int64_t made = 0;
    for (auto _ : state) {
        options.Seed = seed++;
        const auto start = std::chrono::steady_clock::now();
        const generator::Result r = generator::Generate(options);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        worst = std::max(worst, ms);
        if (!r.Puzzle) {
            state.SkipWithError("no puzzle made");
            break;
        }
        attempts += r.Puzzle->Attempts;
        ++made;
    }
    state.SetItemsProcessed(made);
    state.counters["worst_ms"] = worst;
    state.counters["figures_tried"] = made ? attempts / static_cast<double>(made) : 0;
    state.SetLabel(std::string(generator::GradeWord(options.Grade)) + (options.Unique ? " unique" : ""));
}

BENCHMARK(BM_Generate)
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

} // namespace

BENCHMARK_MAIN();
