// The puzzle left half done, kept between runs: its text, its way back onto the grids and its file
// on a real file system, with the faults a player's folder can have.
#include "platform/file_system.h"
#include "rules/next_unsolved.h"
#include "rules/position_store.h"
#include "rules/saved_position.h"
#include "tests/support/unwritable_folder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using saved_position::PlacedPiece;
using saved_position::Position;

// Lets rows of pieces be table columns: addColumn and QFETCH carry values by their Qt metatype,
// and a std::vector of a type of ours has to be declared for that, outside any namespace and
// before its first use.
Q_DECLARE_METATYPE(std::vector<PlacedPiece>)

namespace {

// One piece on the figure and two on the panel, turned and placed differently. The rows of
// damagedTextIsIgnored search this position's text for these very numbers, such as "elapsed
// 83456"; change one here without its row and the replacement finds nothing, the text stays good
// and the row fails.
Position samplePosition(const QString& file, const QByteArray& digest)
{
    Position p;
    p.puzzleFile = file;
    p.fileDigest = digest;
    p.elapsedMillis = 83456;
    p.hints = 3;
    p.easy = true;
    // Each piece is its board (true: the figure), type, turns, flips and two place numbers, so the
    // first one is written as the line "piece F 1 1 0 2 3".
    p.pieces = {{true, 1, 1, 0, 2, 3}, {false, 7, 3, 1, 4, 10}, {false, 11, 0, 0, 1, 20}};
    return p;
}

std::shared_ptr<PENTO> piece(int16_t type, int rotations = 0, int flips = 0)
{
    auto p = std::make_shared<PENTO>();
    p->SetPentoType(type);
    p->Orient(rotations, flips);
    return p;
}

// A QVERIFY that fails here marks the test as failed but by default leaves only this helper; the
// caller goes on with its next line.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// A file that is missing or can't be opened reads as empty, so a comparison with the result proves
// a file is still there only when the expected bytes are not empty.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// One temporary folder and one file system object serve the whole run; init empties the folder
// before each test and each data row, so no test may count on files another one left.
class TestPositionStore : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    platform::QtFileSystem files_;
    QString path(const QString& name) const { return dir_.path() + QLatin1Char('/') + name; }
    QString puzzle_;

private slots:
    void init()
    {
        QVERIFY(dir_.isValid());
        // Takes away the temporary folder itself along with its contents; the mkpath below makes
        // it again together with "data".
        QDir(dir_.path()).removeRecursively();
        QVERIFY(QDir().mkpath(path("data")));
        // A blank and a letter outside ASCII, so that the tests using this path also carry such a
        // name through the text and the file system.
        puzzle_ = path("my puzzle \u00e9.pzl");
        writeFile(puzzle_, "puzzle bytes");
    }

    void textRoundTrips()
    {
        const Position p = samplePosition(puzzle_, saved_position::DigestOf("puzzle bytes"));
        const std::optional<Position> back = saved_position::Parse(saved_position::Serialize(p));
        QVERIFY(back);
        QVERIFY(*back == p);
    }

    // The text holds one item to a line, so a name with a line break can't be told from two lines.
    // Serialize answers with no bytes at all, and Save has to take that as a failure instead of
    // leaving an empty file behind.
    void aFileNameWithALineBreakIsNotWritten()
    {
        Position p = samplePosition(QStringLiteral("a\nb.pzl"), saved_position::DigestOf("x"));
        QVERIFY(saved_position::Serialize(p).isEmpty());
        position_store::PositionStore store(files_, path("data/position.txt"));
        QString error;
        QVERIFY(!store.Save(p, error));
        QVERIFY(!QFile::exists(store.Path()));
    }

