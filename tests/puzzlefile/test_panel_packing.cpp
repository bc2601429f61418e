// The searched layout of the piece panel: every piece on a cell the panel shows, turned as the mode
// allows, the same layout every time, and a panel left alone when the pieces do not fit.
#include "puzzlefile/panel_packing.h"

#include "model/pento.h"
#include "model/pentogrid.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

using panel_packing::Freedom;
using puzzle_format::PieceRecord;

namespace {

using Squares = std::vector<std::pair<int, int>>;

Squares squaresOf(const PENTO& p)
{
    Squares s;
    for (int i = 0; i < 5; ++i)
        s.emplace_back(p.GridX(i), p.GridY(i));
    return s;
}

Squares oriented(int16_t type, int rotations, int flips)
{
    PENTO p;
    p.SetPentoType(type);
    p.Orient(rotations, flips);
    return squaresOf(p);
}

PENTOGRID panel(int16_t width = 9, int16_t height = 36)
{
    PENTOGRID g;
    g.SetGridFramed(width, height);
    return g;
}

std::vector<PieceRecord> repeated(int count, int16_t type, int16_t rotations, int16_t flips)
{
    return std::vector<PieceRecord>(static_cast<size_t>(count), PieceRecord{type, 1, 1, rotations, flips});
}

// Every type in turn, saved turned and mirrored every way.
std::vector<PieceRecord> mixed(int count)
{
    std::vector<PieceRecord> out;
    for (int i = 0; i < count; ++i)
        out.push_back({static_cast<int16_t>(i % 12), 1, 1, static_cast<int16_t>(i % 4), static_cast<int16_t>(i / 4 % 2)});
    return out;
}

// What the panel holds after the pieces that were on it before: each piece in order, of its type,
// turned as allowed, and on empty cells the panel shows. Empty when all is well.
std::string mismatch(const PENTOGRID& grid, size_t before, const std::vector<PieceRecord>& pieces, Freedom freedom)
{
    const auto& all = grid.PentoCollection();
    if (all.size() != before + pieces.size())
        return std::to_string(all.size() - before) + " pieces placed";
    for (size_t i = 0; i < pieces.size(); ++i) {
        const PENTO& p = *all[before + i].Pento;
        const PieceRecord& r = pieces[i];
        if (p.PentoType() != r.PentoType)
            return "piece " + std::to_string(i) + " has another type";
        const bool rotationOk = freedom.Rotation ? p.RotationCount >= 0 && p.RotationCount <= 2
                                                 : p.RotationCount == r.RotationCount % 4;
        const bool flipOk = freedom.Flip ? p.FlipCount == 0 || p.FlipCount == 1 : p.FlipCount == r.FlipCount % 2;
        if (!rotationOk || !flipOk || squaresOf(p) != oriented(r.PentoType, p.RotationCount, p.FlipCount))
            return "piece " + std::to_string(i) + " is turned " + std::to_string(p.RotationCount) + "/"
                + std::to_string(p.FlipCount);
        const int32_t id = std::stoi(all[before + i].Key.substr(1));
        for (int k = 0; k < 5; ++k) {
            const int x = p.X() + p.GridX(k);
            const int y = p.Y() + p.GridY(k);
            if (x >= grid.Width() || y >= grid.Height() || grid.PentoID(x, y) != id)
                return "piece " + std::to_string(i) + " is off the shown cells";
        }
    }
    return {};
}

struct Layout {
    std::vector<std::tuple<int16_t, int16_t, int16_t, int16_t>> pieces; // x, y, turns, mirrorings
    bool operator==(const Layout&) const = default;
};

Layout layoutOf(const PENTOGRID& grid)
{
    Layout l;
    for (const auto& e : grid.PentoCollection())
        l.pieces.emplace_back(e.Pento->X(), e.Pento->Y(), e.Pento->RotationCount, e.Pento->FlipCount);
    return l;
}

struct Fits {
    const char* name;
    std::vector<PieceRecord> pieces;
    Freedom freedom;
    int16_t width = 9;
    int16_t height = 36;
};

void PrintTo(const Fits& c, std::ostream* out)
{
    *out << c.name;
}

class PackingFits : public testing::TestWithParam<Fits> { };

} // namespace

