// Every tiling of a small figure by plain backtracking: a second opinion that tests hold against the
// production solver and its users.
#pragma once

#include "model/solution_key.h"
#include "solver/solver.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <vector>

namespace brute_force {

// Every tiling of a small figure (up to 64 cells) with the given piece counts, by plain
// backtracking over bitmasks: independent of the production solver's search, sharing only its
// table of orientations.
inline std::vector<std::vector<solution_key::PlacedPiece>> AllTilings(const std::vector<solution_key::Cell>& figure,
                                                                      solver::PieceCounts counts)
{
    int w = 0, h = 0;
    for (const solution_key::Cell& c : figure) {
        w = std::max(w, c.x + 1);
        h = std::max(h, c.y + 1);
    }
    // Bit i is the i-th figure cell in scan order along the shorter side, so dead ends show early.
    const bool byColumn = w >= h;
    std::vector<int> bitOf(static_cast<size_t>(w * h), -1);
    std::vector<solution_key::Cell> cellOf;
    for (int a = 0; a < (byColumn ? w : h); ++a)
        for (int b = 0; b < (byColumn ? h : w); ++b) {
            const int x = byColumn ? a : b, y = byColumn ? b : a;
            for (const solution_key::Cell& c : figure)
                if (c.x == x && c.y == y) {
                    bitOf[static_cast<size_t>(y * w + x)] = static_cast<int>(cellOf.size());
                    cellOf.push_back(c);
                }
        }
    if (cellOf.size() > 64)
        throw std::invalid_argument("brute_force::AllTilings: more than 64 cells");
    struct Placement {
        int type;
        uint64_t mask;
    };
    std::vector<std::vector<Placement>> byLowest(cellOf.size()); // placements by their lowest bit
    for (int t = 0; t < solver::TypeCount; ++t)
        for (const solver::Orientation& o : solver::Orientations(t))
            for (int dy = -4; dy < h; ++dy)
                for (int dx = -4; dx < w; ++dx) {
                    uint64_t mask = 0;
                    bool fits = true;
                    for (const solver::Cell& q : o.Squares) {
                        const int x = dx + q.x, y = dy + q.y;
                        const int bit = x >= 0 && y >= 0 && x < w && y < h ? bitOf[static_cast<size_t>(y * w + x)] : -1;
                        fits = fits && bit >= 0;
                        if (fits)
                            mask |= uint64_t{1} << bit;
                    }
                    if (fits)
                        byLowest[static_cast<size_t>(__builtin_ctzll(mask))].push_back({t, mask});
                }
    const uint64_t full = cellOf.size() == 64 ? ~uint64_t{0} : (uint64_t{1} << cellOf.size()) - 1;
    std::vector<std::vector<solution_key::PlacedPiece>> out;
    std::vector<Placement> current;
    std::function<void(uint64_t)> search = [&](uint64_t covered) {
        if (covered == full) {
            std::vector<solution_key::PlacedPiece> tiling;
            for (const Placement& p : current) {
                solution_key::PlacedPiece piece{static_cast<int16_t>(p.type), {}};
                size_t i = 0;
                for (uint64_t m = p.mask; m; m &= m - 1)
                    piece.cells[i++] = cellOf[static_cast<size_t>(__builtin_ctzll(m))];
                tiling.push_back(piece);
            }
            out.push_back(tiling);
            return;
        }
        const int lowest = __builtin_ctzll(~covered);
        for (const Placement& p : byLowest[static_cast<size_t>(lowest)]) {
            if ((p.mask & covered) || counts[static_cast<size_t>(p.type)] == 0)
                continue;
            --counts[static_cast<size_t>(p.type)];
            current.push_back(p);
            search(covered | p.mask);
            current.pop_back();
            ++counts[static_cast<size_t>(p.type)];
        }
    };
    search(0);
    return out;
}

} // namespace brute_force
