// Generates the 36 built-in puzzle files from the ASCII figures and measures how hard each is.
#include "play/catalogue.h"
#include "solver/puzzle_analysis.h"
#include "tools/catalogue/catalogue_build.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Maintains the built-in puzzles from a text file of figures, through three commands picked in
// main. generate walks the catalogue, writes one encoded puzzle file per entry and builds a
// Markdown table, counting solutions on the way if asked. explore and choose look for good piece
// sets: firstSet gives a tiling with the fewest repeated types, repeatsOf turns it into a number,
// pieceSets lists the sets with that many repeats, and the solver counts the tilings of each.
// explore prints the ranking, while choose compares its pick with the pieces lines and can rewrite
// them. Failures are thrown and end in main as exit code 1.
void usage()
{
    std::fprintf(stderr,
                 "usage: tr_catalogue generate FIGURES OUTDIR [--table FILE] [--cap N] [--no-count]\n"
                 "       tr_catalogue explore FIGURES KEY [--repeats R] [--cap N]\n"
                 "       tr_catalogue choose FIGURES [--update] [--cap N]\n"
                 "generate writes one locked puzzle file per catalogue entry and prints the\n"
                 "difficulty table; explore counts the tilings of one figure for every piece set\n"
                 "with the fewest repeated types, to choose its pieces; choose redoes every\n"
                 "figure's choice and reports (or with --update rewrites) the pieces lines.\n");
}

// Copies the whole stream buffer in one go. An empty file yields an empty string, while a file
// that cannot be opened throws.
std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
    // The bytes go to a temporary file beside the target, so the target name is only touched by
    // the rename, once the write has been checked. The inner block closes the stream first;
    // otherwise the rename could move a file whose last bytes are still in the buffer.
    const std::filesystem::path temp = path.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out)
            throw std::runtime_error("cannot write " + temp.string());
    }
    std::filesystem::rename(temp, path);
}

// A count that stopped early is only a lower bound: an incomplete 100000 reads ">= 100000", a
// complete 12 just "12".
std::string countText(const solver::CountResult& r)
{
    return (r.Complete ? "" : ">= ") + std::to_string(r.Count);
}

// The result refers into entries, so the vector must stay alive and unchanged while it is used.
// With duplicate keys the first entry wins.
const catalogue_build::FigureEntry& findEntry(const std::vector<catalogue_build::FigureEntry>& entries,
                                              std::string_view key)
{
    for (const auto& e : entries)
        if (e.Key == key)
            return e;
    throw std::runtime_error("the figures file has no figure for \"" + std::string(key) + "\"");
}

