// Parsing the figures file and building locked puzzle files from solver tilings.
#include "tools/catalogue/catalogue_build.h"

#include "model/pento.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace catalogue_build {

namespace {

// Turns the text of a figures file into entries, and an entry into a locked puzzle. ParseFigures
// checks the form of the text, while size and cell count are left to CheckFigure. MakePuzzle runs
// that check first, then has the solver tile the figure, and BuildPuzzle moves figure and tiling
// together onto the board. Rebuild goes the other way, from a puzzle's records back to board
// cells. The functions share no state, so each can be called on its own.
std::string trim(const std::string& s)
{
    const size_t begin = s.find_first_not_of(" \t\r");
    if (begin == std::string::npos)
        return "";
    const size_t end = s.find_last_not_of(" \t\r");
    return s.substr(begin, end - begin + 1);
}

[[noreturn]] void fail(int line, const std::string& what)
{
    throw std::runtime_error("figures line " + std::to_string(line) + ": " + what);
}

} // namespace

std::vector<FigureEntry> ParseFigures(const std::string& text)
{
    std::vector<FigureEntry> entries;
    std::vector<std::string> rows;
    // Completes the newest entry with the rows gathered since its header. It works on
    // entries.back(), so it must run before the next entry is pushed, and once more after the loop
    // for the last one. At the first header there is no entry yet and it does nothing.
    auto close = [&]() {
        if (entries.empty())
            return;
        FigureEntry& e = entries.back();
        if (rows.empty())
            fail(e.Line, "\"" + e.Key + "\" has no picture");
        if (e.Pieces.empty())
            fail(e.Line, "\"" + e.Key + "\" has no pieces line");
        e.Figure = solver::Figure::FromRows(rows);
        rows.clear();
    };

    std::istringstream in(text);
    int lineNo = 0;
    for (std::string raw; std::getline(in, raw);) {
        ++lineNo;
        const std::string line = trim(raw);
        // Picture rows never hold a space, so "# " starts a comment.
        if (line.empty() || line.rfind("# ", 0) == 0)
            continue;
        if (line.rfind("==", 0) == 0) {
            close();
            FigureEntry e;
            e.Key = trim(line.substr(2));
            e.Line = lineNo;
            if (e.Key.empty())
                fail(lineNo, "missing key after ==");
            // Compared before the push, so the new entry never meets itself.
            for (const FigureEntry& other : entries)
                if (other.Key == e.Key)
                    fail(lineNo, "\"" + e.Key + "\" appears twice");
            entries.push_back(e);
        } else if (line.rfind("choice:", 0) == 0) {
            if (entries.empty())
                fail(lineNo, "choice before the first ==");
            entries.back().Choice = trim(line.substr(7));
            const std::string& c = entries.back().Choice;
            if (c != "most" && c != "fewest" && c != "first")
                fail(lineNo, "choice is most, fewest or first, not \"" + c + "\"");
        } else if (line.rfind("pieces:", 0) == 0) {
            if (entries.empty())
                fail(lineNo, "pieces before the first ==");
            entries.back().Pieces = trim(line.substr(7));
            try {
                // Called only for its exception, so that bad letters are reported with their line;
                // the counts are parsed again where they are needed.
                solver::ParseCounts(entries.back().Pieces);
            } catch (const std::invalid_argument& e) {
                fail(lineNo, e.what());
            }
        } else {
            if (entries.empty())
                fail(lineNo, "picture before the first ==");
            if (line.find_first_not_of("#.") != std::string::npos)
                fail(lineNo, "picture rows hold only '#' and '.'");
            // Blank and comment lines inside a picture are skipped without ending it. A lone "#"
            // is a row of one cell, since the comment test needs the space after it.
            rows.push_back(line);
        }
    }
    close();
    return entries;
}

