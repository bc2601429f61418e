// Tab-separated lines, one record a line: "solve" lines and "count" lines; '#' starts a comment.
#include "progress_record.h"

#include <charconv>
#include <sstream>

namespace progress {

namespace {

// Parse drops a line equal to this one and Serialize writes it anew, so it does not pile up over
// repeated saves. Changing the text would make headers in existing files count as unread lines.
constexpr char kHeader[] = "# TessoRumba progress: one record a line, fields separated by tabs";

// Empty fields are kept, so "a\t\tb" yields three entries and a trailing tab yields an empty last
// one. The field counts checked by the callers depend on this.
std::vector<std::string> fields(const std::string& line)
{
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        const size_t tab = line.find('\t', start);
        out.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos)
            return out;
        start = tab + 1;
    }
}

// The whole string has to be a non-negative decimal number: "", "12x", "-1" and values beyond
// int64_t all give nullopt.
std::optional<int64_t> number(const std::string& s)
{
    int64_t v = 0;
    const char* end = s.data() + s.size();
    const auto [p, ec] = std::from_chars(s.data(), end, v);
    if (ec != std::errc() || p != end || v < 0)
        return std::nullopt;
    return v;
}

std::optional<bool> flag(const std::string& s)
{
    if (s == "0")
        return false;
    if (s == "1")
        return true;
    return std::nullopt;
}

// Keys and texts never hold tabs or line breaks; a field that did would break its line.
bool plain(const std::string& s)
{
    return !s.empty() && s.find_first_of("\t\r\n") == std::string::npos;
}

std::optional<Solve> parseSolve(const std::vector<std::string>& f)
{
    if (f.size() != 7 || f[0] != "solve" || !plain(f[1]) || !plain(f[2]) || !plain(f[6]))
        return std::nullopt;
    const auto millis = number(f[3]);
    const auto easy = flag(f[4]);
    const auto hints = flag(f[5]);
    if (!millis || !easy || !hints)
        return std::nullopt;
    return Solve{f[1], f[2], *millis, *easy, *hints, f[6]};
}

} // namespace

// Each kept line goes into the vector for its kind, and lines_ records kind and position so that
// Serialize can restore the file's order. Blank lines are dropped, and comments other than the
// header are kept as unread lines.
Record Record::Parse(const std::string& text)
{
    Record r;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line == kHeader)
            continue;
        const std::vector<std::string> f = fields(line);
        if (auto solve = parseSolve(f)) {
            // The index is taken before the push, when the size is still the position the new
            // solve will get.
            r.lines_.push_back({Line::Kind::Solve, r.solves_.size()});
            r.solves_.push_back(std::move(*solve));
            continue;
        }
        if (f.size() == 3 && f[0] == "count" && plain(f[1])) {
            // The prefix is ten characters long, so "more than 1000" leaves "1000" and is stored
            // as {1000, true}.
            const bool many = f[2].rfind("more than ", 0) == 0;
            if (const auto n = number(many ? f[2].substr(10) : f[2])) {
                // Going through SetCount merges repeated count lines for one puzzle: the last
                // value wins, at the place of the first.
                r.SetCount(f[1], {*n, many});
                continue;
            }
        }
        r.lines_.push_back({Line::Kind::Unread, r.unread_.size()});
        r.unread_.push_back(line);
    }
    return r;
}

// Must stay in step with parseSolve and the count branch of Parse: a changed field order or number
// of fields would turn saved lines into unread ones.
std::string Record::Serialize() const
{
    std::string out = std::string(kHeader) + "\n";
    for (const Line& l : lines_) {
        switch (l.kind) {
        case Line::Kind::Solve: {
            const Solve& s = solves_[l.index];
            out += "solve\t" + s.puzzle + "\t" + s.date + "\t" + std::to_string(s.millis) + "\t" + (s.easy ? "1" : "0")
                + "\t" + (s.hints ? "1" : "0") + "\t" + s.solution + "\n";
            break;
        }
        case Line::Kind::Count: {
            const Counted& c = counts_[l.index];
            out += "count\t" + c.puzzle + "\t" + (c.count.many ? "more than " : "") + std::to_string(c.count.count)
                + "\n";
            break;
        }
        case Line::Kind::Unread:
            out += unread_[l.index] + "\n";
            break;
        }
    }
    return out;
}

// The summary is taken before the solve is stored, otherwise the solve would be compared with
// itself and never be a new best. A repeated solution is still stored, since its time may be
// better, but found does not rise. Equalling the best time is not a new best.
SolveOutcome Record::AddSolve(const Solve& solve)
{
    const Summary before = SummaryOf(solve.puzzle);
    bool seen = false;
    for (const Solve& s : solves_)
        seen = seen || (s.puzzle == solve.puzzle && s.solution == solve.solution);
    lines_.push_back({Line::Kind::Solve, solves_.size()});
    solves_.push_back(solve);
    SolveOutcome o;
    o.newSolution = !seen;
    o.newBest = !before.bestMillis || solve.millis < *before.bestMillis;
    o.found = before.found + (seen ? 0 : 1);
    return o;
}

void Record::SetCount(const std::string& puzzle, SolutionCount count)
{
    // Replacing in place keeps one entry per puzzle and leaves the indices in lines_ valid.
    for (Counted& c : counts_)
        if (c.puzzle == puzzle) {
            c.count = count;
            return;
        }
    lines_.push_back({Line::Kind::Count, counts_.size()});
    counts_.push_back({puzzle, count});
}

std::optional<SolutionCount> Record::Count(const std::string& puzzle) const
{
    for (const Counted& c : counts_)
        if (c.puzzle == puzzle)
            return c.count;
    return std::nullopt;
}

Summary Record::SummaryOf(const std::string& puzzle) const
{
    Summary s;
    // Points into solves_ to avoid copying the solution strings; this holds because nothing here
    // changes that vector.
    std::vector<const std::string*> distinct;
    for (const Solve& v : solves_) {
        if (v.puzzle != puzzle)
            continue;
        s.solved = true;
        if (!s.bestMillis || v.millis < *s.bestMillis)
            s.bestMillis = v.millis;
        bool seen = false;
        for (const std::string* d : distinct)
            seen = seen || *d == v.solution;
        if (!seen)
            distinct.push_back(&v.solution);
    }
    s.found = static_cast<int>(distinct.size());
    s.total = Count(puzzle);
    return s;
}

void Record::Clear()
{
    *this = Record();
}

} // namespace progress
