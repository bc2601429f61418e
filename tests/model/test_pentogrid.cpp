// The grid: placement rule, ids, lifting pieces off, clearing and shifting the interior.
#include "model/pentogrid.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The piece is shared because the grid hands back the very object it was given, and tests compare
// the pointers.
std::shared_ptr<PENTO> piece(int type)
{
    auto p = std::make_shared<PENTO>();
    p->SetPentoType(static_cast<int16_t>(type));
    return p;
}

// A 14 x 14 grid as the windows build it, cell by cell: background ring, empty 12 x 12 interior.
PENTOGRID figureGrid(int w = 14, int h = 14)
{
    PENTOGRID g;
    // The store is one column and one row larger than the size given, so 14 x 14 has cells 0 to 14
    // each way. The loops below stop at 13 and leave that extra line empty.
    g.SetGridSize(static_cast<int16_t>(w), static_cast<int16_t>(h));
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y)
            g.SetGridBackground(x, y);
    for (int x = 1; x < w - 1; ++x)
        for (int y = 1; y < h - 1; ++y)
            g.SetGridEmpty(x, y);
    return g;
}

// The range runs from -1 to one past the width and height, so changes in the extra column and row
// show up as well. PentoID gives 0 outside the store instead of throwing, which makes this
// possible.
std::vector<int32_t> snapshot(const PENTOGRID& g)
{
    std::vector<int32_t> cells;
    for (int x = -1; x <= g.Width() + 1; ++x)
        for (int y = -1; y <= g.Height() + 1; ++y)
            cells.push_back(g.PentoID(x, y));
    return cells;
}

// The keys are listed in collection order, so the comparisons also check that pieces stay in the
// order they were added.
std::vector<std::string> keys(const PENTOGRID& g)
{
    std::vector<std::string> k;
    for (const auto& e : g.PentoCollection())
        k.push_back(e.Key);
    return k;
}

} // namespace

TEST(PentoGrid, IdsCountUpAndAreNotReusedUntilClear)
{
    PENTOGRID g = figureGrid();
    auto a = piece(1), b = piece(1), c = piece(1);
    ASSERT_TRUE(g.AddPento(a, 1, 1));
    ASSERT_TRUE(g.AddPento(b, 1, 2));
    EXPECT_EQ(g.PentoID(1, 1), 1);
    EXPECT_EQ(g.PentoID(5, 2), 2);

    EXPECT_EQ(g.RemovePento(3, 1), a);
    ASSERT_TRUE(g.AddPento(c, 1, 3));
    EXPECT_EQ(g.PentoID(1, 3), 3);
    EXPECT_EQ(keys(g), (std::vector<std::string>{"P2", "P3"}));
    EXPECT_EQ(g.PentoAt(2, 3), c);

    // Putting the lifted piece back gives it a fresh id.
    ASSERT_TRUE(g.AddPento(a, 1, 1));
    EXPECT_EQ(g.PentoID(1, 1), 4);
    EXPECT_EQ(keys(g), (std::vector<std::string>{"P2", "P3", "P4"}));

    // Clear has to keep the background ring and empty the interior, so the cells must equal those
    // of a newly built grid.
    const std::vector<int32_t> before = snapshot(figureGrid());
    g.Clear();
    EXPECT_TRUE(g.PentoCollection().empty());
    EXPECT_EQ(snapshot(g), before);
    ASSERT_TRUE(g.AddPento(piece(8), 5, 5));
    // The X does not cover its own corner (5, 5), so its id is read from the top arm at (6, 5).
    EXPECT_EQ(g.PentoID(6, 5), 1);
    EXPECT_EQ(keys(g), (std::vector<std::string>{"P1"}));
}

TEST(PentoGrid, RefusedAddChangesNothing)
{
    struct Case {
        const char* what;
        int type, x, y;
    };
    const Case cases[] = {
        {"touches the background ring", 1, 9, 1}, // I reaches x = 13
        {"collides with a piece", 8, 2, 1},       // X over the I at row 2
        {"origin left of the store", 1, -1, 5},
        {"reaches beyond the store", 1, 12, 14},
        {"below the store", 8, 5, 14},
    };
    for (const Case& c : cases) {
        PENTOGRID g = figureGrid();
        g.SetGridEmpty(13, 14); // the extra row exists in the store; allow part of it to be tried
        ASSERT_TRUE(g.AddPento(piece(1), 1, 2));
        const auto cells = snapshot(g);
        auto p = piece(c.type);
        // This position matches none of the tried places, so a refused add that still wrote its
        // target into the piece would be noticed.
        p->SetPosition(40, 41);
        EXPECT_FALSE(g.AddPento(p, c.x, c.y)) << c.what;
        EXPECT_EQ(snapshot(g), cells) << c.what;
        EXPECT_EQ(keys(g), (std::vector<std::string>{"P1"})) << c.what;
        EXPECT_EQ(g.NextID(), 2) << c.what;
        EXPECT_EQ(p->X(), 40) << c.what;
    }
}

