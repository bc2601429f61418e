// tessorumba-thumbnailer run as a process, as a file manager runs it: every catalogue puzzle gives
// its figure's silhouette at the asked size, and a file that is not a puzzle, a bad argument or an
// output that cannot be written ends with a failure status and leaves no picture behind.
#include "puzzlefile/puzzle_format.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

#include <sys/stat.h>

#include <span>
#include <string>
#include <vector>

namespace {

// Starts the thumbnailer as a child process and judges it by its exit status, exit code, error
// output and the PNG it leaves. Thumbnail() runs one command line and returns an Outcome, whose
// defaults describe a failed run. The tests take their puzzles from the source tree named by
// TR_SOURCE_DIR and write into temporary folders. Pictures are checked against the same puzzle
// file, decoded here and compared cell by cell with the pixels.
struct Outcome {
    bool finished = false;
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
    std::string err;
};

// Waits at most 30 seconds, so a hang comes back as finished == false instead of stalling the
// whole run. A program that cannot be started also gives false, so callers check finished before
// they trust the other fields.
Outcome Thumbnail(const QStringList& arguments)
{
    QProcess p;
    // The arguments go over as a list with no shell between, so spaces in a path need no quoting.
    p.start(QStringLiteral(TR_THUMBNAILER), arguments);
    Outcome r;
    r.finished = p.waitForFinished(30000);
    // The second wait lets the killed child end before p is destroyed.
    if (!r.finished)
        p.kill(), p.waitForFinished();
    r.status = p.exitStatus();
    r.code = p.exitCode();
    r.err = p.readAllStandardError().toStdString();
    return r;
}

// An unreadable file gives the same empty array as an empty file; a caller that must tell them
// apart has to check.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A short write counts as failure. The file is closed on return, so the thumbnailer started next
// sees the full content.
bool Write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QString Puzzles()
{
    return qEnvironmentVariable("TR_SOURCE_DIR") + "/data/puzzles";
}

puzzle_format::PuzzleData Decode(const QByteArray& bytes)
{
    return puzzle_format::Decode(std::span(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size())))
        .Data;
}

// The smallest rectangle round the picture's pixels that are not clear.
QRect DrawnArea(const QImage& image)
{
    // Starts null, and uniting a null rectangle with another gives the other, so the first drawn
    // pixel sets the area and a wholly clear picture leaves it empty.
    QRect area;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                area |= QRect(x, y, 1, 1);
    return area;
}

TEST(Thumbnailer, EveryCataloguePuzzleShowsItsFigureAtTheAskedSize)
{
    QTemporaryDir out;
    const QStringList files = QDir(Puzzles()).entryList({"*.pzl"}, QDir::Files);
    // A fixed count, to be changed along with the catalogue; it also keeps a wrong TR_SOURCE_DIR
    // from passing with no files to loop over.
    ASSERT_EQ(files.size(), 36);
    // 97 is prime, so it tries a size that a row of several cells cannot divide evenly.
    for (const int size : {128, 256, 97}) {
        for (const QString& name : files) {
            SCOPED_TRACE(name.toStdString() + " at " + std::to_string(size));
            const QString png = out.filePath(QStringLiteral("%1-%2.png").arg(size).arg(name));
            const Outcome r = Thumbnail({"-s", QString::number(size), Puzzles() + "/" + name, png});
            ASSERT_TRUE(r.finished);
            ASSERT_EQ(r.status, QProcess::NormalExit);
            ASSERT_EQ(r.code, 0) << r.err;
            const QImage image(png, "PNG");
            ASSERT_FALSE(image.isNull());
            // Only the longer side has to match; the shorter one follows the figure's shape.
            EXPECT_EQ(std::max(image.width(), image.height()), size);

            // The figure's cells, and only they, are drawn: read at the middle of each cell of the
            // figure's bounding box, laid over the drawn part of the picture.
            const puzzle_format::PuzzleData data = Decode(ReadAll(Puzzles() + "/" + name));
            // The limits start the wrong way round, so the first figure cell sets all four. 99
            // must stay above the largest cell index.
            int minX = 99, maxX = -1, minY = 99, maxY = -1;
            // A cell value of 0 belongs to the figure; every other value lies outside it.
            for (int x = 0; x < puzzle_format::Width; ++x)
                for (int y = 0; y < puzzle_format::Height; ++y)
                    if (data.Cells[puzzle_format::CellIndex(x, y)] == 0) {
                        minX = std::min(minX, x), maxX = std::max(maxX, x);
                        minY = std::min(minY, y), maxY = std::max(maxY, y);
                    }
            const QRect drawn = DrawnArea(image);
            // Cell size in pixels, from the drawn part alone, so a clear margin does not matter:
            // 120 pixels over columns 2 to 7 make 6 cells of 20.
            const double cw = double(drawn.width()) / (maxX - minX + 1), ch = double(drawn.height()) / (maxY - minY + 1);
            EXPECT_NEAR(cw, ch, 1.0) << "the cells are square";
            for (int x = minX; x <= maxX; ++x)
                for (int y = minY; y <= maxY; ++y) {
                    // The 0.5 moves the reading to the cell's middle, away from borders that
                    // rounding may shift. With left 4 and cells of 20, the third column is read at
                    // 4 + 2.5 * 20 = 54.
                    const int px = drawn.left() + int((x - minX + 0.5) * cw);
                    const int py = drawn.top() + int((y - minY + 0.5) * ch);
                    const bool inFigure = data.Cells[puzzle_format::CellIndex(x, y)] == 0;
                    // Exact values on purpose: a figure cell must be fully opaque, and a hole or
                    // notch within the bounding box fully clear.
                    EXPECT_EQ(qAlpha(image.pixel(px, py)), inFigure ? 255 : 0) << "cell " << x << ", " << y;
                }
        }
    }
}

