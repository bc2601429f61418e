// Keyboard play and undo in the play window, with real key events on the real boards.
#include "piece_squares.h"
#include "play_rig.h"

#include "board/board_surface.h"
#include "board/pentowindow.h"
#include "core/shared_values.h"
#include "platform/clickable_label.h"
#include "play/frmFinished.h"
#include "tests/support/children.h"
#include "tests/support/focus_ring.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QUndoStack>
#include <QtTest>

using namespace play_test;

namespace {

using play_test::Squares;
using play_test::SquaresOf;

/// A cell covered by the first piece of that type.
QPoint cellOfType(const PENTOGRID& grid, int type)
{
    for (int c = 0; c < grid.Width(); ++c)
        for (int r = 0; r < grid.Height(); ++r)
            if (grid.PentoID(c, r) > 0 && grid.PentoAt(c, r)->PentoType() == type)
                return {c, r};
    return {-1, -1};
}

struct State {
    PENTOGRID figure;
    PENTOGRID panel;
};

State stateOf(frmMain* w)
{
    return {w->FigureGrid().Clone(), w->PanelGrid().Clone()};
}

bool same(frmMain* w, const State& s)
{
    return w->FigureGrid().SameAs(s.figure) && w->PanelGrid().SameAs(s.panel);
}

std::vector<puzzle_format::PieceRecord> readRecords(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    const auto result = puzzle_format::Decode(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size())));
    return result.Error == puzzle_format::DecodeError::None ? result.Data.Pieces
                                                            : std::vector<puzzle_format::PieceRecord>{};
}

} // namespace

class PlayKeysTest : public QObject {
    Q_OBJECT

    /// A key as the player types it: to whatever has the keyboard focus, which must be a board.
    void key(frmMain* w, int k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY2(focus == w->PanelBoard()->txtKey() || focus == w->FigureBoard()->txtKey(),
                 "the keyboard is not on a board");
        QTest::keyClick(focus, static_cast<Qt::Key>(k), mods);
    }

    /// Tab until the panel marks a piece of this type, Enter, F6: the piece floats over the figure.
    void takeToFigure(frmMain* w, int type)
    {
        for (size_t i = 0; i <= w->PanelGrid().PentoCollection().size()
             && play_test::MarkedType(w->PanelBoard(), w->PanelGrid()) != type;
             ++i)
            key(w, Qt::Key_Tab);
        if (play_test::MarkedType(w->PanelBoard(), w->PanelGrid()) != type) {
            QStringList panel;
            for (const auto& entry : w->PanelGrid().PentoCollection())
                panel << QStringLiteral("%1:%2@%3,%4")
                             .arg(QString::fromStdString(entry.Key))
                             .arg(entry.Pento->PentoType())
                             .arg(entry.Pento->X())
                             .arg(entry.Pento->Y());
            QFAIL(qPrintable(QStringLiteral("Tab never marked a piece of type %1; the panel holds %2, marked %3, "
                                            "floating %4/%5")
                                 .arg(type)
                                 .arg(panel.join(' '))
                                 .arg(w->PanelBoard()->KeyMark())
                                 .arg(w->PanelBoard()->PentoFloating())
                                 .arg(w->FigureBoard()->PentoFloating())));
        }
        key(w, Qt::Key_Return);
        QVERIFY(w->PanelBoard()->PentoFloating());
        QVERIFY(w->PanelBoard()->FloatShown());
        QCOMPARE(w->PanelBoard()->FloatingPento()->PentoType(), type);
        key(w, Qt::Key_F6);
        QVERIFY(w->FigureBoard()->FloatShown());
        QVERIFY(!w->PanelBoard()->FloatShown());
        QCOMPARE(QApplication::focusWidget(), w->FigureBoard()->txtKey());
    }

