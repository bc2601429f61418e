// Backtracking over bitmask placements: the first uncovered cell in a fixed order, candidates in
// a shuffled order, and a cut whenever an uncovered region's size is not a multiple of five.
#include "generator/tiler.h"

#include "model/pento.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace generator {

namespace {

// Finds one covering of a figure by five-cell pieces, with sets of cells held as bits of a 64-bit
// word. The Search constructor numbers the cells, records their neighbours and files each
// placement that fits under its lowest bit; Run then recurses through fillFrom, which reads those
// tables and changes only the counts and the chosen list. PieceOrientations supplies the squares
// both when placements are built and when the result becomes pieces, so an orientation's index
// must mean the same in both places.
std::vector<PieceOrientation> buildOrientations(int type)
{
    std::vector<PieceOrientation> result;
    std::vector<std::array<solver::Cell, 5>> seen;
    for (int16_t r = 0; r < 4; ++r)
        for (int16_t f = 0; f < 2; ++f) {
            PENTO piece;
            piece.SetPentoType(static_cast<int16_t>(type));
            piece.Orient(r, f);
            PieceOrientation o{r, f, {}};
            for (int i = 0; i < 5; ++i)
                o.Squares[static_cast<size_t>(i)] = {piece.GridX(i), piece.GridY(i)};
            // Only the sorted copy is compared, because two turns can cover the same cells with
            // their squares numbered differently. The stored orientation keeps PENTO's own
            // numbering.
            std::array<solver::Cell, 5> sorted = o.Squares;
            std::sort(sorted.begin(), sorted.end(), [](const solver::Cell& a, const solver::Cell& b) {
                return a.y != b.y ? a.y < b.y : a.x < b.x;
            });
            if (std::find(seen.begin(), seen.end(), sorted) != seen.end())
                continue;
            seen.push_back(sorted);
            result.push_back(o);
        }
    return result;
}

// The orientation is an index into PieceOrientations(type); the mask has one bit for each of the
// five cells covered, in Search's numbering.
struct Placement {
    int type;
    int orientation;
    solver::Cell origin;
    uint64_t mask;
};

// Good for one Run: a successful search leaves used_ and chosen_ filled.
class Search {
public:
    Search(const solver::Figure& figure, const solver::PieceCounts& limits, Rng& rng, uint64_t maxNodes)
        : limits_(limits), maxNodes_(maxNodes)
    {
        const int w = figure.Width(), h = figure.Height();
        // Cells in order along the shorter side, so that a dead end shows early.
        const bool byColumn = w >= h;
        // Indexed by row whatever the numbering order, with -1 for holes. In a full figure 6 wide
        // and 3 high, numbering runs down the columns, so cell (1, 0) has index 1 here but holds
        // bit 3.
        std::vector<int> bitOf(static_cast<size_t>(w * h), -1);
        for (int a = 0; a < (byColumn ? w : h); ++a)
            for (int b = 0; b < (byColumn ? h : w); ++b) {
                const int x = byColumn ? a : b, y = byColumn ? b : a;
                if (figure.At(x, y)) {
                    bitOf[static_cast<size_t>(y * w + x)] = cells_;
                    cellAt_.push_back({x, y});
                    ++cells_;
                }
            }
        if (cells_ > 64)
            throw std::invalid_argument("RandomTiling: more than 64 cells");
        // Shifting a 64-bit value by 64 is undefined, hence the separate case. Three cells give (1
        // << 3) - 1 = 7, and an empty figure gives 0.
        full_ = cells_ == 64 ? ~uint64_t{0} : (uint64_t{1} << cells_) - 1;
        auto bit = [&](int x, int y) { return x >= 0 && y >= 0 && x < w && y < h ? bitOf[static_cast<size_t>(y * w + x)] : -1; };
        neighbours_.assign(static_cast<size_t>(cells_), 0);
        for (int i = 0; i < cells_; ++i) {
            const solver::Cell c = cellAt_[static_cast<size_t>(i)];
            for (const solver::Cell& d : {solver::Cell{1, 0}, solver::Cell{-1, 0}, solver::Cell{0, 1}, solver::Cell{0, -1}})
                if (const int n = bit(c.x + d.x, c.y + d.y); n >= 0)
                    neighbours_[static_cast<size_t>(i)] |= uint64_t{1} << n;
        }
        byLowest_.resize(static_cast<size_t>(cells_));
        for (int t = 0; t < solver::TypeCount; ++t) {
            if (limits_[static_cast<size_t>(t)] <= 0)
                continue;
            const auto& orientations = PieceOrientations(t);
            for (size_t o = 0; o < orientations.size(); ++o)
                for (int oy = -4; oy < h; ++oy)
                    for (int ox = -4; ox < w; ++ox) {
                        uint64_t mask = 0;
                        bool fits = true;
                        for (const solver::Cell& q : orientations[o].Squares) {
                            const int b = bit(ox + q.x, oy + q.y);
                            if (b < 0) {
                                fits = false;
                                break;
                            }
                            mask |= uint64_t{1} << b;
                        }
                        // Filing by lowest bit puts each placement in exactly one list. When
                        // fillFrom reaches cell 5, cells 0 to 4 are covered, so a placement that
                        // covers cell 5 without overlap must have 5 as its lowest bit, and one
                        // list holds all the candidates.
                        if (fits)
                            byLowest_[static_cast<size_t>(std::countr_zero(mask))].push_back(
                                {t, static_cast<int>(o), {ox, oy}, mask});
                    }
        }
        // All random draws of the search happen here. The lists must not change afterwards, since
        // chosen_ points into them.
        for (std::vector<Placement>& list : byLowest_)
            rng.Shuffle(list);
    }

