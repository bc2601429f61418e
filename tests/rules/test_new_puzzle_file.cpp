// A made puzzle kept in the player's folder, on the real file system: a free name is written, the
// same bytes are found, anything else of that name (a file, a link, a folder) is left alone and
// the next name taken; an unwritable folder says so and writes nothing.
#include "rules/new_puzzle_file.h"
#include "tests/support/unwritable_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Plain text will do, as these tests only ask whether the bytes are the same.
const QByteArray Puzzle("the new puzzle's bytes");

// A missing file reads as a fixed text instead of failing, so a comparison before and after also
// notices a file that appears or vanishes.
QByteArray read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

// The file is closed when f goes out of scope, so the bytes are written out before a test goes on
// to read them.
void write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The members are public because the setup functions in the table below reach them through a
// reference to the fixture.
class NewPuzzleFile : public ::testing::Test {
public:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The folder is one level below the temporary one, which leaves room beside it for a file
        // that saving must not touch.
        user = dir.filePath(QStringLiteral("User"));
        outside = dir.filePath(QStringLiteral("outside.pzl"));
        ASSERT_TRUE(QDir().mkpath(user));
    }
    QString at(const QString& name) const { return user + QLatin1Char('/') + name; }
    // Hidden entries are included so that a leftover lock or temporary file with a leading dot
    // would show up.
    QStringList listing() const { return QDir(user).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name); }

    QTemporaryDir dir;
    QString user;
    QString outside;
    platform::QtFileSystem files;
};

TEST_F(NewPuzzleFile, TakesTheFirstNameFreeOrHoldingTheSameBytes)
{
    struct Case {
        const char* what;
        std::function<void(NewPuzzleFile&)> before;
        const char* savedAs;
        bool found;
    };
    const Case cases[] = {
        {"a free name", [](NewPuzzleFile&) {}, "Castle 12 (Easy).pzl", false},
        {"the same bytes", [](NewPuzzleFile& t) { write(t.at("Castle 12 (Easy).pzl"), Puzzle); }, "Castle 12 (Easy).pzl", true},
        {"another puzzle of that name",
         [](NewPuzzleFile& t) { write(t.at("Castle 12 (Easy).pzl"), "another puzzle"); }, "Castle 12 (Easy) (2).pzl", false},
        {"two names taken, the third holds it",
         [](NewPuzzleFile& t) {
             // The numbering starts at 2: the plain name is tried first, then (2), then (3).
             write(t.at("Castle 12 (Easy).pzl"), "one");
             write(t.at("Castle 12 (Easy) (2).pzl"), "two");
             write(t.at("Castle 12 (Easy) (3).pzl"), Puzzle);
         },
         "Castle 12 (Easy) (3).pzl", true},
        {"a link to a file outside",
         [](NewPuzzleFile& t) {
             write(t.outside, "outside");
             ASSERT_TRUE(QFile::link(t.outside, t.at("Castle 12 (Easy).pzl")));
         },
         "Castle 12 (Easy) (2).pzl", false},
        {"a link to the same bytes outside",
         [](NewPuzzleFile& t) {
             // Read through the link, the bytes would match. The link must still be passed over,
             // so a real file is written under the next name and found stays false.
             write(t.outside, Puzzle);
             ASSERT_TRUE(QFile::link(t.outside, t.at("Castle 12 (Easy).pzl")));
         },
         "Castle 12 (Easy) (2).pzl", false},
        {"a link to nowhere",
         [](NewPuzzleFile& t) { ASSERT_TRUE(QFile::link(t.outside, t.at("Castle 12 (Easy).pzl"))); },
         "Castle 12 (Easy) (2).pzl", false},
        {"a folder of that name", [](NewPuzzleFile& t) { QDir().mkpath(t.at("Castle 12 (Easy).pzl")); },
         "Castle 12 (Easy) (2).pzl", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(user).removeRecursively();
        // The cases share one fixture. A file left here by an earlier case would give the link to
        // nowhere a target.
        QFile::remove(outside);
        ASSERT_TRUE(QDir().mkpath(user));
        c.before(*this);
        const QByteArray outsideBefore = read(outside);
        QStringList expected = listing() << QString::fromUtf8(c.savedAs);
        // When the puzzle is already there, its name is in the listing and was just added again.
        expected.removeDuplicates();
        // The added name stands last, while the listing is in name order: "Castle 12 (Easy)
        // (2).pzl" comes before "Castle 12 (Easy).pzl", as a space sorts before a dot.
        expected.sort();

        const new_puzzle_file::Saved saved = new_puzzle_file::Save(files, user, QStringLiteral("Castle 12 (Easy)"), Puzzle);
        ASSERT_TRUE(saved.ok) << saved.error.toStdString();
        EXPECT_EQ(saved.path, at(QString::fromUtf8(c.savedAs)));
        EXPECT_EQ(saved.found, c.found);
        EXPECT_EQ(read(saved.path), Puzzle);
        EXPECT_FALSE(QFileInfo(saved.path).isSymLink());
        // Nothing else changed: no file beside it (lock, temporary), nothing written outside.
        EXPECT_EQ(listing(), expected);
        EXPECT_EQ(read(outside), outsideBefore);
    }
}

TEST_F(NewPuzzleFile, ATitleBecomesAFileNameOfTheFolder)
{
    EXPECT_EQ(new_puzzle_file::FileNameOf(QStringLiteral("Puzzle of the day 2027-01-03 (Easy)")),
              QStringLiteral("Puzzle of the day 2027-01-03 (Easy)"));
    // The slashes become hyphens and the leading dots go, so the title can neither name a
    // subfolder nor climb out of the folder.
    EXPECT_EQ(new_puzzle_file::FileNameOf(QStringLiteral("../up/and away")), QStringLiteral("-up-and away"));
    EXPECT_EQ(new_puzzle_file::FileNameOf(QStringLiteral(" .hidden ")), QStringLiteral("hidden"));
    // A title of nothing but dots must still give a name to write under.
    EXPECT_FALSE(new_puzzle_file::FileNameOf(QStringLiteral("..")).isEmpty());
    const new_puzzle_file::Saved saved = new_puzzle_file::Save(files, user, QStringLiteral("a/../../b"), Puzzle);
    ASSERT_TRUE(saved.ok) << saved.error.toStdString();
    EXPECT_EQ(QFileInfo(saved.path).absolutePath(), user);
}

TEST_F(NewPuzzleFile, AnUnwritableFolderSaysSoAndWritesNothing)
{
    // Written before the folder is locked, as it could not be created afterwards.
    write(at("Known (Easy).pzl"), Puzzle);
    testsupport::UnwritableFolder locked(user);
    // Where the folder stays writable, as it can for the root user, the save would succeed and the
    // checks below would mean nothing.
    if (!locked.Ok())
        GTEST_SKIP() << "cannot make a folder unwritable here";
    const QStringList before = listing();
    const new_puzzle_file::Saved saved = new_puzzle_file::Save(files, user, QStringLiteral("Castle 12 (Easy)"), Puzzle);
    EXPECT_FALSE(saved.ok);
    // The message must name the folder, so the player can tell which one refused the file.
    EXPECT_TRUE(saved.error.contains(user)) << saved.error.toStdString();
    EXPECT_EQ(listing(), before);
    // A puzzle already there needs no write: it is found.
    const new_puzzle_file::Saved known = new_puzzle_file::Save(files, user, QStringLiteral("Known (Easy)"), Puzzle);
    EXPECT_TRUE(known.ok) << known.error.toStdString();
    EXPECT_TRUE(known.found);
}

} // namespace
