// The player's progress: every solve of every puzzle, and the cached solution counts, as text lines.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace progress {

/// One solved puzzle.
struct Solve {
    std::string puzzle; ///< solution_key::PuzzleKey
    std::string date;   ///< ISO 8601, as the caller's clock gives it
    int64_t millis = 0; ///< time taken, pauses left out
    bool easy = false;
    bool hints = false;
    std::string solution; ///< solution_key::CanonicalSolution
};

/// The number of distinct solutions of a puzzle; `many` when the count stopped at `cap`.
struct SolutionCount {
    int64_t count = 0;
    bool many = false;
};

/// What a puzzle's record says, for the selection dialog.
struct Summary {
    bool solved = false;
    int found = 0; ///< distinct solutions found
    std::optional<int64_t> bestMillis;
    std::optional<SolutionCount> total;
};

/// What a new solve meant.
struct SolveOutcome {
    bool newSolution = false;
    bool newBest = false;
    int found = 0;
};

/// Read defensively: a line that does not parse is kept as it is and written back unchanged, so a
/// damaged or hand-edited record never costs the rest.
class Record {
public:
    static Record Parse(const std::string& text);
    std::string Serialize() const;

    SolveOutcome AddSolve(const Solve& solve);
    void SetCount(const std::string& puzzle, SolutionCount count);
    std::optional<SolutionCount> Count(const std::string& puzzle) const;
    Summary SummaryOf(const std::string& puzzle) const;
    /// Forgets every solve and count (lines that did not parse go too).
    void Clear();

    const std::vector<Solve>& Solves() const { return solves_; }
    size_t UnreadLines() const { return unread_.size(); }

private:
    struct Line {
        enum class Kind { Solve, Count, Unread } kind;
        size_t index;
    };
    struct Counted {
        std::string puzzle;
        SolutionCount count;
    };

    std::vector<Line> lines_;
    std::vector<Solve> solves_;
    std::vector<Counted> counts_;
    std::vector<std::string> unread_;
};

} // namespace progress
