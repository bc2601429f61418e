// The hint ladder's questions, answered by exact cover on the cells the lying pieces leave free.
#include "solver/hint_search.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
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

solver::PieceCounts piecesWith(const Position& p, const std::vector<size_t>& lifted)
{
    solver::PieceCounts pieces = p.remaining;
    for (size_t i : lifted)
        pieces[static_cast<size_t>(p.lying[i].type)]++;
    return pieces;
}

bool addsUp(const solver::Figure& free, const solver::PieceCounts& pieces)
{
    return free.CellCount() == 5 * solver::PieceTotal(pieces) && free.CellCount() <= solver::MaxCells;
}

// Whether the free cells can be covered, by the counting search and its pruning of dead ends,
// which proves "no" far sooner than the search for one tiling.
Attempt coverable(const Position& p, const std::vector<size_t>& lifted, uint64_t budget,
                  const std::atomic<bool>* cancel)
{
    const solver::PieceCounts pieces = piecesWith(p, lifted);
    const solver::Figure free = freeCells(p, lifted);
    if (!addsUp(free, pieces))
        return {};
    Attempt a;
    // The tiling the count finds is kept: it is the completion the hint is built on.
    const std::function<void(const solver::Tiling&)> keep = [&a](const solver::Tiling& t) {
        if (!a.result.Tiling)
            a.result.Tiling = t;
    };
    solver::CountOptions options;
    options.Cap = 1;
    options.MaxNodes = budget;
    options.Cancel = cancel;
    options.OnTiling = &keep;
    const solver::CountResult count = solver::PreparedFigure(free).Count(pieces, solver::Counting::AllTilings, options);
    a.tried = true;
    a.result.Nodes = count.Nodes;
    a.result.Complete = count.Complete || count.Count > 0;
    if (count.Count == 0)
        a.result.Tiling.reset();
    return a;
}

Attempt complete(const Position& p, const std::vector<size_t>& lifted, uint64_t budget, const std::atomic<bool>* cancel)
{
    const solver::PieceCounts pieces = piecesWith(p, lifted);
    const solver::Figure free = freeCells(p, lifted);
    if (!addsUp(free, pieces))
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

    const Attempt decided = coverable(position, {}, maxNodes, cancel);
    spend(decided);
    if (!decided.result.Complete) {
        answer.kind = Answer::Kind::TooHard;
        return answer;
    }
    if (decided.result.Tiling) {
        answer.cell = narrowestCell(free, position.remaining);
        for (const solver::PlacedPiece& piece : *decided.result.Tiling)
            if (covers(piece, answer.cell)) {
                answer.kind = Answer::Kind::Completable;
                answer.place = piece;
                return answer;
            }
        // Otherwise each way to cover the narrowest cell in turn, until the rest of the figure can
        // still be covered: far quicker than searching a whole tiling, and the way found is the hint.
        for (int t = 0; t < solver::TypeCount; ++t) {
            if (position.remaining[static_cast<size_t>(t)] == 0)
                continue;
            for (const solver::Orientation& o : solver::Orientations(t))
                for (const solver::Cell& q : o.Squares) {
                    const solver::Cell origin{answer.cell.x - q.x, answer.cell.y - q.y};
                    solver::PlacedPiece place{static_cast<int16_t>(t), o.RotationCount, o.FlipCount, origin, {}};
                    bool fits = true;
                    for (size_t i = 0; i < 5; ++i) {
                        place.Squares[i] = {origin.x + o.Squares[i].x, origin.y + o.Squares[i].y};
                        fits = fits && free.At(place.Squares[i].x, place.Squares[i].y);
                    }
                    if (!fits)
                        continue;
                    if (outOfBudget()) {
                        answer.kind = Answer::Kind::TooHard;
                        return answer;
                    }
                    Position rest = position;
                    rest.remaining[static_cast<size_t>(t)]--;
                    rest.lying.push_back({0, static_cast<int16_t>(t), place.Squares});
                    const bool last = solver::PieceTotal(rest.remaining) == 0;
                    const Attempt a = last ? Attempt{} : coverable(rest, {}, maxNodes == 0 ? 0 : left, cancel);
                    spend(a);
                    if (last || a.result.Tiling) {
                        answer.kind = Answer::Kind::Completable;
                        answer.place = place;
                        return answer;
                    }
                    if (!a.result.Complete) {
                        answer.kind = Answer::Kind::TooHard;
                        return answer;
                    }
                }
        }
        // The count said the figure can be covered; a search for the tiling itself settles it.
        const Attempt whole = complete(position, {}, maxNodes == 0 ? 0 : std::max<uint64_t>(left, 1), cancel);
        spend(whole);
        if (whole.result.Tiling) {
            answer.kind = Answer::Kind::Completable;
            for (const solver::PlacedPiece& piece : *whole.result.Tiling)
                if (covers(piece, answer.cell))
                    answer.place = piece;
            return answer;
        }
        answer.kind = Answer::Kind::TooHard;
        return answer;
    }

    // Take off as few lying pieces as possible: every single one first, then every pair, ... A
    // piece in the way usually lies next to the cell hardest to cover, so the nearest come first.
    const size_t n = position.lying.size();
    std::vector<size_t> order(n);
    for (size_t i = 0; i < n; ++i)
        order[i] = i;
    if (free.CellCount() > 0) {
        const solver::Cell hardest = narrowestCell(free, position.remaining);
        const auto distance = [&](size_t i) {
            int d = std::numeric_limits<int>::max();
            for (const solver::Cell& c : position.lying[i].cells)
                d = std::min(d, std::abs(c.x - hardest.x) + std::abs(c.y - hardest.y));
            return d;
        };
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return distance(a) < distance(b); });
    }
    for (size_t k = 1; k <= n; ++k) {
        std::vector<size_t> combination(k);
        for (size_t i = 0; i < k; ++i)
            combination[i] = i;
        do {
            std::vector<size_t> lifted(k);
            for (size_t i = 0; i < k; ++i)
                lifted[i] = order[combination[i]];
            if (outOfBudget()) {
                answer.kind = Answer::Kind::TooHard;
                return answer;
            }
            const Attempt a = coverable(position, lifted, maxNodes == 0 ? 0 : left, cancel);
            spend(a);
            if (a.result.Tiling) {
                answer.kind = Answer::Kind::Blocked;
                for (size_t i : lifted)
                    answer.blocking.push_back(position.lying[i].id);
                return answer;
            }
        } while (nextCombination(combination, n));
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
