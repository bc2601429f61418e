// The editor window driven as a player drives it: buttons, real mouse events on the board, menus,
// and the file dialogs and message boxes answered by the test doubles.
#include "board/board_surface.h"
#include "board/pentowindow.h"
#include "core/shared_values.h"
#include "editor/frmEdit.h"
#include "kit/window_registry.h"
#include "puzzlefile/basTiles.h"
#include "puzzlefile/puzzle_format.h"

#include "tests/editor/editor_rig.h"
#include "tests/support/children.h"
#include "tests/support/fakes.h"
#include "tests/support/focus_ring.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <memory>

using platform::FileDialogRequest;
using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;
using Kind = WindowRegistry::Kind;
using editor_test::Program;
using editor_test::ProgramHome;

namespace {

// Compared as a whole with the text of the message box, so a changed word or line break in the
// editor's question fails every row of theSaveQuestionCanStopACommand.
const QString SaveQuestion = "The current file has changed.\nDo you want to save your changes?";
// While drawing, the analysis panel must end with a newline and this text; outside drawing the
// panel must not contain it.
const QString DrawingNotice = "Drawing: clicks paint or erase cells; erasing removes pieces too.";

// A copy by value of what a placed piece shows: its type, its origin cell and its counts of turns
// and mirrorings. The brace initializers in the tests rely on this order of the fields, and the
// defaulted comparison is what lets QCOMPARE compare whole lists of them.
struct PieceAt {
    int16_t type, x, y, rotations, flips;
    bool operator==(const PieceAt&) const = default;
};

// Lists the pieces in the order in which the grid's collection holds them, so comparing two lists
// also compares that order. The values are copied, and a list taken earlier stays as it was when
// the grid is changed, emptied or loaded again.
QList<PieceAt> piecesOn(const PENTOGRID& grid)
{
    QList<PieceAt> out;
    for (const auto& entry : grid.PentoCollection()) {
        const PENTO& p = *entry.Pento;
        out.append({p.PentoType(), p.X(), p.Y(), p.RotationCount, p.FlipCount});
    }
    return out;
}

// Builds the bytes of a puzzle file in memory through the program's own encoder, so a test can lay
// down a file without driving the editor. Each cell gets -1 and the figure comes from the piece
// records alone. With lock 'U' the editor opens the result; with 'L' it refuses it as a standard
// puzzle.
QByteArray puzzleBytes(char lock, const std::vector<puzzle_format::PieceRecord>& pieces)
{
    puzzle_format::PuzzleData data;
    data.EditLock = lock;
    data.Cells.fill(-1);
    data.Pieces = pieces;
    const std::vector<uint8_t> bytes = puzzle_format::Encode(data);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

// False when the file cannot be opened or when fewer bytes were taken than given. The QFile closes
// as it leaves scope, so the content is flushed before the editor is asked to open the path.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

// Each test function, and each data row of one, gets its own home folder and program from init. A
// test scripts the doubles by queuing answers before it triggers a command, and afterwards reads
// what they logged in their shown lists. Widgets and menu entries are found by object name, so
// renaming one in the editor breaks the tests that use it.
class EditorWindowTest : public QObject {
    Q_OBJECT

private:
    // Declared before program_, so that even without cleanup the program would be destroyed first
    // and the home folder after it.
    std::unique_ptr<ProgramHome> home_;
    std::unique_ptr<Program> program_;
    QString userFolder_;

    frmEdit* openEditor() { return program_->OpenEditor(); }

    /// Settles the events a real event loop would run between two player actions.
    static void settle()
    {
        // The first pass handles what the last action posted. processEvents called from a test
        // does not by itself carry out deleteLater, so the deferred deletions are sent explicitly,
        // and the second pass handles what those deletions posted in turn. Without the middle step
        // a closed editor would still exist when a test checks that it is gone.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    static QPoint onFore(const PENTOWINDOW* board, QPoint surfacePos)
    {
        // Mouse events take widget coordinates, which start at the outer edge of the frame, while
        // tile positions count from inside it. With a frame of 2, surface point (80, 80) becomes
        // (82, 82).
        const int frame = board->pctFore()->FrameWidth();
        return surfacePos + QPoint(frame, frame);
    }

    /// Where the cursor must be for the floating piece's origin to sit on cell (c, r).
    static QPoint holdingAt(const PENTOWINDOW* board, int c, int r)
    {
        // The board carries a piece by a grab point inside it, so the pointer has to be that far
        // from the wanted origin. With tiles of 40 and a grab point of (60, 60), cell (2, 3) gives
        // surface point (140, 180), before the frame is added. The grab point is read at the
        // moment of the call, so a floating piece must already exist.
        const int t = board->TileWidth();
        return onFore(board, QPoint(c * t + board->GrabX(), r * t + board->GrabY()));
    }

    /// A piece button, then the mouse over the board, turns and mirrors, and a left press there.
    static void place(frmEdit* e, int type, int c, int r, int rightClicks = 0, int middleClicks = 0)
    {
        // A press on a piece button makes a new floating piece, and one that is already carried is
        // replaced by it. So calling place while carrying something puts down the new piece and
        // not the old one.
        QTest::mouseClick(support::Child<QPushButton>(e, QStringLiteral("cmdPento%1").arg(type)), Qt::LeftButton);
        QWidget* fore = e->EditingBoard()->pctFore();
        QTest::mouseMove(fore, holdingAt(e->EditingBoard(), c, r));
        // The pointer position is worked out again for each click, because the grab point is read
        // from the board and must be the one that holds after the turns made so far.
        for (int i = 0; i < rightClicks; ++i)
            QTest::mouseClick(fore, Qt::RightButton, {}, holdingAt(e->EditingBoard(), c, r));
        for (int i = 0; i < middleClicks; ++i)
            QTest::mouseClick(fore, Qt::MiddleButton, {}, holdingAt(e->EditingBoard(), c, r));
        // One more move after the turns and mirrorings, so that the piece's origin is on the
        // wanted cell when the left press comes. The press puts the piece down there if it fits;
        // place itself checks nothing, so callers look at the grid.
        QTest::mouseMove(fore, holdingAt(e->EditingBoard(), c, r));
        QTest::mouseClick(fore, Qt::LeftButton, {}, holdingAt(e->EditingBoard(), c, r));
    }

    /// Lifts the piece covering cell (c, r) off the figure with a left press on it.
    static void pickUp(frmEdit* e, int c, int r)
    {
        // Aims at the middle of the cell, half a tile in from its corner: with tiles of 40, cell
        // (4, 4) is pressed at (180, 180) plus the frame. The cell must really be covered by the
        // piece. The X placed at (3, 3) leaves its own corner cell (3, 3) empty, so it is lifted
        // by its centre (4, 4).
        const int t = e->EditingBoard()->TileWidth();
        const QPoint at = onFore(e->EditingBoard(), QPoint(c * t + t / 2, r * t + t / 2));
        QTest::mouseMove(e->EditingBoard()->pctFore(), at);
        QTest::mouseClick(e->EditingBoard()->pctFore(), Qt::LeftButton, {}, at);
        QCoreApplication::processEvents();
    }

    static void fillWith(frmEdit* e, int count)
    {
        // Fifteen I pieces stand side by side in a 12 x 12 field only in two rows: 12 across the
        // top lying down would not fit, so they stand up in columns 1 to 12, then lie in rows 6 to 8.
        for (int i = 0; i < count; ++i) {
            // Each pass makes its own piece, since the grid holds pieces by shared pointer and one
            // object cannot lie in two places.
            auto p = std::make_shared<PENTO>();
            p->SetPentoType(1);
            if (i < 12) {
                if (p->Width() > p->Height())
                    p->Rotate();
                // Pieces 0 to 11 stand in columns 1 to 12 and fill rows 1 to 5 completely, which
                // is why the lying ones begin at row 6.
                QVERIFY(e->EditingGrid().AddPento(p, 1 + i, 1));
            } else {
                if (p->Height() > p->Width())
                    p->Rotate();
                // Pieces 12, 13 and 14 lie in rows 6, 7 and 8 from column 1 to 5. Everything right
                // of them and below them stays free for pieces that a test adds later.
                QVERIFY(e->EditingGrid().AddPento(p, 1, 6 + (i - 12)));
            }
        }
        // The grid was filled behind the board's back, so the board has to be told to draw itself
        // again.
        e->EditingBoard()->PaintAll();
    }

    // The answer is queued before the command is triggered, because the dialog is asked and
    // answered during trigger. The result is the document's own name and not the typed one: a name
    // typed without an extension comes back with .pzl added. It says nothing about success; ask
    // Saved() for that.
    QString saveAs(frmEdit* e, const QString& typedName)
    {
        program_->ts.fileDialogs.answers.push_back(userFolder_ + "/" + typedName);
        support::Child<QAction>(e, "mnuFileSaveAs")->trigger();
        return e->Document().FileName();
    }

private slots:
    // QtTest runs this before each test function and each data row. A failed QVERIFY here keeps
    // the test itself from running, so tests can rely on having a home folder.
    void init()
    {
        home_ = std::make_unique<ProgramHome>();
        QVERIFY(home_->Ok());
        userFolder_ = home_->UserFolder();
        program_ = std::make_unique<Program>();
    }

    void cleanup()
    {
        // The program goes first, while the folder it worked in still exists. The folder object
        // follows.
        program_.reset();
        home_.reset();
    }

    // Compares the freshly loaded window with its design: sizes and places of the controls,
    // colours, pictures, the empty grid and the menus. Anything that depends on the screen is
    // computed from the client size of the window, as the editor opens maximized.
    void opensAsDesigned()
    {
        frmEdit* e = openEditor();
        QVERIFY(e);
        QCOMPARE(e->windowTitle(), QString("TessoRumba - Edit Mode"));
        QVERIFY(e->windowState() & Qt::WindowMaximized);
        QCOMPARE(e->centralWidget()->palette().color(QPalette::Window), QColor(192, 192, 255));
        QVERIFY(e->Prepared());
        QCOMPARE(e->Document().FileName(), QString());
        QVERIFY(!e->Document().FileChanged());

        // Piece button i in column i mod 3 and row i div 3, 1095 x 720 twips at 15 twips a pixel.
        QCOMPARE(support::Child<QPushButton>(e, QStringLiteral("cmdPento%1").arg(0))->geometry(), QRect(8, 20, 73, 48));
        // Buttons are 76 pixels apart across and 52 down, starting at (8, 20). Button 4 is in
        // column 1 and row 1, so at 8 + 76 = 84 and 20 + 52 = 72. Button 11 is in column 2 and row
        // 3, so at 8 + 152 = 160 and 20 + 156 = 176. The size is 1095 / 15 = 73 by 720 / 15 = 48.
        QCOMPARE(support::Child<QPushButton>(e, QStringLiteral("cmdPento%1").arg(4))->geometry(),
                 QRect(84, 72, 73, 48));
        QCOMPARE(support::Child<QPushButton>(e, QStringLiteral("cmdPento%1").arg(11))->geometry(),
                 QRect(160, 176, 73, 48));
        QCOMPARE(support::Child<QPushButton>(e, "cmdUp")->geometry(), QRect(56, 236, 43, 43));
        QCOMPARE(support::Child<QPushButton>(e, "cmdLeft")->geometry(), QRect(8, 264, 43, 43));
        QCOMPARE(support::Child<QPushButton>(e, "cmdRight")->geometry(), QRect(104, 264, 43, 43));
        QCOMPARE(support::Child<QPushButton>(e, "cmdDown")->geometry(), QRect(56, 284, 43, 43));
        QCOMPARE(support::Child<QPushButton>(e, "cmdTrash")->geometry(), QRect(184, 264, 43, 43));
        for (int i = 0; i < 12; ++i) {
            QPushButton* b = support::Child<QPushButton>(e, QStringLiteral("cmdPento%1").arg(i));
            QCOMPARE(b->palette().color(QPalette::Button), QColor(192, 192, 192));
            const QImage picture = b->icon().pixmap(b->iconSize()).toImage();
            QVERIFY(!picture.isNull());
            // Counts the pixels that are not fully transparent. An icon can be there and still be
            // blank, so a picture that is merely not null would prove little. The limit is five
            // cells of at least 10 by 10 pixels, 500 in all.
            int opaque = 0;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    opaque += qAlpha(picture.pixel(x, y)) != 0;
            QVERIFY2(opaque > 5 * 10 * 10, qPrintable(b->objectName()));
        }
        for (QPushButton* b : {support::Child<QPushButton>(e, "cmdUp"), support::Child<QPushButton>(e, "cmdLeft"),
                               support::Child<QPushButton>(e, "cmdRight"), support::Child<QPushButton>(e, "cmdDown"),
                               support::Child<QPushButton>(e, "cmdTrash")})
            QVERIFY2(!b->icon().isNull(), qPrintable(b->objectName()));

        // The board fills the window right of the buttons, 8 pixels from the top and the bottom.
        const QSize client = e->centralWidget()->size();
        // Follows the real client size, since a maximized window depends on the screen. A client
        // area of 1024 x 700 gives a board at (241, 8) that is 783 wide and 684 high.
        QCOMPARE(e->EditingBoard()->geometry(), QRect(241, 8, client.width() - 241, client.height() - 16));
        // Asks the layout code for the expected tile size instead of fixing a number here. It
        // takes twips, so the pixels are multiplied by 15. The tile size it returns can be absent,
        // hence the check before it is dereferenced.
        const auto a = editor_layout::Arrange(client.width() * 15.0, client.height() * 15.0, 15, 15, {});
        QVERIFY(a.TileSize);
        QCOMPARE(e->EditingBoard()->TileWidth(), *a.TileSize);
        QVERIFY(!support::Child<QWidget>(e, "fraCover")->isVisible());
        QVERIFY(!e->EditingBoard()->BackTexture().isNull());

        // The editing grid: a 12 x 12 field inside a one-cell frame.
        QCOMPARE(e->EditingGrid().Width(), int16_t(14));
        QCOMPARE(e->EditingGrid().Height(), int16_t(14));
        // Of the 14 x 14 cells the frame takes the outermost ring, which leaves 12 x 12 = 144
        // empty ones. The next two lines probe both sides of that border: 0 and 13 are frame, 1
        // and 12 are the first and last cell of the field.
        QCOMPARE(e->EditingBoard()->EmptyCount(), int16_t(144));
        QVERIFY(e->EditingGrid().IsBackground(0, 5) && e->EditingGrid().IsBackground(13, 13));
        QVERIFY(e->EditingGrid().IsEmpty(1, 1) && e->EditingGrid().IsEmpty(12, 12));

        // The captions as shown; "&" only marks the access key.
        QStringList entries;
        // Separators are written as "-" so that the order and the grouping are checked along with
        // the captions. The four empty captions are entries for recent files that have nothing to
        // show yet.
        for (QAction* a : support::Child<QMenu>(e, "mnuFile")->actions())
            entries << (a->isSeparator() ? QString("-") : QString(a->text()).remove('&'));
        QCOMPARE(entries,
                 QStringList(
                     {"New", "Open...", "-", "Save", "Save as...", "-", "Play...", "-", "", "", "", "", "-", "Close"}));
        // Nothing has been opened or saved in this new home, so the entries exist but are hidden.
        // The loop includes index RecentCount itself.
        for (int i = 0; i <= frmEdit::RecentCount; ++i)
            QVERIFY(!support::Child<QAction>(e, QStringLiteral("mnuFileRecent%1").arg(i))->isVisible());
        entries.clear();
        for (QAction* a : support::Child<QMenu>(e, "mnuHelp")->actions())
            entries << (a->isSeparator() ? QString("-") : QString(a->text()).remove('&'));
        QCOMPARE(entries, QStringList({"Contents...", "How to create puzzles...", "Keys...", "-", "About..."}));
        QCOMPARE(support::Child<QMenu>(e, "mnuFile")->title(), QStringLiteral("&File"));
    }

    // Follows a puzzle through its whole life: built by mouse, saved, cleared, opened again from
    // the recent list and opened once more from the dialog. The list of pieces taken after
    // building is what the reopened file is compared with, so place, turns, mirroring and order
    // must all survive the round trip.
    void buildSaveAndOpenAgain()
    {
        frmEdit* e = openEditor();
        QVERIFY(e);
        // Creating a piece is no change yet; placing it is.
        QTest::mouseClick(support::Child<QPushButton>(e, QStringLiteral("cmdPento%1").arg(8)), Qt::LeftButton);
        // Floating and changed are two different states: a new piece in hand is not part of the
        // figure. Trashing it must leave the document as unchanged as before, since the pieces
        // placed next are what should set the flag.
        QVERIFY(e->EditingBoard()->PentoFloating());
        QVERIFY(!e->Document().FileChanged());
        QTest::mouseClick(support::Child<QPushButton>(e, "cmdTrash"), Qt::LeftButton);
        QVERIFY(!e->EditingBoard()->PentoFloating());

        place(e, 8, 2, 2);       // X
        place(e, 2, 6, 3, 1);    // L turned once
        place(e, 9, 3, 7, 2, 1); // N turned twice and mirrored
        QVERIFY(e->Document().FileChanged());
        const QList<PieceAt> built = piecesOn(e->EditingGrid());
        QCOMPARE(built.size(), 3);
        // The parentheses are needed: the preprocessor does not treat braces as grouping, so
        // without them the commas inside would split the macro's arguments.
        QCOMPARE(built[0], (PieceAt{8, 2, 2, 0, 0}));
        QCOMPARE(built[1], (PieceAt{2, 6, 3, 1, 0}));
        QCOMPARE(built[2], (PieceAt{9, 3, 7, 2, 1}));

        // Save under a name typed without an extension.
        program_->ts.fileDialogs.answers.push_back(userFolder_ + "/castle");
        support::Child<QAction>(e, "mnuFileSave")->trigger();
        const QString saved = userFolder_ + "/castle.pzl";
        QCOMPARE(e->Document().FileName(), saved);
        QVERIFY(e->Saved());
        QVERIFY(!e->Document().FileChanged());
        // Three pieces of ten bytes each on top of 435 make 465 bytes. The size also shows that
        // the file was completely written by the time the command returned.
        QCOMPARE(QFileInfo(saved).size(), qint64(435 + 3 * 10));
        // The extension is added before writing, so no second file appears under the bare name
        // that was typed.
        QVERIFY(!QFile::exists(userFolder_ + "/castle"));
        QVERIFY(program_->ts.messages.shown.empty());
        // The request as the dialog double received it. It is read out completely before the next
        // command that could show another dialog.
        const FileDialogRequest& request = program_->ts.fileDialogs.shown.back();
        QCOMPARE(request.kind, FileDialogRequest::Kind::Save);
        QCOMPARE(request.title, QString("Open Puzzle"));
        QCOMPARE(request.filter, QString("Pentomino Puzzles (*.pzl)|*.pzl"));
        QCOMPARE(request.defaultExtension, QString("pzl"));
        QCOMPARE(request.folder, userFolder_);
        // The puzzle had no file yet, so the dialog starts with an empty name.
        QCOMPARE(request.fileName, QString());
        QVERIFY(support::Child<QAction>(e, QStringLiteral("mnuFileRecent%1").arg(0))->isVisible());
        // The digit after "&" is the access key and counts from 1, while the object name counts
        // from 0: mnuFileRecent0 shows "&1".
        QCOMPARE(support::Child<QAction>(e, QStringLiteral("mnuFileRecent%1").arg(0))->text(),
                 "&1 " + ZoRecent::Abbreviate(saved));
        // Index 4 becomes visible together with the first file, although the list has just one
        // entry. Index 2 stays hidden as long as there is no third file.
        QVERIFY(support::Child<QAction>(e, QStringLiteral("mnuFileRecent%1").arg(4))->isVisible());

        // Save again writes to the same file without asking.
        support::Child<QAction>(e, "mnuFileSave")->trigger();
        QCOMPARE(program_->ts.fileDialogs.shown.size(), size_t(1));

        // New asks nothing (saved), empties the field and forgets the file.
        support::Child<QAction>(e, "mnuFileNew")->trigger();
        QVERIFY(program_->ts.messages.shown.empty());
        QCOMPARE(e->EditingGrid().PentoCollection().size(), size_t(0));
        QCOMPARE(e->Document().FileName(), QString());

        // Another puzzle, saved under its own name, goes to the top of the list.
        place(e, 1, 7, 7);
        const QString other = saveAs(e, "tower.pzl");
        QCOMPARE(other, userFolder_ + "/tower.pzl");
        // The newest file takes index 0 and pushes the earlier one down to index 1.
        QCOMPARE(e->RecentFiles.FileName(0), other);
        QCOMPARE(e->RecentFiles.FileName(1), saved);

        // Reopen the first one from the recent list: the pieces are back where they were.
        QVERIFY(support::Child<QAction>(e, QStringLiteral("mnuFileRecent%1").arg(1))->isVisible());
        // Triggers index 1, the first puzzle. Nothing has changed since the tower was saved, so no
        // question comes up. Opening moves the file to the top, which swaps the two entries
        // instead of adding a third.
        support::Child<QAction>(e, QStringLiteral("mnuFileRecent%1").arg(1))->trigger();
        QCOMPARE(piecesOn(e->EditingGrid()), built);
        QCOMPARE(e->Document().FileName(), saved);
        QVERIFY(!e->Document().FileChanged());
        QCOMPARE(e->RecentFiles.FileName(0), saved);
        QCOMPARE(e->RecentFiles.FileName(1), other);
        QCOMPARE(e->RecentFiles.FileName(2), QString());
        QCOMPARE(support::Child<QAction>(e, QStringLiteral("mnuFileRecent%1").arg(0))->text(),
                 "&1 " + ZoRecent::Abbreviate(saved));
        QCOMPARE(support::Child<QAction>(e, QStringLiteral("mnuFileRecent%1").arg(1))->text(),
                 "&2 " + ZoRecent::Abbreviate(other));
        QVERIFY(!support::Child<QAction>(e, QStringLiteral("mnuFileRecent%1").arg(2))->isVisible());

        // Opened twice, it is still there once.
        program_->ts.fileDialogs.answers.push_back(saved);
        support::Child<QAction>(e, "mnuFileOpen")->trigger();
        QCOMPARE(program_->ts.fileDialogs.shown.back().kind, FileDialogRequest::Kind::Open);
        QCOMPARE(program_->ts.fileDialogs.shown.back().fileName, QString()); // Open clears the name
        QCOMPARE(e->RecentFiles.FileName(0), saved);
        QCOMPARE(e->RecentFiles.FileName(1), other);
        QCOMPARE(e->RecentFiles.FileName(2), QString());
        // The settings count from 1 and the list in memory from 0: Recent1 holds what FileName(0)
        // returns.
        QCOMPARE(program_->ts.settings.Read("Recent Puzzles", "Recent1", ""), saved);
        QCOMPARE(program_->ts.settings.Read("Recent Puzzles", "Recent2", ""), other);
        QVERIFY(program_->ts.messages.shown.empty());
    }

    // A save that worked is followed by one that cannot. The change flag has to stay set,
    // otherwise the next New or Close would drop the second piece without asking, and the list
    // must not offer a file that was never written.
    void aFailedSaveKeepsTheChangeAndTheRecentList()
    {
        frmEdit* e = openEditor();
        QVERIFY(e);
        place(e, 5, 4, 4);
        const QString saved = saveAs(e, "kept.pzl");
        QVERIFY(e->Saved());
        place(e, 8, 8, 8);
        QVERIFY(e->Document().FileChanged());

        // No such folder: the real file system refuses the write.
        saveAs(e, "gone/else.pzl");
        // Saved() was true after the first file, so this shows that it tells of the latest attempt
        // and not of any earlier success.
        QVERIFY(!e->Saved());
        QVERIFY(e->Document().FileChanged());
        QCOMPARE(program_->ts.messages.shown.size(), size_t(1));
        QVERIFY(!program_->ts.messages.shown.back().text.isEmpty());
        QCOMPARE(e->RecentFiles.FileName(0), saved);
        QCOMPARE(e->RecentFiles.FileName(1), QString());
        // The missing folder is not created on the way to the failure.
        QVERIFY(!QFileInfo::exists(userFolder_ + "/gone"));
    }

    // Separates two names: the document's current file and the name that the dialog itself
    // remembers. Save as starts from the first; Save without a current file starts from the
    // second.
    void theDialogKeepsItsFileName()
    {
        frmEdit* e = openEditor();
        QVERIFY(e);
        place(e, 5, 4, 4);
        const QString first = saveAs(e, "first");
        QCOMPARE(program_->ts.fileDialogs.shown.back().fileName, QString()); // no current file yet
        saveAs(e, "second.pzl");
        QCOMPARE(program_->ts.fileDialogs.shown.back().fileName, first); // Save as offers the current file
        // After New, Save shows the name the dialog kept, not the (empty) current file.
        support::Child<QAction>(e, "mnuFileNew")->trigger();
        place(e, 5, 4, 4);
        support::Child<QAction>(e, "mnuFileSave")->trigger(); // cancelled: nothing queued
        // New has emptied the document's name, but the dialog still holds the one from its last
        // use, second.pzl.
        QCOMPARE(program_->ts.fileDialogs.shown.back().fileName, userFolder_ + "/second.pzl");
        // Cancelling resets Saved() although both earlier saves succeeded. Commands that save
        // first and then go on depend on this to stop.
        QVERIFY(!e->Saved());
        QVERIFY(e->Document().FileChanged());
    }

    // Shifting moves the whole figure or nothing. It changes the position of the pieces but does
    // not set the change flag, and so the close at the end asks no question.
    void arrowsShiftTheFigureWithoutAChange()
    {
        const QString path = userFolder_ + "/shift.pzl";
        QVERIFY(writeFile(path, puzzleBytes('U', {{8, 1, 5, 0, 0}, {1, 6, 5, 0, 0}})));
        frmEdit* e = openEditor();
        QVERIFY(e);
        program_->ts.fileDialogs.answers.push_back(path);
        support::Child<QAction>(e, "mnuFileOpen")->trigger();
        const QList<PieceAt> loaded = piecesOn(e->EditingGrid());
        QCOMPARE(loaded.size(), 2);
        const int16_t iHeight = e->EditingGrid().PentoCollection()[1].Pento->Height();

        // The X piece touches the left edge of the field: left moves nothing.
        QTest::mouseClick(support::Child<QPushButton>(e, "cmdLeft"), Qt::LeftButton);
        QCOMPARE(piecesOn(e->EditingGrid()), loaded);
        QTest::mouseClick(support::Child<QPushButton>(e, "cmdRight"), Qt::LeftButton);
        QTest::mouseClick(support::Child<QPushButton>(e, "cmdDown"), Qt::LeftButton);
        QList<PieceAt> moved = loaded;
        for (PieceAt& p : moved) {
            ++p.x;
            ++p.y;
        }
        QCOMPARE(piecesOn(e->EditingGrid()), moved);
        // Up until the top edge stops it.
        for (int i = 0; i < 12; ++i)
            QTest::mouseClick(support::Child<QPushButton>(e, "cmdUp"), Qt::LeftButton);
        // The X was loaded in row 5 and went down to row 6, so five of the twelve clicks bring it
        // to row 1. The other seven are refused at the frame.
        QCOMPARE(e->EditingGrid().PentoCollection()[0].Pento->Y(), int16_t(1));
        QVERIFY(iHeight > 0);
        QVERIFY(!e->Document().FileChanged());

        // With nothing changed, closing asks nothing and ends the program.
        support::Child<QAction>(e, "mnuFileClose")->trigger();
        // The closed window is deleted by a posted event, so Editor() is asked once those events
        // have been sent.
        settle();
        QVERIFY(program_->ts.messages.shown.empty());
        QVERIFY(!program_->Editor());
        QCOMPARE(program_->ended, 1);
    }

    // The limit is checked when the button is pressed, so a sixteenth piece never gets into the
    // hand and there is none to put back.
    void fifteenPiecesAtMost()
    {
        frmEdit* e = openEditor();
        QVERIFY(e);
        fillWith(e, 15);
        QTest::mouseClick(support::Child<QPushButton>(e, QStringLiteral("cmdPento%1").arg(3)), Qt::LeftButton);
        QVERIFY(!e->EditingBoard()->PentoFloating());
        QCOMPARE(program_->ts.messages.shown.size(), size_t(1));
        const auto& box = program_->ts.messages.shown[0];
        QCOMPARE(box.text, QString("The puzzle can only contain 15 pieces."));
        QCOMPARE(box.icon, MsgIcon::Warning);
        QCOMPARE(box.buttons, MsgButtons::Ok);
        QCOMPARE(box.title, QString("TessoRumba"));
    }

    // The boundary below the limit: with 14 pieces placed, one more may float, may be exchanged
    // for another, and may be placed as the fifteenth.
    void fourteenPlacedAndOneFloating()
    {
        frmEdit* e = openEditor();
        QVERIFY(e);
        fillWith(e, 14);
        QTest::mouseClick(support::Child<QPushButton>(e, QStringLiteral("cmdPento%1").arg(8)), Qt::LeftButton);
        // Kept so that the next check can tell by identity that a new piece took its place, not
        // the same one given another type.
        const auto first = e->EditingBoard()->FloatingPento();
        // Another button while carrying: the carried piece is replaced, not counted.
        QTest::mouseClick(support::Child<QPushButton>(e, QStringLiteral("cmdPento%1").arg(10)), Qt::LeftButton);
        QVERIFY(e->EditingBoard()->FloatingPento() != first);
        QCOMPARE(e->EditingBoard()->FloatingPento()->PentoType(), int16_t(10));
        QVERIFY(program_->ts.messages.shown.empty());
        // Presses button 10 once more, which replaces the carried piece again, and puts the new
        // one at (9, 9). That is clear of the standing pieces in rows 1 to 5 and of the two lying
        // in rows 6 and 7.
        place(e, 10, 9, 9);
        QCOMPARE(e->EditingGrid().PentoCollection().size(), size_t(15));
        QTest::mouseClick(support::Child<QPushButton>(e, QStringLiteral("cmdPento%1").arg(0)), Qt::LeftButton);
        QCOMPARE(program_->ts.messages.shown.size(), size_t(1));
        QVERIFY(!e->EditingBoard()->PentoFloating());
    }

    // A piece lifted off the figure and then replaced by a button press is gone: it does not
    // return to the grid. Lifting alone already marks the file as changed, so the loss cannot pass
    // without the save question.
    void aButtonWhileCarryingAPlacedPiece()
    {
        frmEdit* e = openEditor();
        QVERIFY(e);
        place(e, 8, 3, 3);
        place(e, 7, 8, 8);
        program_->ts.fileDialogs.answers.push_back(userFolder_ + "/two.pzl");
        support::Child<QAction>(e, "mnuFileSave")->trigger();
        QVERIFY(!e->Document().FileChanged());

        pickUp(e, 4, 4); // the X piece's centre
        QVERIFY(e->EditingBoard()->PentoFloating());
        QVERIFY(e->Document().FileChanged()); // Float
        QCOMPARE(e->EditingGrid().PentoCollection().size(), size_t(1));
        QTest::mouseClick(support::Child<QPushButton>(e, QStringLiteral("cmdPento%1").arg(4)), Qt::LeftButton);
        QCOMPARE(e->EditingBoard()->FloatingPento()->PentoType(), int16_t(4));
        // Still one piece, the one of type 7. The new type 4 piece is in hand and does not count
        // as placed.
        QCOMPARE(e->EditingGrid().PentoCollection().size(), size_t(1));
        QCOMPARE(e->EditingGrid().PentoCollection()[0].Pento->PentoType(), int16_t(7));
    }

    void aPieceDraggedOnTheFigure()
    {
        // Pressed on a placed piece, moved with the button held and let go: moved as a click there
        // would move it, and the file has changed; let go where it does not fit, it stays carried.
        frmEdit* e = openEditor();
        QVERIFY(e);
        place(e, 8, 3, 3);
        place(e, 1, 9, 1, 1); // the I, standing in column 9
        // Placing the two pieces has set the flag. It is cleared so that the later check can only
        // be met by the drag.
        e->Document().SetFileChanged(false);
        PENTOWINDOW* board = e->EditingBoard();
        const int t = board->TileWidth();
        // The press and release are sent to the native window, not to the board, so Qt finds the
        // receiving widget and tracks the held button as it does for a real mouse. Moves are made
        // by shifting the cursor itself.
        QWindow* w = e->windowHandle();
        auto global = [&](QPoint fore) { return board->pctFore()->mapToGlobal(fore); };
        auto drag = [&](QPoint fromFore, QPoint toCell) {
            QCursor::setPos(global(fromFore));
            settle();
            QTest::mousePress(w, Qt::LeftButton, {}, w->mapFromGlobal(global(fromFore)));
            settle();
            // Held by its centre now: where the pointer goes for the piece's origin to reach the cell.
            const QPoint toFore = holdingAt(board, toCell.x(), toCell.y());
            // Goes there in four steps, so that the board sees real movement while the button is
            // down. Multiplying by step before dividing by 4 makes the last step land exactly on
            // toFore, the point where the button is released.
            for (int step = 1; step <= 4; ++step) {
                QCursor::setPos(global(fromFore + (toFore - fromFore) * step / 4));
                settle();
            }
            QTest::mouseRelease(w, Qt::LeftButton, {}, w->mapFromGlobal(global(toFore)));
            settle();
        };
        // Keeps the piece itself, so the checks below can show that the very same object was moved
        // and not a copy of it.
        const auto x = e->EditingGrid().PentoAt(4, 4);
        QVERIFY(x);
        // Takes the X by its centre (4, 4) and carries its origin to (6, 7). The centre lies one
        // cell in from the origin both ways, so it is then found at (7, 8).
        drag(onFore(board, QPoint(4 * t + t / 2, 4 * t + t / 2)), QPoint(6, 7));
        QVERIFY(!board->PentoFloating());
        QCOMPARE(e->EditingGrid().PentoAt(7, 8), x);
        QCOMPARE(QPoint(x->X(), x->Y()), QPoint(6, 7));
        QCOMPARE(e->EditingGrid().PentoID(4, 4), 0);
        QVERIFY(e->Document().FileChanged());

        // Onto the I: refused, still in hand, and a click on a free spot puts it down.
        drag(onFore(board, QPoint(7 * t + t / 2, 8 * t + t / 2)), QPoint(8, 2));
        QVERIFY(board->PentoFloating());
        QCOMPARE(board->FloatingPento(), x);
        QCOMPARE(e->EditingGrid().PentoCollection().size(), size_t(1));
        QTest::mouseMove(board->pctFore(), holdingAt(board, 2, 2));
        QTest::mouseClick(board->pctFore(), Qt::LeftButton, {}, holdingAt(board, 2, 2));
        QCOMPARE(e->EditingGrid().PentoAt(3, 3), x);
    }

    // Six commands with four courses each make 24 rows. The columns must be streamed in the order
    // in which they are declared, and QtTest turns the const char* values into QString.
    void theSaveQuestionCanStopACommand_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("savedBefore");
        for (const char* command : {"New", "Open", "Recent", "Close", "CloseBox", "Play"}) {
            QTest::addRow("%s, Cancel in the box", command) << command << "cancel" << false;
            QTest::addRow("%s, Yes then Cancel in the dialog", command) << command << "yes" << false;
            QTest::addRow("%s, Yes then Cancel after an earlier save", command) << command << "yes" << true;
            QTest::addRow("%s, No", command) << command << "no" << false;
        }
    }

    // Checks for each command that leaves the current puzzle that it asks first and then goes on
    // or stops. Stopping means that nothing at all has happened to the window or the pieces.
    void theSaveQuestionCanStopACommand()
    {
        QFETCH(QString, command);
        QFETCH(QString, answer);
        QFETCH(bool, savedBefore);
        const QString recent = userFolder_ + "/recent.pzl";
        QVERIFY(writeFile(recent, puzzleBytes('U', {{11, 5, 5, 0, 0}})));
        // Written before the editor opens, because the recent list must already hold the file when
        // the Recent row triggers its first entry.
        program_->ts.settings.Write("Recent Puzzles", "Recent1", recent);

        frmEdit* e = openEditor();
        QVERIFY(e);
        // Leaves Saved() true from an earlier success, while New clears the file name. If a
        // cancelled dialog did not reset it, the command would take the old success for a new one,
        // go on and lose the X.
        if (savedBefore) {
            place(e, 1, 7, 7);
            saveAs(e, "earlier");
            QVERIFY(e->Saved());
            support::Child<QAction>(e, "mnuFileNew")->trigger();
        }
        place(e, 8, 2, 2);
        QVERIFY(e->Document().FileChanged());
        const QList<PieceAt> before = piecesOn(e->EditingGrid());
        // The earlier save in some rows has shown a dialog of its own, so later counts are taken
        // relative to this one.
        const size_t dialogsBefore = program_->ts.fileDialogs.shown.size();

        // For Yes no file dialog answer is queued as well, and a dialog without an answer counts
        // as cancelled. That is how the rows "Yes then Cancel" come about.
        program_->ts.messages.answers.push_back(answer == "cancel"    ? MsgAnswer::Cancel
                                                    : answer == "yes" ? MsgAnswer::Yes
                                                                      : MsgAnswer::No);
        if (command == "New")
            support::Child<QAction>(e, "mnuFileNew")->trigger();
        else if (command == "Open")
            support::Child<QAction>(e, "mnuFileOpen")->trigger();
        else if (command == "Recent")
            support::Child<QAction>(e, QStringLiteral("mnuFileRecent%1").arg(0))->trigger();
        else if (command == "Close")
            support::Child<QAction>(e, "mnuFileClose")->trigger();
        else if (command == "CloseBox")
            e->close();
        else
            support::Child<QAction>(e, "mnuFilePlay")->trigger();
        // Lets a window that was closed really disappear, so that the checks below see the final
        // state in the rows that close it and in those that keep it.
        settle();

        // Exactly one box, also in the rows with an earlier save: the New in the preparation found
        // nothing unsaved and asked nothing.
        QCOMPARE(program_->ts.messages.shown.size(), size_t(1));
        const auto& box = program_->ts.messages.shown[0];
        QCOMPARE(box.text, SaveQuestion);
        QCOMPARE(box.buttons, MsgButtons::YesNoCancel);
        QCOMPARE(box.defaultButton, MsgAnswer::Yes);
        QCOMPARE(box.icon, MsgIcon::Warning);

        const auto& dialogs = program_->ts.fileDialogs.shown;
        if (answer != "no") {
            // Nothing went on: same window, same pieces, nothing opened or ended.
            QCOMPARE(program_->Editor(), e);
            QVERIFY(e->isVisible());
            QCOMPARE(piecesOn(e->EditingGrid()), before);
            QVERIFY(e->Document().FileChanged());
            QCOMPARE(program_->playOpened, 0);
            QCOMPARE(program_->ended, 0);
            // Yes leads to one Save dialog, Cancel in the box to none. An Open dialog showing up
            // here would mean that the command had gone on.
            QCOMPARE(dialogs.size(), dialogsBefore + (answer == "yes" ? 1 : 0));
            if (answer == "yes") {
                QCOMPARE(dialogs.back().kind, FileDialogRequest::Kind::Save);
                QVERIFY(!e->Saved());
            }
            // From here on the answer was No.
            return;
        }
        // No: the changes are dropped and the command goes on.
        if (command == "New") {
            QCOMPARE(e->EditingGrid().PentoCollection().size(), size_t(0));
            QVERIFY(!e->Document().FileChanged());
        } else if (command == "Open") {
            QCOMPARE(dialogs.size(), dialogsBefore + 1);
            QCOMPARE(dialogs.back().kind, FileDialogRequest::Kind::Open);
            // No does not empty the board by itself. The old pieces stay until a file has actually
            // been chosen, and none was.
            QCOMPARE(piecesOn(e->EditingGrid()), before); // the dialog was cancelled
        } else if (command == "Recent") {
            QCOMPARE(piecesOn(e->EditingGrid()), (QList<PieceAt>{{11, 5, 5, 0, 0}}));
            QCOMPARE(e->Document().FileName(), recent);
        } else if (command == "Play") {
            QVERIFY(!program_->Editor());
            QCOMPARE(program_->playOpened, 1);
            QVERIFY(program_->windows.Find(Kind::Play)->isVisible());
            // Changing to the play window closes the editor but must not end the program, unlike
            // Close and the close box.
            QCOMPARE(program_->ended, 0);
        } else {
            QVERIFY(!program_->Editor());
            QCOMPARE(program_->ended, 1);
        }
    }

    // The entry of a vanished file stays in the list and the board is left alone, but the document
    // loses its name, so a later Save cannot write over the wrong file without asking.
    void aRecentFileThatHasGone()
    {
        const QString gone = userFolder_ + "/gone.pzl";
        program_->ts.settings.Write("Recent Puzzles", "Recent1", gone);
        frmEdit* e = openEditor();
        QVERIFY(e);
        place(e, 6, 5, 5);
        saveAs(e, "kept");
        // Saving under another name has pushed the entry from the settings down from index 0 to
        // index 1.
        QCOMPARE(e->RecentFiles.FileName(1), gone);
        support::Child<QAction>(e, QStringLiteral("mnuFileRecent%1").arg(1))->trigger();
        QCOMPARE(program_->ts.messages.shown.size(), size_t(1));
        QCOMPARE(program_->ts.messages.shown[0].text, gone + ": File does not exist.");
        QCOMPARE(program_->ts.messages.shown[0].icon, MsgIcon::None);
        QCOMPARE(program_->ts.messages.shown[0].buttons, MsgButtons::Ok);
        QCOMPARE(e->Document().FileName(), QString());
        QCOMPARE(e->RecentFiles.FileName(1), gone);
        QVERIFY(support::Child<QAction>(e, QStringLiteral("mnuFileRecent%1").arg(1))->isVisible());
        // Nothing was read, so the board still shows the puzzle.
        QCOMPARE(e->EditingGrid().PentoCollection().size(), size_t(1));
    }

    // The third column tells how far opening got. A file that is refused for its lock byte has
    // already cost the board its pieces; one that is not recognized as a puzzle file at all leaves
    // them.
    void filesTheEditorRefuses_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("boardEmptied");
        QTest::newRow("standard puzzle") << puzzleBytes('L', {{0, 2, 2, 0, 0}})
                                         << "You cannot edit the standard TessoRumba puzzles." << true;
        QByteArray badLock = puzzleBytes('U', {});
        // Position 38 is the lock byte. It gets a value that is neither 'U' nor 'L', while the
        // rest of the file stays valid.
        badLock[38] = 'X';
        QTest::newRow("bad lock byte") << badLock << "This is not a valid TessoRumba puzzle." << true;
        QTest::newRow("not a puzzle file") << QByteArray("just some text, long enough to be read")
                                           << "This is not a valid TessoRumba Puzzle file." << false;
    }

    void filesTheEditorRefuses()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QFETCH(bool, boardEmptied);
        const QString path = userFolder_ + "/refused.pzl";
        QVERIFY(writeFile(path, bytes));
        frmEdit* e = openEditor();
        QVERIFY(e);
        place(e, 3, 4, 4);
        // The placed piece has changed the document, so Open first asks the save question. No lets
        // it go on to the dialog and the refused file.
        program_->ts.messages.answers.push_back(MsgAnswer::No);
        program_->ts.fileDialogs.answers.push_back(path);
        support::Child<QAction>(e, "mnuFileOpen")->trigger();

        // The first box is the save question, the second the refusal that the row describes.
        QCOMPARE(program_->ts.messages.shown.size(), size_t(2));
        const auto& box = program_->ts.messages.shown[1];
        QCOMPARE(box.text, message);
        QCOMPARE(box.icon, MsgIcon::None);
        QCOMPARE(box.buttons, MsgButtons::Ok);
        QCOMPARE(e->Document().FileName(), QString());
        // A refused file gets neither into the document's name nor into the recent list.
        QCOMPARE(e->RecentFiles.FileName(0), QString());
        QCOMPARE(e->EditingGrid().PentoCollection().size(), size_t(boardEmptied ? 0 : 1));
        // The next Save asks for a name.
        support::Child<QAction>(e, "mnuFileSave")->trigger();
        QCOMPARE(program_->ts.fileDialogs.shown.back().kind, FileDialogRequest::Kind::Save);
    }

