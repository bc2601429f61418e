// The carry on its own, with boards that are only what the carry sees of them.
#include "board/carry.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct FakeBoard final : Carry::View {
    FakeBoard(int tile, QPoint origin, QPoint size) : tile(tile), origin(origin), size(size)
    {
        grid.SetGridFramed(8, 8);
    }
    const PENTOGRID* CarryGrid() const override { return &grid; }
    int CarryTileSize() const override { return tile; }
    QPoint CarrySurfaceOrigin() const override { return origin; }
    bool CarryContains(QPoint p) const override
    {
        return p.x() >= origin.x() && p.y() >= origin.y() && p.x() < origin.x() + size.x()
            && p.y() < origin.y() + size.y();
    }
    void CarryUpdated() override { ++updates; }
    void DragEntered() override { }
    void DragLeft(QPoint) override { }
    void DragMovedTo(QPoint) override { }
    void DragReleasedAt(QPoint) override { }
    void DragPressAt(QPoint, int, bool) override { }
    void CarryGone() override { gone = true; }

    int tile;
    QPoint origin;
    QPoint size;
    PENTOGRID grid;
    int updates = 0;
    bool gone = false;
};

std::shared_ptr<PENTO> piece(int type, int turns = 0)
{
    auto p = std::make_shared<PENTO>();
    p->SetPentoType(static_cast<int16_t>(type));
    for (int i = 0; i < turns; ++i)
        p->Rotate();
    return p;
}

struct TwoBoards : ::testing::Test {
    // A panel of 13-pixel tiles at the left, a figure of 25-pixel tiles at the right.
    FakeBoard panel{13, {10, 40}, {120, 400}};
    FakeBoard figure{25, {200, 30}, {350, 350}};
    Carry carry;
    void SetUp() override
    {
        carry.Join(&panel);
        carry.Join(&figure);
    }
};

} // namespace

TEST(CarryRules, NearestCellTakesHalvesToTheEvenPixel)
{
    // nearest(v + T / 2) div T: 12 + 12.5 = 24.5 gives 24 (column 0), 37 + 12.5 = 49.5 gives 50 (column 2).
    EXPECT_EQ(Carry::NearestCell({12, 12}, 25), QPoint(0, 0));
    EXPECT_EQ(Carry::NearestCell({13, 13}, 25), QPoint(1, 1));
    EXPECT_EQ(Carry::NearestCell({37, 38}, 25), QPoint(2, 2));
    EXPECT_EQ(Carry::NearestCell({87, 0}, 25), QPoint(4, 0));
    // Left of the origin by up to a tile and a half still gives column 0: the division truncates.
    EXPECT_EQ(Carry::NearestCell({-37, -12}, 25), QPoint(0, 0));
    EXPECT_EQ(Carry::NearestCell({-38, 0}, 25), QPoint(-1, 0));
}

TEST_F(TwoBoards, TheBoardThatTakesThePieceCentresItInItsOwnTiles)
{
    const auto l = piece(2); // 4 x 2
    carry.Attach(l, &panel);
    EXPECT_EQ(carry.Grab(), QPoint(26, 13));
    EXPECT_EQ(carry.GrabOf(&figure), QPoint(50, 25));
    // Turned on the panel, then taken by the figure: centred for the turned piece there.
    l->Rotate();
    carry.HoldOn(&figure);
    EXPECT_EQ(carry.Holder(), &figure);
    EXPECT_EQ(carry.Grab(), QPoint(25, 50));
}

TEST_F(TwoBoards, AnotherBoardDrawsThePieceUnderTheSameScreenPoint)
{
    const auto x = piece(8);
    carry.Attach(x, &panel);
    x->SetPosition(100, 60); // on the panel: held at (100, 60) + (20, 20) on its surface
    const QPoint held = panel.origin + QPoint(100, 60) + carry.Grab();
    const QPoint corner = carry.CornerOn(&figure);
    EXPECT_EQ(figure.origin + corner + carry.GrabOf(&figure), held);
    EXPECT_EQ(carry.CornerOn(&panel), QPoint(100, 60));
}

