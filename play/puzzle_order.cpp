// The puzzles in the selection dialog's order.
#include "puzzle_order.h"

#include "core/shared_values.h"
#include "play/catalogue.h"

#include <QFileInfo>

namespace puzzle_order {

namespace {

QString builtInPath(std::string_view key)
{
    return shared::ProgramFolder + QStringLiteral("/puzzles/") + QString::fromUtf8(key) + QStringLiteral(".pzl");
}

} // namespace

std::vector<next_unsolved::Candidate> InTabOrder(const platform::FileSystem& files)
{
    std::vector<next_unsolved::Candidate> order;
    for (int tab = 0; tab < catalogue::OtherTab; ++tab)
        for (const catalogue::Entry& entry : catalogue::Entries) {
            if (entry.Tab != tab)
                continue;
            // By what the file holds: the record knows a puzzle by its content.
            const QString path = builtInPath(entry.Key);
            order.push_back({path, next_unsolved::PuzzleKeyOfFile(files, path)});
        }
    // As the "Other" tab lists them; the listing matches ".pzl" in any case.
    for (const QString& file : files.ListFiles(shared::UserFolder, QStringLiteral("*.pzl"))) {
        const QString path = shared::UserFolder + QLatin1Char('/') + file;
        order.push_back({path, next_unsolved::PuzzleKeyOfFile(files, path)});
    }
    return order;
}

QString TitleOf(const QString& path)
{
    const QFileInfo file(path);
    for (const catalogue::Entry& entry : catalogue::Entries)
        if (file.absoluteFilePath() == QFileInfo(builtInPath(entry.Key)).absoluteFilePath())
            return QString::fromUtf8(entry.Title);
    return file.completeBaseName();
}

} // namespace puzzle_order
