// The editor as a designer's bench: the live analysis on its worker thread, drawing cells with
// the mouse, Fill and its refusals, and the other solutions of a puzzle.
#include "board/board_surface.h"
#include "board/pentowindow.h"
#include "core/shared_values.h"
#include "editor/editor_analysis.h"
#include "editor/fill_runner.h"
#include "editor/frmEdit.h"
#include "kit/window_registry.h"
#include "puzzlefile/basTiles.h"
#include "puzzlefile/puzzle_format.h"
#include "solver/puzzle_analysis.h"

#include "tests/editor/editor_rig.h"
#include "tests/support/children.h"
#include "tests/support/fakes.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <span>

using Kind = WindowRegistry::Kind;
using editor_analysis::Analyser;
using editor_analysis::Puzzle;
using editor_test::Program;
using editor_test::ProgramHome;
using platform::MsgAnswer;

namespace {

// The exact wording is compared with what the message double recorded, so a change of text in the
// editor has to be made here too.
const QString CoverFirstText = "Cover the figure with pieces first, by hand or with Fill.";
const QString OnlySolutionText = "These pieces cover this figure in only one way.";

// Each letter is one piece and repeats add up, so "YLT" gives a PieceCount of 3. Uncovered keeps
// its default; a test that needs open cells sets it afterwards.
Puzzle puzzleOf(const solver::Figure& figure, const char* pieces)
{
    Puzzle p;
    p.Figure = figure;
    p.Pieces = solver::ParseCounts(pieces);
    p.PieceCount = solver::PieceTotal(p.Pieces);
    return p;
}

// A 9 x 9 box with a 3 x 2 hole: 15 pieces whose capped count takes the longest of all measured.
solver::Figure holedBox()
{
    // 81 cells less the 6 of the hole, in columns 3 to 5 and rows 4 and 5, leave 75, which is 5
    // for each of the 15 pieces.
    solver::Figure f = solver::Figure::Rectangle(9, 9);
    for (int x = 3; x < 6; ++x)
        for (int y = 4; y < 6; ++y)
            f.Set(x, y, false);
    return f;
}

// 70 cells with no covering: every way of covering the box above is tried before the part below
// fails, which no budget Fill would be given comes near.
const std::vector<std::string> EndlessRows = {
    "##########", "##########", "##########", "##########", "##########",
    "##########", "..........", "#.#.#.....", "#####.....", "#...#.....",
};

// A multiset keeps repeated types apart from single ones, so two coverings compare equal only if
// they use the same pieces equally often.
std::multiset<int> typesOn(const PENTOGRID& grid)
{
    std::multiset<int> types;
    for (const auto& e : grid.PentoCollection())
        types.insert(e.Pento->PentoType());
    return types;
}

// The cells the pieces cover; fails on a cell covered twice.
std::set<std::pair<int, int>> coveredBy(const PENTOGRID& grid)
{
    // An overlap returns the empty set, which then differs from the non-empty figure a test
    // compares it with.
    std::set<std::pair<int, int>> cells;
    for (const auto& placed : editor_analysis::PiecesOf(grid))
        for (const solver::Cell& c : placed.Squares)
            if (!cells.insert({c.x, c.y}).second)
                return {};
    return cells;
}

} // namespace

class EditorBenchTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ProgramHome> home_;
    std::unique_ptr<Program> program_;
    QString userFolder_;

    frmEdit* openEditor() { return program_->OpenEditor(); }

    static QString panel(frmEdit* e) { return support::Child<QLabel>(e, "lblAnalysis")->text(); }

    // The result is relative to pctFore, whose frame shifts the cells. With tiles of 30 and a
    // frame of 2, cell (2, 3) has its centre at (77, 107).
    static QPoint cellCentre(frmEdit* e, int c, int r)
    {
        const int t = e->EditingBoard()->TileWidth();
        const int frame = e->EditingBoard()->pctFore()->FrameWidth();
        return QPoint(c * t + t / 2 + frame, r * t + t / 2 + frame);
    }

    // Follows Qt's convention for the two button arguments: button is the one that changed, held
    // is the state after the event. A press therefore names its button in both, a move has no
    // changed button and a release has none held. sendEvent delivers at once, so the effect can be
    // checked on the next line.
    static void mouse(frmEdit* e, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, int c, int r)
    {
        QWidget* fore = e->EditingBoard()->pctFore();
        const QPoint at = cellCentre(e, c, r);
        QMouseEvent ev(type, at, fore->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(fore, &ev);
    }

    /// A press on the first cell, a drag over the others and the release, with one button.
    static void stroke(frmEdit* e, Qt::MouseButton button, const std::vector<std::pair<int, int>>& cells)
    {
        // The list must not be empty, since its first and last entries are read unchecked. One
        // cell gives a press and a release with no move between them.
        mouse(e, QEvent::MouseButtonPress, button, button, cells.front().first, cells.front().second);
        for (size_t i = 1; i < cells.size(); ++i)
            mouse(e, QEvent::MouseMove, Qt::NoButton, button, cells[i].first, cells[i].second);
        mouse(e, QEvent::MouseButtonRelease, button, Qt::NoButton, cells.back().first, cells.back().second);
    }

    // Both ends are included: row(2, 2, 6) gives five cells. A range with from above to gives an
    // empty list, which stroke cannot take.
    static std::vector<std::pair<int, int>> row(int r, int from, int to)
    {
        std::vector<std::pair<int, int>> cells;
        for (int c = from; c <= to; ++c)
            cells.push_back({c, r});
        return cells;
    }

    static std::set<std::pair<int, int>> figureCells(const PENTOGRID& grid)
    {
        // The grid's frame is background as well, so the cells found are the figure alone while
        // the editor is drawing.
        std::set<std::pair<int, int>> cells;
        for (int y = 0; y < grid.Height(); ++y)
            for (int x = 0; x < grid.Width(); ++x)
                if (!grid.IsBackground(x, y))
                    cells.insert({x, y});
        return cells;
    }

    /// Paints the rows' cells with the mouse, one stroke for each run of cells in a row.
    static void strokeRows(frmEdit* e, const std::vector<std::string>& rows)
    {
        for (size_t y = 0; y < rows.size(); ++y)
            for (size_t x = 0; x < rows[y].size(); ++x) {
                if (rows[y][x] != '#' || (x > 0 && rows[y][x - 1] == '#'))
                    continue;
                size_t end = x;
                while (end + 1 < rows[y].size() && rows[y][end + 1] == '#')
                    ++end;
                stroke(e, Qt::LeftButton,
                       row(static_cast<int>(y) + 1, static_cast<int>(x) + 1, static_cast<int>(end) + 1));
            }
    }

    /// Paints the rows' cells straight into the grid of a drawing editor, as strokes would.
    static void drawRows(frmEdit* e, const std::vector<std::string>& rows, int left = 1, int top = 1)
    {
        // Only '#' changes a cell; other characters leave it as it was. With the default offset,
        // "#.#" sets columns 1 and 3 of row 1, just inside the frame. No stroke is recorded and
        // fFileChanged is not set, which the refusal test relies on.
        for (size_t y = 0; y < rows.size(); ++y)
            for (size_t x = 0; x < rows[y].size(); ++x)
                if (rows[y][x] == '#')
                    e->EditingGrid().SetGridEmpty(left + static_cast<int>(x), top + static_cast<int>(y));
    }

    void trigger(frmEdit* e, const char* action) { support::Child<QAction>(e, action)->trigger(); }

    /// Fill from the menu and its end, which arrives from the event loop: true when it covered.
    bool fill(frmEdit* e)
    {
        QSignalSpy finished(e, &frmEdit::FillFinished);
        trigger(e, "mnuPuzzleFill");
        if (finished.isEmpty() && !finished.wait(120000))
            return false;
        return finished.size() == 1 && finished.front().front().toBool();
    }

private slots:
    void init()
    {
        home_ = std::make_unique<ProgramHome>();
        QVERIFY(home_->Ok());
        userFolder_ = home_->UserFolder();
        program_ = std::make_unique<Program>();
    }

    void cleanup()
    {
        // The reverse of init: the windows close while their program folder still exists.
        program_.reset();
        home_.reset();
    }

    // The counts for figures whose solutions are known, as the panel shows them.
    void analyserCountsKnownFigures()
    {
        struct Case {
            const char* name;
            Puzzle puzzle;
            uint64_t solutions;
            bool complete;
            QString line;
        };
        const Case cases[] = {
            {"3 x 20", puzzleOf(solver::Figure::Rectangle(20, 3), "FILNPTUVWXYZ"), 2, true, "Solutions: 2"},
            {"3 x 5 with YLT", puzzleOf(solver::Figure::Rectangle(5, 3), "YLT"), 1, true, "Solutions: 1, unique"},
            {"15 x 5 at the cap", puzzleOf(solver::Figure::Rectangle(15, 5), "YYYYILWZPVFXNUT"),
             editor_analysis::CountCap, false, "Solutions: more than 10000"},
        };
        // One analyser serves all the cases, so each Start must also replace the result of the
        // case before.
        Analyser analyser;
        for (const Case& c : cases) {
            analyser.Start(c.puzzle);
            QVERIFY(analyser.Counting());
            // Checked before the event loop runs again, so even a quick count has to show as under
            // way first.
            QVERIFY2(editor_analysis::Text(analyser.Current(), analyser.Result()).contains("Solutions: counting..."),
                     c.name);
            QTRY_VERIFY_WITH_TIMEOUT(!analyser.Counting(), 120000);
            QVERIFY2(analyser.Result(), c.name);
            QCOMPARE(analyser.Result()->Solutions, c.solutions);
            QCOMPARE(analyser.Result()->Complete, c.complete);
            // The search hands over its first solutions, one of each class.
            const solver::PreparedFigure prepared(c.puzzle.Figure);
            // ClassOf gives the same key to a covering and its turned copies. If there are as many
            // different keys as tilings, no class was handed over twice.
            std::set<std::vector<int>> classes;
            for (const solver::Tiling& t : analyser.Result()->Tilings)
                classes.insert(prepared.ClassOf(t));
            // The number of tilings kept is limited apart from the count itself: a figure with 2
            // solutions gives 2 tilings if the limit allows, a capped one gives SolutionLimit.
            QCOMPARE(analyser.Result()->Tilings.size(), std::min<size_t>(c.solutions, editor_analysis::SolutionLimit));
            QCOMPARE(classes.size(), analyser.Result()->Tilings.size());
            // An empty key stands for no class, so it must not pass as one of the distinct ones.
            QVERIFY(!classes.count({}));
            QVERIFY2(editor_analysis::Text(analyser.Current(), analyser.Result()).contains(c.line), c.name);
        }
    }

    // A count of exactly the cap is exact; one more is "more than" the cap.
    void countIsExactAtTheCapAndMoreAboveIt()
    {
        struct Case {
            const char* name;
            Puzzle puzzle;
            uint64_t cap;
            uint64_t solutions;
            bool complete;
            QString line;
        };
        const Case cases[] = {
            {"3 x 20 capped at its 2", puzzleOf(solver::Figure::Rectangle(20, 3), "FILNPTUVWXYZ"), 2, 2, true,
             "Solutions: 2\n"},
            {"3 x 20 capped at 1", puzzleOf(solver::Figure::Rectangle(20, 3), "FILNPTUVWXYZ"), 1, 1, false,
             "Solutions: more than 1\n"},
            {"5 x 12 capped at its 1010", puzzleOf(solver::Figure::Rectangle(12, 5), "FILNPTUVWXYZ"), 1010, 1010, true,
             "Solutions: 1010\n"},
            {"5 x 12 capped at 1009", puzzleOf(solver::Figure::Rectangle(12, 5), "FILNPTUVWXYZ"), 1009, 1009, false,
             "Solutions: more than 1009\n"},
            {"3 x 5 with YLT capped at its 1", puzzleOf(solver::Figure::Rectangle(5, 3), "YLT"), 1, 1, true,
             "Solutions: 1, unique\n"},
        };
        for (const Case& c : cases) {
            bool stopped = true;
            const editor_analysis::Count count
                = editor_analysis::CountSolutions(c.puzzle.Figure, c.puzzle.Pieces, nullptr, &stopped, c.cap);
            QVERIFY2(!stopped, c.name);
            QCOMPARE(count.Solutions, c.solutions);
            QCOMPARE(count.Complete, c.complete);
            QVERIFY2(editor_analysis::Text(c.puzzle, count).contains(c.line), c.name);
        }
        // A cancelled count says it stopped.
        const std::atomic<bool> cancel{true};
        bool stopped = false;
        editor_analysis::CountSolutions(solver::Figure::Rectangle(12, 5), solver::ParseCounts("FILNPTUVWXYZ"), &cancel,
                                        &stopped);
        QVERIFY(stopped);
    }

    // The label follows the catalogue's rules from the pieces and the measured count.
    void labelFollowsTheRules()
    {
        struct Case {
            int pieces;
            uint64_t solutions;
            bool complete;
            const char* label;
        };
        // The rows sit at the edges where the label changes: 5 to 6 pieces, 7 to 8 and 12 to 13.
        // With 9 or 12 pieces a single solution makes Expert and more make Intermediate, while 13
        // pieces are Expert even with the count cut off at 10000.
        const Case cases[] = {
            {3, 1, true, "Novice"},
            {5, 40, true, "Novice"},
            {6, 1, true, "Easy"},
            {7, 300, true, "Easy"},
            {8, 1, true, "Intermediate"},
            {9, 1, true, "Expert"},
            {9, 2, true, "Intermediate"},
            {12, 1, true, "Expert"},
            {12, 2339, true, "Intermediate"},
            {12, 10000, false, "Intermediate"},
            {13, 10000, false, "Expert"},
            {15, 3, true, "Expert"},
        };
        for (const Case& c : cases) {
            // No search runs here: the text is made from these numbers alone. The strip is there
            // for its cell count, 3 pieces giving 15 cells, and need not be one that pieces could
            // cover.
            Puzzle p;
            p.Figure = solver::Figure::Rectangle(c.pieces * 5, 1);
            p.PieceCount = c.pieces;
            editor_analysis::Count count;
            count.Solutions = c.solutions;
            count.Complete = c.complete;
            const QString text = editor_analysis::Text(p, count);
            QVERIFY2(text.endsWith(QStringLiteral("Difficulty: %1").arg(c.label)), qPrintable(text));
            QVERIFY(text.startsWith(QStringLiteral("Cells: %1   Pieces: %2\n").arg(c.pieces * 5).arg(c.pieces)));
            // A count that stopped early proves nothing about uniqueness, so the word needs a
            // complete count of exactly 1.
            QCOMPARE(text.contains("unique"), c.complete && c.solutions == 1);
        }
    }

    // A later start stops the count under way inside the search and reports only itself.
    void aNewStartCancelsTheRunningCount()
    {
        Analyser analyser;
        analyser.Start(puzzleOf(holedBox(), "YYYYILWZPVFXNUT"));
        QVERIFY(analyser.Counting());
        // Waiting until the worker has begun makes the next Start interrupt a running search and
        // not one that is still to start.
        QTRY_COMPARE(analyser.Begun(), 1);
        analyser.Start(puzzleOf(solver::Figure::Rectangle(20, 3), "FILNPTUVWXYZ"));
        QTRY_VERIFY_WITH_TIMEOUT(!analyser.Counting(), 20000);
        QCOMPARE(analyser.Result()->Solutions, uint64_t(2));
        // The worker may report the stopped count later than the new result arrives, so this is
        // waited for as well.
        QTRY_COMPARE(analyser.Cancelled(), 1);
        // A puzzle with nothing to count cancels as well and shows no count.
        analyser.Start(puzzleOf(holedBox(), "YYYYILWZPVFXNUT"));
        // The third search to begin: the holed box, the 3 x 20 and now the holed box again.
        QTRY_COMPARE(analyser.Begun(), 3);
        Puzzle uncovered = puzzleOf(holedBox(), "YYYYILWZPVFXNUT");
        // Any number other than 0 will do to make the puzzle uncountable; the pieces and the
        // figure stay those of the long count, so only this field explains the difference.
        uncovered.Uncovered = 5;
        analyser.Start(uncovered);
        // No waiting here: the start itself must drop both the counting state and the old result,
        // even if the worker has not stopped yet.
        QVERIFY(!analyser.Counting());
        QVERIFY(!analyser.Result());
        QTRY_COMPARE(analyser.Cancelled(), 2);
        QVERIFY(editor_analysis::Text(analyser.Current(), analyser.Result())
                    .endsWith("5 cells not covered yet: Fill covers them."));
    }

    void drawingPaintsAndErasesWithTheMouse()
    {
        frmEdit* e = openEditor();
        QVERIFY(e);
        // The panel sits below the arrow buttons (which end at 327), left of the board (at 241).
        QCOMPARE(support::Child<QLabel>(e, "lblAnalysis")->geometry(), QRect(8, 336, 225, 84));
        QCOMPARE(panel(e), QString("Cells: 0   Pieces: 0\nSolutions: none yet"));
        trigger(e, "mnuPuzzleDraw");
        QVERIFY(e->Drawing());
        QVERIFY(figureCells(e->EditingGrid()).empty());
        QVERIFY(!e->Document().FileChanged());

        stroke(e, Qt::LeftButton, row(2, 2, 6));
        QCOMPARE(figureCells(e->EditingGrid()),
                 (std::set<std::pair<int, int>>{{2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}}));
        QVERIFY(e->Document().FileChanged());
        QCOMPARE(e->LastEdit(), QString("Paint"));
        QVERIFY(panel(e).startsWith("Cells: 5   Pieces: 0"));

        // A press on a figure cell erases along the drag; the right button always erases; the
        // frame and the middle button do nothing.
        stroke(e, Qt::LeftButton, {{4, 2}, {5, 2}, {5, 3}});
        QCOMPARE(e->LastEdit(), QString("Erase"));
        stroke(e, Qt::RightButton, {{2, 2}, {2, 3}});
        stroke(e, Qt::LeftButton, {{0, 0}, {0, 1}});
        stroke(e, Qt::MiddleButton, {{7, 7}, {8, 7}});
        QCOMPARE(figureCells(e->EditingGrid()), (std::set<std::pair<int, int>>{{3, 2}, {6, 2}}));
        QVERIFY(panel(e).startsWith("Cells: 2   Pieces: 0"));
        QVERIFY(panel(e).contains("2 cells not covered yet"));

        // A drag with no button held paints nothing.
        mouse(e, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, 9, 9);
        QVERIFY(!e->EditingGrid().IsEmpty(9, 9));

        // Leaving the drawing frees the whole field again, as the editor always has it.
        trigger(e, "mnuPuzzleDraw");
        QVERIFY(!e->Drawing());
        QCOMPARE(e->EditingBoard()->EmptyCount(), int16_t(144));
    }

    // The pointer's moves come far apart when the hand is fast: the stroke paints the cells it
    // passed over between them, and erases them again the same way, one step to undo each.
    void aFastStrokeLeavesNoGaps()
    {
        frmEdit* e = openEditor();
        QVERIFY(e);
        trigger(e, "mnuPuzzleDraw");
        stroke(e, Qt::LeftButton, {{2, 2}, {8, 5}});
        // The cells the straight line between the two cell centres crosses.
        const std::set<std::pair<int, int>> line{{2, 2}, {3, 2}, {3, 3}, {4, 3}, {5, 3},
                                                 {5, 4}, {6, 4}, {7, 4}, {7, 5}, {8, 5}};
        QCOMPARE(figureCells(e->EditingGrid()), line);
        QCOMPARE(e->UndoStack().count(), 1);
        stroke(e, Qt::RightButton, {{2, 2}, {8, 2}});
        QCOMPARE(figureCells(e->EditingGrid()),
                 (std::set<std::pair<int, int>>{{3, 3}, {4, 3}, {5, 3}, {5, 4}, {6, 4}, {7, 4}, {7, 5}, {8, 5}}));
        QCOMPARE(e->UndoStack().count(), 2);
    }

    void eachStrokeAndEachFillIsOneStepToUndo()
    {
        frmEdit* e = openEditor();
        QVERIFY(e);
        trigger(e, "mnuPuzzleDraw");
        // A plus in two strokes, and a stray cell.
        stroke(e, Qt::LeftButton, row(3, 2, 4));
        stroke(e, Qt::LeftButton, {{3, 2}});
        stroke(e, Qt::LeftButton, {{3, 4}});
        const auto plus = figureCells(e->EditingGrid());
        QCOMPARE(plus.size(), size_t(5));
        QCOMPARE(e->UndoStack().count(), 3);

        e->Undo();
        QCOMPARE(figureCells(e->EditingGrid()).size(), size_t(4));
        e->Undo();
        e->Undo();
        QVERIFY(figureCells(e->EditingGrid()).empty());
        e->Redo();
        QCOMPARE(figureCells(e->EditingGrid()).size(), size_t(3));
        e->Redo();
        e->Redo();
        QCOMPARE(figureCells(e->EditingGrid()), plus);

        QVERIFY(fill(e));
        QCOMPARE(e->EditingGrid().PentoID(3, 3) > 0, true);
        e->Undo();
        QCOMPARE(e->EditingGrid().PentoID(3, 3), 0);
        QCOMPARE(figureCells(e->EditingGrid()), plus);
        e->Redo();
        QVERIFY(e->EditingGrid().PentoID(3, 3) > 0);

        // The history keeps the figure as drawn: leaving the drawing starts it afresh.
        trigger(e, "mnuPuzzleDraw");
        QCOMPARE(e->UndoStack().count(), 0);
        QVERIFY(e->EditingGrid().PentoID(3, 3) > 0);
    }

    void fillCoversTheDrawnFigureThenSavesAndOpens()
    {
        frmEdit* e = openEditor();
        QVERIFY(e);
        trigger(e, "mnuPuzzleDraw");
        for (int r = 3; r <= 7; ++r)
            stroke(e, Qt::LeftButton, row(r, 1, 12));
        const auto figure = figureCells(e->EditingGrid());
        QCOMPARE(figure.size(), size_t(60));
        e->Document().SetFileChanged(false);

        // The answer comes from the worker through the event loop; until then the panel says so.
        QSignalSpy finished(e, &frmEdit::FillFinished);
        trigger(e, "mnuPuzzleFill");
        QVERIFY(e->Filling());
        QVERIFY(e->EditingGrid().PentoCollection().empty());
        QCOMPARE(panel(e),
                 QString("Cells: 60   Pieces: 0\nFill: looking for a covering...\n"
                         "Drawing: clicks paint or erase cells; erasing removes pieces too."));
        QVERIFY(finished.wait(60000));
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.front().front().toBool(), true);
        QVERIFY(!e->Filling());
        QVERIFY(program_->ts.messages.shown.empty());
        QCOMPARE(e->LastEdit(), QString("Fill"));
        QVERIFY(e->Document().FileChanged());
        QCOMPARE(coveredBy(e->EditingGrid()), figure);
        const std::multiset<int> twelve{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
        QCOMPARE(typesOn(e->EditingGrid()), twelve);
        QVERIFY(panel(e).contains("Solutions: counting..."));
        QTRY_VERIFY_WITH_TIMEOUT(panel(e).contains("Solutions: 1010\nDifficulty: Intermediate"), 60000);
        QVERIFY(panel(e).startsWith("Cells: 60   Pieces: 12"));

        program_->ts.fileDialogs.answers.push_back(userFolder_ + "/band");
        trigger(e, "mnuFileSaveAs");
        QVERIFY(e->Saved());
        const QString saved = userFolder_ + "/band.pzl";
        QCOMPARE(e->Document().FileName(), saved);
        trigger(e, "mnuFileNew");
        QVERIFY(e->EditingGrid().PentoCollection().empty());
        QVERIFY(e->OpenPuzzle(saved));
        QCOMPARE(coveredBy(e->EditingGrid()), figure);
        QCOMPARE(typesOn(e->EditingGrid()), twelve);
        QTRY_VERIFY_WITH_TIMEOUT(panel(e).contains("Solutions: 1010"), 60000);
    }

    // The search runs on the worker while the window goes on; each kind of edit stops it, and its
    // answer never arrives.
    void fillRunsOnAWorkerAndAnyEditStopsIt()
    {
        struct Case {
            const char* name;
            std::function<void(frmEdit*)> edit;
        };
        const Case cases[] = {
            {"paint a cell",
             [](frmEdit* e) {
                 stroke(e, Qt::LeftButton, {{12, 12}});
             }},
            {"erase a cell",
             [](frmEdit* e) {
                 stroke(e, Qt::RightButton, {{1, 1}});
             }},
            {"shift the figure",
             [](frmEdit* e) { QTest::mouseClick(support::Child<QPushButton>(e, "cmdDown"), Qt::LeftButton); }},
            {"undo", [](frmEdit* e) { e->Undo(); }},
            {"leave the drawing", [this](frmEdit* e) { trigger(e, "mnuPuzzleDraw"); }},
            {"new file", [this](frmEdit* e) { trigger(e, "mnuFileNew"); }},
        };
        frmEdit* e = openEditor();
        QVERIFY(e);
        for (const Case& c : cases) {
            e->Document().SetFileChanged(false);
            trigger(e, "mnuFileNew");
            trigger(e, "mnuPuzzleDraw");
            strokeRows(e, EndlessRows);
            e->Document().SetFileChanged(false);
            program_->ts.messages.shown.clear();
            const int begun = e->Filler().Begun(), cancelled = e->Filler().Cancelled();
            QSignalSpy finished(e, &frmEdit::FillFinished);
            trigger(e, "mnuPuzzleFill");
            QVERIFY2(e->Filling(), c.name);
            QCOMPARE(panel(e),
                     QString("Cells: 70   Pieces: 0\nFill: looking for a covering...\n"
                             "Drawing: clicks paint or erase cells; erasing removes pieces too."));
            // The worker has taken the figure while this thread is back in its event loop.
            QTRY_COMPARE(e->Filler().Begun(), begun + 1);
            QVERIFY2(e->Filling(), c.name);
            QVERIFY(finished.isEmpty());

            c.edit(e);
            QVERIFY2(!e->Filling(), c.name);
            QCOMPARE(e->Filler().Cancelled(), cancelled + 1);
            QCOMPARE(finished.size(), 1);
            QCOMPARE(finished.front().front().toBool(), false);
            QVERIFY2(!panel(e).contains("Fill:"), c.name);
            QVERIFY2(e->EditingGrid().PentoCollection().empty(), c.name);
            QVERIFY2(program_->ts.messages.shown.empty(), c.name);
            if (e->Drawing())
                trigger(e, "mnuPuzzleDraw");
        }
    }

    // Fill chosen again while it looks: the first one ends uncovered and the second one looks.
    void aSecondFillReplacesTheFirst()
    {
        frmEdit* e = openEditor();
        QVERIFY(e);
        trigger(e, "mnuPuzzleDraw");
        strokeRows(e, EndlessRows);
        QSignalSpy finished(e, &frmEdit::FillFinished);
        trigger(e, "mnuPuzzleFill");
        QTRY_COMPARE(e->Filler().Begun(), 1);
        trigger(e, "mnuPuzzleFill");
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0).front().toBool(), false);
        QCOMPARE(e->Filler().Cancelled(), 1);
        QVERIFY(e->Filling());
        QTRY_COMPARE(e->Filler().Begun(), 2);
        stroke(e, Qt::LeftButton, {{12, 12}});
        QCOMPARE(finished.size(), 2);
        QCOMPARE(e->Filler().Cancelled(), 2);
    }

    // A search that runs out of its budget says so and claims nothing.
    void fillRunnerSaysWhenItFoundNoneInTime()
    {
        FillRunner runner;
        runner.SetBudget(1000);
        std::vector<puzzle_analysis::FillResult> answers;
        connect(&runner, &FillRunner::Finished, this,
                [&answers](const puzzle_analysis::FillResult& r) { answers.push_back(r); });
        runner.Start(solver::Figure::FromRows(EndlessRows));
        QVERIFY(runner.Running());
        QTRY_VERIFY_WITH_TIMEOUT(!answers.empty(), 60000);
        QVERIFY(!runner.Running());
        QCOMPARE(answers.size(), size_t(1));
        QVERIFY(!answers.front().tiling);
        QCOMPARE(answers.front().refusal, puzzle_analysis::Refusal::TooHard);
        QVERIFY(answers.front().nodes <= 1000);
        QCOMPARE(FillRunner::RefusalText(answers.front().refusal, answers.front().number),
                 QString("No covering was found in time; try a simpler figure."));
    }

    void fillSaysWhyItCannotCover()
    {
        struct Case {
            const char* name;
            std::vector<std::string> rows;
            QString text;
        };
        const Case cases[] = {
            {"nothing drawn", {}, "The figure has no cells yet: paint some first."},
            {"7 cells", {"#######"}, "The figure has 7 cells; pentominoes cover a multiple of 5."},
            {"a part of 3",
             {"###.#######"},
             "A part of 3 cells is cut off from the rest; every part needs a multiple of 5 cells."},
            {"80 cells",
             {"##########", "##########", "##########", "##########", "##########", "##########", "##########",
              "##########"},
             "The figure needs 16 pieces; a puzzle holds at most 15."},
            {"no tiling", {"#.#.#", "#####", "#...#"}, "No covering by pentominoes exists for this figure."},
        };
        frmEdit* e = openEditor();
        QVERIFY(e);
        for (const Case& c : cases) {
            trigger(e, "mnuFileNew");
            trigger(e, "mnuPuzzleDraw");
            drawRows(e, c.rows);
            program_->ts.messages.shown.clear();
            QVERIFY2(!fill(e), c.name);
            QVERIFY2(program_->ts.messages.shown.size() == 1, c.name);
            QCOMPARE(program_->ts.messages.shown.front().text, c.text);
            QVERIFY2(e->EditingGrid().PentoCollection().empty(), c.name);
            QVERIFY2(!e->Document().FileChanged(), c.name);
            trigger(e, "mnuPuzzleDraw");
        }
    }

    void savingADrawingNotAllCovered_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("answer"); // to the question about the drawing
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<bool>("iOnTop");    // an I lies on the first five cells of the first row
        QTest::addColumn<int>("savedCells"); // -1: nothing written
        QTest::addColumn<int>("savedPieces");
        const QStringList barAndPlus{"#####", "..#..", ".###.", "..#.."};
        const QStringList noTiling{"#.#.#", "#####", "#...#"};
        const int yes = int(MsgAnswer::Yes), no = int(MsgAnswer::No), cancel = int(MsgAnswer::Cancel);
        QTest::newRow("Fill, then save") << "save" << yes << barAndPlus << true << 10 << 2;
        QTest::newRow("Fill on nothing covered") << "save as" << yes << barAndPlus << false << 10 << 2;
        QTest::newRow("the covered part only") << "save" << no << barAndPlus << true << 5 << 1;
        QTest::newRow("nothing covered, saved as it is") << "save as" << no << barAndPlus << false << 0 << 0;
        QTest::newRow("cancel") << "save" << cancel << barAndPlus << true << -1 << 0;
        QTest::newRow("Fill finds no covering") << "save" << yes << noTiling << false << -1 << 0;
        QTest::newRow("closing, cancel") << "close" << cancel << barAndPlus << true << -1 << 0;
        QTest::newRow("closing, Fill finds no covering") << "close" << yes << noTiling << false << -1 << 0;
    }

    // A drawing the pieces do not cover whole: Save asks first (Fill, the covered part only, or
    // cancel), and the file on disk and the changed flag say what was kept.
    void savingADrawingNotAllCovered()
    {
        QFETCH(QString, command);
        QFETCH(int, answer);
        QFETCH(QStringList, rows);
        QFETCH(bool, iOnTop);
        QFETCH(int, savedCells);
        QFETCH(int, savedPieces);
        frmEdit* e = openEditor();
        QVERIFY(e);
        trigger(e, "mnuPuzzleDraw");
        std::vector<std::string> drawn;
        for (const QString& r : rows)
            drawn.push_back(r.toStdString());
        drawRows(e, drawn, 2, 2);
        if (iOnTop) {
            auto bar = std::make_shared<PENTO>();
            bar->SetPentoType(1);
            if (bar->Height() > bar->Width())
                bar->Rotate();
            QVERIFY(e->EditingGrid().AddPento(bar, 2, 2));
        }
        e->Document().SetFileChanged(true);
        const auto drawing = figureCells(e->EditingGrid());
        const int covered = iOnTop ? 5 : 0;

        const QString path = userFolder_ + "/drawn.pzl";
        program_->ts.fileDialogs.answers.push_back(path);
        if (command == "close")
            program_->ts.messages.answers.push_back(MsgAnswer::Yes); // to "save your changes?"
        program_->ts.messages.answers.push_back(MsgAnswer(answer));
        QSignalSpy fillEnded(e, &frmEdit::FillFinished);
        trigger(e, command == "save" ? "mnuFileSave" : command == "save as" ? "mnuFileSaveAs" : "mnuFileClose");
        // Fill answers from its worker; the save, or the word that there was none, follows it.
        if (answer == int(MsgAnswer::Yes))
            QTRY_COMPARE_WITH_TIMEOUT(fillEnded.count(), 1, 60000);

        const auto& shown = program_->ts.messages.shown;
        const size_t asked = command == "close" ? 1 : 0;
        QVERIFY(shown.size() > asked);
        QCOMPARE(shown[asked].text,
                 QStringLiteral("Pieces cover %1 of the %2 cells of this drawing, and a puzzle "
                                "file keeps only the covered cells.\n\n"
                                "Yes: Fill the figure with pieces, then save.\n"
                                "No: save only the covered part.\n"
                                "Cancel: do not save.")
                     .arg(covered)
                     .arg(drawing.size()));
        QCOMPARE(shown[asked].buttons, platform::MsgButtons::YesNoCancel);
        QCOMPARE(shown[asked].icon, platform::MsgIcon::Warning);
        QCOMPARE(shown[asked].defaultButton, MsgAnswer::Yes);

        if (savedCells < 0) {
            // Nothing written, no file name asked for, the drawing kept as it was and still a change.
            QVERIFY(!QFile::exists(path));
            QVERIFY(program_->ts.fileDialogs.shown.empty());
            QVERIFY(!e->Saved());
            QVERIFY(e->Document().FileChanged());
            QCOMPARE(figureCells(e->EditingGrid()), drawing);
            QCOMPARE(program_->ended, 0);
            QCOMPARE(program_->Editor(), e);
            if (answer == int(MsgAnswer::Yes)) {
                QCOMPARE(shown.size(), asked + 3);
                QCOMPARE(shown[asked + 1].text, QString("No covering by pentominoes exists for this figure."));
                QCOMPARE(shown[asked + 2].text, QString("The puzzle was not saved."));
            } else {
                QCOMPARE(shown.size(), asked + 1);
            }
            return;
        }

        QCOMPARE(shown.size(), asked + 1);
        QVERIFY(e->Saved());
        QCOMPARE(e->Document().FileName(), path);
        QCOMPARE(e->RecentFiles.FileName(0), path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const puzzle_format::DecodeResult read = puzzle_format::Decode(
            std::span(reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<size_t>(bytes.size())));
        QCOMPARE(read.Error, puzzle_format::DecodeError::None);
        std::set<std::pair<int, int>> cells;
        for (int x = 0; x < puzzle_format::Width; ++x)
            for (int y = 0; y < puzzle_format::Height; ++y)
                if (read.Data.Cells[puzzle_format::CellIndex(x, y)] == 0)
                    cells.insert({x, y});
        QCOMPARE(int(cells.size()), savedCells);
        QCOMPARE(int(read.Data.Pieces.size()), savedPieces);
        QCOMPARE(cells, coveredBy(e->EditingGrid()));
        // The drawing stays on the board; only a file that holds all of it clears the change.
        QCOMPARE(figureCells(e->EditingGrid()), drawing);
        QCOMPARE(e->Document().FileChanged(), savedCells < int(drawing.size()));
        QCOMPARE(e->Drawing(), true);
    }

    void anotherSolutionCyclesThroughDifferentCoverings()
    {
        frmEdit* e = openEditor();
        QVERIFY(e);
        trigger(e, "mnuPuzzleDraw");
        drawRows(e, {"############", "############", "############", "############", "############"}, 1, 4);
        QVERIFY(fill(e));
        // Once counted, the solutions come from the count's own search.
        QTRY_VERIFY_WITH_TIMEOUT(!e->Analysis().Counting(), 60000);
        const auto figure = coveredBy(e->EditingGrid());
        const auto types = typesOn(e->EditingGrid());
        const solver::PreparedFigure prepared(editor_analysis::Read(e->EditingGrid(), true).Figure);
        std::set<std::vector<int>> seen{prepared.ClassOf(editor_analysis::PiecesOf(e->EditingGrid()))};
        for (int i = 0; i < 4; ++i) {
            e->Document().SetFileChanged(false);
            trigger(e, "mnuPuzzleAnother");
            QVERIFY(program_->ts.messages.shown.empty());
            QCOMPARE(e->LastEdit(), QString("Show another solution"));
            QVERIFY(e->Document().FileChanged());
            QCOMPARE(coveredBy(e->EditingGrid()), figure);
            QCOMPARE(typesOn(e->EditingGrid()), types);
            const std::vector<int> cls = prepared.ClassOf(editor_analysis::PiecesOf(e->EditingGrid()));
            QVERIFY(!cls.empty());
            QVERIFY2(seen.insert(cls).second, "a covering shown before, or a turned copy of one");
        }

        // Pieces with one solution only: nothing to rearrange, and no change. They were laid out
        // behind the analysis's back, so this time the editor searches for itself.
        e->Document().SetFileChanged(false);
        trigger(e, "mnuFileNew");
        const auto one = solver::FindTiling(solver::Figure::Rectangle(5, 3), solver::ParseCounts("YLT"));
        QVERIFY(one.Tiling);
        for (const auto& placed : *one.Tiling) {
            auto piece = std::make_shared<PENTO>();
            piece->SetPentoType(placed.PentoType);
            piece->Orient(placed.RotationCount, placed.FlipCount);
            QVERIFY(e->EditingGrid().AddPento(piece, 2 + placed.Origin.x, 2 + placed.Origin.y));
        }
        const auto before = editor_analysis::PiecesOf(e->EditingGrid());
        e->Document().SetFileChanged(false);
        trigger(e, "mnuPuzzleAnother");
        QCOMPARE(program_->ts.messages.shown.size(), size_t(1));
        QCOMPARE(program_->ts.messages.shown.back().text, OnlySolutionText);
        QVERIFY(!e->Document().FileChanged());
        QCOMPARE(editor_analysis::PiecesOf(e->EditingGrid()).size(), before.size());
        QCOMPARE(coveredBy(e->EditingGrid()).size(), size_t(15));

        // Nothing laid out, or a drawing not yet covered: it says what to do first.
        for (bool drawing : {false, true}) {
            e->Document().SetFileChanged(false);
            trigger(e, "mnuFileNew");
            if (drawing) {
                trigger(e, "mnuPuzzleDraw");
                drawRows(e, {"#####"});
            }
            program_->ts.messages.shown.clear();
            trigger(e, "mnuPuzzleAnother");
            QCOMPARE(program_->ts.messages.shown.size(), size_t(1));
            QCOMPARE(program_->ts.messages.shown.back().text, CoverFirstText);
        }
    }

    // Pieces put down and picked up with the mouse, as the board reports them, are analysed too.
    void panelFollowsPiecesPutDownAndPickedUp()
    {
        frmEdit* e = openEditor();
        QVERIFY(e);
        PENTOWINDOW* board = e->EditingBoard();
        QTest::mouseClick(support::Child<QPushButton>(e, "cmdPento8"), Qt::LeftButton);
        const int t = board->TileWidth(), frame = board->pctFore()->FrameWidth();
        // The board holds a floating piece by a point inside it, so the grab offset is added to
        // the corner of cell (5, 5). The piece then lands with its own corner on that cell.
        const QPoint hold(5 * t + board->GrabX() + frame, 5 * t + board->GrabY() + frame);
        QTest::mouseMove(board->pctFore(), hold);
        QTest::mouseClick(board->pctFore(), Qt::LeftButton, {}, hold);
        QCOMPARE(e->EditingGrid().PentoCollection().size(), size_t(1));
        QTRY_COMPARE(panel(e), QString("Cells: 5   Pieces: 1\nSolutions: 1, unique\nDifficulty: Novice"));

        // Lifted off again: the grid is empty once the event loop has run.
        const QPoint onPiece = cellCentre(e, 6, 6);
        QTest::mouseMove(board->pctFore(), onPiece);
        QTest::mouseClick(board->pctFore(), Qt::LeftButton, {}, onPiece);
        // The piece floats as soon as the click is handled, but the panel follows later, hence the
        // wait on the next line.
        QVERIFY(board->PentoFloating());
        QTRY_COMPARE(panel(e), QString("Cells: 0   Pieces: 0\nSolutions: none yet"));
    }

    // The panel while a long count runs, and the next change cutting it short.
    void panelShowsCountingUntilTheNextChange()
    {
        frmEdit* e = openEditor();
        QVERIFY(e);
        trigger(e, "mnuPuzzleDraw");
        drawRows(e, holedBox().Rows(), 2, 2);
        const int begun = e->Analysis().Begun();
        QVERIFY(fill(e));
        QCOMPARE(e->EditingGrid().PentoCollection().size(), size_t(15));
        QVERIFY(panel(e).startsWith("Cells: 75   Pieces: 15\nSolutions: counting..."));
        QVERIFY(e->Analysis().Counting());
        QTRY_COMPARE(e->Analysis().Begun(), begun + 1);
        // Erasing a covered cell takes its piece away and leaves its other cells to cover.
        stroke(e, Qt::RightButton, {{2, 2}});
        QCOMPARE(e->EditingGrid().PentoCollection().size(), size_t(14));
        QVERIFY(panel(e).startsWith("Cells: 74   Pieces: 14\n4 cells not covered yet"));
        QTRY_COMPARE(e->Analysis().Cancelled(), 1);
    }

    // A long count shows the solutions found so far while it runs, and its end replaces them.
    void panelShowsTheCountSoFar()
    {
        Analyser analyser;
        QSignalSpy changed(&analyser, &Analyser::Changed);
        analyser.Start(puzzleOf(holedBox(), "YYYYILWZPVFXNUT"));
        QTRY_VERIFY_WITH_TIMEOUT(analyser.Counting() && analyser.SoFar() > 0, 60000);
        const uint64_t first = analyser.SoFar();
        QVERIFY(editor_analysis::Text(analyser.Current(), analyser.Result(), first)
                    .endsWith(QStringLiteral("Solutions: counting... %1 so far").arg(first)));
        QTRY_VERIFY_WITH_TIMEOUT(!analyser.Counting() || analyser.SoFar() > first, 60000);
        QTRY_VERIFY_WITH_TIMEOUT(!analyser.Counting(), 120000);
        QCOMPARE(analyser.SoFar(), uint64_t(0));
        QCOMPARE(analyser.Result()->Solutions, editor_analysis::CountCap);
        // Changed came with the start, with some counts between and with the end.
        QVERIFY(changed.count() >= 3);

        // The editor's panel follows it.
        frmEdit* e = openEditor();
        QVERIFY(e);
        trigger(e, "mnuPuzzleDraw");
        drawRows(e, holedBox().Rows(), 2, 2);
        QVERIFY(fill(e));
        const QRegularExpression soFar(
            QStringLiteral("^Cells: 75   Pieces: 15\\nSolutions: counting\\.\\.\\. [1-9][0-9]* so far"));
        QTRY_VERIFY_WITH_TIMEOUT(soFar.match(panel(e)).hasMatch(), 60000);
        // An edit starts over: nothing found so far is shown for the new puzzle.
        stroke(e, Qt::RightButton, {{2, 2}});
        QVERIFY(panel(e).startsWith("Cells: 74   Pieces: 14\n4 cells not covered yet"));
        QVERIFY(!panel(e).contains("so far"));
    }
};

QTEST_MAIN(EditorBenchTest)
#include "test_editor_bench.moc"
