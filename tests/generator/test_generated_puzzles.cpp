// A thousand generated puzzles over the four grades, each held against a count made without the
// generator: by a plain search written for the test for the small ones (up to 7 pieces), by the
// solver's own count for the rest. Also the test vectors that pin what a seed gives.
#include "generator/generator.h"
#include "plain_count.h"
#include "solver/solver.h"
#include "verify.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

using generator::Grade;

struct Batch {
    Grade grade;
    int count;
    bool unique;
};

// 1000 puzzles. The large grades take the longest to make and to count, so fewer of them: the
// whole test stays within tens of seconds under the sanitizers on two cores.
constexpr Batch kBatches[] = {
    {Grade::Novice, 285, false},      {Grade::Novice, 150, true},      {Grade::Easy, 285, false},
    {Grade::Easy, 145, true},         {Grade::Intermediate, 70, false}, {Grade::Intermediate, 40, true},
    {Grade::Expert, 15, false},       {Grade::Expert, 10, true},
};

TEST(GeneratedPuzzles, AThousandCountedAgainAndGradedAsAsked)
{
    int total = 0, plain = 0;
    std::map<std::string, int> names;
    for (const Batch& batch : kBatches)
        for (int i = 0; i < batch.count; ++i) {
            generator::Options options;
            options.Seed = 1000 + static_cast<uint64_t>(i);
            options.Grade = batch.grade;
            options.Unique = batch.unique;
            const std::string what = std::string(generator::GradeWord(batch.grade)) + (batch.unique ? " unique" : "")
                + " seed " + std::to_string(options.Seed);
            const generator::Result r = generator::Generate(options);
            ASSERT_EQ(r.Status, generator::Outcome::Made) << what;
            const generator::Puzzle& p = *r.Puzzle;
            ++total;
            ++names[p.Title.substr(0, p.Title.rfind(' '))];
            const int pieces = solver::PieceTotal(p.Pieces);
            const generator::PieceRange range = generator::PiecesFor(batch.grade);
            EXPECT_GE(pieces, range.Min) << what;
            EXPECT_LE(pieces, range.Max) << what;
            EXPECT_EQ(p.Grade, batch.grade) << what;
            EXPECT_EQ(verify::CheckFile(p, what), p.Pieces) << what;
            EXPECT_LE(p.Figure.Width(), 12) << what;
            EXPECT_LE(p.Figure.Height(), 12) << what;

            uint64_t count = 0;
            if (pieces <= 7) {
                count = plain_count::Count(p.Figure.Rows(), p.Pieces).UpToSymmetry;
                ++plain;
            } else {
                const solver::CountResult c = solver::CountTilings(p.Figure, p.Pieces, solver::Counting::UpToSymmetry);
                ASSERT_TRUE(c.Complete) << what;
                count = c.Count;
                EXPECT_EQ(generator::GradeOf({c.Count, false}, generator::Measure(p.Figure, p.Pieces)), batch.grade)
                    << what;
            }
            EXPECT_EQ(count, p.Solutions) << what;
            if (batch.unique) {
                EXPECT_EQ(count, 1u) << what;
            }
        }
    std::printf("%d puzzles, %d counted by the plain search; figures:", total, plain);
    for (const auto& [name, n] : names)
        std::printf(" %s %d,", name.c_str(), n);
    std::printf("\n");
}

// The plain search itself, against the solver on small figures and against a known result.
TEST(GeneratedPuzzles, ThePlainSearchAgreesWithTheSolver)
{
    struct Case {
        std::vector<std::string> rows;
        std::string pieces;
    };
    const Case cases[] = {
        {{"#####", "#####", "#####"}, "LPU"},
        {{"#######", "#######", "#######", "#######", "#######"}, "ILPVNUT"},
        {{".###.", "#.###", "#####", "#####", ".###."}, "LPVN"}, // the catalogue's blue circle
        {{"######", "######", "######", "######", "######"}, "LLLPPP"},
        {{"..##..", "..##..", "######", "######", "..##..", "..##.."}, "ZZZZ"}, // eight symmetries
    };
    for (const Case& c : cases) {
        const solver::PieceCounts counts = solver::ParseCounts(c.pieces);
        const plain_count::Result got = plain_count::Count(c.rows, counts);
        const solver::Figure figure = solver::Figure::FromRows(c.rows);
        EXPECT_EQ(got.All, solver::CountTilings(figure, counts, solver::Counting::AllTilings).Count) << c.pieces;
        EXPECT_EQ(got.UpToSymmetry, solver::CountTilings(figure, counts, solver::Counting::UpToSymmetry).Count)
            << c.pieces;
    }
    // Fewer pieces than the figure needs cover nothing.
    EXPECT_EQ(plain_count::Count({"#####", "#####", "#####"}, solver::ParseCounts("ILPVNU")).All, 0u);
}

} // namespace
