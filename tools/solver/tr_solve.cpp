// Command-line front end of the solver, for trying out figures while designing puzzles.
#include "solver/solver.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Reads a figure as rows of text, prepares it once and then either counts its tilings or prints a
// single one. main collects the options, loads the text from a file or standard input, splits it
// into rows and passes them to the solver. Counting needs a piece set, while the search for one
// tiling can also choose the pieces itself. Errors thrown by the solver end as a message and exit
// code 1.
void usage()
{
    std::fprintf(stderr,
                 "usage: tr_solve [--pieces LETTERS] [--count] [--all] [--cap N] [--nodes N] [--threads N] [FILE]\n"
                 "Reads a figure ('#' cells) from FILE or standard input and prints one tiling,\n"
                 "with free choice of pieces unless --pieces is given; --count counts the tilings\n"
                 "(up to the figure's symmetry unless --all) on N threads (default: every core;\n"
                 "a count with --cap or --nodes runs on one). --nodes budgets the whole search.\n");
}

// Starts from a grid of dots as large as the figure and writes each piece's letter over its
// squares, so holes and outside cells remain dots. The tiling must belong to this figure, because
// its coordinates index the grid directly.
void printTiling(const solver::Figure& figure, const solver::Tiling& tiling)
{
    std::vector<std::string> rows(static_cast<size_t>(figure.Height()),
                                  std::string(static_cast<size_t>(figure.Width()), '.'));
    for (const solver::PlacedPiece& piece : tiling)
        for (const solver::Cell& s : piece.Squares)
            rows[static_cast<size_t>(s.y)][static_cast<size_t>(s.x)]
                = solver::TypeLetters[static_cast<size_t>(piece.PentoType)];
    for (const std::string& row : rows)
        std::printf("%s\n", row.c_str());
}

} // namespace

int main(int argc, char** argv)
{
    std::string pieces, path;
    bool count = false, all = false;
    uint64_t cap = 0, nodes = 0;
    int threads = 0;
    // Options and the file name may come in any order. An argument that matches no option is taken
    // as the path, and the last such argument wins.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Advances i past the value. When none follows, it ends the program with code 2, so
        // callers need no test of their own.
        auto next = [&]() -> std::string {
            if (i + 1 >= argc) {
                usage();
                std::exit(2);
            }
            return argv[++i];
        };
        if (arg == "--pieces")
            pieces = next();
        else if (arg == "--count")
            count = true;
        else if (arg == "--all")
            all = true;
        else if (arg == "--cap")
            cap = std::stoull(next());
        else if (arg == "--nodes")
            nodes = std::stoull(next());
        else if (arg == "--threads")
            threads = std::stoi(next());
        else if (arg == "-h" || arg == "--help") {
            usage();
            return 0;
        } else
            path = arg;
    }

    // Read with stdio: the iostreams' start-up alone costs more than counting a small figure.
    std::FILE* in = stdin;
    // The assignment runs only when a path was given; otherwise in stays at stdin, which must not
    // be closed below.
    if (!path.empty() && !(in = std::fopen(path.c_str(), "r"))) {
        std::fprintf(stderr, "tr_solve: cannot read %s\n", path.c_str());
        return 1;
    }
    std::string text;
    char buffer[4096];
    // The length is passed along because fread does not end the buffer with a zero byte. A return
    // of 0 ends the loop.
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;)
        text.append(buffer, n);
    if (in != stdin)
        std::fclose(in);
    std::vector<std::string> rows;
    for (size_t start = 0; start < text.size();) {
        // With no newline left, find gives npos, and min turns that into the end of the text, so a
        // last line without a newline still counts. "##" and "#" with a blank line between them
        // become two rows, as empty lines are dropped.
        const size_t end = std::min(text.find('\n', start), text.size());
        if (end > start)
            rows.push_back(text.substr(start, end - start));
        start = end + 1;
    }

    try {
        const solver::Figure figure = solver::Figure::FromRows(rows);
        // The clock covers preparing, searching and printing, but not reading the input.
        const auto start = std::chrono::steady_clock::now();
        const solver::PreparedFigure prepared(figure);
        std::printf("cells %d, symmetries %d\n", prepared.CellCount(), prepared.Symmetries());
        if (count) {
            if (pieces.empty()) {
                std::fprintf(stderr, "tr_solve: --count needs --pieces\n");
                return 2;
            }
            solver::CountOptions options;
            options.Cap = cap;
            options.MaxNodes = nodes;
            options.Threads = threads;
            const auto result
                = prepared.Count(solver::ParseCounts(pieces),
                                 all ? solver::Counting::AllTilings : solver::Counting::UpToSymmetry, options);
            std::printf("%s%llu tilings, %llu nodes\n",
                        result.Complete ? "" : ">= ", static_cast<unsigned long long>(result.Count),
                        static_cast<unsigned long long>(result.Nodes));
        } else {
            // Without --pieces the solver is free to choose and looks for the tiling with the
            // fewest repeated types; with it, only the given set is tried.
            const auto result = pieces.empty() ? prepared.FindFewestRepeats(nodes)
                                               : prepared.Find(solver::ParseCounts(pieces), nodes);
            // With no tiling in hand, Complete separates a finished search, which proves that none
            // exists, from one that ran out of nodes and proves nothing.
            if (result.Tiling)
                printTiling(figure, *result.Tiling);
            else
                std::printf(result.Complete ? "no tiling\n" : "undecided: node budget spent\n");
        }
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        std::printf("%.1f ms\n", ms);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tr_solve: %s\n", e.what());
        return 1;
    }
    return 0;
}
