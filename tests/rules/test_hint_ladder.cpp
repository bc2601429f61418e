// The hint ladder on bare grids of small figures whose every completion is enumerated by brute
// force: each step is checked against those completions, and the third step's move on the grids.
#include "rules/hint_ladder.h"
#include "tests/support/brute_force_tilings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

namespace {

using Tiling = std::vector<solution_key::PlacedPiece>;
using CellSet = std::set<std::pair<int, int>>;
using hint_ladder::Step;

// Sets make the comparison independent of the order in which the five squares are listed. The
// three overloads bring the solution key's cells, a piece on a grid and the solver's cells to this
// one form.
CellSet cellSet(const std::array<solution_key::Cell, 5>& cells)
{
    CellSet s;
    for (const solution_key::Cell& c : cells)
        s.insert({c.x, c.y});
    return s;
}

// GridX and GridY are offsets from the piece's position: a piece at (5, 0) with the offset (1, 0)
// covers (6, 0).
CellSet cellSet(const PENTO& p)
{
    CellSet s;
    for (int i = 0; i < 5; ++i)
        s.insert({p.X() + p.GridX(i), p.Y() + p.GridY(i)});
    return s;
}

CellSet cellSet(const std::array<solver::Cell, 5>& cells)
{
    CellSet s;
    for (const solver::Cell& c : cells)
        s.insert({c.x, c.y});
    return s;
}

// Whether some completion holds every piece lying on the figure grid (type and cells).
bool completable(const std::vector<Tiling>& tilings, const PENTOGRID& figure)
{
    // The lying pieces must all be found in the same tiling; finding them spread over two would
    // prove nothing. Ids play no part, so copies of a type are interchangeable, and an empty
    // figure is completable as soon as there is one tiling.
    for (const Tiling& t : tilings) {
        bool all = true;
        for (const PENTOGRID::Entry& e : figure.PentoCollection()) {
            bool found = false;
            for (const solution_key::PlacedPiece& q : t)
                found = found || (q.type == e.Pento->PentoType() && cellSet(q.cells) == cellSet(*e.Pento));
            all = all && found;
        }
        if (all)
            return true;
    }
    return false;
}

// A piece of that type turned to cover exactly these cells, and where its origin goes.
std::pair<std::shared_ptr<PENTO>, std::pair<int, int>> pieceOn(int16_t type, const CellSet& cells)
{
    // Each orientation is set down with its origin on the smallest x and y of the wanted cells,
    // then compared as a whole. For (6,1), (7,1), (8,1), (9,1) and (9,0) the origin is (6,0), and
    // the matching offsets are (0,1), (1,1), (2,1), (3,1) and (3,0).
    for (const solver::Orientation& o : solver::Orientations(type)) {
        auto p = std::make_shared<PENTO>();
        p->SetPentoType(type);
        p->Orient(o.RotationCount, o.FlipCount);
        int minX = 99, minY = 99;
        for (const auto& [x, y] : cells) {
            minX = std::min(minX, x);
            minY = std::min(minY, y);
        }
        CellSet shape;
        for (int i = 0; i < 5; ++i)
            shape.insert({minX + p->GridX(i), minY + p->GridY(i)});
        if (shape == cells)
            return {p, {minX, minY}};
    }
    throw std::logic_error("no orientation covers those cells");
}

// The figure to cover, the panel with the pieces still to lay, and perhaps a carried piece. Lay
// trades a panel piece for one on the figure and Lift goes the other way, so the number of pieces
// stays what the constructor put on the panel.
struct Board {
    PENTOGRID figure;
    PENTOGRID panel;
    std::shared_ptr<PENTO> floating;