    // Each row spoils one thing in a text that is otherwise good, so a refusal can be put down to
    // that one fault. Qt Test calls this before the init of its rows: puzzle_ still holds the path
    // from an earlier test's init, and the last row needs its .pzl ending.
    void damagedTextIsIgnored_data()
    {
        QTest::addColumn<QByteArray>("text");
        const QByteArray good = saved_position::Serialize(samplePosition(puzzle_, saved_position::DigestOf("x")));
        // Works on a copy, so each row starts from the whole text again; every place where the
        // searched bytes occur is replaced.
        const auto replaced = [&](const char* from, const char* to) { return QByteArray(good).replace(from, to); };
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("cut in half") << good.left(good.size() / 2);
        QTest::newRow("no end") << replaced("end\n", "");
        QTest::newRow("other version") << replaced("position 1", "position 2");
        QTest::newRow("type out of range") << replaced("piece F 1 ", "piece F 12 ");
        QTest::newRow("five turns") << replaced("piece F 1 1", "piece F 1 5");
        // Turns "piece F 1 1 0 2 3" into "piece F 1 1 0 -2 3".
        QTest::newRow("negative place") << replaced("0 2 3\n", "0 -2 3\n");
        QTest::newRow("no board") << replaced("piece F", "piece Q");
        QTest::newRow("short digest") << replaced("digest ", "digest 00");
        QTest::newRow("time not a number") << replaced("elapsed 83456", "elapsed 8x");
        QTest::newRow("twice the hints") << replaced("hints 3\n", "hints 3\nhints 4\n");
        QTest::newRow("unknown line") << replaced("easy 1\n", "easy 1\nwho knows\n");
        // Takes out every piece line and leaves the rest whole: a position without pieces is no
        // position.
        QTest::newRow("no pieces") << QString::fromUtf8(good).remove(QRegularExpression("piece [^\n]*\n")).toUtf8();
        QTest::newRow("binary") << QByteArray::fromHex("00ff12") + "TessoRumba position 1\nend\n";
        // Found by fuzzing: a name the writer would refuse to write.
        QTest::newRow("carriage return in the name") << replaced(".pzl\n", "\r.pzl\n");
    }
    void damagedTextIsIgnored()
    {
        QFETCH(QByteArray, text);
        QVERIFY(!saved_position::Parse(text));
    }

    // Pieces laid out by the reader, then put back where the saved position had them: the same
    // pieces on the same cells, turned the same way.
    void applyPutsEveryPieceBack()
    {
        PENTOGRID figure, panel;
        figure.SetGridFramed(14, 14);
        panel.SetGridFramed(9, 36);
        QVERIFY(figure.AddPento(piece(1, 1), 2, 3));
        QVERIFY(panel.AddPento(piece(7, 3, 1), 2, 10));
        QVERIFY(panel.AddPento(piece(11), 2, 20));
        const std::vector<PlacedPiece> saved = saved_position::Capture(figure, panel);
        PENTOGRID figureAgain, panelAgain;
        figureAgain.SetGridFramed(14, 14);
        panelAgain.SetGridFramed(9, 36);
        // The same three types, but all on the panel, unturned and added in the opposite order.
        // Apply must therefore move type 1 to the other grid, turn and flip type 7 where it lies,
        // and shift type 11 from 2, 2 to 2, 20.
        QVERIFY(panelAgain.AddPento(piece(11), 2, 2));
        QVERIFY(panelAgain.AddPento(piece(7), 2, 10));
        QVERIFY(panelAgain.AddPento(piece(1), 2, 18));
        QVERIFY(saved_position::Apply(saved, figureAgain, panelAgain));
        // Vectors compare element by element, so Capture must also list the pieces in the same
        // order although they were added in another.
        QVERIFY(saved_position::Capture(figureAgain, panelAgain) == saved);
        QCOMPARE(figureAgain.PentoAt(2, 3)->PentoType(), int16_t(1));
        QVERIFY(figureAgain.SameAs(figure));
    }

