// The progress record: what a solve means, reading back, damaged lines, and the paused clock.
#include "progress/progress_record.h"
#include "progress/solve_clock.h"

#include <gtest/gtest.h>

using progress::Record;
using progress::Solve;

namespace {

// Fixes the date and leaves both flags false, so the tests vary only the puzzle, the time and the
// solution text.
Solve solve(const std::string& puzzle, int64_t millis, const std::string& solution)
{
    return Solve{puzzle, "2026-12-19T10:00:00", millis, false, false, solution};
}

} // namespace

TEST(ProgressRecord, SolvesCountDistinctSolutionsAndBestTimes)
{
    Record r;
    auto o = r.AddSolve(solve("A", 90000, "s1"));
    EXPECT_TRUE(o.newSolution);
    EXPECT_TRUE(o.newBest);
    EXPECT_EQ(o.found, 1);
    // The same solution in a slower time: found stays at 1, and 95000 does not displace the best
    // of 90000.
    o = r.AddSolve(solve("A", 95000, "s1"));
    EXPECT_FALSE(o.newSolution);
    EXPECT_FALSE(o.newBest);
    EXPECT_EQ(o.found, 1);
    o = r.AddSolve(solve("A", 60000, "s2"));
    EXPECT_TRUE(o.newSolution);
    EXPECT_TRUE(o.newBest);
    EXPECT_EQ(o.found, 2);
    r.AddSolve(solve("B", 1000, "s1")); // another puzzle's solutions are its own

    // A has s1 twice and s2 once, so two distinct solutions. Its best is the smallest of 90000,
    // 95000 and 60000, and the 1000 recorded for B must not leak in.
    const auto a = r.SummaryOf("A");
    EXPECT_TRUE(a.solved);
    EXPECT_EQ(a.found, 2);
    EXPECT_EQ(a.bestMillis, 60000);
    // No count was set for A, so total stays empty even though solves exist.
    EXPECT_FALSE(a.total);
    EXPECT_FALSE(r.SummaryOf("C").solved);
    EXPECT_EQ(r.SummaryOf("C").found, 0);
}

TEST(ProgressRecord, ReadsBackWhatItWrote)
{
    Record r;
    r.AddSolve(Solve{"10x6:fff:FILNPTUVWXYZ", "2026-12-19T10:00:00", 123456, true, true, "YIL/aabbc"});
    r.SetCount("10x6:fff:FILNPTUVWXYZ", {2339, false});
    r.SetCount("big", {5000, true});
    const Record back = Record::Parse(r.Serialize());
    ASSERT_EQ(back.Solves().size(), 1u);
    const Solve& s = back.Solves()[0];
    EXPECT_EQ(s.puzzle, "10x6:fff:FILNPTUVWXYZ");
    EXPECT_EQ(s.date, "2026-12-19T10:00:00");
    EXPECT_EQ(s.millis, 123456);
    EXPECT_TRUE(s.easy);
    EXPECT_TRUE(s.hints);
    EXPECT_EQ(s.solution, "YIL/aabbc");
    EXPECT_EQ(back.Count("10x6:fff:FILNPTUVWXYZ")->count, 2339);
    EXPECT_FALSE(back.Count("10x6:fff:FILNPTUVWXYZ")->many);
    EXPECT_TRUE(back.Count("big")->many);
    EXPECT_EQ(back.Serialize(), r.Serialize());
}

// A hand-edited or cut-off record keeps every line that still reads, and the lines that do not are
// written back as they were instead of being dropped.
TEST(ProgressRecord, DamagedLinesCostNothingElse)
{
    const std::string text = "solve\tA\t2026-01-01\t1000\t0\t0\ts1\n"
                             "solve\tA\t2026-01-02\tlots\t0\t0\ts2\n" // time not a number
                             "solve\tA\t2026-01-03\t-5\t0\t0\ts2\n"   // negative time
                             "solve\tA\t2026-01-03\t5\t2\t0\ts2\n"    // flag not 0/1
                             "\xff\xfe garbage \x01\n"
                             "count\tA\tmany\n"
                             "count\tA\t9\n"
                             "solve\tB\t2026-01-04\t2000\t1\t0\ts9\n"
                             "solve\tB\t2026-01-0"; // cut off while written
    Record r = Record::Parse(text);
    // The two that read are s1 of A and s9 of B.
    EXPECT_EQ(r.Solves().size(), 2u);
    // Three bad solves, the garbage, the count that is not a number and the cut-off last line make
    // six.
    EXPECT_EQ(r.UnreadLines(), 6u);
    EXPECT_EQ(r.SummaryOf("A").found, 1);
    EXPECT_EQ(r.SummaryOf("A").total->count, 9);
    EXPECT_EQ(r.SummaryOf("B").bestMillis, 2000);

    // The cut-off line had no line end. If the new solve were joined to it when written, the
    // record read back below would hold two solves instead of three.
    r.AddSolve(solve("A", 500, "s3"));
    const std::string again = r.Serialize();
    EXPECT_NE(again.find("solve\tA\t2026-01-02\tlots\t0\t0\ts2\n"), std::string::npos);
    EXPECT_NE(again.find("\xff\xfe garbage \x01\n"), std::string::npos);
    EXPECT_EQ(Record::Parse(again).Solves().size(), 3u);

    r.Clear();
    EXPECT_FALSE(r.SummaryOf("A").solved);
    EXPECT_EQ(Record::Parse(r.Serialize()).Solves().size(), 0u);
}

