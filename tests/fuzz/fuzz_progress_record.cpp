// Fuzzes the progress record's reader and writer: any text reads without harm, what is written reads
// back as the same record, a line that is no record is written back as it was, and a new solve counts
// as the record's summary says.
#include "progress/progress_record.h"

#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

using progress::Record;
using progress::Solve;

namespace {

// Checks one input in three rounds. The text is parsed, written and parsed again, and the two
// records must agree in solves, unread lines and summaries. Next, each input line that is unread
// when parsed alone must stand in the written text. Last, one solve is added to a fresh parse, and
// its outcome is held against the summary taken before. A failed check aborts, which the fuzzer
// reports as a crash.
void require(bool condition)
{
    if (!condition)
        std::abort();
}

bool same(const Solve& a, const Solve& b)
{
    return a.puzzle == b.puzzle && a.date == b.date && a.millis == b.millis && a.easy == b.easy && a.hints == b.hints
        && a.solution == b.solution;
}

bool sameSolves(const std::vector<Solve>& a, const std::vector<Solve>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!same(a[i], b[i]))
            return false;
    return true;
}

bool sameSummary(const progress::Summary& a, const progress::Summary& b)
{
    // Once has_value() agrees on both sides, testing `a.total` alone guards both dereferences.
    const bool totals = a.total.has_value() == b.total.has_value()
        && (!a.total || (a.total->count == b.total->count && a.total->many == b.total->many));
    return a.solved == b.solved && a.found == b.found && a.bestMillis == b.bestMillis && totals;
}

// A closing newline adds no empty line, while an empty line inside the text is kept: "a\n\nb\n"
// gives "a", "" and "b".
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const Record read = Record::Parse(text);
    const std::string written = read.Serialize();

    const Record again = Record::Parse(written);
    require(again.Serialize() == written);
    require(sameSolves(again.Solves(), read.Solves()));
    require(again.UnreadLines() == read.UnreadLines());
    for (const Solve& s : read.Solves())
        require(sameSummary(again.SummaryOf(s.puzzle), read.SummaryOf(s.puzzle)));

    const std::vector<std::string> lines = linesOf(text);
    const std::vector<std::string> out = linesOf(written);
    const std::multiset<std::string> kept(out.begin(), out.end());
    for (const std::string& line : lines)
        if (Record::Parse(line).UnreadLines() == 1)
            require(kept.count(line) > 0);

    // Another solve of a puzzle in the record, of a solution it may know already.
    const Solve solve{read.Solves().empty() ? std::string("5x5:75fff70:LPVN") : read.Solves().front().puzzle,
                      "2026-12-19T10:00:00", static_cast<int64_t>(size) * 100, false, false,
                      read.Solves().empty() ? std::string("s") : read.Solves().back().solution};
    // Taken from `read`, which stays as parsed; the solve goes into `grown`, a separate parse of
    // the same text.
    const progress::Summary before = read.SummaryOf(solve.puzzle);
    // The puzzle comes from the first solve and the solution from the last: a record of (A, s1)
    // and (B, s2) tries (A, s2), which is new, while a record of one solve repeats a known pair.
    bool known = false;
    for (const Solve& s : read.Solves())
        known = known || (s.puzzle == solve.puzzle && s.solution == solve.solution);
    Record grown = Record::Parse(text);
    const progress::SolveOutcome outcome = grown.AddSolve(solve);
    require(outcome.newSolution == !known);
    require(outcome.found == before.found + (known ? 0 : 1));
    // A tie is no new best: 500 after 500 fails the `<`. With no best time before, any time
    // counts.
    require(outcome.newBest == (!before.bestMillis || solve.millis < *before.bestMillis));
    require(grown.SummaryOf(solve.puzzle).found == outcome.found);
    const Record back = Record::Parse(grown.Serialize());
    // A known solution still adds an entry of its own, so the size grows by one either way.
    require(back.Solves().size() == read.Solves().size() + 1);
    require(std::any_of(back.Solves().begin(), back.Solves().end(), [&](const Solve& s) { return same(s, solve); }));
    return 0;
}
