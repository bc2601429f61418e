// Difficulty rules and the checks that tell a designer why a drawn figure has no covering.
#include "solver/puzzle_analysis.h"

#include <vector>

namespace puzzle_analysis {

namespace {

// The size of the smallest connected part (by edges) of the figure whose size is not a multiple
// of five, or 0 when every part is fine.
int badPartSize(const solver::Figure& figure)
{
    const int w = figure.Width(), h = figure.Height();
    std::vector<char> seen(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
    int worst = 0;
    // Each unseen cell starts a flood fill of its part; the explicit stack keeps a large part from
    // deepening the call stack.
    for (const solver::Cell& start : figure.Cells()) {
        if (seen[static_cast<size_t>(start.y * w + start.x)])
            continue;
        int size = 0;
        std::vector<solver::Cell> stack{start};
        seen[static_cast<size_t>(start.y * w + start.x)] = 1;
        while (!stack.empty()) {
            const solver::Cell c = stack.back();
            stack.pop_back();
            ++size;
            const solver::Cell next[4] = {{c.x + 1, c.y}, {c.x - 1, c.y}, {c.x, c.y + 1}, {c.x, c.y - 1}};
            for (const solver::Cell& n : next) {
                // The figure test has to come first: a neighbour can lie outside the box, where
                // its index would name a cell of another row or none at all.
                if (!figure.At(n.x, n.y) || seen[static_cast<size_t>(n.y * w + n.x)])
                    continue;
                // Marked when pushed, not when popped, so a cell reached from two neighbours is
                // counted once.
                seen[static_cast<size_t>(n.y * w + n.x)] = 1;
                stack.push_back(n);
            }
        }
        // Zero stands for no bad part yet, so the first one is taken whatever its size; parts of
        // 7, 5 and 3 cells give 3.
        if (size % 5 != 0 && (worst == 0 || size < worst))
            worst = size;
    }
    return worst;
}

} // namespace

const char* DifficultyName(Difficulty d)
{
    switch (d) {
    case Difficulty::Novice:
        return "Novice";
    case Difficulty::Easy:
        return "Easy";
    case Difficulty::Intermediate:
        return "Intermediate";
    case Difficulty::Expert:
        return "Expert";
    }
    return "";
}

Difficulty Rate(int pieces, uint64_t solutions, bool complete)
{
    if (pieces <= 5)
        return Difficulty::Novice;
    if (pieces <= 7)
        return Difficulty::Easy;
    // A count that stopped early at 1 may have missed further solutions, so it does not make the
    // figure unique.
    const bool unique = complete && solutions == 1;
    if (pieces >= 13 || (pieces >= 9 && unique))
        return Difficulty::Expert;
    return Difficulty::Intermediate;
}

FillResult Fill(const solver::Figure& figure, uint64_t maxNodes, const std::atomic<bool>* cancel)
{
    FillResult r;
    const int cells = figure.CellCount();
    if (cells == 0) {
        r.refusal = Refusal::Empty;
        return r;
    }
    if (cells % 5 != 0) {
        r.refusal = Refusal::NotMultipleOfFive;
        r.number = cells;
        return r;
    }
    // A total that divides by five can still hide bad parts: 10 cells split 4 and 6 pass the check
    // above and are refused here with 4.
    if (const int part = badPartSize(figure); part != 0) {
        r.refusal = Refusal::CutOffPart;
        r.number = part;
        return r;
    }
    if (cells / 5 > MaxPieces) {
        r.refusal = Refusal::TooManyPieces;
        r.number = cells / 5;
        return r;
    }
    const solver::FindResult found = solver::FindTilingFewestRepeats(figure, maxNodes, cancel);
    r.nodes = found.Nodes;
    if (found.Tiling) {
        r.tiling = found.Tiling;
        return r;
    }
    // Only a search that ran to its end proves that there is no covering.
    r.refusal = found.Complete ? Refusal::NoTiling : Refusal::TooHard;
    return r;
}

} // namespace puzzle_analysis