TEST_P(PackingFits, EveryPieceLiesOnTheShownCellsTheSameWayEveryTime)
{
    const Fits& c = GetParam();
    PENTOGRID first = panel(c.width, c.height);
    ASSERT_TRUE(panel_packing::Pack(c.pieces, c.freedom, first));
    EXPECT_EQ(mismatch(first, 0, c.pieces, c.freedom), "");
    for (int x = 0; x <= c.width; ++x)
        EXPECT_EQ(first.PentoID(x, c.height), 0) << "hidden row, x " << x;
    for (int y = 0; y <= c.height; ++y)
        EXPECT_EQ(first.PentoID(c.width, y), 0) << "hidden column, y " << y;

    PENTOGRID again = panel(c.width, c.height);
    ASSERT_TRUE(panel_packing::Pack(c.pieces, c.freedom, again));
    EXPECT_EQ(layoutOf(again), layoutOf(first));
}

INSTANTIATE_TEST_SUITE_P(
    Panel, PackingFits,
    testing::Values(
        // Far more than a random layout finds room for, on the 7 x 34 cells the 9 x 36 panel shows.
        Fits{"thirtynine_mixed_turned_freely", mixed(39), {true, true}},
        Fits{"thirtynine_mixed_as_saved", mixed(39), {false, false}},
        Fits{"fortytwo_upright_bars", repeated(42, 1, 1, 0), {false, false}},
        // Saved three quarter turns stay three quarter turns, though they look like a quarter turn.
        Fits{"bars_saved_three_quarters", repeated(20, 1, 3, 0), {false, false}},
        Fits{"mirrored_three_quarters", repeated(20, 2, 3, 1), {false, false}},
        // Rows in reading order waste room between these; scattered they fit.
        Fits{"twentytwo_standing_ells", repeated(22, 2, 0, 0), {false, false}},
        Fits{"turns_free_mirroring_saved", mixed(30), {true, false}},
        // No cell to spare: five bars fill a 5 x 5 interior exactly.
        Fits{"exact_fill", repeated(5, 1, 0, 0), {false, false}, 7, 7}),
    [](const testing::TestParamInfo<Fits>& info) { return std::string(info.param.name); });

TEST(PanelPacking, PiecesAlreadyOnThePanelStayAndAreGoneAround)
{
    PENTOGRID grid = panel();
    auto bar = std::make_shared<PENTO>();
    bar->SetPentoType(1);
    bar->Orient(1, 0);
    ASSERT_TRUE(grid.AddPento(bar, 1, 1));
    const std::vector<PieceRecord> pieces = mixed(30);
    ASSERT_TRUE(panel_packing::Pack(pieces, {true, true}, grid));
    EXPECT_EQ(grid.PentoCollection().front().Pento, bar);
    for (int y = 1; y <= 5; ++y)
        EXPECT_EQ(grid.PentoID(1, y), 1);
    EXPECT_EQ(mismatch(grid, 1, pieces, {true, true}), "");
}

TEST(PanelPacking, PiecesThatCannotAllLieThereLeaveThePanelAsItWas)
{
    struct Case {
        const char* name;
        std::vector<PieceRecord> pieces;
        Freedom freedom;
        int16_t width;
        int16_t height;
    };
    const std::vector<Case> cases{
        {"48 pieces need 240 cells, the panel shows 238", mixed(48), {true, true}, 9, 36},
        {"a bar is longer than a 4 x 4 interior", repeated(1, 1, 0, 0), {true, true}, 6, 6},
        {"a lying bar is wider than a 3 x 9 interior", repeated(1, 1, 0, 0), {false, false}, 5, 11},
        {"crosses leave gaps wherever they lie", repeated(47, 8, 0, 0), {true, true}, 9, 36},
    };
    for (const Case& c : cases) {
        PENTOGRID grid = panel(c.width, c.height);
        const PENTOGRID before = grid.Clone();
        EXPECT_FALSE(panel_packing::Pack(c.pieces, c.freedom, grid)) << c.name;
        EXPECT_TRUE(grid.SameAs(before)) << c.name;
    }
}