int generate(const std::string& figuresPath, const std::string& outDir, const std::string& tablePath, uint64_t cap,
             bool count)
{
    const auto entries = catalogue_build::ParseFigures(readFile(figuresPath));
    // Runs before any output, so a figure whose key the catalogue does not know stops the command
    // before a single file is written. The reverse case, a catalogue entry without a figure, is
    // caught by findEntry in the main loop.
    for (const auto& e : entries) {
        const bool listed = std::any_of(catalogue::Entries.begin(), catalogue::Entries.end(),
                                        [&](const catalogue::Entry& c) { return c.Key == e.Key; });
        if (!listed)
            throw std::runtime_error("figure \"" + e.Key + "\" is not in the catalogue");
    }
    std::filesystem::create_directories(outDir);

    // Gathered in memory because the same text goes to standard output and, with --table, into a
    // file. Progress lines go to stderr to keep them out of the table.
    std::ostringstream table;
    table << "| Key | Title | Tab | Cells | Pieces | Piece set | Solutions | Rated |\n";
    table << "|---|---|---|---|---|---|---|---|\n";
    for (const catalogue::Entry& c : catalogue::Entries) {
        const auto& e = findEntry(entries, c.Key);
        const auto data = catalogue_build::MakePuzzle(e);
        writeFile(std::filesystem::path(outDir) / (std::string(c.Key) + ".pzl"), puzzle_format::Encode(data));

        std::string solutions = "-", rated = "-";
        double ms = 0;
        // With --no-count the two result columns keep their "-" and the time stays 0; the puzzle
        // file has already been written either way.
        if (count) {
            const auto start = std::chrono::steady_clock::now();
            solver::CountOptions options;
            options.Cap = cap;
            const auto r = solver::PreparedFigure(e.Figure).Count(solver::ParseCounts(e.Pieces),
                                                                  solver::Counting::UpToSymmetry, options);
            ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            solutions = countText(r);
            // The rating receives Complete along with the number, since a capped count says only
            // "at least this many".
            rated = puzzle_analysis::DifficultyName(
                puzzle_analysis::Rate(static_cast<int>(data.Pieces.size()), r.Count, r.Complete));
        }
        const solver::Figure fig = e.Figure.Trimmed();
        table << "| " << c.Key << " | " << c.Title << " | " << catalogue::TabCaptions[static_cast<size_t>(c.Tab)]
              << " | " << fig.CellCount() << " | " << data.Pieces.size() << " | "
              << solver::FormatCounts(solver::ParseCounts(e.Pieces)) << " | " << solutions << " | " << rated << " |\n";
        std::fprintf(stderr, "%-16s %3zu pieces  %s solutions  (%.0f ms)\n", std::string(c.Key).c_str(),
                     data.Pieces.size(), solutions.c_str(), ms);
    }
    std::cout << table.str();
    if (!tablePath.empty()) {
        std::ofstream out(tablePath);
        out << "Solutions are counted up to the figure's own rotations and reflections, with the piece set of\n"
            << "the saved solution; \">= N\" means the count stopped at N. Rated is what the editor's rules\n"
            << "make of the pieces and the solutions; the tab was chosen by hand.\n\n"
            << table.str();
    }
    return 0;
}

// Every piece set of `total` pieces with exactly `repeats` repeated types, in a fixed order.
void pieceSets(int total, int repeats, std::vector<solver::PieceCounts>& out)
{
    // A repeat is an extra copy of a type already in the set, so 12 pieces with 2 repeats use 10
    // different types. Since a type can be chosen only once, a figure below 1 or above TypeCount
    // has no sets and out is left as it was.
    const int distinct = total - repeats;
    if (distinct < 1 || distinct > solver::TypeCount)
        return;
    // Holds the distinct types picked so far, in ascending order, and is shared by both lambdas.
    // They are std::function objects because each has to call itself.
    std::vector<int> chosen;
    std::function<void(int)> choose;
    std::function<void(size_t, int, solver::PieceCounts&)> extra
        = [&](size_t from, int left, solver::PieceCounts& counts) {
              if (left == 0) {
                  out.push_back(counts);
                  return;
              }
              // Starting at from instead of 0 hands out the extra copies in one order only, so no
              // set appears twice. For two chosen types and 2 repeats this gives the counts 3+1,
              // 2+2 and 1+3, and not 2+2 a second time.
              for (size_t i = from; i < chosen.size(); ++i) {
                  ++counts[static_cast<size_t>(chosen[i])];
                  extra(i, left - 1, counts);
                  // Takes the copy back, because counts is one object shared by the whole
                  // recursion.
                  --counts[static_cast<size_t>(chosen[i])];
              }
          };
    choose = [&](int next) {
        if (static_cast<int>(chosen.size()) == distinct) {
            // Every chosen type starts with one copy, which keeps the number of distinct types
            // fixed; extra then adds the repeats on top.
            solver::PieceCounts counts{};
            for (int t : chosen)
                counts[static_cast<size_t>(t)] = 1;
            extra(0, repeats, counts);
            return;
        }
        // Going on from t + 1 keeps the types ascending, so each combination is reached once. A
        // branch with too few types left simply runs out of the loop and adds nothing.
        for (int t = next; t < solver::TypeCount; ++t) {
            chosen.push_back(t);
            choose(t + 1);
            chosen.pop_back();
        }
    };
    choose(0);
}

// The pieces of the solver's first tiling with the fewest repeated types; none when no tiling.
std::optional<solver::PieceCounts> firstSet(const solver::PreparedFigure& figure)
{
    const auto found = figure.FindFewestRepeats();
    if (!found.Tiling)
        return std::nullopt;
    solver::PieceCounts used{};
    for (const auto& p : *found.Tiling)
        ++used[static_cast<size_t>(p.PentoType)];
    return used;
}

