// Puzzles made from a seed: a figure that shows something, a set of pieces that covers it, the
// solutions counted exactly and graded. A pure function of its options, so the game can run it on
// a worker thread and two players with the same seed get the same puzzle. Every choice that
// shapes the puzzle rests on the generator's own random stream and searches, the figure's
// geometry and exact (or capped) solution counts, never on how a count searched: a faster solver
// makes the same puzzles.
#pragma once

#include "generator/grade.h"
#include "generator/shapes.h"
#include "puzzlefile/puzzle_format.h"
#include "solver/solver.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace generator {

/// Bumped whenever the same options would give another puzzle; old versions stay reproducible
/// only while their code stays, so Generate refuses versions it does not know.
inline constexpr uint32_t CurrentVersion = 1;

enum class PieceSet {
    /// Drawn from the seed for each figure: mostly distinct, sometimes with repeats.
    Any,
    /// Every piece of a different type.
    Distinct,
    /// At least one type twice (at most twice each).
    Repeats,
};

inline constexpr int MinPieces = 3;
inline constexpr int MaxPieces = 12;

struct Options {
    uint32_t Version = CurrentVersion;
    uint64_t Seed = 0;
    generator::Grade Grade = generator::Grade::Easy;
    /// 3 to 12 and within PiecesFor(Grade); 0 draws it from that range by the seed.
    int Pieces = 0;
    /// Exactly one solution up to the figure's symmetry.
    bool Unique = false;
    PieceSet Set = PieceSet::Any;
    /// Figures tried before giving up.
    int MaxAttempts = 3000;
};

struct Puzzle {
    /// "Castle 37": what the figure shows and the seed.
    std::string Title;
    Family Kind = Family::Symmetric;
    /// Trimmed to its box.
    solver::Figure Figure;
    solver::PieceCounts Pieces{};
    /// One solution, in the figure's coordinates, as the generator found it.
    solver::Tiling Solution;
    /// Counted to the end, up to the figure's symmetry.
    uint64_t Solutions = 0;
    generator::Grade Grade = generator::Grade::Easy;
    /// Figures tried, this one included.
    int Attempts = 0;
};

struct Progress {
    int Attempt = 0;
    int MaxAttempts = 0;
};

/// Counts the tilings of the figure by exactly these pieces, up to the figure's symmetry, until
/// cap of them are found (cap 0: all of them); nothing once cancel reads true. There is no node
/// budget: the generator's figures are small (at most 60 cells, 12 pieces) and every count of
/// more than 7 pieces has a cap of at most 500, so every count ends, and none is cut short by an
/// effort a faster search would not need.
using Counter = std::function<std::optional<SolutionCount>(const solver::Figure&, const solver::PieceCounts&,
                                                           uint64_t cap, const std::atomic<bool>* cancel)>;

/// The solver's count, on the calling thread.
std::optional<SolutionCount> SolverCount(const solver::Figure& figure, const solver::PieceCounts& pieces, uint64_t cap,
                                         const std::atomic<bool>* cancel);

/// How a caller on another thread follows and stops the work; none of it changes the result.
struct Controls {
    /// Polled between figures and inside the count; once true, Generate returns Cancelled.
    const std::atomic<bool>* Cancel = nullptr;
    /// Called before each figure is tried, on the generating thread.
    std::function<void(const Progress&)> OnProgress;
    /// How solutions are counted; empty: SolverCount. Any exact count gives the same puzzle.
    Counter Count;
};

enum class Outcome {
    Made,
    Cancelled,
    GaveUp,
    BadOptions,
    /// The count contradicted itself or the generator's own covering (Error says how): a fault in
    /// the counter, outside what a version promises. A correct counter never gives it.
    CountFailed,
};

struct Result {
    Outcome Status = Outcome::GaveUp;
    std::optional<generator::Puzzle> Puzzle;
    /// Why the options were refused, or how the count failed.
    std::string Error;
};

/// Why the options cannot be met, or "" when they can.
std::string CheckOptions(const Options& options);

Result Generate(const Options& options, const Controls& controls = {});

/// The puzzle as a file holds it: the figure centred in the field, the solution's pieces at their
/// cells, in the order the generator placed them; unlocked, so the editor opens it.
puzzle_format::PuzzleData ToPuzzleData(const Puzzle& puzzle);

/// The title as a file name in the player's folder, where the selection dialog lists a puzzle
/// by its file name: "Castle 37.pzl".
std::string FileName(const Puzzle& puzzle);

} // namespace generator
