// The hint ladder's questions, answered by exact cover on the cells the lying pieces leave free.
#include "solver/hint_search.h"

#include <algorithm>
#include <limits>

namespace hint_search {

namespace {

// The figure's cells that no lying piece covers, except those of the pieces listed in `lifted`.
solver::Figure freeCells(const Position& p, const std::vector<size_t>& lifted)
{
    solver::Figure free(p.figure.Width(), p.figure.Height());
    for (const solver::Cell& c : p.figure.Cells())
        free.Set(c.x, c.y);
    for (size_t i = 0; i < p.lying.size(); ++i) {
        if (std::find(lifted.begin(), lifted.end(), i) != lifted.end())
            continue;
        for (const solver::Cell& c : p.lying[i].cells)
            free.Set(c.x, c.y, false);
    }
    return free;
}

bool covers(const solver::PlacedPiece& piece, solver::Cell cell)
{
    return std::find(piece.Squares.begin(), piece.Squares.end(), cell) != piece.Squares.end();
}

// How many placements of the remaining types cover each free cell; the cell with the fewest is
// where the player should look first.
solver::Cell narrowestCell(const solver::Figure& free, const solver::PieceCounts& remaining)
{
    const std::vector<solver::Cell> cells = free.Cells();
    std::vector<int> ways(cells.size(), 0);
    for (int t = 0; t < solver::TypeCount; ++t) {
        if (remaining[static_cast<size_t>(t)] == 0)
            continue;
        for (const solver::Orientation& o : solver::Orientations(t))
            for (int dy = -4; dy < free.Height(); ++dy)
                for (int dx = -4; dx < free.Width(); ++dx) {
                    bool fits = true;
                    for (const solver::Cell& q : o.Squares)
                        fits = fits && free.At(dx + q.x, dy + q.y);
                    if (!fits)
                        continue;
                    for (const solver::Cell& q : o.Squares) {
                        const solver::Cell c{dx + q.x, dy + q.y};
                        ways[static_cast<size_t>(std::find(cells.begin(), cells.end(), c) - cells.begin())]++;
                    }
                }
    }
    return cells[static_cast<size_t>(std::min_element(ways.begin(), ways.end()) - ways.begin())];
}

struct Attempt {
    solver::FindResult result;
    bool tried = false;
};

Attempt complete(const Position& p, const std::vector<size_t>& lifted, uint64_t budget, const std::atomic<bool>* cancel)
{
    solver::PieceCounts pieces = p.remaining;
    for (size_t i : lifted)
        pieces[static_cast<size_t>(p.lying[i].type)]++;
    const solver::Figure free = freeCells(p, lifted);
    if (free.CellCount() != 5 * solver::PieceTotal(pieces) || free.CellCount() > solver::MaxCells)
        return {};
    return {solver::FindTiling(free, pieces, budget, cancel), true};
}

// The next combination of k indices below n in lexicographic order; false after the last.
bool nextCombination(std::vector<size_t>& c, size_t n)
{
    const size_t k = c.size();
    for (size_t i = k; i-- > 0;) {
        if (c[i] < n - k + i) {
            ++c[i];
            for (size_t j = i + 1; j < k; ++j)
                c[j] = c[j - 1] + 1;
            return true;
        }
    }
    return false;
}

} // namespace

Answer Analyse(const Position& position, uint64_t maxNodes, const std::atomic<bool>* cancel)
{
    Answer answer;
    const solver::Figure free = freeCells(position, {});
    if (free.CellCount() == 0 && solver::PieceTotal(position.remaining) == 0)
        return answer;

    uint64_t left = maxNodes;
    bool budgetRanOut = false;
    const auto spend = [&](const Attempt& a) {
        answer.nodes += a.result.Nodes;
        if (maxNodes != 0)
            left -= std::min(left, a.result.Nodes);
        budgetRanOut = budgetRanOut || !a.result.Complete;
    };
    const auto outOfBudget
        = [&] { return (maxNodes != 0 && left == 0) || (cancel && cancel->load(std::memory_order_relaxed)); };

    const Attempt whole = complete(position, {}, maxNodes, cancel);
    spend(whole);
    if (whole.result.Tiling) {
        answer.kind = Answer::Kind::Completable;
        answer.cell = narrowestCell(free, position.remaining);
        for (const solver::PlacedPiece& piece : *whole.result.Tiling)
            if (covers(piece, answer.cell))
                answer.place = piece;
        return answer;
    }
    if (!whole.result.Complete) {
        answer.kind = Answer::Kind::TooHard;
        return answer;
    }

    // Take off as few lying pieces as possible: every single one first, then every pair, ...
    const size_t n = position.lying.size();
    for (size_t k = 1; k <= n; ++k) {
        std::vector<size_t> lifted(k);
        for (size_t i = 0; i < k; ++i)
            lifted[i] = i;
        do {
            if (outOfBudget()) {
                answer.kind = Answer::Kind::TooHard;
                return answer;
            }
            const Attempt a = complete(position, lifted, maxNodes == 0 ? 0 : left, cancel);
            spend(a);
            if (a.result.Tiling) {
                answer.kind = Answer::Kind::Blocked;
                for (size_t i : lifted)
                    answer.blocking.push_back(position.lying[i].id);
                return answer;
            }
        } while (nextCombination(lifted, n));
        // A size whose search was cut short may still hold the answer: a larger one would not be
        // the fewest.
        if (budgetRanOut) {
            answer.kind = Answer::Kind::TooHard;
            return answer;
        }
    }
    answer.kind = Answer::Kind::Blocked; // not even the empty figure can be covered
    return answer;
}

} // namespace hint_search
