// The progress record file and the shipped solution counts.
#include "progress_store.h"

#include "core/program_folders.h"
#include "progress/puzzle_identity.h"
#include "rules/file_lock.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <map>

namespace progress_store {

namespace {

// Reads and rewrites the player's progress record and turns its numbers into texts for the
// dialogs. Update takes the file lock, calls Load, hands the record to the caller's change
// function and commits the result through a replacement file; it stops before writing when Load
// fails. A table of solution counts from the program's resources supplies totals that the record
// lacks. The text functions work only on the values passed to them and touch no file.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(progress_store)
};

// A record this large is not the game's; it is left alone rather than cut and rewritten.
constexpr qint64 MaxRecordBytes = 16 * 1024 * 1024;

QString linkReason()
{
    return Texts::tr("this is a link to another file; the game keeps your progress only in a file of its own");
}

const std::vector<progress::ShippedCount>& shipped()
{
    // Filled on the first call and kept for the rest of the run. If the resource cannot be opened
    // the table stays empty, and lookups then report no count and no key.
    static const std::vector<progress::ShippedCount> table = [] {
        QFile file(QStringLiteral(":/progress/solution_counts.txt"));
        if (!file.open(QIODevice::ReadOnly))
            return std::vector<progress::ShippedCount>();
        return progress::ParseShippedCounts(file.readAll().toStdString());
    }();
    return table;
}

const QString Separator = QStringLiteral(" \u00b7 ");

QString totalText(const std::optional<progress::SolutionCount>& total)
{
    // Three cases stay apart: no total known gives an empty text, a count that went past its cap
    // gives "many", and otherwise the number itself is shown.
    if (!total)
        return {};
    return total->many ? Texts::tr("many") : QString::number(total->count);
}

} // namespace

QString DefaultPath()
{
    return program_folders::PerUserDataFolder() + QStringLiteral("/progress.txt");
}

ProgressStore::Loaded ProgressStore::Load() const
{
    Loaded loaded;
    loaded.error = file_lock::LinkRefusal(path_, linkReason());
    if (!loaded.error.isEmpty()) {
        loaded.ok = false;
        return loaded;
    }
    // No file yet is not a failure: ok stays true with an empty record, which lets Update create
    // the file at the first solve.
    if (!files_.Exists(path_))
        return loaded;
    QByteArray bytes;
    QString error;
    // The extra byte lets the size check below tell a record of exactly 16 MiB, which is accepted,
    // from a larger one.
    if (!files_.ReadStart(path_, MaxRecordBytes + 1, bytes, error)) {
        loaded.ok = false;
        loaded.error = error;
        return loaded;
    }
    if (bytes.size() > MaxRecordBytes) {
        loaded.ok = false;
        loaded.error = path_ + QStringLiteral(": ") + Texts::tr("too large for a progress record");
        return loaded;
    }
    loaded.record = progress::Record::Parse(bytes.toStdString());
    return loaded;
}

bool ProgressStore::Update(const std::function<void(progress::Record&)>& change, QString& error)
{
    const QString folder = QFileInfo(path_).absolutePath();
    if (!files_.IsFolder(folder) && !files_.CreateFolder(folder)) {
        error = folder + QStringLiteral(": ") + Texts::tr("the folder cannot be created");
        return false;
    }
    // Two games can finish at once: each reads, changes and replaces the record under the lock.
    file_lock::SharedFileLock lock(path_);
    if (!lock.Take(linkReason(), error))
        return false;
    // Read under the lock, so a solve another game saved a moment ago is part of what is written.
    Loaded loaded = Load();
    // Going on with the empty record that a failed Load returns would replace all the solves in
    // the file with just this change.
    if (!loaded.ok) {
        error = loaded.error;
        return false;
    }
    // Runs once, with the lock held, and only on a record that was read whole. The write can still
    // fail afterwards, so the caller must go by the return value and not by change having run.
    change(loaded.record);
    std::unique_ptr<platform::ReplacementFile> file = files_.BeginReplace(path_, error);
    if (!file)
        return false;
    if (!file->Write(QByteArray::fromStdString(loaded.record.Serialize())) || !file->Commit()) {
        error = file->ErrorText();
        return false;
    }
    return true;
}

std::optional<progress::SolutionCount> ShippedCount(const std::string& puzzleKey)
{
    // Shipped counts are exact, hence the false for "many". The first entry with the key wins.
    for (const progress::ShippedCount& c : shipped())
        if (c.puzzleKey == puzzleKey)
            return progress::SolutionCount{c.count, false};
    return std::nullopt;
}

std::string ShippedPuzzleKey(const std::string& catalogueKey)
{
    for (const progress::ShippedCount& c : shipped())
        if (c.catalogueKey == catalogueKey)
            return c.puzzleKey;
    return {};
}

progress::Summary SummaryOf(const progress::Record& record, const std::string& puzzleKey)
{
    progress::Summary summary = record.SummaryOf(puzzleKey);
    // A total in the record goes first; the shipped one only fills a gap. The total stays empty
    // when neither has one.
    if (!summary.total)
        summary.total = ShippedCount(puzzleKey);
    return summary;
}

QString DurationText(int64_t millis)
{
    // Part seconds are cut off, not rounded, and a negative time counts as 0. So 102999 ms gives
    // 102 s and "1:42", and 3725000 ms gives 3725 s and "1:02:05".
    const int64_t seconds = std::max<int64_t>(0, millis) / 1000;
    const auto two = [](int64_t n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    if (seconds < 3600)
        return QStringLiteral("%1:%2").arg(seconds / 60).arg(two(seconds % 60));
    return QStringLiteral("%1:%2:%3").arg(seconds / 3600).arg(two(seconds / 60 % 60)).arg(two(seconds % 60));
}

QString ProgressText(const progress::Summary& summary)
{
    if (!summary.solved)
        return {};
    // tr fills %n from the count and picks the plural form by it, which leaves %1 for the total:
    // found 3 with a total of 9 reads "3 of 9 solutions". Without a total, one solution has a text
    // of its own.
    const QString found = summary.total
        ? Texts::tr("%n of %1 solutions", nullptr, summary.found).arg(totalText(summary.total))
        : summary.found == 1 ? Texts::tr("1 solution found")
                             : Texts::tr("%n solutions found", nullptr, summary.found);
    // A solved puzzle can lack a best time, since solves with hints keep none.
    if (!summary.bestMillis)
        return found;
    return found + Separator + Texts::tr("best %1").arg(DurationText(*summary.bestMillis));
}

QString OutcomeText(const progress::SolveOutcome& outcome, const std::optional<progress::SolutionCount>& total,
                    int64_t millis)
{
    // The total is a separate parameter because the outcome carries only the number found; without
    // one the text leaves out the "of" part.
    const QString found = total ? Texts::tr("%n of %1 found", nullptr, outcome.found).arg(totalText(total))
                                : Texts::tr("%n found", nullptr, outcome.found);
    QString text = outcome.newSolution ? Texts::tr("A new solution! %1").arg(found)
                                       : Texts::tr("Found before").append(Separator).append(found);
    if (outcome.newBest)
        text += Separator + Texts::tr("New best time %1").arg(DurationText(millis));
    if (outcome.hints)
        text += Separator + Texts::tr("Solved with hints: no best time");
    return text;
}

} // namespace progress_store
