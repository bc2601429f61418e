// Two games sharing one progress record, as real processes: finishing at once, both solves are
// kept and only the first to save calls a solution new; a game killed while it held the lock
// stops no other from saving.
#include "platform/file_system.h"
#include "rules/progress_store.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

const std::string Puzzle = "8x5:a1e1ff7e56:PVFUT";

// One progress_race_host; every wait has a deadline far beyond what a loaded machine needs.
class Host {
public:
    Host(const QString& record, const QString& solution, const QStringList& extra = {})
    {
        process_.setProgram(QStringLiteral(TR_RACE_HOST));
        process_.setArguments(QStringList{record, QString::fromStdString(Puzzle), solution} + extra);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start();
    }
    ~Host()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(30000);
        }
    }
    /// Waits until the host has printed a line that starts with prefix; gives back that line.
    QString WaitFor(const QString& prefix)
    {
        QElapsedTimer timer;
        timer.start();
        for (;;) {
            while (process_.canReadLine()) {
                const QString line = QString::fromUtf8(process_.readLine()).trimmed();
                lines_ << line;
                if (line.startsWith(prefix))
                    return line;
            }
            if (timer.elapsed() > 60000 || (process_.state() == QProcess::NotRunning && !process_.canReadLine()))
                return {};
            process_.waitForReadyRead(1000);
        }
    }
    /// The line the host waits for, on its way at once (QProcess writes on its own only when it
    /// next waits).
    void Go()
    {
        process_.write("go\n");
        process_.waitForBytesWritten(30000);
    }
    void Kill()
    {
        process_.kill();
        process_.waitForFinished(30000);
    }
    /// Waits for the host to end and takes the rest of what it printed.
    bool Finished()
    {
        if (process_.state() != QProcess::NotRunning)
            process_.waitForFinished(60000);
        while (process_.canReadLine())
            lines_ << QString::fromUtf8(process_.readLine()).trimmed();
        return process_.state() == QProcess::NotRunning && process_.exitStatus() == QProcess::NormalExit
            && process_.exitCode() == 0;
    }
    bool Said(const QString& prefix) const
    {
        return std::any_of(lines_.begin(), lines_.end(), [&](const QString& l) { return l.startsWith(prefix); });
    }
    QString Output() const { return lines_.join(QLatin1Char('|')); }

private:
    QProcess process_;
    QStringList lines_;
};

progress::Record load(const QString& path)
{
    platform::QtFileSystem files;
    return progress_store::ProgressStore(files, path).Load().record;
}

} // namespace

class ProgressRaceTest : public QObject {
    Q_OBJECT
private slots:
    void twoGamesFinishingAtOnceKeepBothSolves();
    void aGameKilledHoldingTheLockStopsNoOther();
};

void ProgressRaceTest::twoGamesFinishingAtOnceKeepBothSolves()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString record = dir.path() + QStringLiteral("/data/progress.txt");
    // A record of some size, so that reading and writing it takes a while, as a player's does.
    QVERIFY(QDir().mkpath(dir.path() + QStringLiteral("/data")));
    progress::Record start;
    for (int i = 0; i < 3000; ++i)
        start.AddSolve({"10x6:fff:FILNPTUVWXYZ", "2026-12-18T10:00:00Z", 90000 + i, false, false,
                        "FILNPTUVWXYZ/" + std::to_string(i)});
    QFile file(record);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(start.Serialize()));
    file.close();

    constexpr int Rounds = 30;
    int lostRounds = 0;
    size_t kept = 3000;
    QStringList falseClaims;
    for (int round = 0; round < Rounds; ++round) {
        // Both games lay the same covering: only one of them can be the first to find it.
        const QString solution = QStringLiteral("PVFUT/%1").arg(round);
        Host a(record, solution);
        Host b(record, solution);
        QVERIFY2(!a.WaitFor(QStringLiteral("ready")).isEmpty(), qPrintable(a.Output()));
        QVERIFY2(!b.WaitFor(QStringLiteral("ready")).isEmpty(), qPrintable(b.Output()));
        a.Go();
        b.Go();
        QVERIFY2(a.Finished() && b.Finished(), qPrintable(a.Output() + QStringLiteral(" / ") + b.Output()));
        const size_t solves = load(record).Solves().size();
        if (solves != kept + 2)
            ++lostRounds;
        kept = solves;
        // Exactly one says "A new solution!".
        if (a.Said(QStringLiteral("new")) == b.Said(QStringLiteral("new")))
            falseClaims << QStringLiteral("round %1: %2 / %3").arg(round).arg(a.Output(), b.Output());
    }
    const progress::Record after = load(record);
    QVERIFY2(lostRounds == 0,
             qPrintable(QStringLiteral("a solve was lost in %1 of %2 rounds").arg(lostRounds).arg(Rounds)));
    QVERIFY2(falseClaims.isEmpty(), qPrintable(falseClaims.join(QStringLiteral("; "))));
    QCOMPARE(after.Solves().size(), size_t(3000 + 2 * Rounds));
    QCOMPARE(after.SummaryOf(Puzzle).found, Rounds);
    QCOMPARE(after.SummaryOf("10x6:fff:FILNPTUVWXYZ").found, 3000);
    // Nothing is left beside the record: no lock, no half-written file.
    QCOMPARE(QDir(dir.path() + QStringLiteral("/data")).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("progress.txt")});
}

void ProgressRaceTest::aGameKilledHoldingTheLockStopsNoOther()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString record = dir.path() + QStringLiteral("/progress.txt");
    {
        Host first(record, QStringLiteral("PVFUT/first"));
        Host held(record, QStringLiteral("PVFUT/held"), {QStringLiteral("--hold")});
        QVERIFY(!first.WaitFor(QStringLiteral("ready")).isEmpty());
        first.Go();
        QVERIFY2(first.Finished(), qPrintable(first.Output()));
        QVERIFY(!held.WaitFor(QStringLiteral("ready")).isEmpty());
        held.Go();
        QVERIFY2(!held.WaitFor(QStringLiteral("holding")).isEmpty(), qPrintable(held.Output()));
        QVERIFY(QFile::exists(record + QStringLiteral(".lock")));
        held.Kill();
    }
    // The dead game's lock is still there, and its solve never reached the record.
    QVERIFY(QFile::exists(record + QStringLiteral(".lock")));
    Host next(record, QStringLiteral("PVFUT/next"));
    QVERIFY(!next.WaitFor(QStringLiteral("ready")).isEmpty());
    next.Go();
    QVERIFY2(next.Finished(), qPrintable(next.Output()));
    QVERIFY2(next.Output().contains(QStringLiteral("new 2")), qPrintable(next.Output()));
    const progress::Record after = load(record);
    QCOMPARE(after.Solves().size(), size_t(2));
    QCOMPARE(after.Solves()[0].solution, std::string("PVFUT/first"));
    QCOMPARE(after.Solves()[1].solution, std::string("PVFUT/next"));
    QVERIFY(!QFile::exists(record + QStringLiteral(".lock")));
}

QTEST_MAIN(ProgressRaceTest)
#include "test_progress_race.moc"