    // The first save of a puzzle fails, with no earlier file to fall back on. The reported text is
    // the one left in shared::LastFileError.
    void aFailedSaveIsReported()
    {
        frmEdit* e = openEditor();
        QVERIFY(e);
        place(e, 0, 3, 3);
        const QString nowhere = home_->Path() + "/no such folder/castle";
        program_->ts.fileDialogs.answers.push_back(nowhere);
        support::Child<QAction>(e, "mnuFileSave")->trigger();
        QVERIFY(!e->Saved());
        QCOMPARE(program_->ts.messages.shown.size(), size_t(1));
        QVERIFY(!program_->ts.messages.shown[0].text.isEmpty());
        QCOMPARE(program_->ts.messages.shown[0].text, shared::LastFileError);
        QCOMPARE(program_->ts.messages.shown[0].icon, MsgIcon::None);
        // The document takes the chosen name, with its extension, even though nothing was written.
        // That is why the later Yes needs no dialog and tries the same path again.
        QCOMPARE(e->Document().FileName(), nowhere + ".pzl");
        QVERIFY(e->Document().FileChanged());
        QCOMPARE(e->RecentFiles.FileName(0), QString());
        // Closing now asks, and Yes retries the same path, fails again and keeps the window.
        program_->ts.messages.answers.push_back(MsgAnswer::Yes);
        e->close();
        settle();
        // The second failure cancels the closing, so the unsaved piece is still there to be saved
        // elsewhere.
        QCOMPARE(program_->Editor(), e);
        QCOMPARE(program_->ended, 0);
    }

