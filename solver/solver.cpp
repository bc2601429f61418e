// Bitboard backtracking over pentomino placements. Finding fills the first empty cell in a fixed
// order; counting uses its own tables, a fill order chosen per figure and symmetry pruning.
#include "solver/solver.h"

#include "model/pento.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <limits>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <variant>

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
        letters.append(static_cast<size_t>(std::max(0, counts[static_cast<size_t>(t)])),
                       TypeLetters[static_cast<size_t>(t)]);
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
    Figure figure; // trimmed
    Cell offset{}; // trimmed (0, 0) in the caller's coordinates
    int cellCount = 0;
    std::vector<int> compact; // y * width + x -> cell number, or -1
    std::vector<Cell> cellAt; // cell number -> position
    // Counting numbers every cell of the box along the scan, the figure's and the others: lines
    // of `inner` cells, so that a neighbour is one bit or one line away.
    int inner = 0;
    int boxBits = 0;
    std::vector<int> bitOf; // cell number -> bit in the box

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

// Every placement is one of the 63 orientations at the least of its cells, its anchor: so the
// candidates at a cell are bits of one word, in type order, and a piece set, the symmetry rule
// and the filled cells just after the anchor each cut them down with one AND.
inline constexpr int OrientationTotal = 63;

struct OrientationIndex {
    std::array<int, TypeCount + 1> first{}; // type t's bits start at first[t]
    std::array<uint64_t, TypeCount> block{};
    std::array<int8_t, 64> type{};
};

const OrientationIndex& orientationIndex()
{
    static const OrientationIndex index = [] {
        OrientationIndex x;
        for (int t = 0; t < TypeCount; ++t) {
            x.first[static_cast<size_t>(t + 1)]
                = x.first[static_cast<size_t>(t)] + static_cast<int>(Orientations(t).size());
            for (int o = x.first[static_cast<size_t>(t)]; o < x.first[static_cast<size_t>(t + 1)]; ++o) {
                x.block[static_cast<size_t>(t)] |= uint64_t{1} << o;
                x.type[static_cast<size_t>(o)] = static_cast<int8_t>(t);
            }
        }
        return x;
    }();
    return index;
}

int orientationBit(const Problem::Placement& p)
{
    return orientationIndex().first[static_cast<size_t>(p.type)] + p.orientation;
}