    /// Page Down (and a typed letter to mirror) until the floating piece lies as the record says,
    /// then the arrows to its cell.
    void turnAndMove(frmMain* w, const puzzle_format::PieceRecord& record)
    {
        PENTOWINDOW* figure = w->FigureBoard();
        const Squares wanted = SquaresOf(record);
        for (int tries = 0; tries < 8 && SquaresOf(*figure->FloatingPento()) != wanted; ++tries)
            key(w, tries == 3 ? Qt::Key_M : Qt::Key_PageDown);
        QCOMPARE(SquaresOf(*figure->FloatingPento()), wanted);
        const int t = figure->TileWidth();
        for (int steps = 0; steps < 40; ++steps) {
            const PENTO& p = *figure->FloatingPento();
            QCOMPARE(p.X() % t, 0);
            QCOMPARE(p.Y() % t, 0);
            const int c = p.X() / t;
            const int r = p.Y() / t;
            if (c == record.X && r == record.Y)
                break;
            key(w,
                c < record.X       ? Qt::Key_Right
                    : c > record.X ? Qt::Key_Left
                    : r < record.Y ? Qt::Key_Down
                                   : Qt::Key_Up);
        }
        QCOMPARE(figure->FloatingPento()->X(), record.X * t);
        QCOMPARE(figure->FloatingPento()->Y(), record.Y * t);
    }

private slots:
    void aCataloguePuzzleSolvedWithTheKeyboardOnly()
    {
        PlayRig rig;
        const QString source = qEnvironmentVariable("TR_SOURCE_DIR") + QStringLiteral("/data/puzzles/tiny box.pzl");
        const auto records = readRecords(source);
        QVERIFY(records.size() >= 2);
        QVERIFY(QFile::copy(source, rig.PuzzlePath(QStringLiteral("tiny box"))));
        frmMain* w = rig.ShowAndCancel();
        QVERIFY(w);
        QVERIFY(w->LoadPuzzleFile(rig.PuzzlePath(QStringLiteral("tiny box"))));
        QCOMPARE(QApplication::focusWidget(), w->PanelBoard()->txtKey());

        bool finished = false;
        for (size_t i = 0; i < records.size(); ++i) {
            takeToFigure(w, records[i].PentoType);
            turnAndMove(w, records[i]);
            if (i + 1 == records.size()) {
                WhenModal<frmFinished>([&](frmFinished* dialog) {
                    finished = true;
                    QCOMPARE(w->FigureBoard()->EmptyCount(), int16_t(0));
                    QCOMPARE(w->UndoStack().count(), int(records.size()));
                    QTest::mouseClick(support::Child<ClickableLabel>(dialog, "lblRetry"), Qt::LeftButton);
                });
            }
            key(w, Qt::Key_Return);
            if (i + 1 < records.size()) {
                QVERIFY(!w->FigureBoard()->PentoFloating());
                QCOMPARE(w->FigureGrid().PentoCollection().size(), i + 1);
            }
        }
        QVERIFY(WaitFor([&] { return finished && !QApplication::activeModalWidget(); }));
        QVERIFY(!ModalWatchTimedOut);
        // "Redo this puzzle" laid it out afresh: the history too.
        QCOMPARE(w->UndoStack().count(), 0);
        QCOMPARE(w->PanelGrid().PentoCollection().size(), records.size());
    }