// A record written before keeps reading the same and is written back as it was.
TEST(ProgressRecord, EarlierRecordsReadAsBefore)
{
    const std::string text = "# TessoRumba progress: one record a line, fields separated by tabs\n"
                             "solve\t10x6:fff:FILNPTUVWXYZ\t2026-12-19T10:00:00Z\t123456\t1\t0\tYIL/aabbc\n"
                             "count\t10x6:fff:FILNPTUVWXYZ\t2339\n"
                             "solve\t10x6:fff:FILNPTUVWXYZ\t2026-12-19T11:00:00Z\t99000\t0\t0\tYIL/ccbba\n"
                             "count\tbig\tmore than 1000\n";
    const Record r = Record::Parse(text);
    EXPECT_EQ(r.Solves().size(), 2u);
    EXPECT_EQ(r.UnreadLines(), 0u);
    const auto summary = r.SummaryOf("10x6:fff:FILNPTUVWXYZ");
    EXPECT_EQ(summary.found, 2);
    EXPECT_EQ(summary.bestMillis, 99000);
    EXPECT_EQ(summary.total->count, 2339);
    EXPECT_EQ(r.Count("big")->count, 1000);
    EXPECT_TRUE(r.Count("big")->many);
    EXPECT_EQ(r.Serialize(), text);
}

// Lines the record does not understand come back byte for byte on every rewrite: a CR that is not
// the line's own end stays, so no such line ever turns into a solve or a count.
TEST(ProgressRecord, UnreadLinesKeepEveryByteOnEveryRewrite)
{
    const std::vector<std::string> odd = {
        "solve\tA\t2026-01-01\t1000\t0\t0\ts1\r", // a CR inside the line, then the CRLF's own
        "count\tA\t7\r",                          // the same for a count
        "\r",                                     // a CR alone, then the CRLF's own
        "junk \x01\xff with\ttabs",               //
        std::string("nul \0 inside", 12),         //
        "# a comment of the player's",            //
        "solve\tA\t2026-01-01\t1000\t0\t0\ts1\t", // one field too many
    };
    std::string text = "solve\tB\t2026-01-01\t5000\t0\t0\tsB\r\n"; // a CRLF record line reads as usual
    for (const std::string& line : odd)
        text += line + "\r\n";
    text += "solve\tA\t2026-01-0"; // cut off while written

    Record r = Record::Parse(text);
    std::string written = r.Serialize();
    for (int round = 0; round < 3; ++round) {
        r = Record::Parse(written);
        ASSERT_EQ(r.Solves().size(), size_t(1 + round)) << round;
        EXPECT_FALSE(r.SummaryOf("A").solved) << round;
        EXPECT_FALSE(r.Count("A")) << round;
        EXPECT_EQ(r.UnreadLines(), odd.size() + 1) << round;
        for (const std::string& line : odd)
            EXPECT_NE(written.find("\n" + line + "\r\n"), std::string::npos) << round << ": " << line;
        EXPECT_NE(written.find("\nsolve\tA\t2026-01-0\n"), std::string::npos) << round;
        r.AddSolve(solve("B", 6000, "sB"));
        written = r.Serialize();
    }
}

// The best time is the best of the solves made without hints; a solve with hints is recorded and
// counts as found, but never as a best time.
TEST(ProgressRecord, SolvesWithHintsSetNoBestTime)
{
    Record r;
    Solve helped = solve("A", 10000, "s1");
    helped.hints = true;
    auto o = r.AddSolve(helped);
    EXPECT_TRUE(o.newSolution);
    EXPECT_FALSE(o.newBest);
    EXPECT_TRUE(o.hints);
    EXPECT_EQ(o.found, 1);
    EXPECT_TRUE(r.SummaryOf("A").solved);
    EXPECT_FALSE(r.SummaryOf("A").bestMillis);

    o = r.AddSolve(solve("A", 90000, "s1")); // slower, but the first without help
    EXPECT_FALSE(o.newSolution);
    EXPECT_TRUE(o.newBest);
    EXPECT_FALSE(o.hints);
    helped.millis = 500;
    helped.solution = "s2";
    o = r.AddSolve(helped);
    EXPECT_TRUE(o.newSolution);
    EXPECT_FALSE(o.newBest);
    EXPECT_EQ(o.found, 2);
    EXPECT_EQ(r.SummaryOf("A").bestMillis, 90000);

    // The same holds for a record read back, hints flags and all.
    const Record back = Record::Parse(r.Serialize());
    EXPECT_EQ(back.SummaryOf("A").bestMillis, 90000);
    EXPECT_EQ(back.SummaryOf("A").found, 2);
    EXPECT_EQ(back.Solves().size(), 3u);
}

TEST(SolveClock, LeavesOutPausesEvenWhenTheyNest)
{
    // The clock reads this variable through the lambda, so time moves only where the test adds to
    // it.
    int64_t now = 1000;
    progress::SolveClock clock([&] { return now; });
    clock.Restart();
    now += 30000;
    clock.Pause(); // a dialog
    now += 600000;
    clock.Pause(); // minimised while the dialog is up
    now += 5000;
    // Two pauses are open, so one resume must leave the clock stopped.
    clock.Resume();
    EXPECT_TRUE(clock.Paused());
    now += 1000;
    // Only the first 30000 ran unpaused; the 600000, 5000 and 1000 all fall between the outer
    // pause and its resume.
    EXPECT_EQ(clock.ElapsedMillis(), 30000);
    clock.Resume();
    now += 12000;
    // 30000 before the pauses plus 12000 after them.
    EXPECT_EQ(clock.ElapsedMillis(), 42000);
    clock.Resume(); // an unmatched resume changes nothing
    EXPECT_EQ(clock.ElapsedMillis(), 42000);
    clock.Restart();
    now += 7;
    EXPECT_EQ(clock.ElapsedMillis(), 7);
}
