// Bitboard backtracking over pentomino placements: always fill the first empty cell in scan order.
#include "solver/solver.h"

#include "model/pento.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <map>
#include <stdexcept>

namespace solver {

PieceCounts ParseCounts(std::string_view letters)
{
    PieceCounts counts{};
    for (char c : letters) {
        const size_t type = TypeLetters.find(c);
        if (type == std::string_view::npos)
            throw std::invalid_argument(std::string("not a pentomino letter: ") + c);
        ++counts[type];
    }
    return counts;
}

std::string FormatCounts(const PieceCounts& counts)
{
    std::string letters;
    for (int t = 0; t < TypeCount; ++t)
        letters.append(static_cast<size_t>(std::max(0, counts[static_cast<size_t>(t)])), TypeLetters[static_cast<size_t>(t)]);
    return letters;
}

int PieceTotal(const PieceCounts& counts)
{
    int total = 0;
    for (int c : counts)
        total += std::max(0, c);
    return total;
}

PieceCounts EveryType(int count)
{
    PieceCounts counts;
    counts.fill(count);
    return counts;
}

namespace {

std::vector<Orientation> buildOrientations(int type)
{
    std::vector<Orientation> result;
    std::vector<std::array<Cell, 5>> seen;
    for (int16_t r = 0; r < 4; ++r) {
        for (int16_t f = 0; f < 2; ++f) {
            PENTO piece;
            piece.SetPentoType(static_cast<int16_t>(type));
            for (int i = 0; i < r; ++i)
                piece.Rotate();
            for (int i = 0; i < f; ++i)
                piece.Flip();
            Orientation o{r, f, {}};
            for (int i = 0; i < 5; ++i)
                o.Squares[static_cast<size_t>(i)] = {piece.GridX(i), piece.GridY(i)};
            std::array<Cell, 5> sorted = o.Squares;
            std::sort(sorted.begin(), sorted.end(),
                      [](const Cell& a, const Cell& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
            if (std::find(seen.begin(), seen.end(), sorted) != seen.end())
                continue;
            seen.push_back(sorted);
            result.push_back(o);
        }
    }
    return result;
}

// The figure translated into compact cell numbers (scan order), its placements and symmetries.
struct Problem {
    Figure figure;    // trimmed
    Cell offset{};    // trimmed (0, 0) in the caller's coordinates
    int cellCount = 0;
    std::vector<int> compact;     // y * width + x -> cell number, or -1
    std::vector<Cell> cellAt;     // cell number -> position

    struct Placement {
        int type = 0;
        int orientation = 0;
        Cell origin{};
        std::array<int, 5> cells{}; // cell numbers, in the PENTO's square order
        int anchor = 0;             // the lowest cell number
    };
    std::vector<Placement> placements;
    // Placements ordered by (anchor, type); byAnchor[anchor * (TypeCount + 1) + type] starts a run.
    std::vector<int> order;
    std::vector<int> byAnchor;
    // For each symmetry g (the identity first) the image of every placement.
    std::vector<std::vector<int>> image;
};

Problem makeProblem(const Figure& input)
{
    Problem pr;
    pr.figure = input.Trimmed();
    // Results go back in the caller's coordinates: the trimmed box starts at the least x and y.
    int minX = input.Width(), minY = input.Height();
    for (const Cell& c : input.Cells()) {
        minX = std::min(minX, c.x);
        minY = std::min(minY, c.y);
    }
    pr.offset = {minX, minY};
    const Figure& f = pr.figure;
    const int w = f.Width(), h = f.Height();
    pr.cellCount = f.CellCount();
    if (pr.cellCount > MaxCells)
        throw std::invalid_argument("figure has more than " + std::to_string(MaxCells) + " cells");

    // Scanning along the shorter side keeps the frontier of filled cells short.
    pr.compact.assign(static_cast<size_t>(w * h), -1);
    const bool columns = w > h;
    const int outer = columns ? w : h, inner = columns ? h : w;
    for (int a = 0; a < outer; ++a)
        for (int b = 0; b < inner; ++b) {
            const int x = columns ? a : b, y = columns ? b : a;
            if (f.At(x, y)) {
                pr.compact[static_cast<size_t>(y * w + x)] = static_cast<int>(pr.cellAt.size());
                pr.cellAt.push_back({x, y});
            }
        }
    auto number = [&](int x, int y) {
        return (x < 0 || y < 0 || x >= w || y >= h) ? -1 : pr.compact[static_cast<size_t>(y * w + x)];
    };

    std::map<std::array<int, 6>, int> lookup; // type and sorted cells -> placement
    for (int t = 0; t < TypeCount; ++t) {
        const std::vector<Orientation>& orientations = Orientations(t);
        for (size_t o = 0; o < orientations.size(); ++o) {
            for (int oy = 0; oy < h; ++oy)
                for (int ox = 0; ox < w; ++ox) {
                    Problem::Placement p{t, static_cast<int>(o), {ox, oy}, {}, 0};
                    bool fits = true;
                    for (size_t i = 0; i < 5 && fits; ++i) {
                        const Cell& s = orientations[o].Squares[i];
                        p.cells[i] = number(ox + s.x, oy + s.y);
                        fits = p.cells[i] >= 0;
                    }
                    if (!fits)
                        continue;
                    p.anchor = *std::min_element(p.cells.begin(), p.cells.end());
                    std::array<int, 6> key{t};
                    std::copy(p.cells.begin(), p.cells.end(), key.begin() + 1);
                    std::sort(key.begin() + 1, key.end());
                    lookup[key] = static_cast<int>(pr.placements.size());
                    pr.placements.push_back(p);
                }
        }
    }

    pr.order.resize(pr.placements.size());
    for (size_t i = 0; i < pr.order.size(); ++i)
        pr.order[i] = static_cast<int>(i);
    std::stable_sort(pr.order.begin(), pr.order.end(), [&](int a, int b) {
        const auto& pa = pr.placements[static_cast<size_t>(a)];
        const auto& pb = pr.placements[static_cast<size_t>(b)];
        return pa.anchor != pb.anchor ? pa.anchor < pb.anchor : pa.type < pb.type;
    });
    pr.byAnchor.assign(static_cast<size_t>(pr.cellCount * (TypeCount + 1) + 1), 0);
    {
        size_t i = 0;
        for (int c = 0; c < pr.cellCount; ++c)
            for (int t = 0; t <= TypeCount; ++t) {
                while (i < pr.order.size()) {
                    const auto& p = pr.placements[static_cast<size_t>(pr.order[i])];
                    if (p.anchor > c || (p.anchor == c && p.type >= t))
                        break;
                    ++i;
                }
                pr.byAnchor[static_cast<size_t>(c * (TypeCount + 1) + t)] = static_cast<int>(i);
            }
        pr.byAnchor.back() = static_cast<int>(pr.order.size());
    }

    // The eight rotations and reflections of the box; those that keep the figure are symmetries.
    for (int g = 0; g < 8; ++g) {
        const bool swaps = g >= 4;
        if (swaps && w != h)
            continue;
        auto map = [&](int x, int y) -> Cell {
            switch (g) {
            case 0: return {x, y};
            case 1: return {w - 1 - x, y};
            case 2: return {x, h - 1 - y};
            case 3: return {w - 1 - x, h - 1 - y};
            case 4: return {y, x};
            case 5: return {h - 1 - y, x};
            case 6: return {y, w - 1 - x};
            default: return {h - 1 - y, w - 1 - x};
            }
        };
        std::vector<int> perm(static_cast<size_t>(pr.cellCount));
        bool keeps = true;
        for (int c = 0; c < pr.cellCount && keeps; ++c) {
            const Cell m = map(pr.cellAt[static_cast<size_t>(c)].x, pr.cellAt[static_cast<size_t>(c)].y);
            perm[static_cast<size_t>(c)] = number(m.x, m.y);
            keeps = perm[static_cast<size_t>(c)] >= 0;
        }
        if (!keeps)
            continue;
        std::vector<int> img(pr.placements.size());
        for (size_t i = 0; i < pr.placements.size(); ++i) {
            const auto& p = pr.placements[i];
            std::array<int, 6> key{p.type};
            for (size_t k = 0; k < 5; ++k)
                key[k + 1] = perm[static_cast<size_t>(p.cells[k])];
            std::sort(key.begin() + 1, key.end());
            img[i] = lookup.at(key);
        }
        pr.image.push_back(std::move(img));
    }
    return pr;
}

template <size_t N>
struct Mask {
    std::array<uint64_t, N> w{};

    void Set(int i) { w[static_cast<size_t>(i) >> 6] |= uint64_t{1} << (i & 63); }
    bool Intersects(const Mask& o) const
    {
        uint64_t any = 0;
        for (size_t k = 0; k < N; ++k)
            any |= w[k] & o.w[k];
        return any != 0;
    }
    void Add(const Mask& o)
    {
        for (size_t k = 0; k < N; ++k)
            w[k] |= o.w[k];
    }
    void Remove(const Mask& o)
    {
        for (size_t k = 0; k < N; ++k)
            w[k] &= ~o.w[k];
    }
};

// What the search does at a full cover.
enum class Goal { First, Count };

template <size_t N>
class Engine {
public:
    explicit Engine(const Problem& pr) : pr_(pr)
    {
        for (int c = 0; c < pr.cellCount; ++c)
            full_.Set(c);
        entries_.reserve(pr.order.size());
        for (int index : pr.order) {
            Entry e;
            for (int c : pr.placements[static_cast<size_t>(index)].cells)
                e.bits.Set(c);
            e.placement = index;
            entries_.push_back(e);
        }
    }

    struct Settings {
        PieceCounts remaining{};
        int maxRepeats = std::numeric_limits<int>::max();
        Goal goal = Goal::Count;
        uint64_t cap = 0;
        uint64_t maxNodes = 0;
        // Placements put down before the search starts (their types already taken off remaining).
        std::vector<int> preset;
        // Symmetries (indices into pr.image, identity excluded) under which only the least of a
        // tiling's images is counted.
        std::vector<int> canonicalUnder;
    };

    // Runs one search; returns false when it stopped early (budget or cap).
    bool Run(const Settings& s)
    {
        settings_ = &s;
        remaining_ = s.remaining;
        used_.fill(0);
        repeats_ = 0;
        filled_ = Mask<N>{};
        stack_.clear();
        stopped_ = false;
        for (int p : s.preset) {
            Mask<N> bits;
            for (int c : pr_.placements[static_cast<size_t>(p)].cells)
                bits.Set(c);
            if (bits.Intersects(filled_))
                return true;
            filled_.Add(bits);
            stack_.push_back(p);
        }
        Search();
        return !stopped_;
    }

    uint64_t count = 0;
    uint64_t nodes = 0;
    std::vector<int> solution;

private:
    struct Entry {
        Mask<N> bits;
        int placement = 0;
    };

    int FirstEmpty() const
    {
        for (size_t k = 0; k < N; ++k) {
            const uint64_t open = ~filled_.w[k] & full_.w[k];
            if (open != 0)
                return static_cast<int>(k * 64) + std::countr_zero(open);
        }
        return -1;
    }

    void Search()
    {
        const int cell = FirstEmpty();
        if (cell < 0) {
            Solved();
            return;
        }
        const int* run = &pr_.byAnchor[static_cast<size_t>(cell * (TypeCount + 1))];
        for (int t = 0; t < TypeCount; ++t) {
            if (remaining_[static_cast<size_t>(t)] == 0)
                continue;
            const int repeat = used_[static_cast<size_t>(t)] > 0 ? 1 : 0;
            if (repeat && repeats_ >= settings_->maxRepeats)
                continue;
            for (int i = run[t], end = run[t + 1]; i < end; ++i) {
                const Entry& e = entries_[static_cast<size_t>(i)];
                if (e.bits.Intersects(filled_))
                    continue;
                if (settings_->maxNodes != 0 && nodes >= settings_->maxNodes) {
                    stopped_ = true;
                    return;
                }
                ++nodes;
                filled_.Add(e.bits);
                --remaining_[static_cast<size_t>(t)];
                ++used_[static_cast<size_t>(t)];
                repeats_ += repeat;
                stack_.push_back(e.placement);
                Search();
                stack_.pop_back();
                repeats_ -= repeat;
                --used_[static_cast<size_t>(t)];
                ++remaining_[static_cast<size_t>(t)];
                filled_.Remove(e.bits);
                if (stopped_)
                    return;
            }
        }
    }

    void Solved()
    {
        if (!settings_->canonicalUnder.empty() && !Canonical())
            return;
        if (settings_->goal == Goal::First) {
            solution = stack_;
            stopped_ = true;
            ++count;
            return;
        }
        ++count;
        if (settings_->cap != 0 && count >= settings_->cap)
            stopped_ = true;
    }

    // Counts a tiling only when no symmetry maps it onto a smaller list of placements.
    bool Canonical()
    {
        sorted_ = stack_;
        std::sort(sorted_.begin(), sorted_.end());
        for (int g : settings_->canonicalUnder) {
            imaged_.clear();
            for (int p : sorted_)
                imaged_.push_back(pr_.image[static_cast<size_t>(g)][static_cast<size_t>(p)]);
            std::sort(imaged_.begin(), imaged_.end());
            if (imaged_ < sorted_)
                return false;
        }
        return true;
    }

    const Problem& pr_;
    Mask<N> full_;
    std::vector<Entry> entries_;
    const Settings* settings_ = nullptr;
    PieceCounts remaining_{};
    PieceCounts used_{};
    int repeats_ = 0;
    Mask<N> filled_;
    std::vector<int> stack_;
    std::vector<int> sorted_;
    std::vector<int> imaged_;
    bool stopped_ = false;
};

Tiling toTiling(const Problem& pr, const std::vector<int>& placements)
{
    Tiling tiling;
    for (int index : placements) {
        const auto& p = pr.placements[static_cast<size_t>(index)];
        const Orientation& o = Orientations(p.type)[static_cast<size_t>(p.orientation)];
        PlacedPiece piece;
        piece.PentoType = static_cast<int16_t>(p.type);
        piece.RotationCount = o.RotationCount;
        piece.FlipCount = o.FlipCount;
        piece.Origin = {p.origin.x + pr.offset.x, p.origin.y + pr.offset.y};
        for (size_t i = 0; i < 5; ++i)
            piece.Squares[i] = {piece.Origin.x + o.Squares[i].x, piece.Origin.y + o.Squares[i].y};
        tiling.push_back(piece);
    }
    return tiling;
}

// Runs fn with an engine sized for the figure.
template <typename Fn>
auto withEngine(const Problem& pr, Fn&& fn)
{
    if (pr.cellCount <= 64) {
        Engine<1> engine(pr);
        return fn(engine);
    }
    if (pr.cellCount <= 128) {
        Engine<2> engine(pr);
        return fn(engine);
    }
    Engine<3> engine(pr);
    return fn(engine);
}

bool coverable(const Problem& pr, const PieceCounts& pieces)
{
    for (int c : pieces)
        if (c < 0)
            return false;
    return pr.cellCount > 0 && PieceTotal(pieces) * 5 == pr.cellCount;
}

FindResult find(const Problem& pr, const PieceCounts& remaining, int maxRepeats, uint64_t maxNodes)
{
    return withEngine(pr, [&](auto& engine) {
        typename std::remove_reference_t<decltype(engine)>::Settings s;
        s.remaining = remaining;
        s.maxRepeats = maxRepeats;
        s.goal = Goal::First;
        s.maxNodes = maxNodes;
        engine.Run(s);
        FindResult result;
        result.Nodes = engine.nodes;
        if (engine.count > 0)
            result.Tiling = toTiling(pr, engine.solution);
        else
            result.Complete = !(maxNodes != 0 && engine.nodes >= maxNodes);
        return result;
    });
}

} // namespace

const std::vector<Orientation>& Orientations(int type)
{
    static const std::array<std::vector<Orientation>, TypeCount> all = [] {
        std::array<std::vector<Orientation>, TypeCount> a;
        for (int t = 0; t < TypeCount; ++t)
            a[static_cast<size_t>(t)] = buildOrientations(t);
        return a;
    }();
    if (type < 0 || type >= TypeCount)
        throw std::out_of_range("no such pentomino type");
    return all[static_cast<size_t>(type)];
}

FindResult FindTiling(const Figure& figure, const PieceCounts& pieces, uint64_t maxNodes)
{
    const Problem pr = makeProblem(figure);
    if (!coverable(pr, pieces))
        return {};
    return find(pr, pieces, std::numeric_limits<int>::max(), maxNodes);
}

FindResult FindTilingFewestRepeats(const Figure& figure, uint64_t maxNodesPerAttempt)
{
    const Problem pr = makeProblem(figure);
    if (pr.cellCount == 0 || pr.cellCount % 5 != 0)
        return {};
    const int pieces = pr.cellCount / 5;
    FindResult total;
    for (int repeats = std::max(0, pieces - TypeCount); repeats < pieces; ++repeats) {
        FindResult attempt = find(pr, EveryType(pieces), repeats, maxNodesPerAttempt);
        total.Nodes += attempt.Nodes;
        total.Complete = total.Complete && attempt.Complete;
        if (attempt.Tiling) {
            total.Tiling = std::move(attempt.Tiling);
            total.Complete = true;
            return total;
        }
        // With no tiling at all for this many repeats on a decided search, more freedom can still
        // help, so carry on; a figure with no tiling ends after the last attempt.
    }
    return total;
}

CountResult CountTilings(const Figure& figure, const PieceCounts& pieces, Counting counting, uint64_t cap,
                         uint64_t maxNodes)
{
    const Problem pr = makeProblem(figure);
    if (!coverable(pr, pieces))
        return {};
    return withEngine(pr, [&](auto& engine) {
        using Settings = typename std::remove_reference_t<decltype(engine)>::Settings;
        CountResult result;
        auto finish = [&](bool complete) {
            result.Count = engine.count;
            result.Nodes = engine.nodes;
            result.Complete = complete;
            return result;
        };
        const size_t groupSize = pr.image.size();
        if (counting == Counting::AllTilings || groupSize == 1) {
            Settings s;
            s.remaining = pieces;
            s.cap = cap;
            s.maxNodes = maxNodes;
            return finish(engine.Run(s));
        }

        // A type used once is put down first, at one placement of each symmetry orbit: every
        // class of tilings then shows up at exactly one representative, and only the tilings that
        // the representative's own symmetries map onto each other need comparing. Measured: the
        // representative nearest the start of the scan prunes best, and the X (fewest places) is
        // the best type to fix.
        int unique = -1;
        size_t fewest = std::numeric_limits<size_t>::max();
        std::vector<std::vector<int>> representatives(TypeCount);
        for (int t = 0; t < TypeCount; ++t) {
            if (pieces[static_cast<size_t>(t)] != 1)
                continue;
            for (size_t i = 0; i < pr.placements.size(); ++i) {
                if (pr.placements[i].type != t)
                    continue;
                auto earlier = [&](size_t a, size_t b) {
                    const int aa = pr.placements[a].anchor, ab = pr.placements[b].anchor;
                    return aa != ab ? aa < ab : a < b;
                };
                bool least = true;
                for (size_t g = 1; g < groupSize && least; ++g)
                    least = !earlier(static_cast<size_t>(pr.image[g][i]), i);
                if (least)
                    representatives[static_cast<size_t>(t)].push_back(static_cast<int>(i));
            }
            if (representatives[static_cast<size_t>(t)].size() < fewest) {
                fewest = representatives[static_cast<size_t>(t)].size();
                unique = t;
            }
        }

        if (unique < 0) {
            Settings s;
            s.remaining = pieces;
            s.cap = cap;
            s.maxNodes = maxNodes;
            for (size_t g = 1; g < groupSize; ++g)
                s.canonicalUnder.push_back(static_cast<int>(g));
            return finish(engine.Run(s));
        }

        for (int p : representatives[static_cast<size_t>(unique)]) {
            Settings s;
            s.remaining = pieces;
            s.remaining[static_cast<size_t>(unique)] = 0;
            s.preset = {p};
            s.cap = cap;
            s.maxNodes = maxNodes;
            for (size_t g = 1; g < groupSize; ++g)
                if (pr.image[g][static_cast<size_t>(p)] == p)
                    s.canonicalUnder.push_back(static_cast<int>(g));
            if (!engine.Run(s))
                return finish(false);
        }
        return finish(true);
    });
}

int SymmetryCount(const Figure& figure)
{
    return static_cast<int>(makeProblem(figure).image.size());
}

} // namespace solver