    void closingAfterNewEndsWithoutAQuestion()
    {
        frmEdit* e = openEditor();
        QVERIFY(e);
        place(e, 4, 5, 5);
        program_->ts.messages.answers.push_back(MsgAnswer::No);
        support::Child<QAction>(e, "mnuFileNew")->trigger();
        // Forgets the question that New has asked, so the check after Close sees just what Close
        // shows.
        program_->ts.messages.shown.clear();
        support::Child<QAction>(e, "mnuFileClose")->trigger();
        settle();
        QVERIFY(program_->ts.messages.shown.empty());
        QVERIFY(!program_->Editor());
        QCOMPARE(program_->ended, 1);
        QCOMPARE(program_->playOpened, 0);
    }

    void playOpensAFreshPlayWindow()
    {
        frmEdit* e = openEditor();
        QVERIFY(e);
        // Becomes null when the window is deleted. The plain pointer e must not be used after the
        // settle below.
        QPointer<frmEdit> guard(e);
        support::Child<QAction>(e, "mnuFilePlay")->trigger();
        settle();
        QVERIFY(guard.isNull()); // unloaded and deleted
        QCOMPARE(program_->playOpened, 1);
        QCOMPARE(program_->ended, 0);
        // Shown again later, the editor is loaded afresh.
        program_->windows.Unload(program_->windows.Find(Kind::Play));
        frmEdit* again = openEditor();
        QVERIFY(again);
        // The second window starts with an empty field and carries nothing over from the first.
        QCOMPARE(again->EditingGrid().PentoCollection().size(), size_t(0));
        QVERIFY(again->Prepared());
    }

