// The grade rule: what it reads, its cases one by one, and the table of the 36 built-in puzzles
// graded by it against the tabs they are on.
#include "generator/grade.h"
#include "play/catalogue.h"
#include "tools/catalogue/catalogue_build.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <type_traits>

namespace {

using generator::Grade;

// What the grade may read: the capped solution count and the figure's own measures, nothing a
// search reports about itself. A member added to either (a node count, say) breaks the bindings.
static_assert(
    std::is_same_v<decltype(&generator::GradeOf),
                   std::optional<Grade> (*)(const generator::SolutionCount&, const generator::FigureMeasures&)>);

TEST(GeneratorGrade, ReadsOnlyWhatNoSearchChanges)
{
    const auto [count, capped] = generator::SolutionCount{3, false};
    const auto [pieces, types, cells, placements] = generator::FigureMeasures{12, 12, 60, 2056};
    EXPECT_EQ(generator::GradeOf({count, capped}, {pieces, types, cells, placements}), Grade::Expert);
}

// Placement counts published for the two classic boards, all twelve pieces in every orientation
// (Knuth, "Dancing Links": 2056 rows for 6 x 10, 1568 for 8 x 8 without its centre).
TEST(GeneratorGrade, MeasuresCountEveryPlacement)
{
    const solver::PieceCounts all = solver::EveryType(1);
    const generator::FigureMeasures box = generator::Measure(solver::Figure::Rectangle(10, 6), all);
    EXPECT_EQ(box.Placements, 2056);
    EXPECT_EQ(box.Cells, 60);
    EXPECT_EQ(box.Types, 12);
    EXPECT_EQ(box.Pieces, 12);
    const solver::Figure square = solver::Figure::FromRows(
        {"########", "########", "########", "###..###", "###..###", "########", "########", "########"});
    EXPECT_EQ(generator::Measure(square, all).Placements, 1568);
    // A repeated type is one type; a bar holds one I and no L.
    const generator::FigureMeasures bar
        = generator::Measure(solver::Figure::Rectangle(5, 1), solver::ParseCounts("IILL"));
    EXPECT_EQ(bar.Placements, 1);
    EXPECT_EQ(bar.Types, 2);
    EXPECT_EQ(bar.Pieces, 4);
}

TEST(GeneratorGrade, TheRuleCaseByCase)
{
    struct Case {
        int pieces;
        int types;
        int placements; // on 5 * pieces cells
        uint64_t count;
        bool capped;
        std::optional<Grade> want;
    };
    // Open: 5 * placements >= 9 * cells * types, so 9 * pieces * types placements or more.
    const Case cases[] = {
        {3, 3, 10, 1, false, Grade::Novice},
        {5, 5, 400, 1, false, Grade::Novice},
        {6, 6, 400, 1, false, Grade::Easy},
        {7, 6, 300, 40, false, Grade::Easy},
        {8, 8, 900, 1, false, Grade::Intermediate}, // one solution, but only 8 pieces
        {9, 9, 729, 1, false, Grade::Expert},       // one solution on an open figure
        {9, 9, 728, 1, false, Grade::Intermediate}, // one solution, along thin strokes
        {9, 9, 800, 2, false, Grade::Intermediate}, // two with 9 pieces: too many
        {10, 10, 900, 5, false, Grade::Expert},
        {10, 10, 900, 6, false, Grade::Intermediate},
        {11, 11, 1100, 25, false, Grade::Expert},
        {12, 12, 1568, 65, false, Grade::Expert}, // the catalogue's Square
        {12, 12, 1568, 125, false, Grade::Expert},
        {12, 12, 1568, 126, false, Grade::Intermediate},
        {12, 12, 2056, 2339, false, Grade::Intermediate}, // 6 x 10
        {12, 12, 1256, 5, false, Grade::Intermediate},    // the Rocket: few places for a piece
        {12, 12, 1568, 126, true, Grade::Intermediate},   // 126 or more is more than 125
        {12, 12, 1568, 2, true, std::nullopt},            // 2 or more could still be Expert
        {12, 12, 1256, 2, true, Grade::Intermediate},     // ... but never on a thin figure
        {13, 13, 100, 4000, false, Grade::Expert},
        {9, 9, 800, 0, false, std::nullopt}, // no puzzle
    };
    for (const Case& c : cases) {
        const generator::FigureMeasures m{c.pieces, c.types, 5 * c.pieces, c.placements};
        EXPECT_EQ(generator::GradeOf({c.count, c.capped}, m), c.want)
            << c.pieces << " pieces, " << c.placements << " placements, " << c.count << (c.capped ? "+" : "")
            << " solutions";
    }
    EXPECT_EQ(generator::ExpertSolutions(8), 0u);
    EXPECT_EQ(generator::ExpertSolutions(12), 125u);
    EXPECT_EQ(generator::ParseGrade("Expert"), Grade::Expert);
    EXPECT_EQ(generator::ParseGrade("novice"), Grade::Novice);
    EXPECT_FALSE(generator::ParseGrade("hard"));
}

// Prints the table; each puzzle must come out on its own tab or the next one, never two away.
TEST(GeneratorGrade, TheCatalogueGradedAgainstItsTabs)
{
    const char* source = std::getenv("TR_SOURCE_DIR");
    ASSERT_TRUE(source) << "TR_SOURCE_DIR is not set";
    std::ifstream in(std::string(source) + "/tools/catalogue/figures.txt");
    ASSERT_TRUE(in) << "cannot read figures.txt";
    std::stringstream text;
    text << in.rdbuf();
    const auto entries = catalogue_build::ParseFigures(text.str());
    int same = 0, total = 0;
    int table[4][4] = {};
    std::printf("%-16s %-13s %-13s %6s %6s %10s\n", "puzzle", "tab", "grade", "pieces", "count", "places/c/t");
    for (const catalogue::Entry& c : catalogue::Entries)
        for (const catalogue_build::FigureEntry& e : entries) {
            if (e.Key != c.Key)
                continue;
            const solver::PieceCounts pieces = solver::ParseCounts(e.Pieces);
            const solver::CountResult r = solver::CountTilings(e.Figure, pieces, solver::Counting::UpToSymmetry);
            ASSERT_TRUE(r.Complete);
            const generator::FigureMeasures m = generator::Measure(e.Figure, pieces);
            const std::optional<Grade> graded = generator::GradeOf({r.Count, false}, m);
            ASSERT_TRUE(graded) << c.Title;
            const Grade g = *graded;
            // Placements per cell and type, in tenths.
            const int openness = 50 * m.Placements / (m.Cells * m.Types);
            const int tab = c.Tab;
            ++total;
            same += static_cast<int>(g) == tab ? 1 : 0;
            ++table[tab][static_cast<int>(g)];
            std::printf("%-16s %-13s %-13s %6d %6llu %7d.%d%s\n", std::string(c.Title).c_str(),
                        std::string(catalogue::TabCaptions[static_cast<size_t>(tab)]).c_str(),
                        std::string(generator::GradeCaption(g)).c_str(), m.Pieces,
                        static_cast<unsigned long long>(r.Count), openness / 10, openness % 10,
                        static_cast<int>(g) == tab ? "" : "   <- other tab");
            EXPECT_LE(std::abs(static_cast<int>(g) - tab), 1) << c.Title;
        }
    EXPECT_EQ(total, 36);
    std::printf("tab \\ grade   Novice Easy Intermediate Expert\n");
    for (int t = 0; t < 4; ++t)
        std::printf("%-13s %6d %4d %12d %6d\n", std::string(catalogue::TabCaptions[static_cast<size_t>(t)]).c_str(),
                    table[t][0], table[t][1], table[t][2], table[t][3]);
    std::printf("%d of the %d built-in puzzles are graded as their own tab\n", same, total);
}

} // namespace
