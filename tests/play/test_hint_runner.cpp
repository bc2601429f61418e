// The hint search's thread: the time budget, and newer requests and cancelling dropping older ones.
#include "play/hint_runner.h"

#include <QtTest>

#include <vector>

namespace {

// A 6 x 10 box and, far from it in every scan order, a plus-shaped hole only an X fills; with
// no X among the pieces the search goes through the box's tilings before it reaches the hole.
hint_search::Position endlessSearch()
{
    solver::Figure f(13, 13);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 10; ++x)
            f.Set(x, y);
    for (const auto& [x, y] : {std::pair{11, 10}, {10, 11}, {11, 11}, {12, 11}, {11, 12}})
        f.Set(x, y);
    return {f, {}, solver::ParseCounts("FILNPTUVWYZLL")};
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
