// A board played from the keyboard: the mark, carrying by whole cells, keys that never flip.
#include "board_test_support.h"

#include "board/board_surface.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace boardtest;

namespace {

// Tile edge in pixels. Cell c starts at pixel c * T, so pixel 130 lies in cell 130 / 25 = 5.
constexpr int T = 25;

// A 10 x 10 grid on a board inside a shown window. The initializer of board uses services and
// host, so both must stay declared before it; host, as the Qt parent, deletes the board.
struct Scene {
    Scene() : board(new PENTOWINDOW(services.Services(), &host))
    {
        host.resize(400, 400);
        board->setGeometry(20, 20, 300, 300);
        MakeFigure(grid, 10, 10);
        Prepare(*board, grid, T);
        // Tab as a one-board host takes it: the board marks its own pieces.
        QObject::connect(board, &PENTOWINDOW::KeyRequested, board, [this](PENTOWINDOW::KeyRequest r) {
            // These two requests move the mark; every request, these two included, is then
            // recorded so that a test can see what the board asked for.
            if (r == PENTOWINDOW::KeyRequest::NextPiece || r == PENTOWINDOW::KeyRequest::PreviousPiece)
                board->MarkNextPiece(r == PENTOWINDOW::KeyRequest::NextPiece);
            requests << r;
        });
        host.show();
        host.activateWindow();
    }
    // Gives false if the window is not active within Qt's time limit. Tests check it first,
    // because keyboard focus depends on an active window.
    bool Ready() { return QTest::qWaitForWindowActive(&host); }
    // A deep copy, so later drawing on the surface cannot alter a snapshot taken before it.
    QImage Image() const { return board->pctFore()->Image().copy(); }
    void Key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        // Goes straight to the key field, whichever widget has the focus at that moment.
        QTest::keyClick(board->txtKey(), static_cast<Qt::Key>(k), mods);
    }

    ProgramFolder folder;
    fakes::TestServices services;
    QWidget host;
    PENTOGRID grid;
    PENTOWINDOW* board;
    QList<PENTOWINDOW::KeyRequest> requests;
};

/// Pixels of a and b that differ, as a set of cells of size T.
QList<QPoint> cellsThatDiffer(const QImage& a, const QImage& b)
{
    // A cell is added at its first differing pixel and skipped afterwards. The loops take their
    // bounds from a, so b must be at least as large.
    QList<QPoint> cells;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y) && !cells.contains(QPoint(x / T, y / T)))
                cells << QPoint(x / T, y / T);
    // Ordered by column, then row, as cellsOf collects them: QCOMPARE on two lists also compares
    // the order.
    std::sort(cells.begin(), cells.end(),
              [](QPoint p, QPoint q) { return std::pair(p.x(), p.y()) < std::pair(q.x(), q.y()); });
    return cells;
}

QList<QPoint> cellsOf(const PENTOGRID& grid, int32_t id)
{
    QList<QPoint> cells;
    for (int c = 0; c < grid.Width(); ++c)
        for (int r = 0; r < grid.Height(); ++r)
            if (grid.PentoID(c, r) == id)
                cells << QPoint(c, r);
    return cells;
}

} // namespace

