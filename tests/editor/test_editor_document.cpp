// The editor's document without a window: its grid and drawing, and its file written to real
// folders, a writable one and one that refuses new files.
#include "editor/editor_document.h"

#include "core/shared_values.h"
#include "model/pento.h"
#include "puzzlefile/basTiles.h"
#include "puzzlefile/puzzle_format.h"
#include "tests/support/fakes.h"
#include "tests/support/unwritable_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <set>
#include <span>

namespace {

std::shared_ptr<PENTO> piece(int16_t type)
{
    auto p = std::make_shared<PENTO>();
    p->SetPentoType(type);
    return p;
}

/// The pieces a puzzle file holds as (type, x, y); none when it is no puzzle.
std::set<std::tuple<int, int, int>> piecesIn(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    const puzzle_format::DecodeResult read = puzzle_format::Decode(
        std::span(reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<size_t>(bytes.size())));
    std::set<std::tuple<int, int, int>> pieces;
    if (read.Error != puzzle_format::DecodeError::None)
        return pieces;
    for (const puzzle_format::PieceRecord& r : read.Data.Pieces)
        pieces.insert({r.PentoType, r.X, r.Y});
    return pieces;
}

int emptyCells(const PENTOGRID& grid)
{
    int n = 0;
    for (int x = 0; x < grid.Width(); ++x)
        for (int y = 0; y < grid.Height(); ++y)
            n += grid.IsEmpty(x, y);
    return n;
}

} // namespace

class EditorDocumentTest : public QObject {
    Q_OBJECT

private:
    fakes::SequenceRandom random_;
    platform::QtFileSystem files_;
    std::unique_ptr<basTiles> tiles_;
    std::unique_ptr<QTemporaryDir> dir_;

    QString path(const QString& name) const { return dir_->filePath(name); }

private slots:
    void init()
    {
        tiles_ = std::make_unique<basTiles>(files_, random_);
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        shared::LastFileError.clear();
    }

    void aNewDocumentIsAnEmptyFieldWithNoFile()
    {
        EditorDocument doc(*tiles_);
        QCOMPARE(doc.Grid().Width(), int16_t(14));
        QCOMPARE(doc.Grid().Height(), int16_t(14));
        QCOMPARE(emptyCells(doc.Grid()), 144);
        QVERIFY(doc.Grid().IsBackground(0, 0) && doc.Grid().IsBackground(13, 6) && doc.Grid().IsEmpty(12, 12));
        QCOMPARE(doc.FileName(), QString());
        QVERIFY(!doc.FileChanged());
        QVERIFY(!doc.Saved());
        QVERIFY(!doc.Drawing());
    }