// Pieces minus types in use: counts of 3 and 1 are 4 pieces of 2 types, hence 2 repeats. This is
// the same measure that pieceSets takes as its repeats argument.
int repeatsOf(const solver::PieceCounts& set)
{
    return solver::PieceTotal(set)
        - static_cast<int>(std::count_if(set.begin(), set.end(), [](int c) { return c > 0; }));
}

struct Ranked {
    solver::PieceCounts Set;
    solver::CountResult Result;
};

// Every set with the figure's fewest repeats that tiles it, by ascending count (stable in the
// enumeration order, so the choice is the same at every run).
// The figure's tables are built once for all its sets.
std::vector<Ranked> rankSets(const solver::PreparedFigure& figure, int repeats, uint64_t cap)
{
    std::vector<solver::PieceCounts> sets;
    // Each piece covers five cells. The division is exact for both callers: explore rejects other
    // cell counts, and choose has a tiling in hand by then.
    pieceSets(figure.CellCount() / 5, repeats, sets);
    std::vector<Ranked> ranked;
    solver::CountOptions options;
    // The cap holds for each set separately. Sets that stop at the same cap compare as equal below
    // and stay in enumeration order.
    options.Cap = cap;
    for (const auto& set : sets) {
        const auto r = figure.Count(set, solver::Counting::UpToSymmetry, options);
        if (r.Count > 0)
            ranked.push_back({set, r});
    }
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const Ranked& a, const Ranked& b) { return a.Result.Count < b.Result.Count; });
    return ranked;
}

int explore(const std::string& figuresPath, const std::string& key, int repeats, uint64_t cap)
{
    const auto entries = catalogue_build::ParseFigures(readFile(figuresPath));
    const solver::PreparedFigure figure(findEntry(entries, key).Figure);
    const int cells = figure.CellCount();
    if (cells % 5 != 0)
        throw std::runtime_error(key + " has " + std::to_string(cells) + " cells");
    // A negative value means that --repeats was not given, so the smallest number that works is
    // taken from a real tiling.
    if (repeats < 0) {
        const auto first = firstSet(figure);
        if (!first) {
            std::printf("%s: no tiling at all\n", key.c_str());
            return 1;
        }
        repeats = repeatsOf(*first);
    }
    const auto ranked = rankSets(figure, repeats, cap);
    std::printf("%s: %d cells, %d pieces, %d repeats, symmetries %d; %zu piece sets tile it\n", key.c_str(), cells,
                cells / 5, repeats, figure.Symmetries(), ranked.size());
    // Prints the 12 lowest and the 12 highest counts: of 30 sets, indexes 0 to 11 and 18 to 29.
    // With 24 sets or fewer all are shown. Adding 12 to i, rather than subtracting it from the
    // size, avoids unsigned wrap-around on short lists.
    for (size_t i = 0; i < ranked.size(); ++i)
        if (i < 12 || i + 12 >= ranked.size())
            std::printf("  %-15s %s\n", solver::FormatCounts(ranked[i].Set).c_str(),
                        countText(ranked[i].Result).c_str());
    return 0;
}

