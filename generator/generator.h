// Puzzles made from a seed: a figure that shows something, a set of pieces that covers it, the
// solutions counted exactly and graded. A pure function of its options, so the game can run it on
// a worker thread and two players with the same seed get the same puzzle.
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
    /// Counted by the solver, complete, up to the figure's symmetry.
    uint64_t Solutions = 0;
    /// The nodes that count searched.
    uint64_t Nodes = 0;
    generator::Grade Grade = generator::Grade::Easy;
    /// Figures tried, this one included.
    int Attempts = 0;
};

struct Progress {
    int Attempt = 0;
    int MaxAttempts = 0;
};

/// How a caller on another thread follows and stops the work; neither changes the result.
struct Controls {
    /// Polled between figures and inside the count; once true, Generate returns Cancelled.
    const std::atomic<bool>* Cancel = nullptr;
    /// Called before each figure is tried, on the generating thread.
    std::function<void(const Progress&)> OnProgress;
};

enum class Outcome { Made, Cancelled, GaveUp, BadOptions };

struct Result {
    Outcome Status = Outcome::GaveUp;
    std::optional<generator::Puzzle> Puzzle;
    /// Why the options were refused.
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