    // The puzzle in the test has one piece of type 1 and one of type 7. The first three rows get
    // that set wrong: 8 in place of 7, no 7, or 7 twice. The others have the right set but a place
    // that can't be taken.
    void applyRefusesPiecesThatAreNotThePuzzles_data()
    {
        QTest::addColumn<std::vector<PlacedPiece>>("pieces");
        QTest::newRow("another type") << std::vector<PlacedPiece>{{true, 1, 0, 0, 2, 3}, {false, 8, 0, 0, 2, 10}};
        QTest::newRow("one missing") << std::vector<PlacedPiece>{{true, 1, 0, 0, 2, 3}};
        QTest::newRow("one too many") << std::vector<PlacedPiece>{
            {true, 1, 0, 0, 2, 3}, {false, 7, 0, 0, 2, 10}, {false, 7, 0, 0, 2, 20}};
        QTest::newRow("overlapping") << std::vector<PlacedPiece>{{true, 1, 0, 0, 2, 3}, {true, 7, 0, 0, 1, 3}};
        QTest::newRow("on the frame") << std::vector<PlacedPiece>{{true, 1, 0, 0, 0, 3}, {false, 7, 0, 0, 2, 10}};
        // The store's hidden column is empty too, but out of the player's sight.
        QTest::newRow("in the hidden column") << std::vector<PlacedPiece>{{true, 1, 0, 0, 10, 4}, {false, 7, 0, 0, 2, 10}};
    }
    void applyRefusesPiecesThatAreNotThePuzzles()
    {
        QFETCH(std::vector<PlacedPiece>, pieces);
        PENTOGRID figure, panel;
        figure.SetGridFramed(14, 14);
        panel.SetGridFramed(9, 36);
        // A figure reaching the last shown column, next to the hidden one.
        for (int y = 1; y < 13; ++y)
            figure.SetGridEmpty(13, y);
        QVERIFY(panel.AddPento(piece(1), 2, 2));
        QVERIFY(panel.AddPento(piece(7), 2, 12));
        // Taken once the pieces lie on the panel and before Apply, to show that a refusal changes
        // nothing. In the "overlapping" row the first piece would fit and only the second does
        // not, so a grid filled piece by piece would differ here.
        const PENTOGRID figureBefore = figure.Clone();
        const PENTOGRID panelBefore = panel.Clone();
        QVERIFY(!saved_position::Apply(pieces, figure, panel));
        QVERIFY(figure.SameAs(figureBefore));
        QVERIFY(panel.SameAs(panelBefore));
    }

    void savedPositionLoadsWhileItsPuzzleIsTheSame()
    {
        // init makes only "data", so Save has to create the folder "sub" itself.
        position_store::PositionStore store(files_, path("data/sub/position.txt"));
        QVERIFY(!store.Load());
        const Position p = samplePosition(puzzle_, store.DigestOfFile(puzzle_));
        QString error;
        QVERIFY2(store.Save(p, error), qPrintable(error));
        const std::optional<Position> back = store.Load();
        QVERIFY(back);
        QVERIFY(*back == p);
        QVERIFY(store.Clear(error));
        QVERIFY(!QFile::exists(store.Path()));
        QVERIFY(!store.Load());
        // Clearing when there is no file left counts as success.
        QVERIFY(store.Clear(error));
    }

