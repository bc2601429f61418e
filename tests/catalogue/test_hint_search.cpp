// The hint questions against every completion of small figures, enumerated by brute force.
#include "solver/hint_search.h"
#include "tests/support/brute_force_tilings.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace {

using Tiling = std::vector<solution_key::PlacedPiece>;

std::vector<solution_key::Cell> cellsOf(const std::vector<std::string>& rows)
{
    std::vector<solution_key::Cell> cells;
    for (size_t y = 0; y < rows.size(); ++y)
        for (size_t x = 0; x < rows[y].size(); ++x)
            if (rows[y][x] == '#')
                cells.push_back({static_cast<int16_t>(x), static_cast<int16_t>(y)});
    return cells;
}

std::set<std::pair<int, int>> cellSet(const std::array<solver::Cell, 5>& cells)
{
    std::set<std::pair<int, int>> s;
    for (const solver::Cell& c : cells)
        s.insert({c.x, c.y});
    return s;
}

std::set<std::pair<int, int>> cellSet(const std::array<solution_key::Cell, 5>& cells)
{
    std::set<std::pair<int, int>> s;
    for (const solution_key::Cell& c : cells)
        s.insert({c.x, c.y});
    return s;
}

// Whether some tiling holds every given piece (same type, same cells).
bool extends(const std::vector<Tiling>& tilings, const std::vector<hint_search::LyingPiece>& pieces)
{
    for (const Tiling& t : tilings) {
        bool all = true;
        for (const hint_search::LyingPiece& p : pieces) {
            bool found = false;
            for (const solution_key::PlacedPiece& q : t)
                found = found || (q.type == p.type && cellSet(q.cells) == cellSet(p.cells));
            all = all && found;
        }
        if (all)
            return true;
    }
    return false;
}

hint_search::LyingPiece lying(int32_t id, const solution_key::PlacedPiece& p)
{
    hint_search::LyingPiece l{id, p.type, {}};
    for (size_t i = 0; i < 5; ++i)
        l.cells[i] = {p.cells[i].x, p.cells[i].y};
    return l;
}

struct Puzzle {
    const char* name;
    std::vector<std::string> rows;
    const char* pieces;
    int rounds;
};

class HintLadder : public ::testing::TestWithParam<Puzzle> { };

} // namespace

// Positions from real solving (k pieces of a solution placed) and positions with a piece put down
// anywhere it fits: the answer is Completable exactly when a completion keeps every lying piece,
// its piece lies on its cell within such a completion, and a Blocked answer names the fewest pieces
// whose removal makes the rest completable.
TEST_P(HintLadder, AnswersAgreeWithEveryCompletion)
{
    const Puzzle& puzzle = GetParam();
    const solver::Figure figure = solver::Figure::FromRows(puzzle.rows);
    const solver::PieceCounts all = solver::ParseCounts(puzzle.pieces);
    const std::vector<Tiling> tilings = brute_force::AllTilings(cellsOf(puzzle.rows), all);
    ASSERT_FALSE(tilings.empty());

    std::mt19937 random(20261219);
    int completable = 0, blocked = 0;
    for (int round = 0; round < puzzle.rounds; ++round) {
        hint_search::Position pos{figure, {}, all};
        // A few pieces from one solution, then maybe one placed wherever it happens to fit.
        const Tiling& from = tilings[random() % tilings.size()];
        const size_t k = random() % from.size();
        for (size_t i = 0; i < k; ++i) {
            pos.lying.push_back(lying(static_cast<int32_t>(i + 1), from[i]));
            pos.remaining[static_cast<size_t>(from[i].type)]--;
        }
        if (round % 2 == 1 && k + 1 < from.size()) {
            const Tiling& other = tilings[random() % tilings.size()];
            for (const solution_key::PlacedPiece& p : other) {
                bool clash = pos.remaining[static_cast<size_t>(p.type)] == 0;
                for (const auto& l : pos.lying)
                    for (const auto& c : l.cells)
                        clash = clash || cellSet(p.cells).count({c.x, c.y}) > 0;
                if (!clash) {
                    pos.lying.push_back(lying(static_cast<int32_t>(pos.lying.size() + 1), p));
                    pos.remaining[static_cast<size_t>(p.type)]--;
                    break;
                }
            }
        }

        const hint_search::Answer a = hint_search::Analyse(pos, 0);
        if (pos.lying.size() == from.size()) {
            EXPECT_EQ(a.kind, hint_search::Answer::Kind::Nothing);
            continue;
        }
        if (extends(tilings, pos.lying)) {
            ++completable;
            ASSERT_EQ(a.kind, hint_search::Answer::Kind::Completable);
            EXPECT_TRUE(cellSet(a.place.Squares).count({a.cell.x, a.cell.y}));
            EXPECT_GT(pos.remaining[static_cast<size_t>(a.place.PentoType)], 0);
            auto withHint = pos.lying;
            withHint.push_back(lying(99, {a.place.PentoType, {}}));
            for (size_t i = 0; i < 5; ++i)
                withHint.back().cells[i] = a.place.Squares[i];
            EXPECT_TRUE(extends(tilings, withHint)) << "the hinted place leads nowhere";
        } else {
            ++blocked;
            ASSERT_EQ(a.kind, hint_search::Answer::Kind::Blocked);
            ASSERT_FALSE(a.blocking.empty());
            std::vector<hint_search::LyingPiece> kept;
            for (const auto& l : pos.lying)
                if (std::find(a.blocking.begin(), a.blocking.end(), l.id) == a.blocking.end())
                    kept.push_back(l);
            EXPECT_TRUE(extends(tilings, kept));
            // Fewest: leaving out any single piece fewer than that does not help.
            if (a.blocking.size() > 1)
                for (size_t i = 0; i < pos.lying.size(); ++i) {
                    auto fewer = pos.lying;
                    fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(i));
                    EXPECT_FALSE(extends(tilings, fewer));
                }
        }
    }
    EXPECT_GT(completable, 0);
    EXPECT_GT(blocked, 0);
}