    void undoAndRedoRestoreBothGridsExactly()
    {
        PlayRig rig;
        shared::RandomRotation = false;
        shared::RandomFlip = false;
        // An L mirrored and turned three times, a Z turned once, a P mirrored.
        const std::vector<puzzle_format::PieceRecord> records = {{2, 1, 1, 3, 1}, {4, 6, 2, 1, 0}, {5, 2, 7, 0, 1}};
        WritePuzzle(rig.PuzzlePath(QStringLiteral("three")), MakePuzzle(records));
        frmMain* w = rig.ShowAndCancel();
        QVERIFY(w);
        QVERIFY(w->LoadPuzzleFile(rig.PuzzlePath(QStringLiteral("three"))));
        PENTOWINDOW* figure = w->FigureBoard();
        PENTOWINDOW* panel = w->PanelBoard();

        std::vector<State> states{stateOf(w)};
        // 1: the L to its cell; 2: the Z there, turned a quarter back first and then to its place.
        takeToFigure(w, 2);
        turnAndMove(w, records[0]);
        key(w, Qt::Key_Return);
        states.push_back(stateOf(w));
        takeToFigure(w, 4);
        key(w, Qt::Key_PageUp);
        turnAndMove(w, records[1]);
        key(w, Qt::Key_Return);
        states.push_back(stateOf(w));
        // 3: the L lifted off the figure with the mouse and carried back to the panel by keys.
        const int t = figure->TileWidth();
        auto pressOn = [&](QPoint cell) {
            const QPoint at = SurfacePoint(figure, cell * t + QPoint(t / 2, t / 2));
            QTest::mouseMove(figure->pctFore(), at);
            QTest::mouseClick(figure->pctFore(), Qt::LeftButton, {}, at);
            QCoreApplication::processEvents();
        };
        pressOn(cellOfType(w->FigureGrid(), 2));
        QVERIFY(figure->PentoFloating());
        key(w, Qt::Key_F6);
        QVERIFY(panel->FloatShown() && !figure->FloatShown());
        key(w, Qt::Key_Return);
        QVERIFY(!figure->PentoFloating() && !panel->PentoFloating());
        QCOMPARE(w->FigureGrid().PentoCollection().size(), size_t(1));
        states.push_back(stateOf(w));
        // The Z picked up and put back with Escape: no move.
        pressOn(cellOfType(w->FigureGrid(), 4));
        QVERIFY(figure->PentoFloating());
        key(w, Qt::Key_Escape);
        QVERIFY(!figure->PentoFloating() && !panel->PentoFloating());
        QVERIFY(same(w, states.back()));
        QCOMPARE(w->UndoStack().count(), 3);

        // Back to the start, each key of the three taking one move back.
        for (int i = 3; i > 0; --i) {
            key(w, Qt::Key_Z, Qt::ControlModifier);
            QVERIFY2(same(w, states[size_t(i - 1)]), qPrintable(QStringLiteral("after undoing move %1").arg(i)));
        }
        key(w, Qt::Key_Z, Qt::ControlModifier); // nothing left to take back
        QVERIFY(same(w, states[0]));
        const std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> redoKeys
            = {{Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
               {Qt::Key_Y, Qt::ControlModifier},
               {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier}};
        for (size_t i = 0; i < redoKeys.size(); ++i) {
            key(w, redoKeys[i].first, redoKeys[i].second);
            QVERIFY2(same(w, states[i + 1]), qPrintable(QStringLiteral("after redoing move %1").arg(i + 1)));
        }

        // A floating piece goes back first: the P lifted and turned, then Ctrl+Z.
        takeToFigure(w, 5);
        key(w, Qt::Key_PageDown);
        key(w, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!figure->PentoFloating() && !panel->PentoFloating());
        QVERIFY(same(w, states[2]));
        // A new move after an undo drops what could be redone.
        key(w, Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(same(w, states[3]));
        key(w, Qt::Key_Z, Qt::ControlModifier);
        key(w, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(same(w, states[1]));
        takeToFigure(w, 5);
        turnAndMove(w, records[2]);
        key(w, Qt::Key_Return);
        QVERIFY(!figure->PentoFloating());
        QVERIFY(!w->UndoStack().canRedo());
        QCOMPARE(w->UndoStack().count(), 2);
        key(w, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(same(w, states[1]));

        // Loading a puzzle starts the history afresh.
        w->ReloadPuzzle();
        QCOMPARE(w->UndoStack().count(), 0);
        QVERIFY(!support::Child<QAction>(w, "mnuEditUndo")->isEnabled());
    }

    void escapeAndRefusedDropsKeepTheGrids()
    {
        PlayRig rig;
        frmMain* w = rig.ShowAndCancel();
        QVERIFY(w);
        PENTOWINDOW* figure = w->FigureBoard();
        PENTOWINDOW* panel = w->PanelBoard();
        const State start = stateOf(w);
        fakes::Sequencer* wrong = rig.sequencers.made.at(0);

        // The start puzzle's I: carried over, turned, moved, then Escape puts it back as it was.
        takeToFigure(w, 1);
        key(w, Qt::Key_PageDown);
        key(w, Qt::Key_Right);
        key(w, Qt::Key_Escape);
        QVERIFY(!figure->PentoFloating() && !panel->PentoFloating());
        QVERIFY(same(w, start));
        QCOMPARE(w->UndoStack().count(), 0);

        // Over the background ring a drop is refused with the wrong-drop sound; it keeps floating.
        takeToFigure(w, 1);
        for (int i = 0; i < 20; ++i)
            key(w, Qt::Key_Up);
        QCOMPARE(figure->FloatingPento()->Y(), 0);
        wrong->TakeCommands();
        key(w, Qt::Key_Return);
        QVERIFY(wrong->TakeCommands().contains(QStringLiteral("Play")));
        QVERIFY(figure->PentoFloating());
        QCOMPARE(w->UndoStack().count(), 0);
        // Tab waits while a piece is carried, and the arrows keep it within the grid.
        const int32_t mark = panel->KeyMark();
        key(w, Qt::Key_Tab);
        QCOMPARE(panel->KeyMark(), mark);
        for (int i = 0; i < 20; ++i)
            key(w, Qt::Key_Right);
        const int t = figure->TileWidth();
        QCOMPARE(figure->FloatingPento()->X() + figure->FloatingPento()->Width() * t, w->FigureGrid().Width() * t);
        // Back to the panel with F6, and Escape there too.
        key(w, Qt::Key_F6);
        QVERIFY(panel->FloatShown() && !figure->FloatShown());
        QCOMPARE(QApplication::focusWidget(), panel->txtKey());
        key(w, Qt::Key_Escape);
        QVERIFY(same(w, start));
    }

    void theMouseTakesOverAgain()
    {
        PlayRig rig;
        frmMain* w = rig.ShowAndCancel();
        QVERIFY(w);
        PENTOWINDOW* figure = w->FigureBoard();
        takeToFigure(w, 1);
        QVERIFY(figure->KeyCarrying());
        const QPoint before(figure->FloatingPento()->X(), figure->FloatingPento()->Y());
        const int t = figure->TileWidth();
        const QPoint pointer = SurfacePoint(figure, QPoint(7 * t + 3, 8 * t + 4));
        QTest::mouseMove(figure->pctFore(), pointer);
        QVERIFY(WaitFor([&] { return !figure->KeyCarrying(); }));
        const QPoint after(figure->FloatingPento()->X() + figure->GrabX(),
                           figure->FloatingPento()->Y() + figure->GrabY());
        QVERIFY(after != before);
        QCOMPARE(after, QPoint(7 * t + 3, 8 * t + 4));
    }

    /// The window's focus ring lies on the frame of the board whose key field has the keys.
    void theRingShowsWhichBoardHasTheKeys()
    {
        PlayRig rig;
        frmMain* w = rig.ShowAndCancel();
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        auto frameOf = [w](PENTOWINDOW* board) {
            return QRect(board->pctFore()->mapTo(w, QPoint(0, 0)), board->pctFore()->size());
        };
        auto ringOn = [&](PENTOWINDOW* board) {
            QString why;
            const bool drawn = support::RingDrawn(*w, &why);
            return support::FocusRing(*w) == frameOf(board) && drawn;
        };
        QCOMPARE(QApplication::focusWidget(), w->PanelBoard()->txtKey());
        QVERIFY(WaitFor([&] { return ringOn(w->PanelBoard()); }));
        takeToFigure(w, 1);
        QVERIFY(WaitFor([&] { return ringOn(w->FigureBoard()); }));
        key(w, Qt::Key_F6);
        QVERIFY(WaitFor([&] { return ringOn(w->PanelBoard()); }));
        // A new layout moves the boards; the ring goes with them.
        w->resize(w->width() - 90, w->height() - 40);
        QVERIFY(WaitFor([&] { return frameOf(w->PanelBoard()) != QRect() && ringOn(w->PanelBoard()); }));
    }
};

QTEST_MAIN(PlayKeysTest)
#include "test_play_keys.moc"