    // At 200 pixels the width right of the buttons would be 200 - 241 = -41. The editor then
    // leaves the board's width as it was and adjusts just the height. The second half follows the
    // cover through minimizing and restoring.
    void aNarrowWindowSkipsTheWidthStep()
    {
        frmEdit* e = openEditor();
        QVERIFY(e);
        const QRect wide = e->EditingBoard()->geometry();
        // The editor opens maximized, so it is taken out of that state before the new size can
        // apply. The window system may answer later, hence the waiting comparison.
        e->setWindowState(Qt::WindowNoState);
        e->resize(200, 400);
        QTRY_COMPARE(e->centralWidget()->width(), 200);
        settle();
        const QRect narrow = e->EditingBoard()->geometry();
        QCOMPARE(narrow.left(), 241);
        QCOMPARE(narrow.width(), wide.width()); // skipped
        QCOMPARE(narrow.height(), e->centralWidget()->height() - 16);
        QVERIFY(!support::Child<QWidget>(e, "fraCover")->isVisible());
        QVERIFY(e->EditingBoard()->TileWidth() > 0);

        e->showMinimized();
        QTRY_VERIFY(e->isMinimized());
        // Asks isHidden and not isVisible: that is the cover's own flag and does not depend on
        // whether the window around it is on the screen.
        QVERIFY(!support::Child<QWidget>(e, "fraCover")->isHidden());
        e->showNormal();
        QTRY_VERIFY(!e->isMinimized());
        settle();
        QVERIFY(support::Child<QWidget>(e, "fraCover")->isHidden());
    }