// Without --update the exit code is the answer: 0 when each choice matches its pieces line, 3 when
// at least one differs. With it the file is rewritten and the code is 0.
int choose(const std::string& figuresPath, bool update, uint64_t cap)
{
    const std::string text = readFile(figuresPath);
    const auto entries = catalogue_build::ParseFigures(text);
    std::map<std::string, std::string> chosen;
    int changed = 0;
    for (const auto& e : entries) {
        // Entries without a choice keep the pieces they have; as they never enter chosen, the
        // rewrite below passes over them too.
        if (e.Choice.empty())
            continue;
        const solver::PreparedFigure figure(e.Figure);
        const auto first = firstSet(figure);
        if (!first)
            throw std::runtime_error("\"" + e.Key + "\" has no tiling at all");
        // The first tiling's set is the fallback. It stands for a choice other than "fewest" or
        // "most", and also when no candidate is counted completely below the cap.
        solver::PieceCounts set = *first;
        if (e.Choice == "fewest") {
            // Counting a set only up to the best count so far keeps this quick on large figures.
            std::vector<solver::PieceCounts> sets;
            pieceSets(e.Figure.CellCount() / 5, repeatsOf(*first), sets);
            uint64_t best = cap;
            for (const auto& candidate : sets) {
                solver::CountOptions options;
                options.Cap = best;
                const auto r = figure.Count(candidate, solver::Counting::UpToSymmetry, options);
                // If best has dropped from 400 to 90, the next candidate is given up at 90, as it
                // can no longer win. The strict comparison lets the earlier set keep a tie, so the
                // result does not vary between runs.
                if (r.Complete && r.Count > 0 && r.Count < best) {
                    best = r.Count;
                    set = candidate;
                }
            }
        } else if (e.Choice == "most") {
            // Sorted ascending, so back() has the highest count. firstSet has already shown that a
            // set with this many repeats tiles the figure, which is why ranked is read without a
            // test for emptiness.
            const auto ranked = rankSets(figure, repeatsOf(*first), cap);
            {
                // The first of the sets that share the highest count.
                auto best = std::find_if(ranked.begin(), ranked.end(),
                                         [&](const Ranked& r) { return r.Result.Count == ranked.back().Result.Count; });
                set = best->Set;
            }
        }
        const std::string letters = solver::FormatCounts(set);
        chosen[e.Key] = letters;
        // Compares parsed counts and not the text, so another spelling of the same set is no
        // change.
        const bool same = solver::ParseCounts(e.Pieces) == set;
        changed += same ? 0 : 1;
        std::printf("%-16s %-7s %-16s%s\n", e.Key.c_str(), e.Choice.c_str(), letters.c_str(),
                    same ? "" : ("  (was " + e.Pieces + ")").c_str());
    }
    if (!update)
        return changed == 0 ? 0 : 3;

    // Rewrite only the pieces lines of the entries that have a choice.
    std::istringstream in(text);
    std::ostringstream out;
    std::string key;
    // A line such as "== cat" makes "cat" the current key, and the pieces lines under it belong to
    // that key until the next heading. Other lines are copied as they are.
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("==", 0) == 0)
            key = line.substr(line.find_first_not_of(" ", 2));
        else if (line.rfind("pieces:", 0) == 0 && chosen.count(key))
            line = "pieces: " + chosen[key];
        out << line << "\n";
    }
    // Opening with trunc empties the file, so the new text must be complete in memory before this
    // point.
    std::ofstream(figuresPath, std::ios::trunc) << out.str();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args, options;
    // Once one option has been seen, all that follows goes to options, so the 500 of "--cap 500"
    // is not taken for a positional argument. The command and its paths must therefore come first.
    for (int i = 1; i < argc; ++i)
        (std::string(argv[i]).rfind("--", 0) == 0 || !options.empty() ? options : args).push_back(argv[i]);
    const size_t needed = !args.empty() && args[0] == "choose" ? 2 : 3;
    if (args.size() != needed) {
        usage();
        return 2;
    }
    try {
        uint64_t cap = 100000;
        int repeats = -1;
        bool count = true, update = false;
        std::string table;
        for (size_t i = 0; i < options.size(); ++i) {
            // Moves i on to the value, so that the loop does not read it again as an option. It
            // must be called at most once per option.
            auto value = [&]() {
                if (i + 1 >= options.size())
                    throw std::runtime_error(options[i] + " needs a value");
                return options[++i];
            };
            if (options[i] == "--cap")
                cap = std::stoull(value());
            else if (options[i] == "--repeats")
                repeats = std::stoi(value());
            else if (options[i] == "--table")
                table = value();
            else if (options[i] == "--no-count")
                count = false;
            else if (options[i] == "--update")
                update = true;
            else
                throw std::runtime_error("unknown option " + options[i]);
        }
        if (args[0] == "generate")
            return generate(args[1], args[2], table, cap, count);
        if (args[0] == "explore")
            return explore(args[1], args[2], repeats, cap);
        if (args[0] == "choose")
            return choose(args[1], update, cap);
        usage();
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tr_catalogue: %s\n", e.what());
        return 1;
    }
}