    Board(const std::vector<std::string>& rows, const solver::PieceCounts& pieces)
    {
        // The width comes from the first row, so there must be one, and the other rows must be at
        // least as long.
        const int w = static_cast<int>(rows[0].size()), h = static_cast<int>(rows.size());
        figure.SetGridSize(static_cast<int16_t>(w), static_cast<int16_t>(h));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (rows[static_cast<size_t>(y)][static_cast<size_t>(x)] != '#')
                    figure.SetGridBackground(x, y);
        // One slot of 8 x 6 cells per piece. A pentomino is at most 5 long, so pieces put at x 0,
        // 8, 16 and so on cannot overlap.
        panel.SetGridSize(8 * solver::PieceTotal(pieces), 6);
        int slot = 0;
        for (int16_t t = 0; t < PENTO::TypeCount; ++t)
            for (int n = 0; n < pieces[static_cast<size_t>(t)]; ++n) {
                auto p = std::make_shared<PENTO>();
                p->SetPentoType(t);
                // The ASSERT macros return from their function, which a constructor does not
                // allow, hence EXPECT.
                EXPECT_TRUE(panel.AddPento(p, 8 * slot++, 0));
            }
    }
    hint_search::Position Position() const { return hint_ladder::PositionOf(figure, panel, floating.get()); }
    // Takes a piece of that type off the panel and lays it on these figure cells.
    void Lay(int16_t type, const CellSet& cells)
    {
        const std::shared_ptr<PENTO> from = hint_ladder::PieceFor(panel, nullptr, type);
        ASSERT_TRUE(from);
        // The cell given must be one the piece covers. Its position alone will not do, because the
        // corner of its box can be empty, as with a cross.
        panel.RemovePento(from->X() + from->GridX(0), from->Y() + from->GridY(0));
        auto [piece, at] = pieceOn(type, cells);
        ASSERT_TRUE(figure.AddPento(piece, at.first, at.second));
    }
    bool Free(const CellSet& cells) const
    {
        for (const auto& [x, y] : cells)
            if (!figure.IsEmpty(x, y))
                return false;
        return true;
    }
    // Lifts the piece with that id back onto the panel.
    void Lift(int32_t id)
    {
        for (int y = 0; y < figure.Height(); ++y)
            for (int x = 0; x < figure.Width(); ++x)
                if (figure.PentoID(x, y) == id) {
                    // One covered cell is enough to take the whole piece off. The return below
                    // then ends the scan; an id that is not on the figure changes nothing.
                    const std::shared_ptr<PENTO> p = figure.RemovePento(x, y);
                    p->SetPentoType(p->PentoType());
                    // Tries the slots at x 0, 8, 16 and on until one takes the piece. Nothing else
                    // ends this loop: it relies on the panel having a slot for each piece of the
                    // board, so that a lifted piece finds one free.
                    for (int16_t px = 0;; px = static_cast<int16_t>(px + 8))
                        if (panel.AddPento(p, px, 0))
                            return;
                }
    }
};

// A '#' is a cell to cover, and pieces has one letter per piece: LLLLPP means four L and two P.
struct Figure {
    const char* name;
    std::vector<std::string> rows;
    const char* pieces;
};

class Ladder : public ::testing::TestWithParam<Figure> { };

} // namespace

