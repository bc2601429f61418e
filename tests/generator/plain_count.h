// A second opinion on a generated puzzle's count, sharing nothing with the solver or the
// generator: the twelve pentominoes drawn here, their turns and mirror images worked out here,
// every covering listed by plain backtracking, and coverings that a symmetry of the figure maps
// onto each other counted once.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace plain_count {

using Cells = std::vector<std::pair<int, int>>; // (x, y)

// In the solver's type order: Y I L W Z P V F X N U T.
inline const std::array<std::vector<std::string>, 12>& Drawings()
{
    static const std::array<std::vector<std::string>, 12> d = {{
        {"####", ".#.."},
        {"#####"},
        {"####", "#..."},
        {"#..", "##.", ".##"},
        {"##.", ".#.", ".##"},
        {"##", "##", "#."},
        {"#..", "#..", "###"},
        {".##", "##.", ".#."},
        {".#.", "###", ".#."},
        {"###.", "..##"},
        {"#.#", "###"},
        {"###", ".#.", ".#."},
    }};
    return d;
}

inline Cells normalised(Cells c)
{
    int mx = 1 << 20, my = 1 << 20;
    for (auto [x, y] : c) {
        mx = std::min(mx, x);
        my = std::min(my, y);
    }
    for (auto& [x, y] : c) {
        x -= mx;
        y -= my;
    }
    std::sort(c.begin(), c.end());
    return c;
}

// Every distinct shape of the piece under the eight turns and mirrorings.
inline std::vector<Cells> Shapes(int type)
{
    Cells base;
    const auto& rows = Drawings().at(static_cast<size_t>(type));
    for (size_t y = 0; y < rows.size(); ++y)
        for (size_t x = 0; x < rows[y].size(); ++x)
            if (rows[y][x] == '#')
                base.push_back({static_cast<int>(x), static_cast<int>(y)});
    std::set<Cells> seen;
    for (int t = 0; t < 8; ++t) {
        Cells c;
        for (auto [x, y] : base) {
            int u = x, v = y;
            if (t & 4)
                std::swap(u, v);
            if (t & 1)
                u = -u;
            if (t & 2)
                v = -v;
            c.push_back({u, v});
        }
        seen.insert(normalised(c));
    }
    return {seen.begin(), seen.end()};
}

struct Result {
    uint64_t All = 0;
    uint64_t UpToSymmetry = 0;
};

// counts[t]: exactly this many pieces of type t. The figure: rows of '#'.
inline Result Count(const std::vector<std::string>& figure, const std::array<int, 12>& counts)
{
    const int h = static_cast<int>(figure.size());
    int w = 0;
    for (const auto& r : figure)
        w = std::max(w, static_cast<int>(r.size()));
    auto in = [&](int x, int y) {
        return x >= 0 && y >= 0 && y < h && x < static_cast<int>(figure[static_cast<size_t>(y)].size())
            && figure[static_cast<size_t>(y)][static_cast<size_t>(x)] == '#';
    };
    std::vector<std::pair<int, int>> cells;
    std::vector<int> index(static_cast<size_t>(w * h), -1);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (in(x, y)) {
                index[static_cast<size_t>(y * w + x)] = static_cast<int>(cells.size());
                cells.push_back({x, y});
            }
    const size_t n = cells.size();
    // The figure's own symmetries, as maps of cell indices.
    std::vector<std::vector<int>> symmetries;
    for (int t = 0; t < 8; ++t) {
        std::vector<int> map(n);
        bool ok = true;
        for (size_t i = 0; i < n && ok; ++i) {
            int u = cells[i].first, v = cells[i].second;
            int W = w, H = h;
            if (t & 4) {
                std::swap(u, v);
                std::swap(W, H);
            }
            if (t & 1)
                u = W - 1 - u;
            if (t & 2)
                v = H - 1 - v;
            ok = u >= 0 && v >= 0 && u < w && v < h && in(u, v);
            if (ok)
                map[i] = index[static_cast<size_t>(v * w + u)];
        }
        if (ok)
            symmetries.push_back(map);
    }
    struct Placement {
        int type;
        std::vector<int> cells;
    };
    std::vector<std::vector<Placement>> byFirst(n);
    for (int t = 0; t < 12; ++t)
        for (const Cells& s : Shapes(t))
            for (int oy = -4; oy < h; ++oy)
                for (int ox = -4; ox < w; ++ox) {
                    Placement p{t, {}};
                    for (auto [x, y] : s)
                        if (in(ox + x, oy + y))
                            p.cells.push_back(index[static_cast<size_t>((oy + y) * w + ox + x)]);
                    if (p.cells.size() == 5) {
                        std::sort(p.cells.begin(), p.cells.end());
                        byFirst[static_cast<size_t>(p.cells.front())].push_back(p);
                    }
                }
    std::vector<int> owner(n, -1); // the type covering each cell
    std::array<int, 12> left = counts;
    std::set<std::vector<int>> classes;
    Result result;
    std::vector<const Placement*> chosen;
    auto record = [&] {
        ++result.All;
        // The class of the covering: the smallest cell-by-cell type list over the symmetries,
        // together with which cells share a piece.
        std::vector<int> best;
        for (const auto& map : symmetries) {
            std::vector<int> image(2 * n);
            for (size_t k = 0; k < chosen.size(); ++k)
                for (int c : chosen[k]->cells)
                    image[static_cast<size_t>(map[static_cast<size_t>(c)])] = chosen[k]->type;
            // Piece identity: for each cell the smallest mapped cell of its piece.
            for (size_t k = 0; k < chosen.size(); ++k) {
                int low = static_cast<int>(n);
                for (int c : chosen[k]->cells)
                    low = std::min(low, map[static_cast<size_t>(c)]);
                for (int c : chosen[k]->cells)
                    image[n + static_cast<size_t>(map[static_cast<size_t>(c)])] = low;
            }
            if (best.empty() || image < best)
                best = image;
        }
        classes.insert(best);
    };
    auto search = [&](auto&& self, size_t from) -> void {
        while (from < n && owner[from] >= 0)
            ++from;
        if (from == n) {
            if (std::all_of(left.begin(), left.end(), [](int l) { return l == 0; }))
                record();
            return;
        }
        for (const Placement& p : byFirst[from]) {
            if (left[static_cast<size_t>(p.type)] == 0)
                continue;
            bool free = true;
            for (int c : p.cells)
                free = free && owner[static_cast<size_t>(c)] < 0;
            if (!free)
                continue;
            --left[static_cast<size_t>(p.type)];
            for (int c : p.cells)
                owner[static_cast<size_t>(c)] = p.type;
            chosen.push_back(&p);
            self(self, from + 1);
            chosen.pop_back();
            for (int c : p.cells)
                owner[static_cast<size_t>(c)] = -1;
            ++left[static_cast<size_t>(p.type)];
        }
    };
    if (n % 5 != 0)
        throw std::invalid_argument("plain_count: cells not a multiple of five");
    search(search, 0);
    result.UpToSymmetry = classes.size();
    return result;
}

} // namespace plain_count
