// The puzzle of the day: one per date and grade, the same bytes on every machine, a file the game's
// reader opens, with the count the generator gives counted again by the solver.
#include "generator/daily.h"
#include "generator/generator.h"
#include "model/pentogrid.h"
#include "puzzlefile/basTiles.h"
#include "puzzlefile/puzzle_format.h"
#include "core/shared_values.h"
#include "platform/file_system.h"
#include "platform/random_source.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

namespace {

using generator::Grade;

// Generates the puzzle of one date and grade and returns its encoded file bytes. A failed
// generation is recorded with a non-fatal EXPECT, so the caller goes on with an empty vector and
// an untouched `out`; callers that need a puzzle must check for that themselves.
std::vector<uint8_t> dayBytes(int y, int m, int d, Grade grade, generator::Puzzle* out = nullptr)
{
    const generator::Result r = generator::Generate(generator::DayOptions(y, m, d, grade));
    EXPECT_EQ(r.Status, generator::Outcome::Made) << y << "-" << m << "-" << d << " " << r.Error;
    if (!r.Puzzle)
        return {};
    if (out)
        *out = *r.Puzzle;
    return puzzle_format::Encode(generator::ToPuzzleData(*r.Puzzle));
}

TEST(PuzzleOfTheDay, TheSeedIsTheDatesDigits)
{
    // The date is read as one decimal number: 2027 * 10000 + 1 * 100 + 3 = 20270103. Month and day
    // keep two digits each, so different dates cannot share a seed.
    EXPECT_EQ(generator::DaySeed(2027, 1, 3), 20270103u);
    EXPECT_EQ(generator::DaySeed(2026, 12, 31), 20261231u);
    EXPECT_EQ(generator::DaySeed(9999, 12, 31), 99991231u);
    const generator::Options o = generator::DayOptions(2027, 1, 3, Grade::Expert);
    EXPECT_EQ(o.Seed, 20270103u);
    EXPECT_EQ(o.Grade, Grade::Expert);
    EXPECT_EQ(o.Version, generator::CurrentVersion);
    EXPECT_EQ(generator::CheckOptions(o), "");
}

// Test vectors: the day's puzzle of a date stays what it was, in every later build of this
// generator version.
TEST(PuzzleOfTheDay, ADateKeepsItsPuzzles)
{
    struct Case {
        int y, m, d;
        Grade grade;
        const char* title;
    };
    // The same date stands under several grades because the grade changes the figure while the
    // seed, which ends the title, stays the same.
    const Case cases[] = {
        {2027, 1, 3, Grade::Novice, "Arrow 20270103"},
        {2027, 1, 3, Grade::Easy, "Arrow 20270103"},
        {2027, 1, 3, Grade::Intermediate, "Frame 20270103"},
        {2027, 1, 3, Grade::Expert, "Heart 20270103"},
        {2027, 1, 5, Grade::Expert, "Die 4 20270105"},
    };
    for (const Case& c : cases) {
        generator::Puzzle p;
        // Only the title matters here, so the bytes are dropped; if nothing is made, `p` stays
        // default and the title check reports it too.
        dayBytes(c.y, c.m, c.d, c.grade, &p);
        EXPECT_EQ(p.Title, c.title);
    }
}

TEST(PuzzleOfTheDay, SameDateSameBytesOtherDatesAndGradesDiffer)
{
    // Shared by both loops, so a puzzle that comes back under another date or another grade is
    // caught, not just one repeated within a grade.
    std::set<std::vector<uint8_t>> seen;
    for (int g = 0; g < generator::GradeCount; ++g) {
        const auto grade = static_cast<Grade>(g);
        for (const auto& [y, m, d] : {std::tuple{2027, 1, 3}, std::tuple{2027, 1, 4}, std::tuple{2028, 2, 29}}) {
            const std::vector<uint8_t> a = dayBytes(y, m, d, grade);
            // The second call generates from scratch, so equality shows that no state carried over
            // from the first run changes the result.
            EXPECT_EQ(a, dayBytes(y, m, d, grade)) << y << "-" << m << "-" << d << " grade " << g;
            EXPECT_TRUE(seen.insert(a).second) << y << "-" << m << "-" << d << " grade " << g << " repeats another";
        }
    }
}

TEST(PuzzleOfTheDay, TheFileOpensInTheGameWithTheCountPromised)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    platform::QtFileSystem files;
    platform::MtRandomSource random(5);
    basTiles reader(files, random);
    for (int g = 0; g < generator::GradeCount; ++g) {
        const auto grade = static_cast<Grade>(g);
        generator::Puzzle p;
        const std::vector<uint8_t> bytes = dayBytes(2027, 1, 3, grade, &p);
        // Stops before `p` is used, since it is filled only when a puzzle was made.
        ASSERT_FALSE(bytes.empty());
        EXPECT_EQ(p.Grade, grade);
        const generator::PieceRange range = generator::PiecesFor(grade);
        int pieces = 0;
        for (int c : p.Pieces)
            pieces += c;
        EXPECT_GE(pieces, range.Min);
        EXPECT_LE(pieces, range.Max);

        const QString path = dir.filePath(QStringLiteral("day%1.pzl").arg(g));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
        // Closing flushes QFile's buffer; the reader opens the file by path and could otherwise
        // find it incomplete.
        file.close();
        // New grids on each pass, so the panel's pieces counted below come from this file alone.
        PENTOGRID figure, panel;
        figure.SetGridFramed(14, 14);
        panel.SetGridFramed(9, 36);
        PuzzleGrids play;
        play.Figure = &figure;
        play.Panel = &panel;
        ASSERT_TRUE(reader.LoadPuzzle(path, false, play)) << shared::LastFileError.toStdString();
        EXPECT_EQ(static_cast<int>(panel.PentoCollection().size()), pieces);

        // Counted again from the file's figure and pieces alone, to the end.
        const puzzle_format::DecodeResult decoded = puzzle_format::Decode(bytes);
        ASSERT_EQ(decoded.Error, puzzle_format::DecodeError::None);
        solver::Figure cells(puzzle_format::Width, puzzle_format::Height);
        for (int x = 0; x < puzzle_format::Width; ++x)
            for (int y = 0; y < puzzle_format::Height; ++y)
                if (decoded.Data.Cells[puzzle_format::CellIndex(x, y)] == 0)
                    cells.Set(x, y);
        solver::PieceCounts counts{};
        // Keeps only how many pieces there are of each type. Their stored positions and turns are
        // dropped, so the solver has to find the coverings itself.
        for (const auto& r : decoded.Data.Pieces)
            ++counts[static_cast<size_t>(r.PentoType)];
        // A cap of 0 and no cancel flag let the count run to its end.
        const auto recount = generator::SolverCount(cells, counts, 0, nullptr);
        ASSERT_TRUE(recount);
        // A capped count is only a lower bound, so comparing it with the promised number would
        // prove nothing.
        EXPECT_FALSE(recount->Capped);
        EXPECT_EQ(recount->Count, p.Solutions) << p.Title;
    }
}

} // namespace
