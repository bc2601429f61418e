// The grade rule: its cases one by one, and the table of the 36 built-in puzzles graded by it
// against the tabs they are on.
#include "generator/grade.h"
#include "play/catalogue.h"
#include "tools/catalogue/catalogue_build.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

using generator::Grade;

TEST(GeneratorGrade, TheRuleCaseByCase)
{
    struct Case {
        int pieces;
        uint64_t count;
        bool complete;
        uint64_t nodes;
        Grade want;
    };
    const Case cases[] = {
        {3, 1, true, 2, Grade::Novice},
        {5, 1, true, 900000, Grade::Novice},
        {6, 1, true, 900000, Grade::Easy},
        {7, 40, true, 10, Grade::Easy},
        {8, 1, true, 5000, Grade::Intermediate},          // one solution, but only 8 pieces
        {9, 1, true, 1000, Grade::Expert},                // one solution that had to be searched
        {9, 1, true, 999, Grade::Intermediate},           // one solution, forced almost at once
        {12, 1, false, 5000, Grade::Intermediate},        // a count cut short is not unique
        {12, 65, true, 128753, Grade::Expert},            // the catalogue's Square
        {10, 110, true, 124323, Grade::Intermediate},     // the Medium Triangle: many solutions
        {12, 2339, true, 928268, Grade::Intermediate},    // 6 x 10
        {12, 5, true, 14944, Grade::Intermediate},
        {13, 4000, true, 1, Grade::Expert},
    };
    for (const Case& c : cases) {
        solver::CountResult r;
        r.Count = c.count;
        r.Complete = c.complete;
        r.Nodes = c.nodes;
        EXPECT_EQ(generator::GradeOf(c.pieces, r), c.want) << c.pieces << " pieces, " << c.count << " solutions, "
                                                          << c.nodes << " nodes";
    }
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
    std::printf("%-16s %-13s %-13s %6s %9s\n", "puzzle", "tab", "grade", "count", "nodes");
    for (const catalogue::Entry& c : catalogue::Entries)
        for (const catalogue_build::FigureEntry& e : entries) {
            if (e.Key != c.Key)
                continue;
            const solver::PieceCounts pieces = solver::ParseCounts(e.Pieces);
            const solver::CountResult r = solver::CountTilings(e.Figure, pieces, solver::Counting::UpToSymmetry);
            ASSERT_TRUE(r.Complete);
            const Grade g = generator::GradeOf(solver::PieceTotal(pieces), r);
            const int tab = c.Tab;
            ++total;
            same += static_cast<int>(g) == tab ? 1 : 0;
            ++table[tab][static_cast<int>(g)];
            std::printf("%-16s %-13s %-13s %6llu %9llu%s\n", std::string(c.Title).c_str(),
                        std::string(catalogue::TabCaptions[static_cast<size_t>(tab)]).c_str(),
                        std::string(generator::GradeCaption(g)).c_str(), static_cast<unsigned long long>(r.Count),
                        static_cast<unsigned long long>(r.Nodes), static_cast<int>(g) == tab ? "" : "   <- other tab");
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