TEST_F(TwoBoards, ANewPieceIsShownNowhereElseAndThePointerShowsItOnOneBoard)
{
    carry.Show(&figure);
    carry.Attach(piece(8), &panel);
    EXPECT_FALSE(carry.ShownOn(&figure));
    EXPECT_FALSE(carry.ShownOn(&panel));
    carry.ShowOnlyOn(&panel);
    EXPECT_TRUE(carry.ShownOn(&panel));
    // Gone from the panel: the figure looks out for the pointer too, until it comes to one board.
    carry.ShowOnOthersToo(&panel);
    EXPECT_TRUE(carry.ShownOn(&figure));
    EXPECT_TRUE(carry.ShownOn(&panel));
    carry.ShowOnlyOn(&figure);
    EXPECT_FALSE(carry.ShownOn(&panel));
    // The same piece attached again (a host handing it on) changes nothing.
    const auto same = carry.Piece();
    carry.Attach(same, &panel);
    EXPECT_TRUE(carry.ShownOn(&figure));
}

TEST_F(TwoBoards, TheNextLandingIsThePressAtThePointerOrEnterWhereTheKeysPutIt)
{
    const auto x = piece(8);
    carry.Attach(x, &figure);
    carry.ShowOnlyOn(&figure);
    EXPECT_FALSE(carry.NextLanding());           // the pointer is on no surface
    carry.PointerOnSurface(&figure, {100, 100}); // corner (62, 62): cell (2, 2)
    auto landing = carry.NextLanding();
    ASSERT_TRUE(landing);
    EXPECT_EQ(landing->board, &figure);
    EXPECT_EQ(landing->cell, QPoint(2, 2));
    EXPECT_TRUE(landing->accepted);
    carry.PointerOnSurface(&figure, {40, 40}); // onto the background ring
    EXPECT_FALSE(carry.NextLanding()->accepted);
    // The keys take it: the landing is where it lies, whatever the pointer does.
    carry.KeysTake(&figure, {500, 500});
    x->SetPosition(3 * 25, 4 * 25);
    EXPECT_EQ(carry.NextLanding()->cell, QPoint(3, 4));
    EXPECT_TRUE(carry.KeysKeep({500, 500}));
    EXPECT_FALSE(carry.KeysKeep({501, 500})); // the pointer moved: it takes over
    EXPECT_FALSE(carry.ByKeys());
    EXPECT_EQ(carry.NextLanding()->cell, QPoint(0, 0)); // a press at the pointer, (40, 40)
    // Not shown on the board that holds it: no landing anywhere.
    carry.Hide(&figure);
    EXPECT_FALSE(carry.NextLanding());
}

TEST_F(TwoBoards, AfterADropOnlyThatBoardKeepsThePiece)
{
    const auto x = piece(8);
    carry.Attach(x, &panel);
    carry.HoldOn(&figure);
    carry.Dropped(&figure);
    EXPECT_FALSE(carry.Floating());
    EXPECT_EQ(carry.PieceOf(&figure), x);
    EXPECT_EQ(carry.PieceOf(&panel), nullptr);
    carry.Clear(&panel); // the other board forgetting changes nothing
    EXPECT_EQ(carry.PieceOf(&figure), x);
    carry.Clear(&figure);
    EXPECT_EQ(carry.PieceOf(&figure), nullptr);
    // A floating piece goes from every board at once.
    carry.Attach(piece(1), &panel);
    carry.Clear(&figure);
    EXPECT_FALSE(carry.Floating());
    EXPECT_EQ(carry.PieceOf(&panel), nullptr);
}

TEST_F(TwoBoards, ChangesAreToldToTheOtherBoardsAndTheBoardsWhereTheCarryGoes)
{
    carry.Changed(&panel);
    EXPECT_EQ(panel.updates, 0);
    EXPECT_EQ(figure.updates, 1);
    EXPECT_EQ(carry.ViewAt({20, 50}), &panel);
    EXPECT_EQ(carry.ViewAt({210, 40}), &figure);
    EXPECT_EQ(carry.ViewAt({150, 40}), nullptr);
    carry.Leave(&panel);
    EXPECT_EQ(carry.ViewAt({20, 50}), nullptr);
    {
        Carry shortLived;
        shortLived.Join(&panel);
    }
    EXPECT_TRUE(panel.gone);
}