// A file manager may hand over a file: address, and names hold spaces and bytes that are not UTF-8.
TEST(Thumbnailer, TakesFileAddressesAndAnyName)
{
    QTemporaryDir dir;
    // The lone byte e9 is an accented letter in Latin-1 but no valid UTF-8 sequence.
    const QString latin = QFile::decodeName("caf\xe9 plus.pzl");
    ASSERT_TRUE(QFile::copy(Puzzles() + "/plus.pzl", dir.filePath(latin)));
    // Full encoding turns the space into %20, so the program has to decode the address before it
    // can open the file.
    const QString address = QUrl::fromLocalFile(Puzzles() + "/big house.pzl").toString(QUrl::FullyEncoded);
    for (const QString& input : {dir.filePath(latin), address}) {
        SCOPED_TRACE(input.toStdString());
        const QString png = dir.filePath("out.png");
        // Both inputs share one output name; without this the second could pass on the picture
        // left by the first.
        QFile::remove(png);
        const Outcome r = Thumbnail({"-s", "64", input, png});
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_FALSE(QImage(png, "PNG").isNull());
    }
}

// Whatever the file holds, the program ends by itself with status 1 and writes no picture.
TEST(Thumbnailer, ABadFileFailsAndLeavesNoPicture)
{
    QTemporaryDir dir;
    const QByteArray good = ReadAll(Puzzles() + "/rocket.pzl");
    ASSERT_FALSE(good.isEmpty());
    // Each copy spoils one thing in a good file, so a refusal can be put down to that change.
    QByteArray badLock = good, badType = good, hugeCount = good, noFigure = good;
    badLock[int(puzzle_format::LockOffset)] = 'X';
    badType[int(puzzle_format::RecordsOffset)] = 12;
    // In a little-endian count this byte is worth 65,536 a step, so 0x7f claims at least 8,323,072
    // records, far more than the file holds.
    hugeCount[int(puzzle_format::CountOffset) + 2] = 0x7f;
    // A cell takes two bytes, and ff in both makes it nonzero in either byte order, so no cell is
    // left in the figure.
    for (size_t i = 0; i < size_t(puzzle_format::Width * puzzle_format::Height); ++i) {
        noFigure[int(puzzle_format::CellsOffset + 2 * i)] = char(0xff);
        noFigure[int(puzzle_format::CellsOffset + 2 * i + 1)] = char(0xff);
    }
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // The cuts are prefixes of the good file, each ending inside a different part of the format,
    // so nothing but the missing tail is wrong.
    const std::vector<Case> files{
        {"empty", {}},
        {"not a puzzle", "GIF89a and then some"},
        {"magic only", good.left(26)},
        {"cut in the version", good.left(30)},
        {"cut in the matrix", good.left(200)},
        {"cut before the count", good.left(int(puzzle_format::CountOffset) + 1)},
        {"cut in a record", good.left(int(puzzle_format::RecordsOffset) + 5)},
        {"a bad lock", badLock},
        {"a bad piece type", badType},
        {"a count out of range", hugeCount},
        {"no figure at all", noFigure},
    };
    // Shared by all the failing runs below: none may create it, and one that did would make the
    // later checks fail as well.
    const QString png = dir.filePath("out.png");
    for (const Case& c : files) {
        SCOPED_TRACE(c.name);
        const QString input = dir.filePath(QString::fromLatin1(c.name) + ".pzl");
        ASSERT_TRUE(Write(input, c.bytes));
        const Outcome r = Thumbnail({"-s", "128", input, png});
        ASSERT_TRUE(r.finished);
        // Tells a deliberate exit from a crash, which the code alone does not do reliably.
        EXPECT_EQ(r.status, QProcess::NormalExit);
        EXPECT_EQ(r.code, 1) << r.err;
        EXPECT_FALSE(QFileInfo::exists(png));
    }

    // What is not a plain file: missing, a folder, a pipe that would never end a read.
    const QString fifo = dir.filePath("pipe.pzl");
    // Opening a pipe for reading blocks until a writer comes, and none does here, so a program
    // that simply opened its input would run into the time limit.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString& input : {dir.filePath("missing.pzl"), dir.path(), fifo}) {
        SCOPED_TRACE(input.toStdString());
        const Outcome r = Thumbnail({"-s", "128", input, png});
        ASSERT_TRUE(r.finished) << "the thumbnailer hung";
        EXPECT_EQ(r.code, 1) << r.err;
        EXPECT_FALSE(QFileInfo::exists(png));
    }

    // The fuzzers' corpus: every file either gives a picture or fails cleanly.
    const QDir corpus(qEnvironmentVariable("TR_SOURCE_DIR") + "/tests/fuzz/corpus");
    const QStringList seeds = corpus.entryList(QDir::Files);
    ASSERT_FALSE(seeds.isEmpty());
    for (const QString& seed : seeds) {
        SCOPED_TRACE(seed.toStdString());
        // An earlier seed may have given a picture, which would spoil the check for a seed that
        // fails.
        QFile::remove(png);
        const Outcome r = Thumbnail({"-s", "128", corpus.filePath(seed), png});
        ASSERT_TRUE(r.finished);
        ASSERT_EQ(r.status, QProcess::NormalExit) << r.err;
        // Either result is fine for a seed, and any nonzero code counts as failure; what must hold
        // is that the code and the presence of a picture agree.
        if (r.code == 0)
            EXPECT_FALSE(QImage(png, "PNG").isNull());
        else
            EXPECT_FALSE(QFileInfo::exists(png)) << "exit " << r.code;
    }
}

