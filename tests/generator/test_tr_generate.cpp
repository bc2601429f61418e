// tr_generate as a process: the file it writes is read by the game's own reader, for play (every
// piece finds a place on the piece panel) and for the editor (every piece back on its cells); the
// same seed writes the same bytes; refused options write nothing.
#include "generator/grade.h"
#include "model/pentogrid.h"
#include "puzzlefile/basTiles.h"
#include "puzzlefile/puzzle_format.h"
#include "core/shared_values.h"
#include "platform/file_system.h"
#include "platform/random_source.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The path comes from the TR_BUILD_DIR environment variable. Without it the result is a null
// string, for which QFile::exists is false, so SetUp stops the test before its body runs.
QString program()
{
    const char* build = std::getenv("TR_BUILD_DIR");
    return build ? QString::fromUtf8(build) + QStringLiteral("/bin/tr_generate") : QString();
}

// The -1 stands for a run that did not end normally. The tests expect 0, 1 or 2, so a crash or a
// timeout cannot pass for one of the tool's own answers.
struct ToolRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Blocks until the process ends, for at most two minutes. If it cannot start or runs over, the
// result keeps its -1 and empty texts, and the QProcess destructor kills what is still running.
ToolRun run(const QStringList& args)
{
    QProcess p;
    p.start(program(), args);
    ToolRun r;
    if (!p.waitForFinished(120000))
        return r;
    // After a crash exitCode() has no meaning, so the exit status is asked first.
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// Finds the first output line of the form "key: value" and returns the value. For the key "grade"
// the line "grade: easy" loses 5 + 2 characters and leaves "easy". A key that is not there gives a
// null string, so callers that need a value test for emptiness.
QString line(const QString& out, const QString& key)
{
    for (const QString& l : out.split(QLatin1Char('\n')))
        if (l.startsWith(key + QStringLiteral(": ")))
            return l.mid(key.size() + 2);
    return {};
}

int emptyCells(const PENTOGRID& grid)
{
    int n = 0;
    for (int x = 0; x < grid.Width(); ++x)
        for (int y = 0; y < grid.Height(); ++y)
            n += grid.IsEmpty(x, y) ? 1 : 0;
    return n;
}

// A failed ASSERT in SetUp keeps the test body from running. The fixture is built anew for each
// test, so files written by one test are not there for the next, and the folder goes when the test
// ends.
class TrGenerate : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFile::exists(program())) << "tr_generate not built: " << program().toStdString();
        ASSERT_TRUE(dir.isValid());
    }
    QTemporaryDir dir;
};

TEST_F(TrGenerate, EachGradeWritesAFileTheGameOpens)
{
    struct Case {
        const char* grade;
        const char* pieces;
        bool unique;
    };
    // The piece counts differ by case, and so does --unique: with it the tool must report exactly
    // one solution, without it the solutions line need only have a value.
    const Case cases[] = {{"novice", "4", false}, {"easy", "7", true}, {"intermediate", "12", false}, {"expert", "9", true}};
    platform::QtFileSystem files;
    platform::MtRandomSource random(3);
    basTiles reader(files, random);
    for (const Case& c : cases) {
        const QString path = dir.filePath(QStringLiteral("%1.pzl").arg(QString::fromUtf8(c.grade)));
        QStringList args{QStringLiteral("--seed"), QStringLiteral("31"), QStringLiteral("--grade"), QString::fromUtf8(c.grade),
                         QStringLiteral("--pieces"), QString::fromUtf8(c.pieces), QStringLiteral("-o"), path};
        if (c.unique)
            args << QStringLiteral("--unique");
        const ToolRun r = run(args);
        ASSERT_EQ(r.exitCode, 0) << c.grade << ": " << r.err.toStdString();
        EXPECT_FALSE(line(r.out, QStringLiteral("title")).isEmpty()) << r.out.toStdString();
        EXPECT_EQ(line(r.out, QStringLiteral("grade")), QString::fromUtf8(c.grade));
        const QString solutions = line(r.out, QStringLiteral("solutions"));
        EXPECT_FALSE(solutions.isEmpty());
        if (c.unique) {
            EXPECT_EQ(solutions, QStringLiteral("1"));
        }
        const int pieces = QString::fromUtf8(c.pieces).toInt();

        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The expected size follows from the piece count alone, so missing or surplus bytes show
        // up here before the decoder is asked.
        EXPECT_EQ(static_cast<size_t>(bytes.size()), puzzle_format::FileSize(static_cast<size_t>(pieces)));
        const auto decoded = puzzle_format::Decode(
            std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<size_t>(bytes.size())));
        EXPECT_EQ(decoded.Error, puzzle_format::DecodeError::None);

        // For play: the figure on the figure board, every piece somewhere on the 9 x 36 panel.
        PENTOGRID figure, panel, editor;
        figure.SetGridFramed(14, 14);
        panel.SetGridFramed(9, 36);
        PuzzleGrids play;
        play.Figure = &figure;
        play.Panel = &panel;
        // These are globals, set ahead of LoadPuzzle and not put back here. A test that depends on
        // other values has to set them itself.
        shared::RandomRotation = true;
        shared::RandomFlip = true;
        ASSERT_TRUE(reader.LoadPuzzle(path, false, play)) << shared::LastFileError.toStdString();
        EXPECT_EQ(static_cast<int>(panel.PentoCollection().size()), pieces) << c.grade;
        // On the play board the figure is the empty cells, five for each piece: novice with 4
        // pieces must leave 20, intermediate with 12 must leave 60.
        EXPECT_EQ(emptyCells(figure), 5 * pieces) << c.grade;

        // For the editor: every piece back on its saved cells, covering the figure exactly.
        editor.SetGridFramed(14, 14);
        PuzzleGrids edit;
        edit.Editor = &editor;
        ASSERT_TRUE(reader.LoadPuzzle(path, true, edit)) << shared::LastFileError.toStdString();
        EXPECT_EQ(static_cast<int>(editor.PentoCollection().size()), pieces) << c.grade;
        // A cell must hold a piece in the editor exactly where the play board is empty. Together
        // with the two counts above this rules out overlaps: 7 pieces have 35 cells for a figure
        // of 35, so two pieces sharing a cell would leave another one uncovered.
        for (int x = 0; x < 14; ++x)
            for (int y = 0; y < 14; ++y)
                EXPECT_EQ(editor.PentoID(x, y) > 0, figure.IsEmpty(x, y)) << c.grade << " " << x << "," << y;
    }
}