    // Two different limits are at work. Of these depths just 8 bits goes without a texture at
    // load, while the cover appears for the About box below 16, so 15 bits is the row that tells
    // them apart.
    void theColourDepthSteersTheTextures_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<bool>("textureAtLoad");
        QTest::addColumn<bool>("coverDuringAbout");
        QTest::newRow("8 bits") << 8 << false << true;
        QTest::newRow("15 bits") << 15 << true << true;
        QTest::newRow("16 bits") << 16 << true << false;
        QTest::newRow("32 bits") << 32 << true << false;
    }

    void theColourDepthSteersTheTextures()
    {
        QFETCH(int, depth);
        QFETCH(bool, textureAtLoad);
        QFETCH(bool, coverDuringAbout);
        // Set before the editor opens, since loading decides by it whether the board gets its
        // background texture.
        shared::ColorDepth = depth;
        frmEdit* e = openEditor();
        QVERIFY(e);
        QCOMPARE(!e->EditingBoard()->BackTexture().isNull(), textureAtLoad);

        bool coverShown = false;
        // Runs while the About box is up, during the trigger below, and notes whether the cover
        // lies over the window at that moment. It captures locals by reference, which is sound as
        // the call comes before the function returns.
        program_->onAbout = [&] { coverShown = support::Child<QWidget>(e, "fraCover")->isVisible(); };
        support::Child<QAction>(e, "mnuHelpAbout")->trigger();
        QCOMPARE(program_->aboutOwners, QList<QWidget*>{e});
        QCOMPARE(coverShown, coverDuringAbout);
        QVERIFY(!support::Child<QWidget>(e, "fraCover")->isVisible());
        // Below 16 bits the background texture is gone after the About box.
        QCOMPARE(!e->EditingBoard()->BackTexture().isNull(), depth >= 16);
    }

    void anAboutBoxThatFindsAnotherDepthLeavesTheEditorUncovered_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("found");
        QTest::newRow("0, not yet taken, then 24") << 0 << 24;
        QTest::newRow("8 then 24") << 8 << 24;
        QTest::newRow("24 then 8") << 24 << 8;
    }

    // The depth changes while the box is up, so hiding the cover must not depend on testing the
    // depth again: with 8 then 24 the cover would stay. For the texture, 0 then 24 keeps it, 8
    // then 24 never had it, and 24 then 8 loses it after the box.
    void anAboutBoxThatFindsAnotherDepthLeavesTheEditorUncovered()
    {
        QFETCH(int, before);
        QFETCH(int, found);
        shared::ColorDepth = before;
        frmEdit* e = openEditor();
        QVERIFY(e);
        // As the splash does when it loads as the About box.
        program_->onAbout = [&] { shared::ColorDepth = found; };
        support::Child<QAction>(e, "mnuHelpAbout")->trigger();
        QVERIFY(support::Child<QWidget>(e, "fraCover")->isHidden());
        // The texture goes at 8 bits when the editor loads, and after an About box below 16.
        QCOMPARE(e->EditingBoard()->BackTexture().isNull(), before == 8 || found < 16);
    }

    void helpMenuEntries()
    {
        frmEdit* e = openEditor();
        QVERIFY(e);
        support::Child<QAction>(e, "mnuHelpContents")->trigger();
        support::Child<QAction>(e, "mnuHelpCreate")->trigger();
        support::Child<QAction>(e, "mnuHelpKeys")->trigger();
        const auto& requests = program_->ts.help.requests;
        QCOMPARE(requests.size(), size_t(3));
        // The cast gives both sides the same type, which QCOMPARE requires.
        QCOMPARE(requests[0].owner, static_cast<QWidget*>(e));
        QCOMPARE(requests[0].file, shared::HelpFilePath);
        QCOMPARE(requests[0].command, platform::HelpCommand::DisplayTopic);
        QCOMPARE(requests[0].number, 0);
        QCOMPARE(requests[1].command, platform::HelpCommand::HelpContext);
        QCOMPARE(requests[1].number, 1300);
        QCOMPARE(requests[2].command, platform::HelpCommand::HelpContext);
        QCOMPARE(requests[2].number, 1400);
        // A failing help call is reported in a warning box and the window stays.
        program_->ts.help.failWith = "no help engine";
        // Asks for the same topic that worked before, so the warning comes from the failing help
        // call alone.
        support::Child<QAction>(e, "mnuHelpCreate")->trigger();
        QCOMPARE(program_->ts.messages.shown.size(), size_t(1));
        QCOMPARE(program_->ts.messages.shown[0].icon, MsgIcon::Warning);
    }

    /// The board has the keys from the start; the window's ring lies on its frame.
    void theRingLiesOnTheBoardWithTheKeys()
    {
        frmEdit* e = openEditor();
        QVERIFY(e);
        // Keyboard focus goes to the active window, so the ring can be expected only after the
        // window has become active.
        QVERIFY(QTest::qWaitForWindowActive(e));
        BoardSurface* surface = e->EditingBoard()->pctFore();
        // The ring is given in window coordinates, so the board's corner is mapped into the
        // window. The comparison waits, as the ring may follow the focus a little later.
        QTRY_COMPARE(support::FocusRing(*e), QRect(surface->mapTo(e, QPoint(0, 0)), surface->size()));
        QString why;
        QVERIFY2(support::RingDrawn(*e, &why), qPrintable(why));
    }

    /// A key as the player types it, to the widget with the keyboard focus: the board's.
    static void key(frmEdit* e, Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        // Checked first, because a key sent straight to the board would arrive even if the focus
        // were elsewhere. If the check fails, the key is not sent.
        QCOMPARE(QApplication::focusWidget(), e->EditingBoard()->txtKey());
        QTest::keyClick(QApplication::focusWidget(), k, mods);
    }

    // Records a copy of the grid after each kind of edit, then walks the history back and forth
    // and compares with those copies.
    void undoAndRedoRestoreTheGridExactlyAndMarkTheFileChanged()
    {
        frmEdit* e = openEditor();
        QVERIFY(e);
        QStringList menus;
        for (QAction* a : e->menuBar()->actions())
            menus << QString(a->text()).remove('&');
        QCOMPARE(menus, QStringList({"File", "Edit", "Puzzle", "Help"}));
        QCOMPARE(support::Child<QAction>(e, "mnuEditUndo")->shortcut(), QKeySequence(QKeySequence::Undo));
        QCOMPARE(
            support::Child<QAction>(e, "mnuEditRedo")->shortcuts(),
            (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}));
        QVERIFY(!support::Child<QAction>(e, "mnuEditUndo")->isEnabled());

        PENTOWINDOW* board = e->EditingBoard();
        // what is both the text that the undo entry must carry and the label shown when a check
        // fails.
        struct Step {
            const char* what;
            std::function<void()> act;
        };
        const std::vector<Step> steps = {
            {"add piece", [&] { place(e, 2, 3, 3, 1, 1); }}, // an L turned and mirrored
            {"add piece", [&] { place(e, 8, 8, 8); }},
            {"move piece",
             [&] {
                 // The X placed at (8, 8) has its centre at (9, 9). Down and Left bring the origin
                 // to (7, 9) and the centre to (8, 10). The shift to the right in the next step
                 // moves the centre to (9, 10), which is where the last step picks the piece up.
                 pickUp(e, 9, 9); // the X's centre, carried by keys
                 key(e, Qt::Key_Down);
                 key(e, Qt::Key_Left);
                 key(e, Qt::Key_Return);
             }},
            {"shift figure right",
             [&] { QTest::mouseClick(support::Child<QPushButton>(e, "cmdRight"), Qt::LeftButton); }},
            {"trash piece",
             [&] {
                 pickUp(e, 9, 10);
                 QTest::mouseClick(support::Child<QPushButton>(e, "cmdTrash"), Qt::LeftButton);
             }},
        };
        // states[0] is the empty grid and states[i] the grid after step i, so five steps give six
        // states. Clones are needed because the steps go on changing the live grid.
        std::vector<PENTOGRID> states{e->EditingGrid().Clone()};
        for (const Step& step : steps) {
            step.act();
            QVERIFY2(!board->PentoFloating(), step.what);
            QVERIFY2(!e->EditingGrid().SameAs(states.back()), step.what);
            states.push_back(e->EditingGrid().Clone());
            // index() - 1 is the entry that was carried out last.
            QCOMPARE(e->UndoStack().text(e->UndoStack().index() - 1), QString(step.what));
        }
        // One entry for each step: lifting a piece and putting it down elsewhere, or lifting and
        // trashing it, is a single edit to take back.
        QCOMPARE(e->UndoStack().count(), int(steps.size()));
        QCOMPARE(e->EditingGrid().PentoCollection().size(), size_t(1));

        // Saved: unchanged. Every undo and every redo then marks the file changed.
        program_->ts.fileDialogs.answers.push_back(userFolder_ + "/undo.pzl");
        support::Child<QAction>(e, "mnuFileSave")->trigger();
        QVERIFY(!e->Document().FileChanged());
        // With i = 5 the undo takes back the trashing and must show states[4]; with i = 1 it
        // returns to the empty grid.
        for (size_t i = steps.size(); i > 0; --i) {
            key(e, Qt::Key_Z, Qt::ControlModifier);
            QVERIFY2(e->EditingGrid().SameAs(states[i - 1]), steps[i - 1].what);
            QVERIFY(e->Document().FileChanged());
            // Cleared after each check, so that the next undo has to set the flag anew.
            e->Document().SetFileChanged(false);
        }
        QVERIFY(!support::Child<QAction>(e, "mnuEditUndo")->isEnabled());
        for (size_t i = 1; i <= steps.size(); ++i) {
            // Alternates between the two redo shortcuts, so both are tried on the way forward.
            if (i % 2)
                key(e, Qt::Key_Y, Qt::ControlModifier);
            else
                key(e, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            QVERIFY2(e->EditingGrid().SameAs(states[i]), steps[i - 1].what);
            QVERIFY(e->Document().FileChanged());
            e->Document().SetFileChanged(false);
        }
        // The restored grid's pieces are its own: lifting one leaves the history's copy alone.
        pickUp(e, cellOf(e->EditingGrid(), 2).x(), cellOf(e->EditingGrid(), 2).y());
        QVERIFY(board->PentoFloating());
        // Turns the carried object directly. Did the history share it, the states restored below
        // would contain a turned L and differ from the recorded ones. The undo lays the piece back
        // first and then takes back the trashing.
        board->FloatingPento()->Rotate();
        key(e, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(e->EditingGrid().SameAs(states[steps.size() - 1]));
        key(e, Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(e->EditingGrid().SameAs(states[steps.size()]));
    }

    // Searches column by column from the top and returns the first covered cell of that type, or
    // (-1, -1) if there is none. A piece's origin may be an empty corner, so tests that lift a
    // turned piece ask here. The number is tested first, so PentoAt is asked only about covered
    // cells. QtTest does not run this as a test, since it takes parameters.
    static QPoint cellOf(const PENTOGRID& grid, int type)
    {
        for (int c = 0; c < grid.Width(); ++c)
            for (int r = 0; r < grid.Height(); ++r)
                if (grid.PentoID(c, r) > 0 && grid.PentoAt(c, r)->PentoType() == type)
                    return {c, r};
        return {-1, -1};
    }

    void aFloatingPieceGoesBackBeforeAnUndo_data()
    {
        QTest::addColumn<QString>("floating");
        QTest::addColumn<bool>("escape");
        QTest::newRow("a new piece, Escape") << "new" << true;
        QTest::newRow("a new piece, Ctrl+Z") << "new" << false;
        QTest::newRow("a lifted piece, Escape") << "lifted" << true;
        QTest::newRow("a lifted piece, Ctrl+Z") << "lifted" << false;
    }

    void aFloatingPieceGoesBackBeforeAnUndo()
    {
        QFETCH(QString, floating);
        QFETCH(bool, escape);
        frmEdit* e = openEditor();
        QVERIFY(e);
        PENTOWINDOW* board = e->EditingBoard();
        place(e, 4, 2, 2, 1); // a Z turned once
        place(e, 11, 7, 7);
        // The figure to return to: the Z turned once at (2, 2) and the T at (7, 7). It is a clone,
        // so lifting the Z does not touch it.
        const PENTOGRID two = e->EditingGrid().Clone();
        program_->ts.fileDialogs.answers.push_back(userFolder_ + "/back.pzl");
        support::Child<QAction>(e, "mnuFileSave")->trigger();
        QVERIFY(!e->Document().FileChanged());

        if (floating == "new") {
            QTest::mouseClick(support::Child<QPushButton>(e, "cmdPento1"), Qt::LeftButton);
        } else {
            const QPoint c = cellOf(e->EditingGrid(), 4);
            pickUp(e, c.x(), c.y());
            QVERIFY(board->PentoFloating());
            // The carried Z is handled before it goes back, so a return that kept its present
            // state instead of the remembered one would not match.
            key(e, Qt::Key_PageDown);
            key(e, Qt::Key_Right);
        }
        QVERIFY(board->PentoFloating());
        // True for a lifted piece, since lifting marks the change, and false for a new one. Escape
        // has to leave either value as it is.
        const bool changedBefore = e->Document().FileChanged();
        if (escape) {
            key(e, Qt::Key_Escape);
            QVERIFY(!board->PentoFloating());
            QVERIFY(e->EditingGrid().SameAs(two));
            QCOMPARE(e->Document().FileChanged(), changedBefore); // putting back is no edit
            // The two entries are the placings of the Z and the T. Lifting and putting back add
            // none and open no redo.
            QCOMPARE(e->UndoStack().count(), 2);
            QVERIFY(e->UndoStack().canUndo() && !e->UndoStack().canRedo());
        } else {
            // One key does two things: it settles the carried piece, then takes back the last
            // placing. If it only did the first, both pieces would still be there.
            key(e, Qt::Key_Z, Qt::ControlModifier);
            QVERIFY(!board->PentoFloating());
            // Back first, then the T's placing taken back: the Z alone, where and as it lay.
            QCOMPARE(e->EditingGrid().PentoCollection().size(), size_t(1));
            QCOMPARE(e->EditingGrid().PentoCollection()[0].Pento->PentoType(), int16_t(4));
            QVERIFY(!e->EditingGrid().SameAs(two));
            key(e, Qt::Key_Y, Qt::ControlModifier);
            QVERIFY(e->EditingGrid().SameAs(two));
            QVERIFY(e->Document().FileChanged());
        }
    }

    void drawModeFirstPutsACarriedPieceBack_data()
    {
        QTest::addColumn<QString>("floating");
        QTest::newRow("a lifted piece") << "lifted";
        QTest::newRow("a new piece") << "new";
    }

    // Ctrl+D while carrying: the piece goes back where it lay (a new one goes away), as Escape puts
    // it, before the drawing starts; while drawing, the panel says what a click does there.
    void drawModeFirstPutsACarriedPieceBack()
    {
        QFETCH(QString, floating);
        frmEdit* e = openEditor();
        QVERIFY(e);
        PENTOWINDOW* board = e->EditingBoard();
        QLabel* panel = support::Child<QLabel>(e, "lblAnalysis");
        place(e, 4, 2, 2, 1); // a Z turned once
        place(e, 11, 7, 7);   // a T
        const PENTOGRID two = e->EditingGrid().Clone();
        program_->ts.fileDialogs.answers.push_back(userFolder_ + "/drawn.pzl");
        support::Child<QAction>(e, "mnuFileSave")->trigger();
        QVERIFY(!e->Document().FileChanged());
        QVERIFY(!panel->text().contains(DrawingNotice));

        if (floating == "new") {
            QTest::mouseClick(support::Child<QPushButton>(e, "cmdPento1"), Qt::LeftButton);
        } else {
            const QPoint c = cellOf(e->EditingGrid(), 4);
            pickUp(e, c.x(), c.y());
            key(e, Qt::Key_PageDown);
        }
        QVERIFY(board->PentoFloating());
        const bool changedBefore = e->Document().FileChanged();

        key(e, Qt::Key_D, Qt::ControlModifier);
        QVERIFY(e->Drawing());
        QVERIFY(!board->PentoFloating());
        // This comparison depends on order, so the lifted Z must be back in front of the T in the
        // collection and not behind it.
        QCOMPARE(piecesOn(e->EditingGrid()), piecesOn(two));
        // The notice is added below the analysis text and does not replace it.
        QVERIFY(panel->text().endsWith("\n" + DrawingNotice));
        key(e, Qt::Key_D, Qt::ControlModifier);
        QVERIFY(!e->Drawing());
        QVERIFY(e->EditingGrid().SameAs(two));
        QCOMPARE(e->Document().FileChanged(), changedBefore); // putting back is no edit
        QVERIFY(!panel->text().contains(DrawingNotice));
        // The analysis may finish later, so this waits for it. Two separate shapes of five cells
        // make 10 cells, and each can be covered just by its own piece, hence a single solution.
        QTRY_COMPARE(panel->text(), QString("Cells: 10   Pieces: 2\nSolutions: 1, unique\nDifficulty: Novice"));
    }

    void refusedShiftsAndLoadingLeaveNoHistory()
    {
        const QString path = userFolder_ + "/edge.pzl";
        QVERIFY(writeFile(path, puzzleBytes('U', {{8, 1, 5, 0, 0}})));
        frmEdit* e = openEditor();
        QVERIFY(e);
        place(e, 1, 5, 5);
        QCOMPARE(e->UndoStack().count(), 1);
        program_->ts.messages.answers.push_back(MsgAnswer::No);
        program_->ts.fileDialogs.answers.push_back(path);
        support::Child<QAction>(e, "mnuFileOpen")->trigger();
        QCOMPARE(e->UndoStack().count(), 0);
        // The X touches the left edge: the shift is refused and is nothing to take back.
        QTest::mouseClick(support::Child<QPushButton>(e, "cmdLeft"), Qt::LeftButton);
        QCOMPARE(e->UndoStack().count(), 0);
        key(e, Qt::Key_Z, Qt::ControlModifier);
        // An undo with nothing to take back must not mark the file as changed.
        QVERIFY(!e->Document().FileChanged());
        QTest::mouseClick(support::Child<QPushButton>(e, "cmdRight"), Qt::LeftButton);
        QCOMPARE(e->UndoStack().count(), 1);
        // A shift while a lifted piece floats: putting it back puts it where the shift took its cells.
        pickUp(e, 3, 7);
        // After the shift to the right the X has its origin at (2, 5), its centre at (3, 6) and
        // its lower arm at (3, 7), the cell pressed here.
        QVERIFY(e->EditingBoard()->PentoFloating());
        QTest::mouseClick(support::Child<QPushButton>(e, "cmdDown"), Qt::LeftButton);
        key(e, Qt::Key_Escape);
        QCOMPARE(e->EditingGrid().PentoCollection().size(), size_t(1));
        QVERIFY(e->EditingGrid().PentoID(3, 8) > 0);
        // The shift down happened while the piece was in hand, so Escape returns it one row lower
        // than it was lifted: origin in row 6 and lower arm at (3, 8).
        QCOMPARE(e->EditingGrid().PentoAt(3, 8)->Y(), int16_t(6));
        // One entry for each of the two shifts; lifting and putting back leave none.
        QCOMPARE(e->UndoStack().count(), 2);
        // New starts afresh too.
        program_->ts.messages.answers.push_back(MsgAnswer::No);
        support::Child<QAction>(e, "mnuFileNew")->trigger();
        QCOMPARE(e->UndoStack().count(), 0);
    }

    void aPieceCarriedByKeysAlone()
    {
        frmEdit* e = openEditor();
        QVERIFY(e);
        PENTOWINDOW* board = e->EditingBoard();
        place(e, 10, 2, 2); // a U
        place(e, 8, 7, 7);  // an X
        // Tab marks in reading order and wraps; Shift+Tab goes back.
        key(e, Qt::Key_Tab);
        const int32_t first = board->KeyMark();
        // The U covers its own corner cell, so (2, 2) finds it. The X does not, so it is looked up
        // at (8, 7), its upper arm.
        QCOMPARE(e->EditingGrid().PentoAt(2, 2)->PentoType(), int16_t(10));
        QCOMPARE(first, e->EditingGrid().PentoID(2, 2));
        key(e, Qt::Key_Tab);
        QCOMPARE(board->KeyMark(), e->EditingGrid().PentoID(8, 7));
        key(e, Qt::Key_Tab);
        QCOMPARE(board->KeyMark(), first);
        key(e, Qt::Key_Backtab);
        // Going back from the first piece wraps round to the last, the X, which Enter then lifts.
        QCOMPARE(board->KeyMark(), e->EditingGrid().PentoID(8, 7));
        // The X: Enter lifts it, two cells up, Enter puts it down there.
        key(e, Qt::Key_Return);
        QVERIFY(board->PentoFloating());
        // The mark is dropped when the piece is lifted, and the arrow keys then move the carried
        // piece.
        QCOMPARE(board->KeyMark(), 0);
        key(e, Qt::Key_Up);
        key(e, Qt::Key_Up);
        key(e, Qt::Key_Return);
        QVERIFY(!board->PentoFloating());
        // Two rows up, the X has its origin at (7, 5) and its centre at (8, 6). The old centre (8,
        // 8) must be free again.
        QCOMPARE(e->EditingGrid().PentoAt(8, 6)->PentoType(), int16_t(8));
        QCOMPARE(e->EditingGrid().PentoID(8, 8), 0);
        // Two placings and one move; the single key presses on the way are no entries of their
        // own.
        QCOMPARE(e->UndoStack().count(), 3);
        // Typed letters still mirror, and Enter with nothing marked picks nothing up.
        key(e, Qt::Key_Return);
        QVERIFY(!board->PentoFloating());
    }
};

// Makes the QApplication that the widgets need and runs the slots. The class with Q_OBJECT stands
// in a source file, so the moc output has to be included below; without it the program would not
// link.
QTEST_MAIN(EditorWindowTest)
#include "test_frmedit.moc"
