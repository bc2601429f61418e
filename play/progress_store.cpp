// The progress record file and the shipped solution counts.
#include "progress_store.h"

#include "core/program_folders.h"
#include "progress/puzzle_identity.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>

#include <map>

namespace progress_store {

namespace {

// A record this large is not the game's; it is left alone rather than cut and rewritten.
constexpr qint64 MaxRecordBytes = 16 * 1024 * 1024;

// The table is parsed on the first call and kept until the program ends. If the resource cannot be
// opened the table stays empty, so every lookup simply finds nothing.
const std::vector<progress::ShippedCount>& shipped()
{
    static const std::vector<progress::ShippedCount> table = [] {
        QFile file(QStringLiteral(":/progress/solution_counts.txt"));
        if (!file.open(QIODevice::ReadOnly))
            return std::vector<progress::ShippedCount>();
        return progress::ParseShippedCounts(file.readAll().toStdString());
    }();
    return table;
}

// With many set, the number is only the cap where counting stopped, so the word is shown instead
// of a misleading figure.
QString totalText(const std::optional<progress::SolutionCount>& total)
{
    if (!total)
        return {};
    return total->many ? QStringLiteral("many") : QString::number(total->count);
}

} // namespace

QString DefaultPath()
{
    return program_folders::PerUserDataFolder() + QStringLiteral("/progress.txt");
}

// A missing file returns early with ok still true, which lets Update create the first record. Read
// failures and oversized files clear ok, and Update then refuses to write over them.
ProgressStore::Loaded ProgressStore::Load() const
{
    Loaded loaded;
    if (!files_.Exists(path_))
        return loaded;
    QByteArray bytes;
    QString error;
    // One byte beyond the limit is requested, so a file of exactly 16777216 bytes is accepted
    // while a longer one shows itself by the extra byte.
    if (!files_.ReadStart(path_, MaxRecordBytes + 1, bytes, error)) {
        loaded.ok = false;
        loaded.error = error;
        return loaded;
    }
    if (bytes.size() > MaxRecordBytes) {
        loaded.ok = false;
        loaded.error = path_ + QStringLiteral(": too large for a progress record");
        return loaded;
    }
    loaded.record = progress::Record::Parse(bytes.toStdString());
    return loaded;
}

// Works on a freshly loaded record rather than one kept in memory, so what was written since the
// last call is carried over. The callback has already run when a later step fails, so its side
// effects must not assume the record was saved.
bool ProgressStore::Update(const std::function<void(progress::Record&)>& change, QString& error)
{
    Loaded loaded = Load();
    if (!loaded.ok) {
        error = loaded.error;
        return false;
    }
    change(loaded.record);
    const QString folder = QFileInfo(path_).absolutePath();
    if (!files_.IsFolder(folder) && !files_.CreateFolder(folder)) {
        error = folder + QStringLiteral(": the folder cannot be created");
        return false;
    }
    std::unique_ptr<platform::ReplacementFile> file = files_.BeginReplace(path_, error);
    if (!file)
        return false;
    // Commit runs only if Write succeeded, so a partly written replacement does not take the
    // record's place.
    if (!file->Write(QByteArray::fromStdString(loaded.record.Serialize())) || !file->Commit()) {
        error = file->ErrorText();
        return false;
    }
    return true;
}

// Shipped numbers are treated as exact, hence many is false. The first matching row wins if a key
// occurs twice.
std::optional<progress::SolutionCount> ShippedCount(const std::string& puzzleKey)
{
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

// A total in the player's own record takes precedence; the shipped table only fills a gap.
progress::Summary SummaryOf(const progress::Record& record, const std::string& puzzleKey)
{
    progress::Summary summary = record.SummaryOf(puzzleKey);
    if (!summary.total)
        summary.total = ShippedCount(puzzleKey);
    return summary;
}

// Fractions of a second are cut off and negative times become 0:00. For example, 102999 ms is 102
// s and gives "1:42", while 3725000 ms is 3725 s and gives "1:02:05".
QString DurationText(int64_t millis)
{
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
    // Without a total the wording changes and needs a singular: 1 gives "1 solution found", 2
    // gives "2 solutions found".
    const QString found = summary.total
        ? QStringLiteral("%1 of %2 solutions").arg(summary.found).arg(totalText(summary.total))
        : QStringLiteral("%1 %2 found")
              .arg(summary.found)
              .arg(summary.found == 1 ? QStringLiteral("solution") : QStringLiteral("solutions"));
    if (!summary.bestMillis)
        return found;
    return found + QStringLiteral(" \u00b7 best ") + DurationText(*summary.bestMillis);
}

// The total decides between "3 of 9 found" and "3 found"; millis is used only when the outcome is
// a new best.
QString OutcomeText(const progress::SolveOutcome& outcome, const std::optional<progress::SolutionCount>& total,
                    int64_t millis)
{
    const QString found = total ? QStringLiteral("%1 of %2 found").arg(outcome.found).arg(totalText(total))
                                : QStringLiteral("%1 found").arg(outcome.found);
    QString text
        = (outcome.newSolution ? QStringLiteral("A new solution! ") : QStringLiteral("Found before \u00b7 ")) + found;
    if (outcome.newBest)
        text += QStringLiteral(" \u00b7 New best time ") + DurationText(millis);
    return text;
}

QPixmap WithSolvedBadge(const QPixmap& picture)
{
    // A null pixmap has no surface for QPainter to draw on, so it is handed back as it is.
    if (picture.isNull())
        return picture;
    QPixmap out = picture.copy();
    out.setDevicePixelRatio(picture.devicePixelRatio());
    // Painting uses logical units, so the badge is measured in them too. A 200 by 100 pixel
    // picture at ratio 2 is 100 by 50, which gives d = 25 and a disc starting at (75, 25).
    const QSizeF size = out.deviceIndependentSize();
    const qreal d = std::min(size.width(), size.height()) * 0.5;
    const QRectF disc(size.width() - d, size.height() - d, d, d);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, d / 10.0));
    p.setBrush(QColor(24, 150, 48));
    // The pen is d/10 wide and centred on the outline, so insetting by half of that keeps the
    // white ring inside the disc's square.
    p.drawEllipse(disc.adjusted(d / 20.0, d / 20.0, -d / 20.0, -d / 20.0));
    QPainterPath check;
    check.moveTo(disc.left() + d * 0.26, disc.top() + d * 0.52);
    check.lineTo(disc.left() + d * 0.43, disc.top() + d * 0.70);
    check.lineTo(disc.left() + d * 0.75, disc.top() + d * 0.32);
    p.setPen(QPen(Qt::white, d * 0.14, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(check);
    return out;
}

} // namespace progress_store