// The orientation bit that symmetry g of the box (as numbered in makeProblem) turns each bit into.
const std::array<std::array<int8_t, 64>, 8>& orientationImages()
{
    static const std::array<std::array<int8_t, 64>, 8> images = [] {
        const OrientationIndex& index = orientationIndex();
        auto normalised = [](std::array<Cell, 5> cells) {
            int minX = cells[0].x, minY = cells[0].y;
            for (const Cell& c : cells) {
                minX = std::min(minX, c.x);
                minY = std::min(minY, c.y);
            }
            for (Cell& c : cells)
                c = {c.x - minX, c.y - minY};
            std::sort(cells.begin(), cells.end(),
                      [](const Cell& a, const Cell& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
            return cells;
        };
        std::array<std::array<Cell, 5>, 64> shapes{};
        for (int t = 0; t < TypeCount; ++t)
            for (size_t o = 0; o < Orientations(t).size(); ++o)
                shapes[static_cast<size_t>(index.first[static_cast<size_t>(t)]) + o]
                    = normalised(Orientations(t)[o].Squares);
        std::array<std::array<int8_t, 64>, 8> table{};
        for (int g = 0; g < 8; ++g)
            for (int t = 0; t < TypeCount; ++t) {
                const auto& orientations = Orientations(t);
                for (size_t o = 0; o < orientations.size(); ++o) {
                    std::array<Cell, 5> turned = orientations[o].Squares;
                    for (Cell& c : turned) {
                        const int x = c.x, y = c.y;
                        switch (g) {
                        case 0:
                            c = {x, y};
                            break;
                        case 1:
                            c = {-x, y};
                            break;
                        case 2:
                            c = {x, -y};
                            break;
                        case 3:
                            c = {-x, -y};
                            break;
                        case 4:
                            c = {y, x};
                            break;
                        case 5:
                            c = {-y, x};
                            break;
                        case 6:
                            c = {y, -x};
                            break;
                        default:
                            c = {-y, -x};
                            break;
                        }
                    }
                    turned = normalised(turned);
                    for (size_t k = 0; k < orientations.size(); ++k)
                        if (shapes[static_cast<size_t>(index.first[static_cast<size_t>(t)]) + k] == turned)
                            table[static_cast<size_t>(g)][static_cast<size_t>(index.first[static_cast<size_t>(t)]) + o]
                                = static_cast<int8_t>(index.first[static_cast<size_t>(t)] + static_cast<int>(k));
                }
            }
        return table;
    }();
    return images;
}

// The order in which the search fills the cells: along columns or rows, from either end.
struct Scan {
    bool columns = false;
    bool reversed = false;
};

// Finding fills along the shorter side from the top left, which keeps the frontier short.
Scan defaultScan(const Figure& trimmed)
{
    return {trimmed.Width() > trimmed.Height(), false};
}

Problem makeProblem(const Figure& input, std::optional<Scan> scan = std::nullopt)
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

    pr.compact.assign(static_cast<size_t>(w * h), -1);
    const Scan order = scan.value_or(defaultScan(f));
    const bool columns = order.columns;
    const int outer = columns ? w : h, inner = columns ? h : w;
    pr.inner = inner;
    pr.boxBits = inner * outer;
    for (int step = 0; step < outer; ++step)
        for (int b = 0; b < inner; ++b) {
            const int a = order.reversed ? outer - 1 - step : step;
            const int x = columns ? a : b, y = columns ? b : a;
            if (f.At(x, y)) {
                pr.compact[static_cast<size_t>(y * w + x)] = static_cast<int>(pr.cellAt.size());
                pr.cellAt.push_back({x, y});
                pr.bitOf.push_back(step * inner + b);
            }
        }
    auto number = [&](int x, int y) {
        return (x < 0 || y < 0 || x >= w || y >= h) ? -1 : pr.compact[static_cast<size_t>(y * w + x)];
    };

    // Room for every placement in the box at once: growing the vector step by step costs copies
    // and page faults, and the room a figure with holes leaves unused is never touched.
    {
        size_t room = 0;
        for (int t = 0; t < TypeCount; ++t)
            for (const Orientation& o : Orientations(t)) {
                int right = 0, bottom = 0;
                for (const Cell& c : o.Squares) {
                    right = std::max(right, c.x);
                    bottom = std::max(bottom, c.y);
                }
                room += static_cast<size_t>(std::max(0, w - right) * std::max(0, h - bottom));
            }
        pr.placements.reserve(room);
    }
    for (int t = 0; t < TypeCount; ++t) {
        const std::vector<Orientation>& orientations = Orientations(t);
        for (size_t o = 0; o < orientations.size(); ++o) {
            int right = 0, bottom = 0;
            for (const Cell& c : orientations[o].Squares) {
                right = std::max(right, c.x);
                bottom = std::max(bottom, c.y);
            }
            for (int oy = 0; oy + bottom < h; ++oy)
                for (int ox = 0; ox + right < w; ++ox) {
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
                    pr.placements.push_back(p);
                }
        }
    }

    // Placements ordered by (anchor, type), each run in the order they were made: a counting sort.
    pr.byAnchor.assign(static_cast<size_t>(pr.cellCount * (TypeCount + 1) + 1), 0);
    auto key = [](const Problem::Placement& p) { return static_cast<size_t>(p.anchor * (TypeCount + 1) + p.type); };
    for (const Problem::Placement& p : pr.placements)
        ++pr.byAnchor[key(p) + 1];
    for (size_t k = 1; k < pr.byAnchor.size(); ++k)
        pr.byAnchor[k] += pr.byAnchor[k - 1];
    pr.order.resize(pr.placements.size());
    {
        std::vector<int> next(pr.byAnchor.begin(), pr.byAnchor.end() - 1);
        for (size_t i = 0; i < pr.placements.size(); ++i)
            pr.order[static_cast<size_t>(next[key(pr.placements[i])]++)] = static_cast<int>(i);
    }

    // The eight rotations and reflections of the box; those that keep the figure are symmetries.
    std::vector<int> at; // anchor * 64 + orientation bit -> placement
    for (int g = 0; g < 8; ++g) {
        const bool swaps = g >= 4;
        if (swaps && w != h)
            continue;
        auto map = [&](int x, int y) -> Cell {
            switch (g) {
            case 0:
                return {x, y};
            case 1:
                return {w - 1 - x, y};
            case 2:
                return {x, h - 1 - y};
            case 3:
                return {w - 1 - x, h - 1 - y};
            case 4:
                return {y, x};
            case 5:
                return {h - 1 - y, x};
            case 6:
                return {y, w - 1 - x};
            default:
                return {h - 1 - y, w - 1 - x};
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
        // The image has the same type, the turned or mirrored orientation and the least
        // permuted cell as its anchor.
        if (at.empty()) {
            at.assign(static_cast<size_t>(pr.cellCount) * 64, -1);
            for (size_t i = 0; i < pr.placements.size(); ++i)
                at[static_cast<size_t>(pr.placements[i].anchor) * 64
                   + static_cast<size_t>(orientationBit(pr.placements[i]))]
                    = static_cast<int>(i);
        }
        std::vector<int> img(pr.placements.size());
        const std::array<int8_t, 64>& turned = orientationImages()[static_cast<size_t>(g)];
        const OrientationIndex& index = orientationIndex();
        for (size_t i = 0; i < pr.placements.size(); ++i) {
            const auto& p = pr.placements[i];
            int anchor = std::numeric_limits<int>::max();
            for (int cell : p.cells)
                anchor = std::min(anchor, perm[static_cast<size_t>(cell)]);
            const int bit = turned[static_cast<size_t>(index.first[static_cast<size_t>(p.type)] + p.orientation)];
            img[i] = at[static_cast<size_t>(anchor) * 64 + static_cast<size_t>(bit)];
            if (img[i] < 0)
                throw std::logic_error("symmetry image of a placement is missing");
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
    bool operator==(const Mask&) const = default;
    bool FewerThanFive() const
    {
        int n = 0;
        for (size_t k = 0; k < N; ++k)
            for (uint64_t bits = w[k]; bits != 0 && n < 5; bits &= bits - 1)
                ++n;
        return n < 5;
    }
    bool Empty() const
    {
        uint64_t any = 0;
        for (size_t k = 0; k < N; ++k)
            any |= w[k];
        return any == 0;
    }
    // The bits from position `from` on, shifted down (at least the next 63).
    uint64_t Window(int from) const
    {
        const size_t k = static_cast<size_t>(from) >> 6;
        const int shift = from & 63;
        if (k >= N)
            return 0;
        uint64_t bits = w[k] >> shift;
        if (shift != 0 && k + 1 < N)
            bits |= w[k + 1] << (64 - shift);
        return bits;
    }
};

// Finding: the first tiling in a fixed order, the one the catalogue's puzzle files keep.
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
        uint64_t maxNodes = 0;
        const std::atomic<bool>* cancel = nullptr;
    };

    // Runs one search for the first tiling; returns false when the budget stopped it.
    bool Run(const Settings& s)
    {
        settings_ = &s;
        remaining_ = s.remaining;
        used_.fill(0);
        repeats_ = 0;
        filled_ = Mask<N>{};
        stack_.clear();
        stopped_ = false;
        cancelled = false;
        Search();
        return !stopped_;
    }

    uint64_t count = 0;
    uint64_t nodes = 0;
    bool cancelled = false;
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
                // The flag is read now and then only: a relaxed load per node would show.
                if (settings_->cancel && (nodes & 1023) == 0 && settings_->cancel->load(std::memory_order_relaxed)) {
                    stopped_ = true;
                    cancelled = true;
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
        solution = stack_;
        stopped_ = true;
        ++count;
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

// The least of a set of placements and its images under the figure's symmetries.
std::vector<int> canonical(const Problem& pr, std::vector<int> placements)
{
    std::sort(placements.begin(), placements.end());
    std::vector<int> best = placements, imaged(placements.size());
    for (size_t g = 1; g < pr.image.size(); ++g) {
        for (size_t i = 0; i < placements.size(); ++i)
            imaged[i] = pr.image[g][static_cast<size_t>(placements[i])];
        std::sort(imaged.begin(), imaged.end());
        if (imaged < best)
            best = imaged;
    }
    return best;
}

// The placement that puts a piece of this type on exactly these cells, or -1.
int placementOf(const Problem& pr, const PlacedPiece& piece)
{
    if (piece.PentoType < 0 || piece.PentoType >= TypeCount)
        return -1;
    const int w = pr.figure.Width(), h = pr.figure.Height();
    std::array<int, 5> cells{};
    for (size_t i = 0; i < 5; ++i) {
        const int x = piece.Squares[i].x - pr.offset.x, y = piece.Squares[i].y - pr.offset.y;
        if (x < 0 || y < 0 || x >= w || y >= h)
            return -1;
        cells[i] = pr.compact[static_cast<size_t>(y * w + x)];
        if (cells[i] < 0)
            return -1;
    }
    std::sort(cells.begin(), cells.end());
    const size_t run = static_cast<size_t>(cells[0] * (TypeCount + 1) + piece.PentoType);
    for (int i = pr.byAnchor[run]; i < pr.byAnchor[run + 1]; ++i) {
        const int index = pr.order[static_cast<size_t>(i)];
        std::array<int, 5> own = pr.placements[static_cast<size_t>(index)].cells;
        std::sort(own.begin(), own.end());
        if (own == cells)
            return index;
    }
    return -1;
}

bool coverable(const Problem& pr, const PieceCounts& pieces)
{
    for (int c : pieces)
        if (c < 0)
            return false;
    return pr.cellCount > 0 && PieceTotal(pieces) * 5 == pr.cellCount;
}

FindResult find(const Problem& pr, const PieceCounts& remaining, int maxRepeats, uint64_t maxNodes,
                const std::atomic<bool>* cancel = nullptr)
{
    return withEngine(pr, [&](auto& engine) {
        typename std::remove_reference_t<decltype(engine)>::Settings s;
        s.remaining = remaining;
        s.maxRepeats = maxRepeats;
        s.maxNodes = maxNodes;
        s.cancel = cancel;
        engine.Run(s);
        FindResult result;
        result.Nodes = engine.nodes;
        if (engine.count > 0)
            result.Tiling = toTiling(pr, engine.solution);
        else
            result.Complete = !(maxNodes != 0 && engine.nodes >= maxNodes) && !engine.cancelled;
        return result;
    });
}

// Shifts of a mask toward lower bits (Down) or higher bits (Up) by 0 < k < 64.
template <size_t N>
Mask<N> Down(const Mask<N>& m, int k)
{
    Mask<N> r;
    for (size_t i = 0; i < N; ++i)
        r.w[i] = (m.w[i] >> k) | (i + 1 < N ? m.w[i + 1] << (64 - k) : 0);
    return r;
}

template <size_t N>
Mask<N> Up(const Mask<N>& m, int k)
{
    Mask<N> r;
    for (size_t i = 0; i < N; ++i)
        r.w[i] = (m.w[i] << k) | (i > 0 ? m.w[i - 1] >> (64 - k) : 0);
    return r;
}

template <size_t N>
Mask<N> operator&(Mask<N> a, const Mask<N>& b)
{
    for (size_t i = 0; i < N; ++i)
        a.w[i] &= b.w[i];
    return a;
}

template <size_t N>
Mask<N> operator|(Mask<N> a, const Mask<N>& b)
{
    for (size_t i = 0; i < N; ++i)
        a.w[i] |= b.w[i];
    return a;
}

template <size_t N>
Mask<N> operator~(Mask<N> a)
{
    for (size_t i = 0; i < N; ++i)
        a.w[i] = ~a.w[i];
    return a;
}

// The cells of the box laid out in lines along the scan, for finding closed holes on the whole
// board at once with shifts.
template <size_t N>
struct BoxLines {
    int inner = 0;
    Mask<N> figure;
    Mask<N> notFirst; // cells with a neighbour one bit down in their line
    Mask<N> notLast;  // and one bit up

    // The cells next to any of these.
    Mask<N> Around(const Mask<N>& m) const
    {
        return (Down(m, 1) & notLast) | (Up(m, 1) & notFirst) | Down(m, inner) | Up(m, inner);
    }

    // An empty cell closed off by filled cells and the figure's edge. Looking for closed pairs
    // too saves a fifth of the nodes but costs more than they do.
    bool ClosedCell(const Mask<N>& filled) const
    {
        const Mask<N> empty = figure & ~filled;
        const Mask<N> next
            = (Down(empty, 1) & notLast) | (Up(empty, 1) & notFirst) | Down(empty, inner) | Up(empty, inner);
        return !(empty & ~next).Empty();
    }
};

template <size_t N>
struct CountTable {
    struct Entry {
        Mask<N> bits;
        int placement = -1;
    };
    // The filled cells among the Window cells after the anchor (in bit order) select the
    // orientations that leave them alone: two windows, the next six cells and the six after.
    static constexpr int Window = 6;
    std::vector<Entry> entries;    // bit * 64 + orientation bit
    std::vector<uint64_t> present; // bit -> orientation bits anchored there
    std::vector<uint64_t> reps;    // bit -> those that are symmetry representatives
    std::vector<uint64_t> nearFit; // bit * 64 + pattern of the next six cells
    std::vector<uint64_t> farFit;  // bit * 64 + pattern of the six after those
    BoxLines<N> lines;
    // The cells outside the figure and past the box, filled from the start.
    Mask<N> outside;
};

// A placement is a representative when no symmetry maps it to one that is found earlier (a
// smaller anchor, then a smaller index).
std::vector<char> representatives(const Problem& pr)
{
    std::vector<char> rep(pr.placements.size(), 1);
    for (size_t i = 0; i < pr.placements.size(); ++i)
        for (size_t g = 1; g < pr.image.size() && rep[i]; ++g) {
            const size_t j = static_cast<size_t>(pr.image[g][i]);
            const int aj = pr.placements[j].anchor, ai = pr.placements[i].anchor;
            rep[i] = !(aj < ai || (aj == ai && j < i));
        }
    return rep;
}

// A placement after which some part of the figure that it closes off alone has a size that is not
// a multiple of five can be in no tiling; those closed off with fewer than five cells are found.
template <size_t N>
bool closesOffSmallPart(const BoxLines<N>& lines, const Mask<N>& piece)
{
    const Mask<N> open = lines.figure & ~piece;
    // Cells of parts found to have five cells or more.
    Mask<N> large;
    const Mask<N> starts = lines.Around(piece) & open;
    for (size_t k = 0; k < N; ++k)
        for (uint64_t word = starts.w[k]; word != 0; word &= word - 1) {
            Mask<N> part;
            part.Set(static_cast<int>(k * 64) + std::countr_zero(word));
            if (part.Intersects(large))
                continue;
            // Grown a ring at a time: a part of fewer than five cells stops growing within four.
            for (int ring = 0; ring < 4 && !part.Intersects(large); ++ring) {
                const Mask<N> grown = (part | lines.Around(part)) & open;
                if (grown == part) {
                    if (part.FewerThanFive())
                        return true;
                    break;
                }
                part = grown;
            }
            large.Add(part);
        }
    return false;
}

template <size_t N>
void dropClosingPlacements(CountTable<N>& table, size_t anchor, const Mask<N>& before,
                           const std::vector<Mask<N>>& neighbours)
{
    constexpr int window = CountTable<N>::Window;
    constexpr unsigned patterns = 1u << window;
    const int boxBits = static_cast<int>(neighbours.size());
    for (int half = 0; half < 2; ++half) {
        const int from = static_cast<int>(anchor) + 1 + half * window;
        Mask<N> inWindow;
        for (int k = from; k < from + window && k < boxBits; ++k)
            inWindow.Set(k);
        // What closes a cell off: the cell left empty and the needed cells filled, with the
        // placements it holds for; many placements share one.
        struct Rule {
            unsigned empty;
            unsigned need;
            uint64_t placements;
        };
        std::array<Rule, 64> rules;
        size_t ruleCount = 0;
        for (uint64_t orientations = table.present[anchor]; orientations != 0; orientations &= orientations - 1) {
            const int bit = std::countr_zero(orientations);
            // The cells that may still be empty once the piece is down.
            const Mask<N> open = table.lines.figure & ~table.entries[anchor * 64 + static_cast<size_t>(bit)].bits & ~before;
            for (uint64_t cells = (open & inWindow).Window(from); cells != 0; cells &= cells - 1) {
                const int j = std::countr_zero(cells);
                // Closed off once these are filled; not decided here when one lies past the window.
                const Mask<N> must = neighbours[static_cast<size_t>(from + j)] & open;
                if (!(must & ~inWindow).Empty())
                    continue;
                const unsigned need = static_cast<unsigned>(must.Window(from)) & (patterns - 1);
                size_t r = 0;
                while (r < ruleCount && (rules[r].empty != 1u << j || rules[r].need != need))
                    ++r;
                if (r == ruleCount) {
                    if (ruleCount == rules.size())
                        continue;
                    rules[ruleCount++] = {1u << j, need, 0};
                }
                rules[r].placements |= uint64_t{1} << bit;
            }
        }
        if (ruleCount == 0)
            continue;
        std::array<uint64_t, patterns> closing{};
        for (size_t r = 0; r < ruleCount; ++r) {
            // Every pattern with the needed cells filled and the cell empty.
            const unsigned free = (patterns - 1) & ~rules[r].need & ~rules[r].empty;
            for (unsigned more = free;; more = (more - 1) & free) {
                closing[rules[r].need | more] |= rules[r].placements;
                if (more == 0)
                    break;
            }
        }
        uint64_t* fit = &(half == 0 ? table.nearFit : table.farFit)[anchor * 64];
        for (unsigned p = 0; p < patterns; ++p)
            fit[p] &= ~closing[p];
    }
}

template <size_t N>
CountTable<N> makeCountTable(const Problem& pr, const std::vector<char>& rep)
{
    const OrientationIndex& index = orientationIndex();
    CountTable<N> table;
    const size_t bits = static_cast<size_t>(pr.boxBits);
    BoxLines<N>& lines = table.lines;
    lines.inner = pr.inner;
    for (int c = 0; c < pr.cellCount; ++c)
        lines.figure.Set(pr.bitOf[static_cast<size_t>(c)]);
    for (int i = 0; i < pr.boxBits; ++i) {
        if (i % pr.inner != 0)
            lines.notFirst.Set(i);
        if (i % pr.inner != pr.inner - 1)
            lines.notLast.Set(i);
    }
    table.outside = ~lines.figure;
    table.entries.resize(bits * 64);
    table.present.assign(bits, 0);
    table.reps.assign(bits, 0);
    for (size_t i = 0; i < pr.placements.size(); ++i) {
        const Problem::Placement& p = pr.placements[i];
        Mask<N> piece;
        for (int cell : p.cells)
            piece.Set(pr.bitOf[static_cast<size_t>(cell)]);
        if (closesOffSmallPart(lines, piece))
            continue;
        const int bit = index.first[static_cast<size_t>(p.type)] + p.orientation;
        const size_t anchor = static_cast<size_t>(pr.bitOf[static_cast<size_t>(p.anchor)]);
        auto& e = table.entries[anchor * 64 + static_cast<size_t>(bit)];
        e.bits = piece;
        e.placement = static_cast<int>(i);
        table.present[anchor] |= uint64_t{1} << bit;
        if (rep[i])
            table.reps[anchor] |= uint64_t{1} << bit;
    }
    constexpr int window = CountTable<N>::Window;
    table.nearFit.assign(bits * 64, 0);
    table.farFit.assign(bits * 64, 0);
    // Each cell's neighbours in the box, and the cells before the one at hand.
    std::vector<Mask<N>> neighbours(bits);
    for (size_t c = 0; c < bits; ++c) {
        Mask<N> one;
        one.Set(static_cast<int>(c));
        neighbours[c] = (Down(one, 1) & lines.notLast) | (Up(one, 1) & lines.notFirst) | Down(one, lines.inner)
            | Up(one, lines.inner);
    }
    Mask<N> before;
    for (size_t c = 0; c < bits; before.Set(static_cast<int>(c)), ++c) {
        if (table.present[c] == 0)
            continue;
        // The orientations clear of each single cell in the windows; a pattern's set is the
        // intersection over its cells.
        std::array<uint64_t, 2 * window> clear{};
        clear.fill(table.present[c]);
        for (uint64_t orientations = table.present[c]; orientations != 0; orientations &= orientations - 1) {
            const int bit = std::countr_zero(orientations);
            const uint64_t after
                = table.entries[c * 64 + static_cast<size_t>(bit)].bits.Window(static_cast<int>(c) + 1);
            for (size_t j = 0; j < 2 * window; ++j)
                if (after >> j & 1)
                    clear[j] &= ~(uint64_t{1} << bit);
        }
        uint64_t* nearFit = &table.nearFit[c * 64];
        uint64_t* farFit = &table.farFit[c * 64];
        nearFit[0] = farFit[0] = table.present[c];
        for (size_t pattern = 1; pattern < (size_t{1} << window); ++pattern) {
            const size_t low = static_cast<size_t>(std::countr_zero(pattern));
            nearFit[pattern] = nearFit[pattern & (pattern - 1)] & clear[low];
            farFit[pattern] = farFit[pattern & (pattern - 1)] & clear[window + low];
        }
        dropClosingPlacements(table, c, before, neighbours);
    }
    return table;
}

inline constexpr int MaxDepth = MaxCells / 5 + 1;
// The largest box a count lays out, in cells of the box.
inline constexpr int MaxBoxBits = 256;

// A partial tiling: the state one counting search hands to another.
template <size_t N>
struct Partial {
    Mask<N> filled;
    std::array<int8_t, TypeCount> remaining{};
    unsigned available = 0;    // bit t: some of type t are left
    uint64_t orientations = 0; // the orientation bits of those types
    int depth = 0;
    std::array<int, MaxDepth> stack{};
};

// What one count asks for, shared by all its searches.
struct CountPlan {
    // The type limited to representatives, or -1: then every tiling is compared with its images.
    int limited = -1;
    // Per cell: the orientation bits allowed there, and the types that still have an allowed
    // placement anchored at or after it.
    std::vector<uint64_t> allowed;
    std::vector<unsigned> placeable;
    // Count each class of tilings under the figure's symmetries once.
    bool compare = false;
    uint64_t cap = 0;
    uint64_t maxNodes = 0;
    const std::atomic<bool>* cancel = nullptr;
    // Shared by the threads of one count: any of them stopping stops all.
    std::atomic<bool>* halt = nullptr;
    // Called with the placements of every tiling counted (one thread only).
    const std::function<void(const int*, int)>* collect = nullptr;
};

template <size_t N>
class Counter {
public:
    Counter(const Problem& pr, const CountTable<N>& table, const CountPlan& plan) : pr_(pr), t_(table), plan_(plan) { }

    // Counts the tilings that complete `from`; at depth splitAt the partial tilings are
    // collected into `split` instead. Returns false when it stopped early.
    bool Run(const Partial<N>& from, int splitAt = -1, std::vector<Partial<N>>* split = nullptr)
    {
        s_ = from;
        splitAt_ = splitAt;
        split_ = split;
        // Without a cap, a budget or a cancel flag nothing can stop the search: it skips the checks.
        if (plan_.cap != 0 || plan_.maxNodes != 0 || plan_.cancel || plan_.halt)
            Search<true>(from.filled, from.orientations, from.available);
        else
            Search<false>(from.filled, from.orientations, from.available);
        return !stopped_;
    }

    // One random path down the search from `from`: Knuth's estimate of the tree's size, the sum
    // over its levels of the product of the branch counts above.
    double Probe(const Partial<N>& from, uint64_t& seed)
    {
        s_ = from;
        double weight = 1, size = 1;
        for (;;) {
            const int cell = FirstEmpty(s_.filled);
            if (cell < 0 || (s_.available & ~plan_.placeable[static_cast<size_t>(cell)]) != 0)
                break;
            std::array<int, 64> fits{};
            int n = 0;
            for (uint64_t candidates = Candidates(cell); candidates != 0; candidates &= candidates - 1) {
                const int bit = std::countr_zero(candidates);
                const auto& e = t_.entries[static_cast<size_t>(cell) * 64 + static_cast<size_t>(bit)];
                if (e.bits.Intersects(s_.filled))
                    continue;
                if (!t_.lines.ClosedCell(s_.filled | e.bits))
                    fits[static_cast<size_t>(n++)] = bit;
            }
            if (n == 0)
                break;
            weight *= n;
            size += weight;
            seed = seed * 6364136223846793005u + 1442695040888963407u;
            const int bit = fits[static_cast<size_t>((seed >> 33) % static_cast<uint64_t>(n))];
            const int t = index_.type[static_cast<size_t>(bit)];
            s_.filled.Add(t_.entries[static_cast<size_t>(cell) * 64 + static_cast<size_t>(bit)].bits);
            if (--s_.remaining[static_cast<size_t>(t)] == 0) {
                s_.available &= ~(1u << t);
                s_.orientations &= ~index_.block[static_cast<size_t>(t)];
            }
        }
        return size;
    }

    uint64_t count = 0;
    uint64_t nodes = 0;

private:
    // The orientations at the cell that the piece set, the symmetry rule and the filled cells
    // right after it allow (farther cells are still to be checked).
    uint64_t Candidates(int cell) const
    {
        constexpr int window = CountTable<N>::Window;
        constexpr uint64_t windowMask = (uint64_t{1} << window) - 1;
        const uint64_t after = s_.filled.Window(cell + 1);
        const size_t row = static_cast<size_t>(cell) * 64;
        return plan_.allowed[static_cast<size_t>(cell)] & s_.orientations & t_.nearFit[row + (after & windowMask)]
            & t_.farFit[row + ((after >> window) & windowMask)];
    }

    bool Halted()
    {
        if (stopped_)
            return true;
        if ((plan_.maxNodes != 0 && nodes >= plan_.maxNodes)
            || ((nodes & 0xfff) == 0
                && ((plan_.cancel && plan_.cancel->load(std::memory_order_relaxed))
                    || (plan_.halt && plan_.halt->load(std::memory_order_relaxed))))) {
            stopped_ = true;
            if (plan_.halt)
                plan_.halt->store(true, std::memory_order_relaxed);
        }
        return stopped_;
    }

    static int FirstEmpty(const Mask<N>& filled)
    {
        for (size_t k = 0; k < N; ++k)
            if (const uint64_t open = ~filled.w[k]; open != 0)
                return static_cast<int>(k * 64) + std::countr_zero(open);
        return -1;
    }

    // The search below a partial tiling, depth first with a stack of its own: a frame holds the
    // filled cells, the types left and the candidates not tried yet at its first empty cell; how
    // many of each type are left, the depth and the placements stay in s_.
    template <bool Watched>
    void Search(Mask<N> filled, uint64_t orientations, unsigned available)
    {
        // Left uninitialised: a frame is written before it is read, and a count of many parts
        // enters here once for each.
        struct Frame {
            Mask<N> filled;
            uint64_t orientations;
            uint64_t candidates;
            unsigned available;
            int cell;
            int type;
        };
        Frame frames[MaxDepth + 1];
        Frame* f = frames;
        bool entering = true;
        for (;;) {
            if (entering) {
                entering = false;
                f->candidates = 0;
                const int cell = FirstEmpty(filled);
                if (cell < 0) {
                    s_.filled = filled;
                    Solved();
                } else if ((available & ~plan_.placeable[static_cast<size_t>(cell)]) != 0) {
                } else if (s_.depth == splitAt_) {
                    s_.filled = filled;
                    s_.orientations = orientations;
                    s_.available = available;
                    split_->push_back(s_);
                } else {
                    constexpr int window = CountTable<N>::Window;
                    constexpr uint64_t windowMask = (uint64_t{1} << window) - 1;
                    const uint64_t after = filled.Window(cell + 1);
                    const size_t row = static_cast<size_t>(cell) * 64;
                    f->filled = filled;
                    f->orientations = orientations;
                    f->available = available;
                    f->cell = cell;
                    f->candidates = plan_.allowed[static_cast<size_t>(cell)] & orientations
                        & t_.nearFit[row + (after & windowMask)] & t_.farFit[row + ((after >> window) & windowMask)];
                }
            }
            bool descends = false;
            while (f->candidates != 0) {
                const int bit = std::countr_zero(f->candidates);
                f->candidates &= f->candidates - 1;
                const auto& e = t_.entries[static_cast<size_t>(f->cell) * 64 + static_cast<size_t>(bit)];
                if (e.bits.Intersects(f->filled))
                    continue;
                filled = f->filled | e.bits;
                if (t_.lines.ClosedCell(filled))
                    continue;
                if (Watched && Halted()) {
                    f->candidates = 0;
                    break;
                }
                ++nodes;
                const int t = index_.type[static_cast<size_t>(bit)];
                s_.stack[static_cast<size_t>(s_.depth++)] = e.placement;
                f->type = t;
                orientations = f->orientations;
                available = f->available;
                if (--s_.remaining[static_cast<size_t>(t)] == 0) {
                    orientations &= ~index_.block[static_cast<size_t>(t)];
                    available &= ~(1u << t);
                }
                descends = true;
                break;
            }
            if (descends) {
                ++f;
                entering = true;
                continue;
            }
            if (f == frames)
                return;
            --f;
            ++s_.remaining[static_cast<size_t>(f->type)];
            --s_.depth;
            // Once stopped, every frame is left as it stands.
            if (Watched && stopped_)
                f->candidates = 0;
        }
    }

    void Solved()
    {
        if (plan_.compare && !Canonical())
            return;
        ++count;
        if (plan_.collect)
            (*plan_.collect)(s_.stack.data(), s_.depth);
        if (plan_.cap != 0 && count >= plan_.cap) {
            stopped_ = true;
            if (plan_.halt)
                plan_.halt->store(true, std::memory_order_relaxed);
        }
    }

    // With a limited type, only the symmetries that keep its representative can map a tiling to
    // another one counted here; without, all of them.
    bool Canonical()
    {
        const size_t n = static_cast<size_t>(s_.depth);
        int fixed = -1;
        if (plan_.limited >= 0)
            for (size_t i = 0; i < n && fixed < 0; ++i)
                if (pr_.placements[static_cast<size_t>(s_.stack[i])].type == plan_.limited)
                    fixed = s_.stack[i];
        bool sortedYet = false;
        for (size_t g = 1; g < pr_.image.size(); ++g) {
            const std::vector<int>& image = pr_.image[g];
            if (fixed >= 0 && image[static_cast<size_t>(fixed)] != fixed)
                continue;
            if (!sortedYet) {
                std::copy_n(s_.stack.begin(), n, sorted_.begin());
                std::sort(sorted_.begin(), sorted_.begin() + static_cast<std::ptrdiff_t>(n));
                sortedYet = true;
            }
            for (size_t i = 0; i < n; ++i)
                imaged_[i] = image[static_cast<size_t>(sorted_[i])];
            std::sort(imaged_.begin(), imaged_.begin() + static_cast<std::ptrdiff_t>(n));
            if (std::lexicographical_compare(imaged_.begin(), imaged_.begin() + static_cast<std::ptrdiff_t>(n),
                                             sorted_.begin(), sorted_.begin() + static_cast<std::ptrdiff_t>(n)))
                return false;
        }
        return true;
    }

    const Problem& pr_;
    const CountTable<N>& t_;
    const CountPlan& plan_;
    const OrientationIndex& index_ = orientationIndex();
    Partial<N> s_;
    int splitAt_ = -1;
    std::vector<Partial<N>>* split_ = nullptr;
    std::array<int, MaxDepth> sorted_{};
    std::array<int, MaxDepth> imaged_{};
    bool stopped_ = false;
};

// Nodes the calling thread searches before the other threads join in (about 30 ms).
inline constexpr uint64_t AloneNodes = 1'500'000;

// Splits the top of the search into partial tilings and counts them on worker threads. The
// counts and node totals are the same sums as one thread's.
template <size_t N>
CountResult countOnThreads(const Problem& pr, const CountTable<N>& table, CountPlan plan,
                           const std::vector<Partial<N>>& starts, int threads)
{
    // Only a cancel can stop a count on threads (they take no cap and no budget); without one,
    // the searches skip the checks.
    std::atomic<bool> halt{false};
    if (plan.cancel)
        plan.halt = &halt;
    CountResult result;
    std::vector<Partial<N>> parts;
    // Deep enough for a hundred parts and more a thread, so that the threads finish close
    // together, and no deeper: each part is a restart, and the 100 000 parts of three levels cost
    // 4% more CPU than the 7 000 of two on a 9 x 9 box with a hole.
    for (int levels = 1; levels <= 3; ++levels) {
        parts.clear();
        Counter<N> splitter(pr, table, plan);
        for (const Partial<N>& start : starts)
            splitter.Run(start, start.depth + levels, &parts);
        result.Count = splitter.count;
        result.Nodes = splitter.nodes;
        if (parts.size() >= 128 * static_cast<size_t>(threads))
            break;
    }
    std::atomic<size_t> next{0};
    std::vector<uint64_t> counts(static_cast<size_t>(threads), 0), nodes(static_cast<size_t>(threads), 0);
    std::vector<char> complete(static_cast<size_t>(threads), 1);
    auto work = [&](size_t worker) {
        Counter<N> counter(pr, table, plan);
        for (size_t i = next++; i < parts.size(); i = next++)
            if (!counter.Run(parts[i])) {
                complete[worker] = 0;
                break;
            }
        counts[worker] = counter.count;
        nodes[worker] = counter.nodes;
    };
    // The calling thread starts alone and calls the others in only once the search has proved
    // long: on a short one, starting threads and warming their caches costs more CPU than they
    // save in time.
    std::vector<std::thread> pool;
    {
        Counter<N> counter(pr, table, plan);
        for (size_t i = next++; i < parts.size(); i = next++) {
            if (!counter.Run(parts[i])) {
                complete[0] = 0;
                break;
            }
            if (pool.empty() && counter.nodes >= AloneNodes)
                for (int w = 1; w < threads; ++w)
                    pool.emplace_back(work, static_cast<size_t>(w));
        }
        counts[0] = counter.count;
        nodes[0] = counter.nodes;
    }
    for (std::thread& t : pool)
        t.join();
    for (int w = 0; w < threads; ++w) {
        result.Count += counts[static_cast<size_t>(w)];
        result.Nodes += nodes[static_cast<size_t>(w)];
        result.Complete = result.Complete && complete[static_cast<size_t>(w)];
    }
    return result;
}

// One numbering of the figure's cells with its tables: the search's fill order.
struct CountView {
    Problem problem;
    std::vector<char> rep;
    // Empty where the box along the scan needs more than MaxBoxBits.
    std::variant<std::monostate, CountTable<1>, CountTable<2>, CountTable<3>, CountTable<4>> table;
};

// How one count is done: in which view, from which partial tilings.
template <size_t N>
struct CountSetup {
    CountPlan plan;
    std::vector<Partial<N>> starts;
};

// Whether the table kept placement i (it drops those that close off a part it cannot fill).
template <size_t N>
bool inTable(const CountTable<N>& table, const Problem& pr, size_t i)
{
    const Problem::Placement& p = pr.placements[i];
    const size_t anchor = static_cast<size_t>(pr.bitOf[static_cast<size_t>(p.anchor)]);
    return table.entries[anchor * 64 + static_cast<size_t>(orientationBit(p))].placement == static_cast<int>(i);
}

template <size_t N>
CountSetup<N> setUp(const CountView& view, const CountTable<N>& table, const PieceCounts& pieces, Counting counting,
                    const CountOptions& options, bool preset)
{
    const Problem& pr = view.problem;
    CountSetup<N> setup;
    CountPlan& plan = setup.plan;
    plan.cap = options.Cap;
    plan.maxNodes = options.MaxNodes;
    plan.cancel = options.Cancel;
    plan.compare = counting == Counting::UpToSymmetry && pr.image.size() > 1;

    // Limiting a type used once to one placement per symmetry orbit finds every class of tilings
    // at one representative; among types used once, the one with the fewest representatives.
    if (plan.compare) {
        size_t fewest = std::numeric_limits<size_t>::max();
        std::array<size_t, TypeCount> reps{};
        for (size_t i = 0; i < pr.placements.size(); ++i)
            reps[static_cast<size_t>(pr.placements[i].type)] += view.rep[i] && inTable(table, pr, i) ? 1 : 0;
        for (int t = 0; t < TypeCount; ++t)
            if (pieces[static_cast<size_t>(t)] == 1 && reps[static_cast<size_t>(t)] < fewest) {
                fewest = reps[static_cast<size_t>(t)];
                plan.limited = t;
            }
    }

    const OrientationIndex& index = orientationIndex();
    const uint64_t limitedBlock = plan.limited >= 0 ? index.block[static_cast<size_t>(plan.limited)] : 0;
    plan.allowed.assign(static_cast<size_t>(pr.boxBits), 0);
    plan.placeable.assign(static_cast<size_t>(pr.boxBits + 1), 0);
    for (int c = pr.boxBits - 1; c >= 0; --c) {
        const uint64_t allowed
            = table.present[static_cast<size_t>(c)] & (table.reps[static_cast<size_t>(c)] | ~limitedBlock);
        plan.allowed[static_cast<size_t>(c)] = allowed;
        unsigned here = plan.placeable[static_cast<size_t>(c + 1)];
        for (int t = 0; t < TypeCount; ++t)
            if ((allowed & index.block[static_cast<size_t>(t)]) != 0)
                here |= 1u << t;
        plan.placeable[static_cast<size_t>(c)] = here;
    }

    Partial<N> start;
    start.filled = table.outside;
    for (int t = 0; t < TypeCount; ++t) {
        start.remaining[static_cast<size_t>(t)] = static_cast<int8_t>(pieces[static_cast<size_t>(t)]);
        if (pieces[static_cast<size_t>(t)] > 0) {
            start.available |= 1u << t;
            start.orientations |= index.block[static_cast<size_t>(t)];
        }
    }
    if (!preset || plan.limited < 0) {
        setup.starts.push_back(start);
        return setup;
    }
    // The limited type put down first at each representative: its cells are known from the
    // start, which prunes more where its representatives lie close to where the search begins.
    const int u = plan.limited;
    for (size_t i = 0; i < pr.placements.size(); ++i) {
        if (pr.placements[i].type != u || !view.rep[i] || !inTable(table, pr, i))
            continue;
        Partial<N> p = start;
        for (int c : pr.placements[i].cells)
            p.filled.Set(pr.bitOf[static_cast<size_t>(c)]);
        p.remaining[static_cast<size_t>(u)] = 0;
        p.available &= ~(1u << u);
        p.orientations &= ~index.block[static_cast<size_t>(u)];
        p.stack[0] = static_cast<int>(i);
        p.depth = 1;
        setup.starts.push_back(p);
    }
    return setup;
}

template <size_t N>
double estimate(const CountView& view, const CountTable<N>& table, const CountSetup<N>& setup, int probes)
{
    // No start at all: the type to put down first has no place in the figure, and nothing to search.
    if (setup.starts.empty())
        return 0;
    Counter<N> counter(view.problem, table, setup.plan);
    uint64_t seed = 0x9e3779b97f4a7c15u;
    double total = 0;
    for (int p = 0; p < probes; ++p) {
        seed = seed * 6364136223846793005u + 1442695040888963407u;
        const Partial<N>& start = setup.starts[static_cast<size_t>((seed >> 33) % setup.starts.size())];
        total += static_cast<double>(setup.starts.size()) * counter.Probe(start, seed);
    }
    return total / probes;
}

template <size_t N>
CountResult run(const CountView& view, const CountTable<N>& table, const CountSetup<N>& setup,
                const CountOptions& options)
{
    // Past eight threads, starting them costs more than they save on these searches.
    int threads = options.Threads;
    if (threads <= 0)
        threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    if (threads > 1 && options.Cap == 0 && options.MaxNodes == 0 && !options.OnTiling)
        return countOnThreads(view.problem, table, setup.plan, setup.starts, threads);
    CountPlan plan = setup.plan;
    const std::function<void(const int*, int)> collect = [&](const int* placements, int depth) {
        (*options.OnTiling)(toTiling(view.problem, std::vector<int>(placements, placements + depth)));
    };
    if (options.OnTiling)
        plan.collect = &collect;
    Counter<N> counter(view.problem, table, plan);
    CountResult result;
    for (const Partial<N>& start : setup.starts)
        if (!counter.Run(start)) {
            result.Complete = false;
            break;
        }
    result.Count = counter.count;
    result.Nodes = counter.nodes;
    return result;
}

CountView makeView(Problem problem)
{
    CountView view;
    view.problem = std::move(problem);
    view.rep = representatives(view.problem);
    const int bits = view.problem.boxBits;
    if (bits <= 64)
        view.table = makeCountTable<1>(view.problem, view.rep);
    else if (bits <= 128)
        view.table = makeCountTable<2>(view.problem, view.rep);
    else if (bits <= 192)
        view.table = makeCountTable<3>(view.problem, view.rep);
    else if (bits <= MaxBoxBits)
        view.table = makeCountTable<4>(view.problem, view.rep);
    return view;
}

// Runs fn with the view's table.
template <typename Fn>
auto withTable(const CountView& view, Fn&& fn)
{
    return std::visit(
        [&](const auto& table) {
            if constexpr (std::is_same_v<std::decay_t<decltype(table)>, std::monostate>) {
                throw std::invalid_argument("figure too spread out to count: its box has more than "
                                            + std::to_string(MaxBoxBits) + " cells");
                return fn(std::get<CountTable<1>>(view.table));
            } else
                return fn(table);
        },
        view.table);
}

} // namespace

struct PreparedFigure::Tables {
    // For counting: the four fill orders (along columns or rows, from either end); which one
    // prunes best depends on the figure, by a factor of ten on some. The first is the one that
    // finding uses, whose first tilings the catalogue keeps; the others are built the first time
    // a search looks long enough to be worth choosing for.
    std::vector<CountView> views;
    Figure figure;
    std::once_flag othersBuilt;
    const Problem& problem() const { return views.front().problem; }

    void BuildOthers()
    {
        const Scan first = defaultScan(problem().figure);
        // Starting from the other end is the same search where the mirror image is the figure.
        const Figure& f = problem().figure;
        auto mirrorKeeps = [&](bool columns) {
            for (int y = 0; y < f.Height(); ++y)
                for (int x = 0; x < f.Width(); ++x)
                    if (f.At(x, y) != (columns ? f.At(f.Width() - 1 - x, y) : f.At(x, f.Height() - 1 - y)))
                        return false;
            return true;
        };
        std::vector<CountView> others;
        for (const Scan scan : {Scan{first.columns, true}, Scan{!first.columns, false}, Scan{!first.columns, true}})
            if (!scan.reversed || !mirrorKeeps(scan.columns))
                others.push_back(makeView(makeProblem(figure, scan)));
        for (CountView& view : others)
            views.push_back(std::move(view));
    }
};

PreparedFigure::PreparedFigure(const Figure& figure) : tables_(std::make_unique<Tables>())
{
    tables_->figure = figure;
    tables_->views.reserve(4);
    tables_->views.push_back(makeView(makeProblem(figure)));
}

PreparedFigure::~PreparedFigure() = default;
PreparedFigure::PreparedFigure(PreparedFigure&&) noexcept = default;
PreparedFigure& PreparedFigure::operator=(PreparedFigure&&) noexcept = default;

int PreparedFigure::CellCount() const
{
    return tables_->problem().cellCount;
}

int PreparedFigure::Symmetries() const
{
    return static_cast<int>(tables_->problem().image.size());
}

CountResult PreparedFigure::Count(const PieceCounts& pieces, Counting counting, const CountOptions& options) const
{
    if (!coverable(tables_->problem(), pieces))
        return {};
    // The fill order with the smallest estimated search for all tilings, by random probes (the
    // same at every run): first in the finding order alone, then, where the search is large
    // enough to pay for it, in every order with more probes. Up to symmetry the search in the
    // same order is a part of that one, so it is never the longer; then whether to put the
    // limited type down first.
    struct Choice {
        size_t view = 0;
        bool preset = false;
        Counting counting = Counting::AllTilings;
        double size = 0;
    };
    // Putting a piece down first wins more often than the estimates say (their spread is wide):
    // it has to look twice as large to lose.
    auto weighed = [](const Choice& c) { return c.preset ? c.size / 1.4 : c.size; };
    auto measure = [&](std::vector<Choice> choices, int probes) {
        for (Choice& c : choices) {
            const CountView& view = tables_->views[c.view];
            c.size = withTable(view, [&](const auto& table) {
                const auto setup = setUp(view, table, pieces, c.counting, options, c.preset);
                // Nothing to put down first; or so many places that the search repeats its
                // start too often (seen: 5 times slower than counting all tilings).
                if (c.preset
                    && ((setup.starts.size() == 1 && setup.starts.front().depth == 0) || setup.starts.size() > 16))
                    return std::numeric_limits<double>::infinity();
                return estimate(view, table, setup, probes);
            });
        }
        std::stable_sort(choices.begin(), choices.end(),
                         [&](const Choice& a, const Choice& b) { return weighed(a) < weighed(b); });
        return choices;
    };
    auto runChoice = [&](const Choice& best) {
        const CountView& view = tables_->views[best.view];
        // Threads join only after AloneNodes; a search estimated smaller is not even split (the
        // parts alone cost a millisecond of page faults on 5 x 12).
        CountOptions chosen = options;
        if (best.size < static_cast<double>(AloneNodes))
            chosen.Threads = 1;
        return withTable(view, [&](const auto& table) {
            return run(view, table, setUp(view, table, pieces, counting, options, best.preset), chosen);
        });
    };
    auto everyView = [&](size_t views) {
        std::vector<Choice> choices;
        for (size_t v = 0; v < views; ++v)
            choices.push_back({v, false, Counting::AllTilings, 0});
        return choices;
    };
    int probes = 32;
    const bool symmetric = counting == Counting::UpToSymmetry && tables_->problem().image.size() > 1;
    // Where every fill order is the same search turned (a figure with all eight symmetries) or
    // the best is known (a full box fills best along its short side, the finding order), the
    // probes only size the search, with the limited type put down first where it can be.
    const Figure& trimmed = tables_->problem().figure;
    if (Symmetries() == 8 || trimmed.CellCount() == trimmed.Width() * trimmed.Height()) {
        std::vector<Choice> ranked = measure({{0, symmetric, counting, 0}}, probes);
        if (ranked.front().size == std::numeric_limits<double>::infinity())
            ranked = measure({{0, false, counting, 0}}, probes);
        return runChoice(ranked.front());
    }
    std::vector<Choice> ranked = measure(everyView(1), probes);
    if (ranked.front().size > 20000) {
        std::call_once(tables_->othersBuilt, [&] { tables_->BuildOthers(); });
        probes = 100;
        ranked = measure(everyView(tables_->views.size()), probes);
        // On a long search, a closer look at the ones that come near the best.
        if (ranked.front().size > 2000000) {
            const double near = 4 * ranked.front().size;
            ranked.erase(std::remove_if(ranked.begin(), ranked.end(), [&](const Choice& c) { return c.size > near; }),
                         ranked.end());
            probes = 1600;
            ranked = measure(ranked, probes);
        }
    }
    Choice best = ranked.front();
    if (symmetric)
        best = measure({{best.view, false, counting, 0}, {best.view, true, counting, 0}}, probes).front();
    // A capped count on a long search wants the order that finds tilings soonest, which the size
    // of the whole search does not tell (on a 9 x 9 box with a hole the smallest search took four
    // times the nodes of another to reach 10000): each order gets a short run, the one that found
    // most goes on. Those runs hand out no tilings; a budgeted count skips them.
    if (options.Cap != 0 && options.MaxNodes == 0 && best.size > 1e6) {
        std::call_once(tables_->othersBuilt, [&] { tables_->BuildOthers(); });
        CountOptions trial = options;
        trial.MaxNodes = 100000;
        trial.OnTiling = nullptr;
        trial.Threads = 1;
        uint64_t most = 0, spent = 0;
        for (size_t v = 0; v < tables_->views.size(); ++v)
            for (const bool preset : {false, true}) {
                if (preset && !symmetric)
                    continue;
                const CountView& view = tables_->views[v];
                const CountResult tried = withTable(view, [&](const auto& table) {
                    return run(view, table, setUp(view, table, pieces, counting, trial, preset), trial);
                });
                spent += tried.Nodes;
                if (tried.Count > most) {
                    most = tried.Count;
                    best = {v, preset, counting, best.size};
                }
                if (options.Cancel && options.Cancel->load(std::memory_order_relaxed)) {
                    CountResult stopped;
                    stopped.Complete = false;
                    stopped.Nodes = spent;
                    return stopped;
                }
            }
        CountResult result = runChoice(best);
        result.Nodes += spent;
        return result;
    }
    return runChoice(best);
}

FindResult PreparedFigure::Find(const PieceCounts& pieces, uint64_t maxNodes) const
{
    const Problem& pr = tables_->problem();
    if (!coverable(pr, pieces))
        return {};
    return find(pr, pieces, std::numeric_limits<int>::max(), maxNodes);
}

FindResult PreparedFigure::FindFewestRepeats(uint64_t maxNodes, const std::atomic<bool>* cancel) const
{
    const Problem& pr = tables_->problem();
    if (pr.cellCount == 0 || pr.cellCount % 5 != 0)
        return {};
    const int pieces = pr.cellCount / 5;
    FindResult total;
    for (int repeats = std::max(0, pieces - TypeCount); repeats < pieces; ++repeats) {
        // Each attempt gets what the ones before it left of the budget.
        uint64_t left = 0;
        if (maxNodes != 0) {
            if (total.Nodes >= maxNodes) {
                total.Complete = false;
                return total;
            }
            left = maxNodes - total.Nodes;
        }
        FindResult attempt = find(pr, EveryType(pieces), repeats, left, cancel);
        total.Nodes += attempt.Nodes;
        if (attempt.Tiling) {
            total.Tiling = std::move(attempt.Tiling);
            return total;
        }
        // Undecided whether this many repeats do: a tiling with more would be no answer.
        if (!attempt.Complete) {
            total.Complete = false;
            return total;
        }
        // No tiling with this many repeats: one more can still help; a figure with no tiling at
        // all ends after the last attempt.
    }
    return total;
}

DistinctResult PreparedFigure::Distinct(const PieceCounts& pieces, size_t limit, uint64_t maxNodes,
                                        const std::atomic<bool>* cancel) const
{
    DistinctResult result;
    const std::function<void(const Tiling&)> collect = [&](const Tiling& t) { result.Tilings.push_back(t); };
    CountOptions options;
    options.Cap = limit;
    options.MaxNodes = maxNodes;
    options.Cancel = cancel;
    options.OnTiling = &collect;
    const CountResult counted = Count(pieces, Counting::UpToSymmetry, options);
    result.Complete = counted.Complete;
    result.Nodes = counted.Nodes;
    return result;
}

std::vector<int> PreparedFigure::ClassOf(const Tiling& tiling) const
{
    const Problem& pr = tables_->problem();
    if (static_cast<int>(tiling.size()) * 5 != pr.cellCount || pr.cellCount == 0)
        return {};
    std::vector<int> placements;
    std::vector<char> covered(static_cast<size_t>(pr.cellCount), 0);
    for (const PlacedPiece& piece : tiling) {
        const int index = placementOf(pr, piece);
        if (index < 0)
            return {};
        for (int c : pr.placements[static_cast<size_t>(index)].cells) {
            if (covered[static_cast<size_t>(c)])
                return {};
            covered[static_cast<size_t>(c)] = 1;
        }
        placements.push_back(index);
    }
    return canonical(pr, placements);
}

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
    return FindTiling(figure, pieces, maxNodes, nullptr);
}

FindResult FindTiling(const Figure& figure, const PieceCounts& pieces, uint64_t maxNodes,
                      const std::atomic<bool>* cancel)
{
    const Problem pr = makeProblem(figure);
    if (!coverable(pr, pieces))
        return {};
    return find(pr, pieces, std::numeric_limits<int>::max(), maxNodes, cancel);
}

FindResult FindTilingFewestRepeats(const Figure& figure, uint64_t maxNodes, const std::atomic<bool>* cancel)
{
    return PreparedFigure(figure).FindFewestRepeats(maxNodes, cancel);
}

CountResult CountTilings(const Figure& figure, const PieceCounts& pieces, Counting counting, uint64_t cap,
                         uint64_t maxNodes)
{
    CountOptions options;
    options.Cap = cap;
    options.MaxNodes = maxNodes;
    return PreparedFigure(figure).Count(pieces, counting, options);
}

int SymmetryCount(const Figure& figure)
{
    return static_cast<int>(makeProblem(figure).image.size());
}

} // namespace solver
