// The hint search's thread: the time budget, and newer requests and cancelling dropping older ones.
#include "rules/hint_runner.h"

#include <QtTest>

#include <vector>

namespace {

// Twelve X and three of eight other pieces in a 15 x 12 box: not decided within millions of nodes
// (three of every piece are found a covering within a million).
hint_search::Position endlessSearch()
{
    return {solver::Figure::Rectangle(15, 12), {}, solver::ParseCounts("XXXXXXXXXXXXYYYIIILLLWWWZZZPPPVVVFFF")};
}

hint_search::Position quickSearch()
{
    return {solver::Figure::Rectangle(10, 1), {}, solver::ParseCounts("II")};
}

} // namespace

class HintRunnerTest : public QObject {
    Q_OBJECT
private slots:
    void theTimeBudgetStopsASearchAsTooHard();
    void aNewerRequestOrACancelDropsTheOlderAnswer();
};

void HintRunnerTest::theTimeBudgetStopsASearchAsTooHard()
{
    // Not decided within a million nodes, far more than a millisecond of search.
    QCOMPARE(hint_search::Analyse(endlessSearch(), 1'000'000).kind, hint_search::Answer::Kind::TooHard);
    HintRunner runner;
    runner.SetBudget(0, std::chrono::milliseconds(1));
    std::vector<hint_search::Answer> answers;
    runner.Start(endlessSearch(), [&](const hint_search::Answer& a) { answers.push_back(a); });
    QVERIFY(runner.Busy());
    QTRY_VERIFY_WITH_TIMEOUT(!answers.empty(), 60000);
    QCOMPARE(answers.size(), size_t(1));
    QCOMPARE(answers[0].kind, hint_search::Answer::Kind::TooHard);
    QVERIFY(!runner.Busy());
}

void HintRunnerTest::aNewerRequestOrACancelDropsTheOlderAnswer()
{
    // Without budgets the endless search would keep its thread, and the runner's end, for hours.
    auto runner = std::make_unique<HintRunner>();
    runner->SetBudget(0, std::chrono::hours(1));
    QStringList answers;
    runner->Start(endlessSearch(), [&](const hint_search::Answer&) { answers << QStringLiteral("endless"); });
    runner->Start(quickSearch(), [&](const hint_search::Answer& a) {
        answers << QStringLiteral("quick");
        QCOMPARE(a.kind, hint_search::Answer::Kind::Completable);
    });
    QTRY_VERIFY_WITH_TIMEOUT(!runner->Busy(), 60000);
    QCOMPARE(answers, QStringList{QStringLiteral("quick")});

    // A cancelled request never answers, even when its search was done before the cancel.
    runner->Start(quickSearch(), [&](const hint_search::Answer&) { answers << QStringLiteral("cancelled"); });
    runner->Cancel();
    QVERIFY(!runner->Busy());
    runner->Start(quickSearch(), [&](const hint_search::Answer&) { answers << QStringLiteral("last"); });
    QTRY_VERIFY_WITH_TIMEOUT(!runner->Busy(), 60000);
    QCOMPARE(answers, (QStringList{QStringLiteral("quick"), QStringLiteral("last")}));

    // Going away with an endless search running stops it and waits for its thread.
    runner->Start(endlessSearch(), [&](const hint_search::Answer&) { answers << QStringLiteral("gone"); });
    runner.reset();
    QCoreApplication::processEvents();
    QCOMPARE(answers.size(), qsizetype(2));
}

QTEST_GUILESS_MAIN(HintRunnerTest)
#include "test_hint_runner.moc"
