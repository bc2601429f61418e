// The player's progress: every solve of every puzzle, and the cached solution counts, as text lines.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace progress {

/// One solved puzzle.
struct Solve {
    std::string puzzle; ///< solution_key::PuzzleKey
    std::string date;   ///< ISO 8601, as the caller's clock gives it
    int64_t millis = 0; ///< time taken, pauses left out
    bool easy = false;
    bool hints = false;   ///< a hint was asked for on the way: the solve counts, its time does not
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
    int found = 0;                     ///< distinct solutions found
    std::optional<int64_t> bestMillis; ///< of the solves made without hints
    std::optional<SolutionCount> total;
};

/// What a new solve meant.
struct SolveOutcome {
    bool newSolution = false;
    bool newBest = false; ///< never for a solve with hints
    int found = 0;
    bool hints = false; ///< the solve was made with hints, so its time is no best time
};

/// Read defensively: a line that does not parse is kept as it is, byte for byte, and written back
/// unchanged, so a damaged or hand-edited record never costs the rest. Reading, adding and summing
/// take time in proportion to the record's size, whatever the number of solves of one puzzle.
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
    /// One puzzle's solves, summed as they are added.
    struct Tally {
        std::unordered_set<std::string> solutions;
        std::optional<int64_t> bestMillis;
    };

    void addLine(Solve solve);

    std::vector<Line> lines_;
    std::vector<Solve> solves_;
    std::vector<Counted> counts_;
    std::vector<std::string> unread_;
    std::unordered_map<std::string, Tally> tallies_;
    std::unordered_map<std::string, size_t> countAt_; ///< index into counts_
};

} // namespace progress
