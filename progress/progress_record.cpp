// The record is text, one entry a line, fields separated by tabs, each line ended by LF (a CR before
// it is read too):
//   solve <puzzle key> <date> <millis> <easy 0|1> <hints 0|1> <canonical solution>
//   count <puzzle key> <n>           or   count <puzzle key> more than <n>
// The header line comes first. Any other line, a comment, a hand edit or damage, is kept as it was.
#include "progress_record.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

namespace progress {

namespace {

constexpr std::string_view kHeader = "# TessoRumba progress: one record a line, fields separated by tabs";
constexpr std::string_view kMany = "more than ";

// Up to eight fields; `size` counts them all, so a line with too many is seen as such.
struct Fields {
    std::array<std::string_view, 8> f;
    size_t size = 0;
};

Fields fields(std::string_view line)
{
    Fields out;
    for (;;) {
        const size_t tab = line.find('\t');
        if (out.size < out.f.size())
            out.f[out.size] = line.substr(0, tab);
        ++out.size;
        if (tab == std::string_view::npos)
            return out;
        line.remove_prefix(tab + 1);
    }
}

std::optional<int64_t> number(std::string_view s)
{
    int64_t v = 0;
    const char* end = s.data() + s.size();
    const auto [p, ec] = std::from_chars(s.data(), end, v);
    if (ec != std::errc() || p != end || v < 0)
        return std::nullopt;
    return v;
}

std::optional<bool> flag(std::string_view s)
{
    if (s == "0")
        return false;
    if (s == "1")
        return true;
    return std::nullopt;
}

// Keys and texts never hold tabs or line breaks; a field that did would break its line.
bool plain(std::string_view s)
{
    return !s.empty() && s.find_first_of("\t\r\n") == std::string_view::npos;
}

std::optional<Solve> parseSolve(const Fields& l)
{
    const auto& f = l.f;
    if (l.size != 7 || f[0] != "solve" || !plain(f[1]) || !plain(f[2]) || !plain(f[6]))
        return std::nullopt;
    const auto millis = number(f[3]);
    const auto easy = flag(f[4]);
    const auto hints = flag(f[5]);
    if (!millis || !easy || !hints)
        return std::nullopt;
    return Solve{std::string(f[1]), std::string(f[2]), *millis, *easy, *hints, std::string(f[6])};
}

struct CountLine {
    std::string_view puzzle;
    SolutionCount count;
};

std::optional<CountLine> parseCount(const Fields& l)
{
    const auto& f = l.f;
    if (l.size != 3 || f[0] != "count" || !plain(f[1]))
        return std::nullopt;
    const bool many = f[2].substr(0, kMany.size()) == kMany;
    const auto n = number(many ? f[2].substr(kMany.size()) : f[2]);
    if (!n)
        return std::nullopt;
    return CountLine{f[1], {*n, many}};
}

} // namespace

Record Record::Parse(const std::string& text)
{
    Record r;
    // Room for the solves at once; a solve line is well over 64 bytes, so a file of empty lines
    // reserves no more than its real solves would take.
    const size_t lines = static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    const size_t room = std::min(lines, text.size() / 64);
    r.lines_.reserve(room);
    r.solves_.reserve(room);
    std::string_view rest(text);
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        const std::string_view raw = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        // One CR before the LF is the line's end; any other byte belongs to the line.
        std::string_view line = raw;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line == kHeader)
            continue;
        const Fields f = fields(line);
        if (auto solve = parseSolve(f)) {
            r.addLine(std::move(*solve));
            continue;
        }
        if (const auto count = parseCount(f)) {
            r.SetCount(std::string(count->puzzle), count->count);
            continue;
        }
        r.lines_.push_back({Line::Kind::Unread, r.unread_.size()});
        r.unread_.emplace_back(raw);
    }
    return r;
}

std::string Record::Serialize() const
{
    std::string out;
    size_t size = kHeader.size() + 1;
    for (const Solve& s : solves_)
        size += s.puzzle.size() + s.date.size() + s.solution.size() + 40;
    for (const Counted& c : counts_)
        size += c.puzzle.size() + 40;
    for (const std::string& u : unread_)
        size += u.size() + 1;
    out.reserve(size);
    out.append(kHeader).push_back('\n');
    for (const Line& l : lines_) {
        switch (l.kind) {
        case Line::Kind::Solve: {
            const Solve& s = solves_[l.index];
            out.append("solve\t").append(s.puzzle).append("\t").append(s.date).append("\t");
            out.append(std::to_string(s.millis)).append(s.easy ? "\t1" : "\t0").append(s.hints ? "\t1\t" : "\t0\t");
            out.append(s.solution).push_back('\n');
            break;
        }
        case Line::Kind::Count: {
            const Counted& c = counts_[l.index];
            out.append("count\t").append(c.puzzle).append("\t");
            if (c.count.many)
                out.append(kMany);
            out.append(std::to_string(c.count.count)).push_back('\n');
            break;
        }
        case Line::Kind::Unread:
            out.append(unread_[l.index]).push_back('\n');
            break;
        }
    }
    return out;
}

void Record::addLine(Solve solve)
{
    Tally& t = tallies_[solve.puzzle];
    t.solutions.insert(solve.solution);
    if (!solve.hints && (!t.bestMillis || solve.millis < *t.bestMillis))
        t.bestMillis = solve.millis;
    lines_.push_back({Line::Kind::Solve, solves_.size()});
    solves_.push_back(std::move(solve));
}

SolveOutcome Record::AddSolve(const Solve& solve)
{
    const Summary before = SummaryOf(solve.puzzle);
    const auto known = tallies_.find(solve.puzzle);
    const bool seen = known != tallies_.end() && known->second.solutions.count(solve.solution) > 0;
    addLine(solve);
    SolveOutcome o;
    o.newSolution = !seen;
    o.hints = solve.hints;
    o.newBest = !solve.hints && (!before.bestMillis || solve.millis < *before.bestMillis);
    o.found = before.found + (seen ? 0 : 1);
    return o;
}

void Record::SetCount(const std::string& puzzle, SolutionCount count)
{
    const auto [at, added] = countAt_.try_emplace(puzzle, counts_.size());
    if (!added) {
        counts_[at->second].count = count;
        return;
    }
    lines_.push_back({Line::Kind::Count, counts_.size()});
    counts_.push_back({puzzle, count});
}

std::optional<SolutionCount> Record::Count(const std::string& puzzle) const
{
    const auto at = countAt_.find(puzzle);
    if (at == countAt_.end())
        return std::nullopt;
    return counts_[at->second].count;
}

Summary Record::SummaryOf(const std::string& puzzle) const
{
    Summary s;
    if (const auto t = tallies_.find(puzzle); t != tallies_.end()) {
        s.solved = true;
        s.found = static_cast<int>(t->second.solutions.size());
        s.bestMillis = t->second.bestMillis;
    }
    s.total = Count(puzzle);
    return s;
}

void Record::Clear()
{
    *this = Record();
}

} // namespace progress