    // Stale or damaged: nothing to resume, and the file stays as it was (nothing is lost).
    void staleOrDamagedPositionIsIgnored_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("puzzle changed") << "changed";
        QTest::newRow("puzzle gone") << "gone";
        QTest::newRow("puzzle is a folder") << "folder";
        QTest::newRow("position cut") << "cut";
        QTest::newRow("position huge") << "huge";
    }
    // The position is saved whole first and the fault is made afterwards, so Load alone has to
    // notice it. An edited puzzle shows by its digest, which no longer matches the one saved.
    void staleOrDamagedPositionIsIgnored()
    {
        QFETCH(QString, fault);
        position_store::PositionStore store(files_, path("data/position.txt"));
        QString error;
        QVERIFY(store.Save(samplePosition(puzzle_, store.DigestOfFile(puzzle_)), error));
        if (fault == "changed")
            writeFile(puzzle_, "puzzle bytes, edited");
        if (fault == "gone")
            QVERIFY(QFile::remove(puzzle_));
        if (fault == "folder") {
            QVERIFY(QFile::remove(puzzle_));
            QVERIFY(QDir().mkpath(puzzle_));
        }
        if (fault == "cut")
            writeFile(store.Path(), readFile(store.Path()).chopped(10));
        if (fault == "huge")
            writeFile(store.Path(), readFile(store.Path()) + QByteArray(100 * 1024, '#'));
        // Read after the fault was made, so the last comparison sees only what Load did to the
        // file.
        const QByteArray kept = readFile(store.Path());
        QVERIFY(!store.Load());
        QCOMPARE(readFile(store.Path()), kept);
    }

    void anUnwritableFolderKeepsTheOldPosition()
    {
        const QString folder = path("locked");
        QVERIFY(QDir().mkpath(folder));
        position_store::PositionStore store(files_, folder + "/position.txt");
        const Position first = samplePosition(puzzle_, store.DigestOfFile(puzzle_));
        QString error;
        QVERIFY(store.Save(first, error));
        // Differs from the first only in its hints, 9 against 3, which is enough for the last line
        // to tell which of the two is on disk.
        Position second = first;
        second.hints = 9;
        {
            // The block ends the guard's life before the last Load, so the position is read back
            // after the guard has gone.
            testsupport::UnwritableFolder guard(folder);
            if (!guard.Ok())
                QSKIP("cannot make a folder unwritable here");
            QVERIFY(!store.Save(second, error));
            QVERIFY2(error.contains(folder), qPrintable(error));
            QVERIFY(!store.Clear(error));
        }
        QVERIFY(*store.Load() == first);
    }

    // A link in the position's place, or the lock's, to a file outside the folder: never written
    // through, never read as a position; clearing removes only the link.
    void linksAreNeverFollowed_data()
    {
        QTest::addColumn<QString>("linkName");
        QTest::newRow("position") << "position.txt";
        QTest::newRow("lock") << "position.txt.lock";
    }
    void linksAreNeverFollowed()
    {
        QFETCH(QString, linkName);
        position_store::PositionStore store(files_, path("data/position.txt"));
        const Position p = samplePosition(puzzle_, store.DigestOfFile(puzzle_));
        const QString outside = path("outside.txt");
        // A good position for the puzzle as it is now: if Load followed the link it would succeed,
        // so its refusal can only come from the link.
        QByteArray target = saved_position::Serialize(p);
        writeFile(outside, target);
        QVERIFY(QFile::link(outside, path("data/") + linkName));
        QString error;
        QVERIFY(!store.Save(p, error));
        QVERIFY2(error.contains(linkName) && error.contains("link"), qPrintable(error));
        // In the "lock" row nothing stands at position.txt, so loading and clearing are tried only
        // with the link in the position's own place.
        if (linkName == "position.txt") {
            QVERIFY(!store.Load());
            QVERIFY2(store.Clear(error), qPrintable(error));
            QVERIFY(!QFileInfo(store.Path()).isSymLink());
        }
        QCOMPARE(readFile(outside), target);
    }

    // Letters a to e stand at indexes 0 to 4, and d is always passed over. From a with b and c
    // solved, the search skips 1, 2 and 3 and gives 4; from e with a solved, it goes round past 0
    // and gives 1. With all but b solved and b current, the answer is none, though b itself is
    // unsolved.
    void nextUnsolvedGoesOnInOrderAndWrapsRound_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QStringList>("solved");
        QTest::addColumn<int>("expected"); // -1: none left
        QTest::newRow("the one after") << "b" << QStringList{} << 2;
        QTest::newRow("solved ones passed over") << "a" << QStringList{"b", "c"} << 4;
        QTest::newRow("unreadable passed over") << "c" << QStringList{} << 4;
        QTest::newRow("wraps round") << "e" << QStringList{"a"} << 1;
        QTest::newRow("never the current one") << "b" << QStringList{"a", "c", "e"} << -1;
        QTest::newRow("not in the list: from the start") << "elsewhere" << QStringList{"a"} << 1;
        QTest::newRow("found by its content") << "key:c" << QStringList{} << 4;
        QTest::newRow("none left") << "a" << QStringList{"a", "b", "c", "e"} << -1;
    }
    void nextUnsolvedGoesOnInOrderAndWrapsRound()
    {
        QFETCH(QString, current);
        QFETCH(QStringList, solved);
        QFETCH(int, expected);
        // d's file could not be read.
        const std::vector<next_unsolved::Candidate> order
            = {{"/p/a.pzl", "A"}, {"/p/b.pzl", "B"}, {"/p/c.pzl", "C"}, {"/p/d.pzl", ""}, {"/p/e.pzl", "E"}};
        progress::Record record;
        // A solve belongs to a puzzle's key, not its path: "b" is recorded as "B", the key its
        // candidate carries.
        for (const QString& s : solved)
            record.AddSolve({s.toUpper().toStdString(), "2024-01-01T00:00:00Z", 1000, false, false, "sol"});
        // "key:c" gives a path that is not in the list and the key "C", so only the key can find
        // index 2; the search then passes d and ends at 4.
        const bool byKey = current.startsWith("key:");
        const QString path = byKey ? QStringLiteral("/else/where.pzl") : "/p/" + current + ".pzl";
        const std::string key = byKey ? current.mid(4).toUpper().toStdString() : std::string();
        const std::optional<size_t> next = next_unsolved::Next(order, path, key, record);
        QCOMPARE(next ? static_cast<int>(*next) : -1, expected);
    }
};

// Runs with a QCoreApplication only, so no display is needed. The .moc below is included because a
// class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestPositionStore)
#include "test_position_store.moc"
