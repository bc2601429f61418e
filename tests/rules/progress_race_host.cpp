// Records one solve through the real progress store, as a game does on its last move, for the test
// of two games finishing at once.
//
//   progress_race_host RECORD PUZZLE SOLUTION [--hold]
//
// Prints "ready" and waits for a line on its standard input, then records the solve and prints
// "new N" or "before N" (N: the solutions found) and "saved", or "failed <error>". --hold stops
// while it holds the lock, after "holding", until a second line comes (or it is killed).
#include "platform/file_system.h"
#include "rules/progress_store.h"

#include <QCoreApplication>

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: progress_race_host RECORD PUZZLE SOLUTION [--hold]\n");
        return 2;
    }
    const bool hold = args.contains(QStringLiteral("--hold"));
    platform::QtFileSystem files;
    progress_store::ProgressStore store(files, args[1]);
    const progress::Solve solve{args[2].toStdString(), "2026-12-19T10:00:00Z", 60000, false, false,
                                args[3].toStdString()};

    std::string line;
    std::printf("ready\n");
    std::fflush(stdout);
    std::getline(std::cin, line);
    progress::SolveOutcome outcome;
    QString error;
    const bool saved = store.Update(
        [&](progress::Record& r) {
            outcome = r.AddSolve(solve);
            if (hold) {
                std::printf("holding\n");
                std::fflush(stdout);
                std::getline(std::cin, line);
            }
        },
        error);
    if (!saved) {
        std::printf("failed %s\n", qPrintable(error));
        return 1;
    }
    std::printf("%s %d\nsaved\n", outcome.newSolution ? "new" : "before", outcome.found);
    return 0;
}
