// Choosing the next unsolved puzzle.
#include "next_unsolved.h"

#include "progress/puzzle_identity.h"
#include "puzzlefile/puzzle_format.h"

#include <QFileInfo>

#include <span>

namespace next_unsolved {

namespace {

// Picks the index of the next puzzle to offer and makes the content keys that the choice compares.
// The search finds the current puzzle in the candidate order, by path and failing that by key,
// then walks round the list from the entry after it. Solves are looked up in the progress record
// under the content key, so a candidate with an empty key is passed over.
bool samePath(const QString& a, const QString& b)
{
    return !a.isEmpty() && !b.isEmpty() && QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

} // namespace

std::optional<size_t> Next(const std::vector<Candidate>& order, const QString& currentPath,
                           const std::string& currentKey, const progress::Record& record)
{
    const size_t n = order.size();
    size_t start = 0;
    bool found = false;
    for (size_t i = 0; i < n && !found; ++i)
        if (samePath(order[i].path, currentPath)) {
            start = i + 1;
            found = true;
        }
    for (size_t i = 0; i < n && !found && !currentKey.empty(); ++i)
        if (order[i].puzzleKey == currentKey) {
            start = i + 1;
            found = true;
        }
    // The current puzzle is never its own next one.
    for (size_t step = 0; step + (found ? 1 : 0) < n; ++step) {
        // With n = 5 and the current puzzle at index 3, start is 4 and the four steps visit 4, 0,
        // 1 and 2. A match on the last entry makes start equal to n, which the modulo turns into
        // 0.
        const size_t i = (start + step) % n;
        if (!order[i].puzzleKey.empty() && !record.SummaryOf(order[i].puzzleKey).solved)
            return i;
    }
    return std::nullopt;
}

std::string PuzzleKeyOfFile(const platform::FileSystem& files, const QString& path)
{
    QByteArray bytes;
    QString error;
    if (!files.ReadStart(path, static_cast<qint64>(puzzle_format::MaxFileSize), bytes, error))
        return {};
    const puzzle_format::DecodeResult file = puzzle_format::Decode(std::span<const uint8_t>(
        reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<size_t>(bytes.size())));
    if (file.Error != puzzle_format::DecodeError::None)
        return {};
    return progress::PuzzleKeyOf(file.Data);
}

} // namespace next_unsolved