TEST(PentoGrid, ExtraColumnAndRowCanBeCovered)
{
    PENTOGRID g;
    g.SetGridSize(5, 1); // store is 6 x 2, all empty
    EXPECT_TRUE(g.AddPento(piece(1), 1, 1));
    EXPECT_EQ(g.PentoID(5, 1), 1);
}

TEST(PentoGrid, RemoveRestoresTheOriginAndOrientation)
{
    PENTOGRID g = figureGrid();
    auto f = piece(7); // F: its origin cell (0,0) is not one of its squares
    f->Rotate();
    f->Flip();
    ASSERT_TRUE(g.AddPento(f, 4, 6));
    // Overwriting the piece's own position shows that the 4 and 6 expected below come from what
    // the grid recorded when the piece was added.
    f->SetPosition(0, 0);
    // Lift it by its last square, not by its origin.
    EXPECT_EQ(g.RemovePento(4 + f->GridX(4), 6 + f->GridY(4)), f);
    EXPECT_EQ(f->X(), 4);
    EXPECT_EQ(f->Y(), 6);
    EXPECT_EQ(f->RotationCount, 1);
    EXPECT_EQ(f->FlipCount, 1);
    EXPECT_EQ(snapshot(g), snapshot(figureGrid()));
}

TEST(PentoGrid, CellAccessOutsideTheStore)
{
    PENTOGRID fresh;
    EXPECT_EQ(fresh.PentoID(0, 0), 0);
    EXPECT_EQ(fresh.PentoID(3, 3), 0);

    PENTOGRID g = figureGrid();
    // PentoID answers 0 outside the store, while the setter, IsEmpty and PentoAt throw. The first
    // column outside is 15, since 14 is the extra one.
    EXPECT_EQ(g.PentoID(-1, 0), 0);
    EXPECT_EQ(g.PentoID(0, -1), 0);
    EXPECT_EQ(g.PentoID(15, 0), 0);
    EXPECT_EQ(g.PentoID(14, 14), 0);
    EXPECT_EQ(g.PentoID(0, 0), -1);
    EXPECT_FALSE(g.IsBackground(14, 14));
    EXPECT_THROW(g.SetGridBackground(15, 0), std::out_of_range);
    EXPECT_THROW((void)g.IsEmpty(-1, 3), std::out_of_range);
    EXPECT_THROW((void)g.PentoAt(0, 15), std::out_of_range);
    EXPECT_EQ(g.PentoAt(3, 3), nullptr);
}