// Positions from real solving, some with one or two pieces put down anywhere they fit, and some
// with a remaining piece carried: the ladder's answer is checked against every completion.
TEST_P(Ladder, EveryStepAgreesWithTheCompletions)
{
    const Figure& f = GetParam();
    const solver::PieceCounts all = solver::ParseCounts(f.pieces);
    std::vector<solution_key::Cell> cells;
    for (size_t y = 0; y < f.rows.size(); ++y)
        for (size_t x = 0; x < f.rows[y].size(); ++x)
            if (f.rows[y][x] == '#')
                cells.push_back({static_cast<int16_t>(x), static_cast<int16_t>(y)});
    const std::vector<Tiling> tilings = brute_force::AllTilings(cells, all);
    // Without a tiling there would be nothing to check against, and the random picks below would
    // take a remainder by zero.
    ASSERT_FALSE(tilings.empty());

    // The fixed seed gives the same 40 positions on each run, so a failure can be repeated.
    std::mt19937 random(4242);
    int stepped = 0, blocked = 0;
    for (int round = 0; round < 40; ++round) {
        Board board(f.rows, all);
        const Tiling& from = tilings[random() % tilings.size()];
        // k stays below the number of pieces, so at least one is left on the panel.
        const size_t k = random() % from.size();
        for (size_t i = 0; i < k; ++i)
            board.Lay(from[i].type, cellSet(from[i].cells));
        // One or two pieces from another completion wherever they fit: often wrong.
        const int wrong = round % 3;
        const Tiling& other = tilings[random() % tilings.size()];
        int laid = 0;
        for (const solution_key::PlacedPiece& p : other)
            if (laid < wrong && hint_ladder::PieceFor(board.panel, nullptr, p.type) && board.Free(cellSet(p.cells))
                && board.panel.PentoCollection().size() > 1) {
                board.Lay(p.type, cellSet(p.cells));
                ++laid;
            }
        // Rounds 1, 5, 9 and so on carry a piece. It is picked up after the laying, because Lay
        // draws from the panel alone.
        if (round % 4 == 1 && !board.panel.PentoCollection().empty()) {
            const std::shared_ptr<PENTO> p = board.panel.PentoCollection().back().Pento;
            board.floating = board.panel.RemovePento(p->X() + p->GridX(0), p->Y() + p->GridY(0));
        }

        hint_ladder::HintLadder ladder;
        const hint_search::Position position = board.Position();
        const std::vector<int32_t> key = hint_ladder::KeyOf(position);
        EXPECT_FALSE(ladder.Knows(key));
        const Step first = ladder.Start(key, hint_search::Analyse(position, 0));
        // The brute-force completions decide which answer is right, so the ladder is never judged
        // by its own search.
        if (completable(tilings, board.figure)) {
            ++stepped;
            ASSERT_EQ(first, Step::Cell);
            const hint_search::Answer& a = ladder.Answer();
            EXPECT_TRUE(board.figure.IsEmpty(a.cell.x, a.cell.y));
            const std::shared_ptr<PENTO> piece = hint_ladder::PieceFor(board.panel, board.floating, a.place.PentoType);
            ASSERT_TRUE(piece) << "the hinted piece is not among the remaining ones";
            EXPECT_TRUE(cellSet(a.place.Squares).count({a.cell.x, a.cell.y}));

            EXPECT_TRUE(ladder.Knows(key));
            ASSERT_EQ(ladder.Next(), Step::Place);
            // The place shown is one of a completion that keeps every lying piece.
            bool inCompletion = false;
            // This looks for the hinted place in any of the completions. That it also goes with
            // the pieces already lying shows after the move, when the whole figure must still be
            // completable.
            for (const Tiling& t : tilings)
                for (const solution_key::PlacedPiece& q : t)
                    inCompletion
                        = inCompletion || (q.type == a.place.PentoType && cellSet(q.cells) == cellSet(a.place.Squares));
            EXPECT_TRUE(inCompletion);

            ASSERT_EQ(ladder.Next(), Step::Move);
            const size_t before = board.figure.PentoCollection().size();
            ASSERT_TRUE(hint_ladder::MovePiece(board.figure, board.panel, piece, a.place));
            // The carried piece now lies on the figure, so the board must stop carrying it before
            // its position is read again.
            if (piece == board.floating)
                board.floating.reset();
            EXPECT_EQ(board.figure.PentoCollection().size(), before + 1);
            EXPECT_EQ(cellSet(*board.figure.PentoCollection().back().Pento), cellSet(a.place.Squares));
            EXPECT_TRUE(completable(tilings, board.figure)) << "after the third step the board cannot be finished";
            const hint_search::Position after = board.Position();
            EXPECT_EQ(solver::PieceTotal(after.remaining), solver::PieceTotal(position.remaining) - 1);
            // The ladder still holds the key of the board before the move. The moved piece changes
            // the key, so the next hint needs a new analysis.
            EXPECT_FALSE(ladder.Knows(hint_ladder::KeyOf(after)));
        } else if (position.lying.size() == from.size() && board.Position().remaining == solver::PieceCounts{}) {
            EXPECT_EQ(first, Step::Nothing);
        } else {
            ++blocked;
            ASSERT_EQ(first, Step::Blocked);
            ASSERT_FALSE(ladder.Answer().blocking.empty());
            EXPECT_EQ(ladder.Next(), Step::Blocked) << "a blocked board has no further step";
            // The marked pieces are lifted together, not one by one: only with all of them gone
            // must the rest be completable, by the brute force and by the analysis alike.
            for (int32_t id : ladder.Answer().blocking)
                board.Lift(id);
            EXPECT_TRUE(completable(tilings, board.figure)) << "taking off the marked pieces does not help";
            EXPECT_EQ(hint_search::Analyse(board.Position(), 0).kind, hint_search::Answer::Kind::Completable);
        }
    }
    // Both kinds of position must have come up; otherwise one branch above could pass without
    // having been run.
    EXPECT_GT(stepped, 0);
    EXPECT_GT(blocked, 0);
}

