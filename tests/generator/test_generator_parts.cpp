// The generator's parts: its random stream against the published vectors, the alphabet and the
// figure families, the covering search, the options it refuses, a counter that contradicts itself,
// and the test vectors that pin what a seed gives in this generator version, whichever search
// counts the solutions.
#include "generator/canvas.h"
#include "generator/generator.h"
#include "generator/glyphs.h"
#include "generator/random.h"
#include "generator/shapes.h"
#include "generator/tiler.h"
#include "plain_count.h"
#include "puzzlefile/puzzle_format.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <map>
#include <set>

namespace {

TEST(GeneratorRandom, MatchesThePublishedSplitMix64AndXoshiro256StarStar)
{
    uint64_t state = 1234567;
    const uint64_t splitmix[] = {6457827717110365317ULL, 3203168211198807973ULL, 9817491932198370423ULL,
                                 4593380528125082431ULL, 16408922859458223821ULL};
    for (uint64_t want : splitmix)
        EXPECT_EQ(generator::SplitMix64(state), want);
    generator::Rng rng = generator::Rng::FromState({1, 2, 3, 4});
    const uint64_t xoshiro[] = {11520ULL, 0ULL, 1509978240ULL, 1215971899390074240ULL};
    for (uint64_t want : xoshiro)
        EXPECT_EQ(rng.Next(), want);
}

TEST(GeneratorRandom, BoundedDrawsAreFixedAndCoverTheirRange)
{
    generator::Rng rng(42);
    std::vector<uint32_t> first;
    for (int i = 0; i < 12; ++i)
        first.push_back(rng.Below(10));
    generator::Rng again(42);
    for (uint32_t v : first)
        EXPECT_EQ(again.Below(10), v);
    // Each of six values about a sixth of the time.
    std::array<int, 6> seen{};
    for (int i = 0; i < 60000; ++i)
        ++seen[rng.Below(6)];
    for (int n : seen) {
        EXPECT_GT(n, 9400);
        EXPECT_LT(n, 10600);
    }
    for (int i = 0; i < 1000; ++i) {
        const int v = rng.Between(-3, 4);
        EXPECT_TRUE(v >= -3 && v <= 4);
    }
    EXPECT_THROW(rng.Below(0), std::invalid_argument);
}

TEST(GeneratorAlphabet, EveryGlyphIsOnePieceOfTwoCellStrokesThatFits)
{
    std::set<char> symbols;
    for (const generator::Glyph& g : generator::Alphabet()) {
        std::vector<std::string> rows(g.Rows.begin(), g.Rows.end());
        const solver::Figure f = solver::Figure::FromRows(rows);
        EXPECT_TRUE(generator::Connected(f)) << g.Symbol;
        EXPECT_TRUE(generator::TwoThick(f)) << g.Symbol;
        EXPECT_LE(f.Width(), generator::FieldSize) << g.Symbol;
        EXPECT_LE(f.Height(), generator::FieldSize) << g.Symbol;
        symbols.insert(g.Symbol);
    }
    EXPECT_EQ(symbols.size(), 36u);
}

TEST(GeneratorAlphabet, VariantsHaveTheSizeAskedAndKeepTheirStrokes)
{
    generator::Rng rng(7);
    for (const generator::Glyph& g : generator::Alphabet()) {
        int made = 0;
        for (int cells = 30; cells <= 60; cells += 5) {
            const std::optional<solver::Figure> f = generator::GlyphVariant(g, cells, rng);
            if (!f)
                continue;
            ++made;
            EXPECT_EQ(f->CellCount(), cells) << g.Symbol;
            EXPECT_TRUE(generator::Connected(*f)) << g.Symbol;
            EXPECT_TRUE(generator::TwoThick(*f)) << g.Symbol << " " << cells;
            EXPECT_LE(f->Width(), generator::FieldSize);
            EXPECT_LE(f->Height(), generator::FieldSize);
        }
        EXPECT_GE(made, 1) << g.Symbol << " has no size a puzzle can have";
    }
}

// Every family, at every size it can make: exactly that size, one piece, inside the field; and
// between them the families reach every piece count from 3 to 12.
TEST(GeneratorFamilies, ShapesHaveTheSizeAskedAndFitTheField)
{
    std::map<int, std::set<std::string>> namesBySize;
    for (int f = 0; f < generator::FamilyCount; ++f)
        for (int pieces = generator::MinPieces; pieces <= generator::MaxPieces; ++pieces) {
            generator::Rng rng(static_cast<uint64_t>(100 * f + pieces));
            for (int i = 0; i < 20; ++i) {
                const std::optional<generator::Shape> s = generator::MakeShape(static_cast<generator::Family>(f), rng, 5 * pieces);
                if (!s)
                    continue;
                EXPECT_EQ(s->Figure.CellCount(), 5 * pieces);
                EXPECT_TRUE(generator::Connected(s->Figure));
                EXPECT_LE(s->Figure.Width(), generator::FieldSize);
                EXPECT_LE(s->Figure.Height(), generator::FieldSize);
                EXPECT_FALSE(s->Name.empty());
                namesBySize[pieces].insert(s->Name);
            }
        }
    for (int pieces = generator::MinPieces; pieces <= generator::MaxPieces; ++pieces)
        EXPECT_GE(namesBySize[pieces].size(), 3u) << pieces << " pieces: too few kinds of figure";
}

TEST(GeneratorFamilies, SymmetricFiguresAreSymmetric)
{
    generator::Rng rng(5);
    int checked = 0;
    for (int i = 0; i < 300; ++i) {
        const auto s = generator::MakeSymmetric(rng, 5 * rng.Between(4, 12));
        if (!s)
            continue;
        ++checked;
        EXPECT_GE(generator::SelfSymmetries(s->Figure), 2) << s->Name;
    }
    EXPECT_GT(checked, 50);
}

TEST(GeneratorTiler, CoversWithinTheLimitsAndRepeatsItsStream)
{
    const solver::Figure rect = solver::Figure::Rectangle(10, 6);
    for (uint64_t seed = 0; seed < 5; ++seed) {
        generator::Rng a(seed), b(seed);
        const generator::TilingSearch first = generator::RandomTiling(rect, solver::EveryType(1), a, 0);
        const generator::TilingSearch second = generator::RandomTiling(rect, solver::EveryType(1), b, 0);
        ASSERT_TRUE(first.Tiling);
        ASSERT_TRUE(second.Tiling);
        EXPECT_EQ(first.Nodes, second.Nodes);
        EXPECT_EQ(generator::PiecesOf(*first.Tiling), solver::EveryType(1));
        std::set<std::pair<int, int>> cells;
        for (const solver::PlacedPiece& p : *first.Tiling)
            for (const solver::Cell& c : p.Squares) {
                EXPECT_TRUE(rect.At(c.x, c.y));
                cells.insert({c.x, c.y});
            }
        EXPECT_EQ(cells.size(), 60u);
    }
    // A figure with a cut-off cell has no covering, found without running out of the budget.
    solver::Figure bad = solver::Figure::Rectangle(5, 2);
    bad.Set(0, 0, false);
    bad.Set(4, 1, false);
    bad.Set(2, 0, false);
    bad.Set(2, 1, false);
    generator::Rng rng(1);
    EXPECT_FALSE(generator::RandomTiling(bad, solver::EveryType(2), rng, 0).Tiling);
}

TEST(GeneratorOptions, RefusesWhatCannotBeMet)
{
    generator::Options o;
    o.Version = generator::CurrentVersion + 1;
    EXPECT_EQ(generator::Generate(o).Status, generator::Outcome::BadOptions);
    o.Version = generator::CurrentVersion;
    o.Grade = generator::Grade::Novice;
    o.Pieces = 6;
    const generator::Result r = generator::Generate(o);
    EXPECT_EQ(r.Status, generator::Outcome::BadOptions);
    EXPECT_NE(r.Error.find("3 to 5"), std::string::npos) << r.Error;
    o.Grade = generator::Grade::Expert;
    o.Pieces = 8;
    EXPECT_EQ(generator::Generate(o).Status, generator::Outcome::BadOptions);
}

TEST(GeneratorControls, ProgressAndCancelDoNotChangeThePuzzle)
{
    generator::Options o;
    o.Seed = 77;
    o.Grade = generator::Grade::Expert;
    const generator::Result plain = generator::Generate(o);
    ASSERT_TRUE(plain.Puzzle);
    std::atomic<bool> cancel{false};
    int calls = 0;
    generator::Controls watched;
    watched.Cancel = &cancel;
    watched.OnProgress = [&](const generator::Progress& p) {
        ++calls;
        EXPECT_EQ(p.Attempt, calls);
    };
    const generator::Result followed = generator::Generate(o, watched);
    ASSERT_TRUE(followed.Puzzle);
    EXPECT_EQ(calls, followed.Puzzle->Attempts);
    EXPECT_EQ(puzzle_format::Encode(generator::ToPuzzleData(*followed.Puzzle)),
              puzzle_format::Encode(generator::ToPuzzleData(*plain.Puzzle)));
    // Cancelled from the progress report, as another thread would.
    generator::Controls stopping;
    stopping.Cancel = &cancel;
    stopping.OnProgress = [&](const generator::Progress&) { cancel = true; };
    const generator::Result stopped = generator::Generate(o, stopping);
    EXPECT_EQ(stopped.Status, generator::Outcome::Cancelled);
    EXPECT_FALSE(stopped.Puzzle);
}

// A counter that contradicts the generator's covering, or stops short of its cap as a node
// budget would, stops the generator with the reason instead of passing on to another figure: a
// figure dropped for that would be a puzzle that depends on the counter.
TEST(GeneratorControls, ACounterThatFailsStopsTheGenerator)
{
    struct Case {
        generator::Grade grade;
        generator::SolutionCount answer;
        const char* says;
    };
    const Case cases[] = {
        {generator::Grade::Novice, {0, false}, "no solution"},
        {generator::Grade::Easy, {3, true}, "short of its cap (none)"},
        {generator::Grade::Expert, {1, true}, "short of its cap"},
        {generator::Grade::Intermediate, {499, true}, "short of its cap 500"},
    };
    for (const Case& c : cases) {
        generator::Options o;
        o.Seed = 5;
        o.Grade = c.grade;
        generator::Controls lying;
        lying.Count = [&](const solver::Figure&, const solver::PieceCounts&, uint64_t, const std::atomic<bool>*) {
            return std::optional<generator::SolutionCount>(c.answer);
        };
        const generator::Result r = generator::Generate(o, lying);
        EXPECT_EQ(r.Status, generator::Outcome::CountFailed) << c.says;
        EXPECT_FALSE(r.Puzzle);
        EXPECT_NE(r.Error.find(c.says), std::string::npos) << r.Error;
    }
    // A counter that reports its cancel is a cancel.
    generator::Options o;
    generator::Controls cancelled;
    cancelled.Count = [](const solver::Figure&, const solver::PieceCounts&, uint64_t, const std::atomic<bool>*) {
        return std::optional<generator::SolutionCount>();
    };
    EXPECT_EQ(generator::Generate(o, cancelled).Status, generator::Outcome::Cancelled);
}

// FNV-1a of what the file says about the puzzle (lock, cells, records; not the program version).
uint64_t fingerprint(const generator::Puzzle& p)
{
    const puzzle_format::PuzzleData d = generator::ToPuzzleData(p);
    uint64_t h = 14695981039346656037ULL;
    auto add = [&](int v) {
        for (int i = 0; i < 2; ++i) {
            h ^= static_cast<uint8_t>(v >> (8 * i));
            h *= 1099511628211ULL;
        }
    };
    add(d.EditLock);
    for (int16_t c : d.Cells)
        add(c);
    for (const puzzle_format::PieceRecord& r : d.Pieces) {
        add(r.PentoType);
        add(r.X);
        add(r.Y);
        add(r.RotationCount);
        add(r.FlipCount);
    }
    return h;
}

solver::Figure transposed(const solver::Figure& f)
{
    solver::Figure t(f.Height(), f.Width());
    for (const solver::Cell& c : f.Cells())
        t.Set(c.y, c.x);
    return t;
}

// Counts that search otherwise than the solver's count of the figure itself does: up to 7 pieces
// the test's plain search, which lists every covering and ignores the cap; above, the solver on
// the figure turned over its diagonal, where it fills the cells in another order and searches
// another tree (the same count up to symmetry). It also counts the figure as given, to show that
// the two searches differ.
struct OtherSearch {
    int plainCounts = 0;
    int solverCounts = 0;
    int otherNodes = 0;
    generator::Controls controls;