// Apart from the empty command line, the cases name an intact puzzle, so the failure comes from
// the arguments or the output and not from the input.
TEST(Thumbnailer, BadArgumentsOrAnUnwritableOutputFailWithoutAPicture)
{
    QTemporaryDir dir;
    const QString puzzle = Puzzles() + "/rocket.pzl";
    const QString png = dir.filePath("out.png");
    struct Case {
        const char* name;
        QStringList arguments;
        QString output; // must not exist afterwards
        int code;
    };
    // Code 2 is expected for a command line that is refused, and 1 for a proper one whose output
    // cannot be written.
    const std::vector<Case> cases{
        {"no arguments", {}, png, 2},
        {"no size", {puzzle, png}, png, 2},
        {"a size of 0", {"-s", "0", puzzle, png}, png, 2},
        {"a size that is no number", {"-s", "big", puzzle, png}, png, 2},
        {"a size past any screen", {"-s", "100000", puzzle, png}, png, 2},
        {"an output in a missing folder", {"-s", "128", puzzle, dir.filePath("gone/out.png")},
         dir.filePath("gone/out.png"), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome r = Thumbnail(c.arguments);
        ASSERT_TRUE(r.finished);
        EXPECT_EQ(r.code, c.code) << r.err;
        EXPECT_FALSE(QFileInfo::exists(c.output));
    }

    // An output the program may not write: nothing appears in the folder, not even a part.
    const QString locked = dir.filePath("locked");
    ASSERT_TRUE(QDir().mkpath(locked));
    // Read and execute stay on so that the folder can still be listed below; without write, no
    // entry can be created in it.
    ASSERT_TRUE(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
    // Tests the effect and not the mode, as root is not held by the bits. The skip leaves the test
    // here, after the cases above have run.
    if (QFileInfo(locked).isWritable()) {
        GTEST_SKIP() << "root may write anywhere";
    }
    const Outcome r = Thumbnail({"-s", "128", puzzle, locked + "/out.png"});
    EXPECT_EQ(r.code, 1) << r.err;
    // Looks at the whole folder and not just out.png, so a temporary file under another name would
    // be noticed too.
    EXPECT_TRUE(QDir(locked).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    // Gives the owner write access back before dir removes the tree.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace
