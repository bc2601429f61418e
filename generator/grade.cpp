// The grade rule and the names of the grades.
#include "generator/grade.h"

#include <array>
#include <cctype>
#include <string>

namespace generator {

namespace {

// Both tables are indexed by the enum's value, so their order must follow Grade. These words stay
// in lower case because ParseGrade lowers its input before comparing.
constexpr std::array<std::string_view, GradeCount> kWords = {"novice", "easy", "intermediate", "expert"};
constexpr std::array<std::string_view, GradeCount> kCaptions = {"Novice", "Easy", "Intermediate", "Expert"};

} // namespace

std::string_view GradeWord(Grade grade)
{
    return kWords.at(static_cast<size_t>(grade));
}

std::string_view GradeCaption(Grade grade)
{
    return kCaptions.at(static_cast<size_t>(grade));
}

std::optional<Grade> ParseGrade(std::string_view text)
{
    std::string lower;
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF.
    for (char c : text)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (size_t i = 0; i < kWords.size(); ++i)
        if (lower == kWords[i])
            return static_cast<Grade>(i);
    return std::nullopt;
}

uint64_t ExpertSolutions(int pieces)
{
    if (pieces < 9)
        return 0;
    uint64_t most = 1;
    // Eleven pieces multiply twice, for p = 9 and 10, giving 25.
    for (int p = 9; p < pieces; ++p)
        most *= 5;
    return most;
}

std::optional<Grade> GradeOf(const SolutionCount& solutions, const FigureMeasures& figure)
{
    if (solutions.Count == 0)
        return std::nullopt;
    const int pieces = figure.Pieces;
    if (pieces <= 5)
        return Grade::Novice;
    if (pieces <= 7)
        return Grade::Easy;
    if (pieces >= 13)
        return Grade::Expert;
    // Cross-multiplied in 64 bits to avoid rounding and overflow: 55 cells and 11 types need 5 *
    // Placements >= 5445, so 1089 placements.
    const bool open = 5 * static_cast<int64_t>(figure.Placements)
        >= static_cast<int64_t>(OpenPlacements) * figure.Cells * figure.Types;
    if (!open || pieces < 9)
        return Grade::Intermediate;
    const uint64_t most = ExpertSolutions(pieces);
    // Comes before the cap test because a capped count above the bound already settles it: with 9
    // pieces, two or more solutions rule out Expert.
    if (solutions.Count > most)
        return Grade::Intermediate;
    // Capped at or below the bound: the rest of the count could go either way.
    if (solutions.Capped)
        return std::nullopt;
    return Grade::Expert;
}

PieceRange PiecesFor(Grade grade)
{
    switch (grade) {
    case Grade::Novice:
        return {3, 5};
    case Grade::Easy:
        return {6, 7};
    case Grade::Intermediate:
        // Overlaps Expert from 9 to 12, where GradeOf decides by openness and solutions.
        return {8, 12};
    case Grade::Expert:
        return {9, 12};
    }
    return {};
}

} // namespace generator
