// Time to the hint's answer over every catalogue puzzle, on positions from real solving (the
// stored solution with k of its pieces placed) and with one or two pieces put down wrongly; and
// how long the UI thread's timer waits while the hardest of them is searched off that thread.
#include "model/pento.h"
#include "play/catalogue.h"
#include "puzzlefile/puzzle_format.h"
#include "rules/hint_runner.h"
#include "solver/hint_search.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

// One catalogue puzzle with its stored solution. The pieces keep the order of the file's records,
// and withFirst lays them down in that order.
struct Puzzle {
    std::string key;
    solver::Figure figure;
    std::vector<hint_search::LyingPiece> solution;
};

// Throws when the bytes do not decode, so a bad puzzle ends the run instead of being left out of
// the figures.
Puzzle readPuzzle(const std::string& key)
{
    std::ifstream in(std::string(TR_BENCH_DATA_DIR) + "/puzzles/" + key + ".pzl", std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const puzzle_format::DecodeResult r = puzzle_format::Decode(bytes);
    if (r.Error != puzzle_format::DecodeError::None)
        throw std::runtime_error("cannot read " + key);
    Puzzle p{key, solver::Figure(puzzle_format::Width, puzzle_format::Height), {}};
    // A cell value of 0 makes the square part of the figure; squares with other values are not
    // set.
    for (int y = 0; y < puzzle_format::Height; ++y)
        for (int x = 0; x < puzzle_format::Width; ++x)
            if (r.Data.Cells[puzzle_format::CellIndex(x, y)] == 0)
                p.figure.Set(x, y);
    // Ids count up from 1 in record order; layWrong numbers its own pieces from 100 to stay clear
    // of them.
    int32_t id = 1;
    for (const puzzle_format::PieceRecord& record : r.Data.Pieces) {
        PENTO piece;
        piece.SetPentoType(record.PentoType);
        piece.Orient(record.RotationCount, record.FlipCount);
        hint_search::LyingPiece l{id++, record.PentoType, {}};
        // GridX and GridY are read after Orient, so they give the turned piece's squares relative
        // to the record's position: X = 4 with GridX 2 lands in column 6.
        for (int i = 0; i < 5; ++i)
            l.cells[static_cast<size_t>(i)] = {record.X + piece.GridX(i), record.Y + piece.GridY(i)};
        p.solution.push_back(l);
    }
    return p;
}

// Splits the solution at k: the first k pieces lie on the board, the others are only counted by
// type. With 12 pieces and k = 3, three lie and the counts add up to nine.
hint_search::Position withFirst(const Puzzle& p, size_t k)
{
    hint_search::Position pos{p.figure, {}, {}};
    for (size_t i = 0; i < p.solution.size(); ++i) {
        if (i < k)
            pos.lying.push_back(p.solution[i]);
        else
            pos.remaining[static_cast<size_t>(p.solution[i].type)]++;
    }
    return pos;
}

// The order of the squares does not matter, as the solver's orientations may list them differently
// from the stored pieces.
bool sameCells(const std::array<solver::Cell, 5>& a, const std::array<solver::Cell, 5>& b)
{
    return std::is_permutation(a.begin(), a.end(), b.begin());
}

// Puts one remaining piece down at random where it fits but where the stored solution does not
// have a piece of its type.
bool layWrong(const Puzzle& p, hint_search::Position& pos, std::mt19937& random)
{
    // All fitting placements are gathered before one is drawn, so each is about equally likely. If
    // there is none, pos is left as it was.
    std::vector<hint_search::LyingPiece> choices;
    for (int t = 0; t < solver::TypeCount; ++t) {
        if (pos.remaining[static_cast<size_t>(t)] == 0)
            continue;
        for (const solver::Orientation& o : solver::Orientations(t))
            for (int dy = 0; dy < p.figure.Height(); ++dy)
                for (int dx = 0; dx < p.figure.Width(); ++dx) {
                    // The id grows with the pieces lying: after three right pieces the first wrong
                    // one gets 103 and the second 104.
                    hint_search::LyingPiece l{
                        static_cast<int32_t>(100 + pos.lying.size()), static_cast<int16_t>(t), {}};
                    bool fits = true;
                    for (size_t i = 0; i < 5; ++i) {
                        // The offsets run over the whole figure, so squares can fall past its
                        // right or bottom edge; At is relied on to refuse those.
                        const solver::Cell c{dx + o.Squares[i].x, dy + o.Squares[i].y};
                        l.cells[i] = c;
                        fits = fits && p.figure.At(c.x, c.y);
                        for (const hint_search::LyingPiece& q : pos.lying)
                            fits = fits && std::find(q.cells.begin(), q.cells.end(), c) == q.cells.end();
                    }
                    // Compares with the whole stored solution, including pieces not laid yet. The
                    // piece is wrong only against that solution, so the position may still be
                    // completable in another way.
                    for (const hint_search::LyingPiece& s : p.solution)
                        fits = fits && !(s.type == t && sameCells(s.cells, l.cells));
                    if (fits)
                        choices.push_back(l);
                }
    }
    if (choices.empty())
        return false;
    const hint_search::LyingPiece l = choices[random() % choices.size()];
    // The piece moves from remaining to lying, which keeps the total number of pieces unchanged.
    pos.lying.push_back(l);
    pos.remaining[static_cast<size_t>(l.type)]--;
    return true;
}

// With n pieces this gives n positions from the solution, then at most n - 1 with one wrong piece
// and n - 2 with two: 12 pieces give at most 12 + 11 + 10 = 33.
std::vector<hint_search::Position> positionsOf(const Puzzle& p)
{
    std::vector<hint_search::Position> out;
    const size_t n = p.solution.size();
    for (size_t k = 0; k < n; ++k)
        out.push_back(withFirst(p, k));
    // Seeded from the key, so a puzzle gets the same wrong pieces on every run with the same
    // standard library. One generator serves both loops below, so changing their order changes the
    // positions.
    std::mt19937 random(static_cast<uint32_t>(std::hash<std::string>{}(p.key)));
    // The bound leaves at least one piece to place: with n = 12 and two wrong pieces, k stops at
    // 9, and 11 pieces lie.
    for (int wrong = 1; wrong <= 2; ++wrong)
        for (size_t k = 0; k + static_cast<size_t>(wrong) < n; ++k) {
            hint_search::Position pos = withFirst(p, k);
            bool laid = true;
            for (int w = 0; w < wrong && laid; ++w)
                laid = layWrong(p, pos, random);
            if (laid)
                out.push_back(pos);
        }
    return out;
}

struct Timed {
    double ms = 0;
    hint_search::Answer answer;
};

// Searches on the calling thread with the hint runner's default node budget, so a position can
// come back as too hard.
Timed timeOne(const hint_search::Position& pos)
{
    const auto t0 = std::chrono::steady_clock::now();
    Timed t;
    t.answer = hint_search::Analyse(pos, HintRunner::DefaultNodeBudget);
    t.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    return t;
}

hint_search::Position hardest; // the slowest position seen, for the UI-thread measurement
// Below any measured time, so the first position timed replaces it.
double hardestMs = -1;

void BM_HintAnswer(benchmark::State& state, const std::string& key)
{
    // Reading the puzzle and building its positions stay outside the timed loop.
    const Puzzle p = readPuzzle(key);
    const std::vector<hint_search::Position> positions = positionsOf(p);
    for (auto _ : state) {
        std::vector<double> ms;
        int tooHard = 0, blocked = 0;
        Timed worst;
        size_t worstLying = 0;
        for (const hint_search::Position& pos : positions) {
            const Timed t = timeOne(pos);
            ms.push_back(t.ms);
            tooHard += t.answer.kind == hint_search::Answer::Kind::TooHard;
            blocked += t.answer.kind == hint_search::Answer::Kind::Blocked;
            if (t.ms > worst.ms) {
                worst = t;
                worstLying = pos.lying.size();
            }
            // Kept across all puzzles, unlike worst, which starts afresh for each.
            if (t.ms > hardestMs) {
                hardestMs = t.ms;
                hardest = pos;
            }
        }
        std::sort(ms.begin(), ms.end());
        state.counters["positions"] = static_cast<double>(ms.size());
        // For an even count this is the upper of the two middle values: index 17 of 34.
        state.counters["median_ms"] = ms[ms.size() / 2];
        state.counters["worst_ms"] = ms.back();
        state.counters["blocked"] = blocked;
        state.counters["too_hard"] = tooHard;
        // What the slowest position was: its answer (1 completable, 2 blocked) and its search.
        state.counters["worst_kind"] = static_cast<double>(worst.answer.kind);
        state.counters["worst_lying"] = static_cast<double>(worstLying);
        state.counters["worst_nodes"] = static_cast<double>(worst.answer.nodes);
    }
}

// The UI thread ticks a 1 ms timer while the runner searches the hardest position: the largest
// gap between two ticks is how long the window would not answer.
void BM_UiGapDuringHardestHint(benchmark::State& state)
{
    // QCoreApplication keeps a reference to argc and uses argv, so both are declared before it and
    // outlive it.
    int argc = 1;
    char name[] = "bench_hint";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    for (auto _ : state) {
        HintRunner runner;
        QTimer tick;
        tick.setInterval(1);
        tick.setTimerType(Qt::PreciseTimer);
        QElapsedTimer clock;
        qint64 last = 0, largest = 0;
        int ticks = 0;
        QObject::connect(&tick, &QTimer::timeout, [&] {
            const qint64 now = clock.nsecsElapsed();
            largest = std::max(largest, now - last);
            last = now;
            ++ticks;
        });
        bool done = false;
        hint_search::Answer answer;
        // The clock starts before the timer because the tick handler reads it; with last at 0, the
        // first gap runs from here.
        clock.start();
        tick.start();
        // The callback writes to locals by reference; the loop below keeps them alive until it has
        // run.
        runner.Start(hardest, [&](const hint_search::Answer& a) {
            answer = a;
            done = true;
        });
        // Ticks also wake processEvents, so done is looked at again after each one.
        while (!done)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const double searchMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        state.counters["search_ms"] = searchMs;
        state.counters["largest_gap_ms"] = static_cast<double>(largest) / 1e6;
        state.counters["ticks"] = ticks;
        state.counters["answer_kind"] = static_cast<double>(answer.kind);
    }
}

} // namespace

int main(int argc, char** argv)
{
    for (const catalogue::Entry& e : catalogue::Entries) {
        const std::string key(e.Key);
        // The key is captured by value because the benchmark runs after this loop has ended. One
        // iteration is enough, as it already times every position.
        benchmark::RegisterBenchmark(("BM_HintAnswer/" + key).c_str(),
                                     [key](benchmark::State& s) { BM_HintAnswer(s, key); })
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    // Registered last, since it searches the position the BM_HintAnswer runs leave in hardest; if
    // a filter skips them, that is a default-constructed one.
    benchmark::RegisterBenchmark("BM_UiGapDuringHardestHint", BM_UiGapDuringHardestHint)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