    // Empty both when no covering exists and when the node limit stopped the search.
    std::optional<solver::Tiling> Run()
    {
        if (!fillFrom(0))
            return std::nullopt;
        solver::Tiling tiling;
        for (const Placement* p : chosen_) {
            const PieceOrientation& o = PieceOrientations(p->type)[static_cast<size_t>(p->orientation)];
            solver::PlacedPiece piece;
            piece.PentoType = static_cast<int16_t>(p->type);
            piece.RotationCount = o.RotationCount;
            piece.FlipCount = o.FlipCount;
            piece.Origin = p->origin;
            for (size_t i = 0; i < 5; ++i)
                piece.Squares[i] = {p->origin.x + o.Squares[i].x, p->origin.y + o.Squares[i].y};
            tiling.push_back(piece);
        }
        return tiling;
    }

    uint64_t Nodes() const { return nodes_; }

private:
    // False when some uncovered region cannot be filled by whole pieces.
    bool regionsFit(uint64_t covered) const
    {
        uint64_t open = full_ & ~covered;
        while (open) {
            // Isolates the lowest open bit as the seed of a flood fill: open = 1100 in binary
            // gives 0100. Each pass adds the neighbours of the whole region and stops when nothing
            // new is reached.
            uint64_t region = open & (~open + 1);
            for (;;) {
                uint64_t grown = region;
                for (uint64_t m = region; m; m &= m - 1)
                    grown |= neighbours_[static_cast<size_t>(std::countr_zero(m))];
                grown &= open;
                if (grown == region)
                    break;
                region = grown;
            }
            // Pieces cover five cells each and cannot span separate regions, so a region of 7 is a
            // dead end. Passing is necessary but not sufficient: a region of 5 may still match no
            // piece left.
            if (std::popcount(region) % 5 != 0)
                return false;
            open &= ~region;
        }
        return true;
    }

    bool fillFrom(uint64_t covered)
    {
        // Must come before the bit scan: with nothing uncovered, countr_zero would return 64,
        // which is no valid list index.
        if (covered == full_)
            return true;
        const int cell = std::countr_zero(~covered & full_);
        for (const Placement& p : byLowest_[static_cast<size_t>(cell)]) {
            if ((p.mask & covered) || used_[static_cast<size_t>(p.type)] >= limits_[static_cast<size_t>(p.type)])
                continue;
            // A limit of 0 means no limit. Once it is reached, each caller up the stack undoes its
            // piece and stops here at its next usable candidate, so the whole search unwinds.
            if (maxNodes_ != 0 && nodes_ >= maxNodes_)
                return false;
            // Counted before the region check, so placements rejected by that check use up the
            // limit too.
            ++nodes_;
            const uint64_t next = covered | p.mask;
            if (!regionsFit(next))
                continue;
            ++used_[static_cast<size_t>(p.type)];
            chosen_.push_back(&p);
            if (fillFrom(next))
                return true;
            // Undo in step with the two lines before the call, so the next candidate sees the
            // counts and list as they were.
            chosen_.pop_back();
            --used_[static_cast<size_t>(p.type)];
        }
        return false;
    }

    solver::PieceCounts limits_;
    solver::PieceCounts used_{};
    uint64_t maxNodes_;
    uint64_t nodes_ = 0;
    int cells_ = 0;
    uint64_t full_ = 0;
    std::vector<solver::Cell> cellAt_;
    std::vector<uint64_t> neighbours_;
    std::vector<std::vector<Placement>> byLowest_;
    std::vector<const Placement*> chosen_;
};

} // namespace

const std::vector<PieceOrientation>& PieceOrientations(int type)
{
    // Built once, on first use, and then shared by all searches. A type out of range, negative
    // ones included, makes at() throw.
    static const std::array<std::vector<PieceOrientation>, solver::TypeCount> all = [] {
        std::array<std::vector<PieceOrientation>, solver::TypeCount> a;
        for (int t = 0; t < solver::TypeCount; ++t)
            a[static_cast<size_t>(t)] = buildOrientations(t);
        return a;
    }();
    return all.at(static_cast<size_t>(type));
}

TilingSearch RandomTiling(const solver::Figure& figure, const solver::PieceCounts& limits, Rng& rng,
                          uint64_t maxNodes)
{
    Search search(figure, limits, rng, maxNodes);
    TilingSearch result;
    // Run comes before Nodes, which would otherwise still be 0; the count is reported for failed
    // searches too.
    result.Tiling = search.Run();
    result.Nodes = search.Nodes();
    return result;
}

solver::PieceCounts PiecesOf(const solver::Tiling& tiling)
{
    solver::PieceCounts counts{};
    for (const solver::PlacedPiece& p : tiling)
        ++counts[static_cast<size_t>(p.PentoType)];
    return counts;
}

} // namespace generator