// Each text starts with a verb because MakePuzzle puts the quoted key in front. The box is
// measured after trimming, so empty margins do not count against the field.
std::string CheckFigure(const FigureEntry& entry)
{
    const solver::Figure trimmed = entry.Figure.Trimmed();
    const int cells = trimmed.CellCount();
    if (trimmed.Width() > FieldSize || trimmed.Height() > FieldSize)
        return "is " + std::to_string(trimmed.Width()) + " x " + std::to_string(trimmed.Height())
            + ", larger than the 12 x 12 field";
    if (cells == 0 || cells % 5 != 0)
        return "has " + std::to_string(cells) + " cells, not a multiple of five";
    if (cells / 5 > MaxPieces)
        return "needs " + std::to_string(cells / 5) + " pieces, more than the editor's 15";
    // With 60 cells, 11 named pieces cover only 55 and are refused here, before any search.
    const int named = solver::PieceTotal(solver::ParseCounts(entry.Pieces));
    if (named * 5 != cells)
        return "names " + std::to_string(named) + " pieces for " + std::to_string(cells) + " cells";
    return "";
}

solver::Cell FieldOffset(const solver::Figure& figure)
{
    // The leading 1 skips the background ring. A width of 7 gives 1 + 5 / 2 = 3, so columns 3 to 9
    // are used, with two free columns on the left and three on the right.
    return {1 + (FieldSize - figure.Width()) / 2, 1 + (FieldSize - figure.Height()) / 2};
}

// Checks nothing itself: the figure must already fit the field, and the tiling must use the
// coordinates of this same untrimmed figure.
puzzle_format::PuzzleData BuildPuzzle(const solver::Figure& figure, const solver::Tiling& tiling)
{
    const solver::Figure trimmed = figure.Trimmed();
    const solver::Cell at = FieldOffset(trimmed);
    // Tilings come in the caller's coordinates; shift them so the trimmed box starts at `at`.
    int minX = figure.Width(), minY = figure.Height();
    for (const solver::Cell& c : figure.Cells()) {
        minX = std::min(minX, c.x);
        minY = std::min(minY, c.y);
    }
    // If the filled cells start at column 1 and are 6 wide, at.x is 4 and dx is 3. Cells and piece
    // origins get the same shift, which keeps them aligned.
    const int dx = at.x - minX, dy = at.y - minY;

    puzzle_format::PuzzleData data;
    data.EditLock = puzzle_format::Locked;
    data.Cells.fill(-1);
    for (const solver::Cell& c : figure.Cells())
        data.Cells[puzzle_format::CellIndex(c.x + dx, c.y + dy)] = 0;
    for (const solver::PlacedPiece& piece : tiling) {
        puzzle_format::PieceRecord record;
        record.PentoType = piece.PentoType;
        record.X = static_cast<int16_t>(piece.Origin.x + dx);
        record.Y = static_cast<int16_t>(piece.Origin.y + dy);
        record.RotationCount = piece.RotationCount;
        record.FlipCount = piece.FlipCount;
        data.Pieces.push_back(record);
    }
    return data;
}

puzzle_format::PuzzleData MakePuzzle(const FigureEntry& entry)
{
    const std::string problem = CheckFigure(entry);
    if (!problem.empty())
        throw std::runtime_error("\"" + entry.Key + "\" " + problem);
    // The solver gets the untrimmed figure, the same one BuildPuzzle receives, so the tiling's
    // coordinates match.
    const solver::FindResult found = solver::FindTiling(entry.Figure, solver::ParseCounts(entry.Pieces));
    if (!found.Tiling)
        throw std::runtime_error("\"" + entry.Key + "\": the pieces " + entry.Pieces + " do not tile the figure");
    return BuildPuzzle(entry.Figure, *found.Tiling);
}

Rebuilt Rebuild(const puzzle_format::PuzzleData& data)
{
    Rebuilt rebuilt;
    for (int x = 0; x < puzzle_format::Width; ++x)
        for (int y = 0; y < puzzle_format::Height; ++y)
            if (data.Cells[puzzle_format::CellIndex(x, y)] == 0)
                rebuilt.FigureCells.push_back({x, y});
    for (const puzzle_format::PieceRecord& record : data.Pieces) {
        // A new piece for each record, so no orientation carries over from the one before.
        PENTO piece;
        piece.SetPentoType(record.PentoType);
        piece.Orient(record.RotationCount, record.FlipCount);
        std::vector<solver::Cell> cells;
        for (int i = 0; i < piece.SquareCount(); ++i)
            cells.push_back({record.X + piece.GridX(i), record.Y + piece.GridY(i)});
        rebuilt.PieceCells.push_back(cells);
    }
    return rebuilt;
}

} // namespace catalogue_build