INSTANTIATE_TEST_SUITE_P(
    SmallFigures, HintLadder,
    ::testing::Values(Puzzle{"box3x20", std::vector<std::string>(3, std::string(20, '#')), "FILNPTUVWXYZ", 60},
                      Puzzle{"box4x15", std::vector<std::string>(4, std::string(15, '#')), "FILNPTUVWXYZ", 20}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HintSearch, CoveredFigureLeavesNothingAndABudgetGivesUpHonestly)
{
    const solver::Figure box = solver::Figure::Rectangle(5, 1);
    hint_search::Position done{box, {{1, 1, {{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}}}}, {}};
    EXPECT_EQ(hint_search::Analyse(done, 0).kind, hint_search::Answer::Kind::Nothing);

    hint_search::Position hard{solver::Figure::Rectangle(10, 6), {}, solver::ParseCounts("FILNPTUVWXYZ")};
    // The first cell tried in a 6 x 10 box is not covered within 3 nodes.
    EXPECT_EQ(hint_search::Analyse(hard, 3).kind, hint_search::Answer::Kind::TooHard);
    EXPECT_EQ(hint_search::Analyse(hard, 0).kind, hint_search::Answer::Kind::Completable);

    // Counts that cannot add up to the free cells are never called completable.
    hint_search::Position wrong{box, {}, solver::ParseCounts("LL")};
    EXPECT_EQ(hint_search::Analyse(wrong, 0).kind, hint_search::Answer::Kind::Blocked);
}

TEST(HintSearch, ACancelFlagStopsTheSearchUndecided)
{
    hint_search::Position open{solver::Figure::Rectangle(10, 6), {}, solver::ParseCounts("FILNPTUVWXYZ")};
    std::atomic<bool> cancel{true};
    const hint_search::Answer stopped = hint_search::Analyse(open, 0, &cancel);
    EXPECT_EQ(stopped.kind, hint_search::Answer::Kind::TooHard);
    EXPECT_EQ(stopped.nodes, 0u);
    cancel = false;
    EXPECT_EQ(hint_search::Analyse(open, 0, &cancel).kind, hint_search::Answer::Kind::Completable);

    // An X one cell off the corner leaves the corner cell uncoverable: the whole figure fails at
    // once, and the flag must also stop the search for the pieces to take off.
    hint_search::Position walledIn = open;
    walledIn.lying.push_back({1, 8, {{{1, 0}, {0, 1}, {1, 1}, {2, 1}, {1, 2}}}});
    walledIn.remaining[8] = 0;
    EXPECT_EQ(hint_search::Analyse(walledIn, 0).kind, hint_search::Answer::Kind::Blocked);
    cancel = true;
    EXPECT_EQ(hint_search::Analyse(walledIn, 0, &cancel).kind, hint_search::Answer::Kind::TooHard);
}