    // Written to a real folder: the file holds the pieces, becomes the document's file and the
    // changes count as saved; Save then writes the same file again.
    void saveWritesTheFileAndKeepsItsName()
    {
        EditorDocument doc(*tiles_);
        QVERIFY(doc.Grid().AddPento(piece(8), 2, 3));
        doc.SetFileChanged(true);
        const QString castle = path("castle.pzl");
        QVERIFY(doc.SaveAs(castle));
        QVERIFY(shared::LastFileError.isEmpty());
        QCOMPARE(doc.FileName(), castle);
        QVERIFY(doc.Saved());
        QVERIFY(!doc.FileChanged());
        QCOMPARE(piecesIn(castle), (std::set<std::tuple<int, int, int>>{{8, 2, 3}}));

        QVERIFY(doc.Grid().AddPento(piece(1), 8, 2));
        doc.SetFileChanged(true);
        QVERIFY(doc.Save());
        QCOMPARE(doc.FileName(), castle);
        QVERIFY(!doc.FileChanged());
        QCOMPARE(piecesIn(castle).size(), size_t(2));
        QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList{"castle.pzl"});
    }

    // A folder that refuses new files: the save fails with the reason, the document keeps the
    // path it tried and its changes, and once the folder takes files again Save writes there.
    void saveIntoAnUnwritableFolderFailsAndKeepsTheChanges()
    {
        const QString folder = path("locked");
        QVERIFY(QDir().mkpath(folder));
        EditorDocument doc(*tiles_);
        QVERIFY(doc.Grid().AddPento(piece(11), 4, 4));
        QVERIFY(doc.SaveAs(path("first.pzl")));
        QVERIFY(doc.Grid().AddPento(piece(8), 8, 8));
        doc.SetFileChanged(true);
        const QString mine = folder + "/mine.pzl";
        {
            testsupport::UnwritableFolder guard(folder);
            if (!guard.Ok())
                QSKIP("cannot make a folder unwritable here");
            QVERIFY(!doc.SaveAs(mine));
            QVERIFY(shared::LastFileError.contains("mine.pzl"));
            QCOMPARE(doc.FileName(), mine);
            QVERIFY(!doc.Saved());
            QVERIFY(doc.FileChanged());
            QVERIFY(!QFile::exists(mine));
            // Save goes on trying the same path.
            QVERIFY(!doc.Save());
            QCOMPARE(doc.FileName(), mine);
            QVERIFY(doc.FileChanged());
        }
        QVERIFY(doc.Save());
        QVERIFY(doc.Saved());
        QVERIFY(!doc.FileChanged());
        QCOMPARE(piecesIn(mine), (std::set<std::tuple<int, int, int>>{{11, 4, 4}, {8, 8, 8}}));
        // The file saved before stays as it was.
        QCOMPARE(piecesIn(path("first.pzl")), (std::set<std::tuple<int, int, int>>{{11, 4, 4}}));
    }

    // A drawing saved with cells no piece covers: the file has the covered part, the document
    // stays changed until its whole figure is covered or gone.
    void aDrawingSavedInPartStaysChanged()
    {
        EditorDocument doc(*tiles_);
        doc.SetDrawing(true);
        for (int x = 1; x <= 7; ++x)
            QVERIFY(doc.Paint({x, 1}));
        auto bar = piece(1);
        if (bar->Height() > bar->Width())
            bar->Rotate();
        QVERIFY(doc.Grid().AddPento(bar, 1, 1));
        QCOMPARE(doc.Uncovered(), 2);
        doc.SetFileChanged(true);
        const QString drawn = path("drawn.pzl");
        QVERIFY(doc.SaveAs(drawn));
        QVERIFY(doc.Saved());
        QVERIFY(doc.FileChanged());
        QCOMPARE(piecesIn(drawn).size(), size_t(1));
        QVERIFY(doc.Erase({6, 1}));
        QVERIFY(doc.Erase({7, 1}));
        QVERIFY(doc.Save());
        QVERIFY(!doc.FileChanged());
    }

    // Open: a puzzle becomes the file, unchanged; a file that cannot be read leaves no file and
    // the changes as they were.
    void openTakesTheFileOrForgetsIt()
    {
        const QString saved = path("saved.pzl");
        {
            EditorDocument writer(*tiles_);
            QVERIFY(writer.Grid().AddPento(piece(4), 5, 5));
            QVERIFY(writer.SaveAs(saved));
        }
        const QString garbage = path("garbage.pzl");
        {
            QFile f(garbage);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(600, 'x'));
        }
        EditorDocument doc(*tiles_);
        int emptied = 0;
        const auto count = [&emptied] { ++emptied; };
        doc.SetDrawing(true);
        doc.SetFileChanged(true);
        QVERIFY(doc.Open(saved, count));
        QCOMPARE(emptied, 1);
        QCOMPARE(doc.FileName(), saved);
        QVERIFY(!doc.FileChanged());
        QVERIFY(!doc.Drawing());
        QCOMPARE(doc.Grid().PentoCollection().size(), size_t(1));
        QCOMPARE(emptyCells(doc.Grid()), 139);

        for (const QString& bad : {path("gone.pzl"), garbage}) {
            doc.SetFileChanged(true);
            QVERIFY2(!doc.Open(bad, count), qPrintable(bad));
            QVERIFY(!shared::LastFileError.isEmpty());
            QCOMPARE(doc.FileName(), QString());
            QVERIFY(doc.FileChanged());
            QCOMPARE(emptied, 1); // neither got as far as emptying the grid
        }
    }

    // Drawing edits only cells of the field; erasing a covered cell takes its piece away.
    void drawingPaintsAndErasesInTheField()
    {
        EditorDocument doc(*tiles_);
        QVERIFY(doc.Grid().AddPento(piece(8), 5, 5)); // an X on (6, 5), (5..7, 6), (6, 7)
        QVERIFY(!doc.Paint({2, 2}));                  // not drawing
        doc.SetDrawing(true);
        QCOMPARE(emptyCells(doc.Grid()), 0);
        QCOMPARE(doc.Uncovered(), 0);
        struct Step {
            const char* what;
            bool paint;
            QPoint cell;
            bool changes;
        };
        const Step steps[] = {
            {"paint a field cell", true, {2, 2}, true},      {"paint it again", true, {2, 2}, false},
            {"paint the frame", true, {0, 4}, false},        {"paint beyond the frame", true, {13, 13}, false},
            {"paint a covered cell", true, {6, 6}, false},   {"erase background", false, {3, 3}, false},
            {"erase the frame", false, {0, 0}, false},       {"erase a covered cell", false, {6, 6}, true},
            {"erase the painted cell", false, {2, 2}, true},
        };
        for (const Step& s : steps)
            QVERIFY2((s.paint ? doc.Paint(s.cell) : doc.Erase(s.cell)) == s.changes, s.what);
        // The X went with its centre; its other four cells stay in the figure, uncovered.
        QVERIFY(doc.Grid().PentoCollection().empty());
        QCOMPARE(doc.Uncovered(), 4);
        QVERIFY(doc.Grid().IsBackground(6, 6));
        doc.SetDrawing(false);
        QCOMPARE(emptyCells(doc.Grid()), 144);
        QVERIFY(!doc.Erase({3, 3}));
    }

    void newForgetsTheFileAndTheDrawing()
    {
        EditorDocument doc(*tiles_);
        QVERIFY(doc.Grid().AddPento(piece(2), 3, 3));
        QVERIFY(doc.SaveAs(path("l.pzl")));
        doc.SetDrawing(true);
        QVERIFY(doc.Paint({10, 10}));
        doc.SetFileChanged(true);
        doc.New();
        QCOMPARE(doc.FileName(), QString());
        QVERIFY(!doc.FileChanged());
        QVERIFY(!doc.Drawing());
        QVERIFY(doc.Grid().PentoCollection().empty());
        QCOMPARE(emptyCells(doc.Grid()), 144);
    }
};

QTEST_GUILESS_MAIN(EditorDocumentTest)
#include "test_editor_document.moc"
