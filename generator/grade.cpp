// The grade rule and the names of the grades.
#include "generator/grade.h"

#include <array>
#include <cctype>
#include <string>

namespace generator {

namespace {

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
    for (char c : text)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (size_t i = 0; i < kWords.size(); ++i)
        if (lower == kWords[i])
            return static_cast<Grade>(i);
    return std::nullopt;
}

Grade GradeOf(int pieces, const solver::CountResult& r)
{
    if (pieces <= 5)
        return Grade::Novice;
    if (pieces <= 7)
        return Grade::Easy;
    if (pieces >= 13)
        return Grade::Expert;
    const bool unique = r.Complete && r.Count == 1;
    if (unique && pieces >= 9 && r.Nodes >= UniqueSearch)
        return Grade::Expert;
    if (r.Nodes >= HardSearch && r.Count > 0 && r.Nodes / r.Count >= HardPerSolution)
        return Grade::Expert;
    return Grade::Intermediate;
}

PieceRange PiecesFor(Grade grade)
{
    switch (grade) {
    case Grade::Novice:
        return {3, 5};
    case Grade::Easy:
        return {6, 7};
    case Grade::Intermediate:
        return {8, 12};
    case Grade::Expert:
        return {9, 12};
    }
    return {};
}

} // namespace generator