    OtherSearch()
    {
        controls.Count = [this](const solver::Figure& f, const solver::PieceCounts& pieces, uint64_t cap,
                                const std::atomic<bool>* cancel) -> std::optional<generator::SolutionCount> {
            if (solver::PieceTotal(pieces) <= 7) {
                ++plainCounts;
                return generator::SolutionCount{plain_count::Count(f.Rows(), pieces).UpToSymmetry, false};
            }
            ++solverCounts;
            solver::CountOptions options;
            options.Cap = cap;
            options.Cancel = cancel;
            const solver::CountResult turned
                = solver::PreparedFigure(transposed(f)).Count(pieces, solver::Counting::UpToSymmetry, options);
            const solver::CountResult given
                = solver::PreparedFigure(f).Count(pieces, solver::Counting::UpToSymmetry, options);
            EXPECT_EQ(turned.Count, given.Count);
            otherNodes += turned.Nodes != given.Nodes ? 1 : 0;
            return generator::SolutionCount{turned.Count, !turned.Complete};
        };
    }
};

std::vector<uint8_t> bytes(const generator::Result& r)
{
    return r.Puzzle ? puzzle_format::Encode(generator::ToPuzzleData(*r.Puzzle)) : std::vector<uint8_t>{};
}

// The promise: what a seed gives does not depend on how the solutions are counted, so a faster
// solver, or one that searches in another order, makes the same files.
TEST(GeneratorVectors, AnotherSearchMakesTheSameFiles)
{
    OtherSearch other;
    int made = 0;
    for (int g = 0; g < generator::GradeCount; ++g)
        for (const bool unique : {false, true})
            for (uint64_t seed = 4; seed <= 6; ++seed) {
                generator::Options o;
                o.Seed = seed;
                o.Grade = static_cast<generator::Grade>(g);
                o.Unique = unique;
                const generator::Result plain = generator::Generate(o);
                const generator::Result otherwise = generator::Generate(o, other.controls);
                ASSERT_EQ(plain.Status, generator::Outcome::Made) << g << " " << seed;
                ASSERT_EQ(otherwise.Status, generator::Outcome::Made) << g << " " << seed;
                EXPECT_EQ(bytes(otherwise), bytes(plain)) << plain.Puzzle->Title << " / " << otherwise.Puzzle->Title;
                EXPECT_EQ(otherwise.Puzzle->Attempts, plain.Puzzle->Attempts) << plain.Puzzle->Title;
                ++made;
            }
    EXPECT_EQ(made, 24);
    // Both other searches were used, and the turned figure was searched otherwise: most of its
    // counts took another number of nodes.
    EXPECT_GT(other.plainCounts, 0);
    EXPECT_GT(other.otherNodes, other.solverCounts / 2) << other.otherNodes << " of " << other.solverCounts;
    std::printf("%d counts by the plain search, %d by the solver on the turned figure (%d with other node totals)\n",
                other.plainCounts, other.solverCounts, other.otherNodes);
}

// What generator version 1 makes of these options, whichever search counts. A change here is a
// new generator version: bump CurrentVersion and keep the old puzzles reachable, do not edit the
// table.
TEST(GeneratorVectors, Version1GivesThesePuzzles)
{
    OtherSearch other;
    struct Vector {
        uint64_t seed;
        generator::Grade grade;
        int pieces;
        bool unique;
        generator::PieceSet set;
        const char* title;
        uint64_t solutions;
        const char* letters;
        uint64_t hash;
    };
    using G = generator::Grade;
    using S = generator::PieceSet;
    const Vector vectors[] = {
        {1, G::Novice, 0, false, S::Any, "Tower 1", 1, "WPNUT", 0xed664c43c83a2bfdULL},
        {2, G::Novice, 3, true, S::Any, "Arch 2", 1, "IPP", 0x5b9dcb56f5cafa9cULL},
        {3, G::Easy, 0, false, S::Any, "Arrow 3", 2, "YYIIPP", 0x42642477aa297036ULL},
        {4, G::Easy, 7, false, S::Repeats, "Boat 4", 2, "LLPPFFN", 0x24994ce4d0a2b326ULL},
        {5, G::Intermediate, 0, false, S::Any, "Bell 5", 171, "YILWZPVFXNUT", 0x1fa8a869cd7fb64fULL},
        {6, G::Intermediate, 12, false, S::Distinct, "Mushroom 6", 131, "YILWZPVFXNUT", 0xe0000986a9adb3a0ULL},
        {7, G::Expert, 0, true, S::Any, "Heart 7", 1, "YLLWPXNNUT", 0x2a381f33e6cbbd8cULL},
        {8, G::Intermediate, 0, true, S::Any, "Frame 8", 1, "YILZPVNT", 0xbb9030cdc2b76186ULL},
        {9, G::Expert, 12, false, S::Repeats, "Window 9", 21, "ILLWWZPPNNUU", 0xe34c8da9dc1de930ULL},
        {10, G::Intermediate, 9, false, S::Distinct, "Digit 2 10", 4, "YLZPFXNUT", 0x49d4236a36191bebULL},
        {20240517, G::Expert, 10, false, S::Any, "Tower 20240517", 1, "YLZPVFXNUT", 0xc9f4c5ef450ca6bbULL},
    };
    for (const Vector& v : vectors) {
        generator::Options o;
        o.Seed = v.seed;
        o.Grade = v.grade;
        o.Pieces = v.pieces;
        o.Unique = v.unique;
        o.Set = v.set;
        const generator::Result r = generator::Generate(o);
        ASSERT_TRUE(r.Puzzle) << v.seed;
        const generator::Puzzle& p = *r.Puzzle;
        EXPECT_EQ(p.Title, v.title) << v.seed;
        EXPECT_EQ(p.Solutions, v.solutions) << v.seed;
        EXPECT_EQ(solver::FormatCounts(p.Pieces), v.letters) << v.seed;
        EXPECT_EQ(fingerprint(p), v.hash) << v.seed;
        EXPECT_EQ(bytes(generator::Generate(o, other.controls)), bytes(r)) << v.seed;
    }
}

} // namespace