// Climbing the ladder to the top, again and again, covers the figure with exactly its pieces.
TEST_P(Ladder, ThirdStepsAloneFinishTheFigure)
{
    const Figure& f = GetParam();
    Board board(f.rows, solver::ParseCounts(f.pieces));
    hint_ladder::HintLadder ladder;
    // Each move takes one piece from the panel to the figure, so the sum stays the same and bounds
    // the loop: 12 rounds for box3x20, 6 for box6x5.
    for (size_t n = 0; n < board.panel.PentoCollection().size() + board.figure.PentoCollection().size(); ++n) {
        const hint_search::Position position = board.Position();
        if (solver::PieceTotal(position.remaining) == 0)
            break;
        ASSERT_EQ(ladder.Start(hint_ladder::KeyOf(position), hint_search::Analyse(position, 0)), Step::Cell);
        // This step only shows the place; the one after it reaches the move.
        ladder.Next();
        ASSERT_EQ(ladder.Next(), Step::Move);
        const hint_search::Answer& a = ladder.Answer();
        ASSERT_TRUE(hint_ladder::MovePiece(board.figure, board.panel,
                                           hint_ladder::PieceFor(board.panel, nullptr, a.place.PentoType), a.place));
    }
    EXPECT_TRUE(board.panel.PentoCollection().empty());
    for (int y = 0; y < board.figure.Height(); ++y)
        for (int x = 0; x < board.figure.Width(); ++x)
            EXPECT_FALSE(board.figure.IsEmpty(x, y)) << x << "," << y;
    const hint_search::Position done = board.Position();
    EXPECT_EQ(ladder.Start(hint_ladder::KeyOf(done), hint_search::Analyse(done, 0)), Step::Nothing);
}

// The pieces fill each box exactly: 12 of 5 cells for the 60 of box3x20, and 6 for the 30 of
// box6x5.
INSTANTIATE_TEST_SUITE_P(
    SmallFigures, Ladder,
    ::testing::Values(Figure{"box3x20", std::vector<std::string>(3, std::string(20, '#')), "FILNPTUVWXYZ"},
                      // Copies of one type: any of them may be the hinted one.
                      Figure{"box6x5", std::vector<std::string>(5, std::string(6, '#')), "LLLLPP"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HintLadder, TheKeyIgnoresIdsAndAnUndecidedBoardIsAskedAgain)
{
    const std::vector<std::string> strip{"##########", "##########"};
    // The right piece is the left one after a half turn, (x, y) going to (9 - x, 1 - y). Between
    // them x 4 to 8 of the top row and x 1 to 5 of the bottom row stay free, which two more L
    // cover, so this board can be finished.
    const CellSet left{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}}, right{{9, 1}, {8, 1}, {7, 1}, {6, 1}, {9, 0}};
    Board a(strip, solver::ParseCounts("LLLL"));
    a.Lay(2, left);
    a.Lay(2, right);
    // The same pieces on the same cells, laid in the other order: other ids, the same board.
    Board b(strip, solver::ParseCounts("LLLL"));
    b.Lay(2, right);
    b.Lay(2, left);
    EXPECT_EQ(hint_ladder::KeyOf(a.Position()), hint_ladder::KeyOf(b.Position()));
    // A carried piece still counts as remaining; one its board keeps on the grid is not counted twice.
    const std::shared_ptr<PENTO> p = b.panel.PentoCollection().front().Pento;
    b.floating = b.panel.RemovePento(p->X() + p->GridX(0), p->Y() + p->GridY(0));
    EXPECT_EQ(hint_ladder::KeyOf(b.Position()), hint_ladder::KeyOf(a.Position()));
    // The board's floating pointer is still set, so the same piece is now both carried and on the
    // panel, and must count once.
    ASSERT_TRUE(b.panel.AddPento(b.floating, 0, 0));
    EXPECT_EQ(hint_ladder::KeyOf(b.Position()), hint_ladder::KeyOf(a.Position()));
    // Another cell for one of them is another board.
    Board c(strip, solver::ParseCounts("LLLL"));
    c.Lay(2, left);
    // The same type at the same end, but mirrored, so only the covered cells tell this board from
    // the first.
    c.Lay(2, {{9, 0}, {8, 0}, {7, 0}, {6, 0}, {9, 1}});
    EXPECT_NE(hint_ladder::KeyOf(c.Position()), hint_ladder::KeyOf(a.Position()));

    hint_ladder::HintLadder ladder;
    const std::vector<int32_t> key = hint_ladder::KeyOf(a.Position());
    hint_search::Answer undecided;
    undecided.kind = hint_search::Answer::Kind::TooHard;
    EXPECT_EQ(ladder.Start(key, undecided), Step::TooHard);
    // An undecided answer must not be kept under its key, or the same board would never be
    // searched again.
    EXPECT_FALSE(ladder.Knows(key));
    EXPECT_EQ(ladder.Start(key, hint_search::Analyse(a.Position(), 0)), Step::Cell);
    EXPECT_TRUE(ladder.Knows(key));
    ladder.Forget();
    EXPECT_FALSE(ladder.Knows(key));
}

TEST(HintLadder, AMoveToATakenPlaceOrWithAnotherPieceChangesNothing)
{
    Board board({"##########", "##########"}, solver::ParseCounts("LLLL"));
    const CellSet left{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}};
    board.Lay(2, left);
    const hint_search::Position position = board.Position();
    solver::PlacedPiece onTop;
    onTop.PentoType = 2;
    onTop.Origin = {0, 0};
    const std::shared_ptr<PENTO> piece = hint_ladder::PieceFor(board.panel, nullptr, 2);
    ASSERT_TRUE(piece);
    // Noted before the refused moves, to show afterwards that none of them left the piece shifted
    // or turned on the panel.
    const CellSet panelCells = cellSet(*piece);
    EXPECT_FALSE(hint_ladder::MovePiece(board.figure, board.panel, piece, onTop));
    onTop.Origin = {8, 0}; // hangs over the right edge
    EXPECT_FALSE(hint_ladder::MovePiece(board.figure, board.panel, piece, onTop));
    onTop.Origin = {5, 0};
    onTop.PentoType = 5;
    EXPECT_FALSE(hint_ladder::MovePiece(board.figure, board.panel, piece, onTop));
    // One comparison covers all three refusals, since each was tried on the same board.
    EXPECT_EQ(hint_ladder::KeyOf(board.Position()), hint_ladder::KeyOf(position));
    EXPECT_EQ(cellSet(*piece), panelCells);
    EXPECT_EQ(hint_ladder::PieceFor(board.panel, nullptr, 5), nullptr);
}