// Each move: refused while a blocker stands on its edge line, otherwise everything shifts one cell.
TEST(PentoGrid, MovesShiftTheInteriorOrAreRefusedAtTheEdge)
{
    struct Case {
        const char* name;
        void (PENTOGRID::*move)();
        int dx, dy;
        int edgeX, edgeY; // an interior cell on the line that blocks the move
    };
    const Case cases[] = {
        {"left", &PENTOGRID::MoveLeft, -1, 0, 1, 7},
        {"right", &PENTOGRID::MoveRight, 1, 0, 12, 7},
        {"up", &PENTOGRID::MoveUp, 0, -1, 7, 1},
        {"down", &PENTOGRID::MoveDown, 0, 1, 7, 12},
    };
    for (const Case& c : cases) {
        for (bool blockWithBackground : {false, true}) {
            PENTOGRID g = figureGrid();
            auto p = piece(5);
            ASSERT_TRUE(g.AddPento(p, 5, 5));
            // The X is placed so that the middle square of one arm lies on the edge cell. For a
            // move right, the edge cell (12, 7) gives the origin (10, 6), whose right arm at
            // offset (2, 1) is (12, 7). For a move up, (7, 1) gives (6, 1), whose top arm at
            // offset (1, 0) is (7, 1).
            if (blockWithBackground)
                g.SetGridBackground(c.edgeX, c.edgeY);
            else
                ASSERT_TRUE(g.AddPento(piece(8), c.edgeX - (c.dx > 0 ? 2 : 0) - (c.dx == 0 ? 1 : 0),
                                       c.edgeY - (c.dy > 0 ? 2 : 0) - (c.dy == 0 ? 1 : 0)));
            const auto before = snapshot(g);
            (g.*c.move)();
            EXPECT_EQ(snapshot(g), before) << c.name << (blockWithBackground ? " background" : " piece");
            // The piece in the middle had room to move, yet it must stay: a move is refused as a
            // whole.
            EXPECT_EQ(p->X(), 5);
        }

        PENTOGRID g = figureGrid();
        auto p = piece(5);
        ASSERT_TRUE(g.AddPento(p, 5, 5));
        g.SetGridBackground(6, 8); // a hole in the figure travels with it
        (g.*c.move)();
        // The piece's stored position has to shift together with the cells, or later uses of X()
        // and Y() would disagree with the grid.
        EXPECT_EQ(p->X(), 5 + c.dx) << c.name;
        EXPECT_EQ(p->Y(), 5 + c.dy) << c.name;
        EXPECT_EQ(g.PentoID(5 + c.dx, 5 + c.dy), 1) << c.name;
        EXPECT_EQ(g.PentoID(6 + c.dx, 8 + c.dy), -1) << c.name;
        // The border ring never changes.
        for (int i = 0; i < 14; ++i) {
            EXPECT_EQ(g.PentoID(0, i), -1);
            EXPECT_EQ(g.PentoID(13, i), -1);
            EXPECT_EQ(g.PentoID(i, 0), -1);
            EXPECT_EQ(g.PentoID(i, 13), -1);
        }
        // The line left behind is empty.
        for (int i = 1; i <= 12; ++i) {
            // The emptied line lies opposite to the direction of the move. Going left (dx = -1)
            // fixes x at 12 and going right fixes it at 1, while the other coordinate runs along
            // the line with i.
            const int x = c.dx < 0 ? 12 : c.dx > 0 ? 1 : i;
            const int y = c.dy < 0 ? 12 : c.dy > 0 ? 1 : i;
            EXPECT_EQ(g.PentoID(x, y), 0) << c.name;
        }
    }
}

TEST(PentoGrid, FramedGridIsTheWindowsGrid)
{
    PENTOGRID framed;
    framed.SetGridFramed(14, 14);
    EXPECT_EQ(snapshot(framed), snapshot(figureGrid()));
    PENTOGRID panel;
    // Unequal sides would reveal a mix-up of width and height, which the square grid above cannot.
    panel.SetGridFramed(9, 36);
    EXPECT_EQ(snapshot(panel), snapshot(figureGrid(9, 36)));
}

TEST(PentoGrid, CloneOwnsItsPiecesAndSameAsSeesEveryDifference)
{
    PENTOGRID g = figureGrid();
    ASSERT_TRUE(g.AddPento(piece(2), 1, 1));
    // Placed at (6, 6), the X has its centre on (7, 7), the cell the changes below use to lift it.
    ASSERT_TRUE(g.AddPento(piece(8), 6, 6));
    PENTOGRID copy = g.Clone();
    EXPECT_TRUE(copy.SameAs(g));
    EXPECT_NE(copy.PentoAt(1, 1).get(), g.PentoAt(1, 1).get());

    // Turning the copy's piece leaves the original's alone, and SameAs sees it.
    copy.PentoAt(1, 1)->Rotate();
    EXPECT_EQ(g.PentoAt(1, 1)->RotationCount, 0);
    EXPECT_FALSE(copy.SameAs(g));

    struct Change {
        const char* what;
        std::function<void(PENTOGRID&)> apply;
    };
    // The changes touch different parts of the state: cells, a piece's orientation, positions and
    // ids. In the last one the X returns to the same cells, but as number 3 instead of 2.
    const std::vector<Change> changes = {
        {"a piece lifted", [](PENTOGRID& x) { x.RemovePento(7, 7); }},
        {"a cell made background", [](PENTOGRID& x) { x.SetGridBackground(10, 10); }},
        {"a piece mirrored", [](PENTOGRID& x) { x.PentoAt(1, 1)->Flip(); }},
        {"a shift", [](PENTOGRID& x) { x.MoveDown(); }},
        {"the same piece put back under a new id", [](PENTOGRID& x) { x.AddPento(x.RemovePento(7, 7), 6, 6); }},
    };
    for (const Change& c : changes) {
        PENTOGRID changed = g.Clone();
        c.apply(changed);
        // Both directions are asked because a comparison that walks only one grid's pieces could
        // miss a piece that only the other has.
        EXPECT_FALSE(changed.SameAs(g)) << c.what;
        EXPECT_FALSE(g.SameAs(changed)) << c.what;
    }
}