// Each slot builds its own Scene, so no mark or floating piece passes from one test to the next.
// Q_OBJECT in a source file needs the .moc include at the end.
class BoardKeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void theMarkIsDrawnOnItsPieceAloneWithinAPartialRepaint()
    {
        Scene s;
        QVERIFY(s.Ready());
        // The L fills 4 x 2 cells from (1, 1), so its box runs from pixel 25 to 125 across and
        // from 25 to 75 down.
        QVERIFY(s.grid.AddPento(Piece(2), 1, 1)); // L
        QVERIFY(s.grid.AddPento(Piece(8), 4, 5)); // X
        s.board->PaintAll();
        const QImage plain = s.Image();

        QVERIFY(s.board->MarkNextPiece(true));
        QCOMPARE(s.board->KeyMark(), s.grid.PentoID(1, 1));
        const QImage first = s.Image();
        // The L has five of the eight cells in its box; a mark that spilled into the other three
        // would add cells here.
        QCOMPARE(cellsThatDiffer(plain, first), cellsOf(s.grid, s.board->KeyMark()));
        // Only the mark's box was composed.
        QCOMPARE(s.board->RepaintArea(), (PENTOWINDOW::Area{1 * T, 1 * T, 5 * T, 3 * T}));

        QVERIFY(s.board->MarkNextPiece(true));
        const QImage second = s.Image();
        // Compared with the unmarked image, so the L must have lost its mark too. The ID is read
        // at (5, 6), the centre of the X, because the corners of its box are empty.
        QCOMPARE(cellsThatDiffer(plain, second), cellsOf(s.grid, s.grid.PentoID(5, 6)));
        // A full repaint draws the mark exactly as the partial one did.
        s.board->PaintAll();
        QCOMPARE(s.Image(), second);
        // Mark 0 means no piece. No PaintAll follows, so clearing the mark has to restore the
        // picture by itself.
        s.board->SetKeyMark(0);
        QCOMPARE(s.Image(), plain);
    }

    void carriedByKeysOnWholeCellsAndDroppedWhereItLies()
    {
        Scene s;
        QVERIFY(s.Ready());
        QVERIFY(s.grid.AddPento(Piece(1), 2, 2)); // I lying down: (2..6, 2)
        QSignalSpy drops(s.board, &PENTOWINDOW::Drop);
        QSignalSpy refusals(s.board, &PENTOWINDOW::DropError);
        QSignalSpy floats(s.board, &PENTOWINDOW::Float);
        s.board->TakeKeyboardFocus();
        s.Key(Qt::Key_Return); // nothing marked: nothing happens
        QVERIFY(!s.board->PentoFloating());
        // Tab reaches the mark through KeyRequested and the handler in Scene; Return then picks up
        // the marked piece.
        s.Key(Qt::Key_Tab);
        s.Key(Qt::Key_Return);
        QCOMPARE(floats.count(), 1);
        QVERIFY(s.board->PentoFloating() && s.board->FloatShown() && s.board->KeyCarrying());
        // The same piece object is followed through all the moves below. While it floats, its
        // position is in pixels, not cells.
        const auto piece = s.board->FloatingPento();
        QCOMPARE(QPoint(piece->X(), piece->Y()), QPoint(2 * T, 2 * T));

        struct Move {
            Qt::Key key;
            QPoint cell;
        };
        // Right, down; up into the ring; left stops at the grid's edge.
        const std::vector<Move> moves
            = {{Qt::Key_Right, {3, 2}}, {Qt::Key_Down, {3, 3}}, {Qt::Key_Up, {3, 2}},   {Qt::Key_Up, {3, 1}},
               {Qt::Key_Up, {3, 0}},    {Qt::Key_Up, {3, 0}},   {Qt::Key_Left, {2, 0}}, {Qt::Key_Left, {1, 0}},
               {Qt::Key_Left, {0, 0}},  {Qt::Key_Left, {0, 0}}};
        // After each key the piece must sit exactly on a cell corner, for example (3, 2) * 25 =
        // (75, 50). The repeated last cells show that a key at the edge changes nothing.
        for (const Move& m : moves) {
            s.Key(m.key);
            QCOMPARE(QPoint(piece->X(), piece->Y()), m.cell * T);
        }
        // Over the ring: refused, still floating.
        s.Key(Qt::Key_Return);
        QCOMPARE(refusals.count(), 1);
        QVERIFY(s.board->PentoFloating());
        // Turned upright (a quarter turn back keeps its top-left cell), then down into the field.
        s.Key(Qt::Key_PageUp);
        // The count wraps within 0 to 3: one turn back from 0 gives 3, and the two turns forward
        // below give 0 and then 1.
        QCOMPARE(piece->RotationCount, int16_t(3));
        QCOMPARE(piece->Height(), int16_t(5));
        s.Key(Qt::Key_PageDown);
        s.Key(Qt::Key_PageDown);
        QCOMPARE(piece->RotationCount, int16_t(1));
        s.Key(Qt::Key_Right);
        s.Key(Qt::Key_Down);
        s.Key(Qt::Key_Return);
        QCOMPARE(drops.count(), 1);
        QVERIFY(!s.board->PentoFloating());
        for (int r = 1; r <= 5; ++r)
            QVERIFY(s.grid.PentoID(1, r) > 0);
    }

    void keysThatTypeNoCharacterNeverFlip()
    {
        Scene s;
        QVERIFY(s.Ready());
        QVERIFY(s.grid.AddPento(Piece(5), 3, 3)); // P
        s.board->TakeKeyboardFocus();
        s.Key(Qt::Key_Tab);
        s.Key(Qt::Key_Return);
        const auto piece = s.board->FloatingPento();
        QVERIFY(piece);
        s.Key(Qt::Key_A); // a typed character flips, as designed
        QCOMPARE(piece->FlipCount, int16_t(1));
        // Undo and redo are the window's: the key field's own text undo would flip again.
        for (auto [k, mods] : std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>{
                 {Qt::Key_Z, Qt::ControlModifier},
                 {Qt::Key_Y, Qt::ControlModifier},
                 {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
                 {Qt::Key_Home, Qt::NoModifier},
                 {Qt::Key_Tab, Qt::NoModifier},
                 {Qt::Key_F6, Qt::NoModifier}}) {
            s.Key(k, mods);
            QCOMPARE(piece->FlipCount, int16_t(1));
        }
        // An undo that reached the field would have emptied it, and a redo or a further character
        // would show here as well.
        QCOMPARE(s.board->txtKey()->text(), QString("a"));
        QCOMPARE(QApplication::focusWidget(), s.board->txtKey()); // Tab stayed on the board
    }

    void easyModeAsksBeforeAKeyTurn()
    {
        Scene s;
        QVERIFY(s.Ready());
        QVERIFY(s.grid.AddPento(Piece(2), 2, 2));
        s.board->fEasyMode = true;
        s.board->TakeKeyboardFocus();
        s.Key(Qt::Key_Tab);
        s.Key(Qt::Key_Return);
        const auto piece = s.board->FloatingPento();
        // Answers are taken in order: No leaves the piece unturned and easy mode on, Yes turns it
        // and ends easy mode.
        s.services.messages.answers = {platform::MsgAnswer::No, platform::MsgAnswer::Yes};
        s.Key(Qt::Key_PageDown);
        QCOMPARE(piece->RotationCount, int16_t(0));
        QVERIFY(s.board->fEasyMode);
        s.Key(Qt::Key_PageDown);
        QCOMPARE(piece->RotationCount, int16_t(1));
        QVERIFY(!s.board->fEasyMode);
        QCOMPARE(s.services.messages.shown.size(), size_t(2));
        QVERIFY(s.services.messages.shown[0].text.endsWith("Are you sure you want to rotate?"));
    }

    void withNothingToCarryTheKeysDoNothing()
    {
        Scene s;
        QVERIFY(s.Ready());
        QVERIFY(!s.board->MarkNextPiece(true)); // an empty grid has nothing to mark
        QCOMPARE(s.board->KeyMark(), 0);
        QVERIFY(!s.board->PickUpMarked());
        const QImage before = s.Image();
        s.board->TakeKeyboardFocus();
        for (Qt::Key k : {Qt::Key_Left, Qt::Key_PageDown, Qt::Key_Return, Qt::Key_Escape})
            s.Key(k);
        QVERIFY(!s.board->PentoFloating());
        QCOMPARE(s.Image(), before);
        // Escape asks for a put-back only when there is a piece to put back.
        QVERIFY(!s.requests.contains(PENTOWINDOW::KeyRequest::PutBack));
        // A mark whose piece has gone picks nothing up.
        QVERIFY(s.grid.AddPento(Piece(8), 3, 3));
        QVERIFY(s.board->MarkNextPiece(false));
        // The piece is taken from the grid directly, without telling the board, so the mark still
        // holds its ID. Cell (4, 4) is the centre of the X; the corner (3, 3) is empty.
        s.grid.RemovePento(4, 4);
        QVERIFY(!s.board->PickUpMarked());
        QVERIFY(!s.board->PentoFloating());
    }
};

QTEST_MAIN(BoardKeyboardTest)
#include "test_board_keyboard.moc"