TEST_F(TrGenerate, TheSameSeedWritesTheSameBytesAndAFolderGetsTheTitle)
{
    const QStringList common{QStringLiteral("--seed"), QStringLiteral("123456789"), QStringLiteral("--grade"),
                             QStringLiteral("intermediate")};
    // The two runs differ in -o alone: the first names a file, the second a folder, where the tool
    // makes the file name from the title. Both files land in the same folder under different
    // names.
    const ToolRun a = run(common + QStringList{QStringLiteral("-o"), dir.filePath(QStringLiteral("a.pzl"))});
    const ToolRun b = run(common + QStringList{QStringLiteral("-o"), dir.path()});
    ASSERT_EQ(a.exitCode, 0) << a.err.toStdString();
    ASSERT_EQ(b.exitCode, 0) << b.err.toStdString();
    const QString title = line(a.out, QStringLiteral("title"));
    EXPECT_TRUE(title.endsWith(QStringLiteral(" 123456789"))) << title.toStdString();
    EXPECT_EQ(line(b.out, QStringLiteral("file")), dir.filePath(title + QStringLiteral(".pzl")));
    QFile fa(dir.filePath(QStringLiteral("a.pzl"))), fb(dir.filePath(title + QStringLiteral(".pzl")));
    // Both opens are asserted because two files that failed to open would both read as empty and
    // compare equal.
    ASSERT_TRUE(fa.open(QIODevice::ReadOnly));
    ASSERT_TRUE(fb.open(QIODevice::ReadOnly));
    EXPECT_EQ(fa.readAll(), fb.readAll());
}

TEST_F(TrGenerate, RefusedOptionsWriteNothing)
{
    // All the refused runs share this path, so one look after the loop covers them together.
    const QString path = dir.filePath(QStringLiteral("x.pzl"));
    // In order: a grade that does not exist, a piece count novice does not take (expert takes 9 in
    // the first test), a negative seed, a count too high for easy, and no seed at all.
    const QStringList bad[] = {
        {QStringLiteral("--seed"), QStringLiteral("1"), QStringLiteral("--grade"), QStringLiteral("hard"), QStringLiteral("-o"), path},
        {QStringLiteral("--seed"), QStringLiteral("1"), QStringLiteral("--grade"), QStringLiteral("novice"),
         QStringLiteral("--pieces"), QStringLiteral("9"), QStringLiteral("-o"), path},
        {QStringLiteral("--seed"), QStringLiteral("-4"), QStringLiteral("--grade"), QStringLiteral("easy"), QStringLiteral("-o"), path},
        {QStringLiteral("--seed"), QStringLiteral("1"), QStringLiteral("--grade"), QStringLiteral("easy"), QStringLiteral("--pieces"),
         QStringLiteral("13"), QStringLiteral("-o"), path},
        {QStringLiteral("--grade"), QStringLiteral("easy"), QStringLiteral("-o"), path},
    };
    for (const QStringList& args : bad) {
        const ToolRun r = run(args);
        EXPECT_EQ(r.exitCode, 2) << args.join(QLatin1Char(' ')).toStdString();
        EXPECT_FALSE(r.err.isEmpty());
    }
    EXPECT_FALSE(QFile::exists(path));
    // A folder that is not there: the write fails and says so.
    const ToolRun r = run({QStringLiteral("--seed"), QStringLiteral("1"), QStringLiteral("--grade"), QStringLiteral("easy"),
                       QStringLiteral("-o"), dir.filePath(QStringLiteral("missing/x.pzl"))});
    // Exit code 1 tells a failed write from the 2 of refused options: here the options are good
    // and the folder is what is missing.
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("cannot write"))) << r.err.toStdString();
}

} // namespace
