// Two searches, both blind to the program's random generator. First a depth-first search over the
// panel's cells in reading order: the first undecided cell is either covered by a piece whose first
// square lands there, or left empty while spare cells remain; pieces of the same type and turns are
// one kind, so that swapping two of them is never tried twice. It packs mixed pieces densely, but
// its orderly rows waste room for some shapes that a scattered layout fits, so scattering passes
// follow: each piece in turn on any free spot, drawn by a generator of its own with a fixed seed.
#include "panel_packing.h"

#include "model/pento.h"
#include "model/pentogrid.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

using puzzle_format::PieceRecord;

namespace panel_packing {

namespace {

struct Offset {
    int dx = 0;
    int dy = 0;
    friend bool operator==(const Offset&, const Offset&) = default;
    friend auto operator<=>(const Offset&, const Offset&) = default;
};

// One orientation of a piece: its squares relative to its first square in reading order, and the
// same as one bit mask a row, for the panel's rows of bits.
struct Shape {
    std::array<Offset, 5> squares{};
    Offset first; ///< where that square lies from the piece's origin
    int16_t rotations = 0;
    int16_t flips = 0;
    int left = 0; ///< the leftmost square's column, from the first square's
    int width = 0;
    int height = 0;
    std::array<uint64_t, 5> rows{}; ///< bit k: a square in column left + k
};

struct Kind {
    std::vector<Shape> shapes;
    std::vector<size_t> pieces; ///< indices into the input, in its order
};

/// Where a piece goes: one of its kind's shapes, with its first square on a cell.
struct Spot {
    size_t shape = 0;
    int x = 0;
    int y = 0;
};

PENTO oriented(int16_t type, int rotations, int flips)
{
    PENTO piece;
    piece.SetPentoType(type);
    piece.Orient(rotations, flips);
    return piece;
}

Shape shapeOf(const PENTO& piece, int16_t rotations, int16_t flips)
{
    std::array<Offset, 5> at{};
    for (int i = 0; i < 5; ++i)
        at[static_cast<size_t>(i)] = {piece.GridX(i), piece.GridY(i)};
    const Offset first = *std::min_element(at.begin(), at.end(), [](const Offset& a, const Offset& b) {
        return a.dy != b.dy ? a.dy < b.dy : a.dx < b.dx;
    });
    Shape shape;
    shape.first = first;
    for (size_t i = 0; i < at.size(); ++i)
        shape.squares[i] = {at[i].dx - first.dx, at[i].dy - first.dy};
    std::sort(shape.squares.begin(), shape.squares.end());
    shape.rotations = rotations;
    shape.flips = flips;
    int right = 0;
    for (const Offset& o : shape.squares) {
        shape.left = std::min(shape.left, o.dx);
        right = std::max(right, o.dx);
        shape.height = std::max(shape.height, o.dy + 1);
    }
    shape.width = right - shape.left + 1;
    for (const Offset& o : shape.squares)
        shape.rows[static_cast<size_t>(o.dy)] |= uint64_t{1} << (o.dx - shape.left);
    return shape;
}

// The distinct orientations a piece may take, in the order of their counters.
std::vector<Shape> shapesFor(const PieceRecord& record, Freedom freedom)
{
    std::vector<int16_t> rotations{record.RotationCount};
    if (freedom.Rotation)
        rotations = {0, 1, 2};
    std::vector<int16_t> flips{record.FlipCount};
    if (freedom.Flip)
        flips = {0, 1};
    std::vector<Shape> shapes;
    for (int16_t r : rotations)
        for (int16_t f : flips) {
            Shape s = shapeOf(oriented(record.PentoType, r, f), r, f);
            const bool known = std::any_of(shapes.begin(), shapes.end(),
                                           [&](const Shape& other) { return other.squares == s.squares; });
            if (!known)
                shapes.push_back(s);
        }
    return shapes;
}

/// The panel's cells in reading order, open while nothing covers them: a row of bits for each row.
class Cells {
public:
    static constexpr int MaxWidth = 64;

    Cells(int width, int height) : width_(width), height_(height), rows_(static_cast<size_t>(height), 0) { }

    int Width() const { return width_; }
    size_t Count() const { return static_cast<size_t>(width_ * height_); }
    bool Open(size_t i) const { return (rows_[i / width_] >> (i % width_) & 1) != 0; }
    void SetOpen(size_t i, bool open)
    {
        const uint64_t bit = uint64_t{1} << (i % width_);
        rows_[i / width_] = open ? rows_[i / width_] | bit : rows_[i / width_] & ~bit;
    }
    /// The first open cell from i on, or Count() when there is none.
    size_t NextOpen(size_t i) const
    {
        for (size_t y = i / width_; y < rows_.size(); ++y) {
            uint64_t row = rows_[y];
            if (y == i / width_)
                row &= ~uint64_t{0} << (i % width_);
            if (row != 0)
                return y * width_ + static_cast<size_t>(std::countr_zero(row));
        }
        return Count();
    }
    int OpenCount() const
    {
        int n = 0;
        for (uint64_t row : rows_)
            n += std::popcount(row);
        return n;
    }

    bool Fits(const Shape& shape, int x, int y) const
    {
        const int left = x + shape.left;
        if (left < 0 || left + shape.width > width_ || y < 0 || y + shape.height > height_)
            return false;
        for (int r = 0; r < shape.height; ++r) {
            const uint64_t squares = shape.rows[static_cast<size_t>(r)] << left;
            if ((rows_[static_cast<size_t>(y + r)] & squares) != squares)
                return false;
        }
        return true;
    }
    void Mark(const Shape& shape, int x, int y, bool open)
    {
        const int left = x + shape.left;
        for (int r = 0; r < shape.height; ++r) {
            const uint64_t squares = shape.rows[static_cast<size_t>(r)] << left;
            uint64_t& row = rows_[static_cast<size_t>(y + r)];
            row = open ? row | squares : row & ~squares;
        }
    }

private:
    int width_;
    int height_;
    std::vector<uint64_t> rows_;
};

class DepthFirst {
public:
    DepthFirst(Cells cells, const std::vector<Kind>& kinds, int spare) : cells_(std::move(cells)), kinds_(kinds), spare_(spare)
    {
        for (const Kind& k : kinds_) {
            left_.push_back(k.pieces.size());
            remaining_ += k.pieces.size();
        }
        placed_.resize(kinds_.size());
    }

    /// Each kind's spots, in the order they were found.
    bool Run(std::vector<std::vector<Spot>>& spots)
    {
        if (!step(0))
            return false;
        spots = placed_;
        return true;
    }

private:
    bool step(size_t from)
    {
        if (remaining_ == 0)
            return true;
        from = cells_.NextOpen(from);
        if (from == cells_.Count() || ++steps_ > StepBudget)
            return false;
        const int x = static_cast<int>(from) % cells_.Width();
        const int y = static_cast<int>(from) / cells_.Width();
        for (size_t k = 0; k < kinds_.size() && steps_ <= StepBudget; ++k) {
            if (left_[k] == 0)
                continue;
            for (size_t s = 0; s < kinds_[k].shapes.size() && steps_ <= StepBudget; ++s) {
                const Shape& shape = kinds_[k].shapes[s];
                if (!cells_.Fits(shape, x, y))
                    continue;
                cells_.Mark(shape, x, y, false);
                --left_[k];
                --remaining_;
                placed_[k].push_back({s, x, y});
                if (step(from + 1))
                    return true;
                placed_[k].pop_back();
                ++remaining_;
                ++left_[k];
                cells_.Mark(shape, x, y, true);
            }
        }
        if (spare_ == 0 || steps_ > StepBudget)
            return false;
        --spare_;
        cells_.SetOpen(from, false);
        if (step(from + 1))
            return true;
        cells_.SetOpen(from, true);
        ++spare_;
        return false;
    }

    Cells cells_;
    const std::vector<Kind>& kinds_;
    int spare_;
    std::vector<size_t> left_;
    size_t remaining_ = 0;
    long steps_ = 0;
    std::vector<std::vector<Spot>> placed_;
};

// Each piece in input order on a spot drawn from every spot that takes it; a pass ends at the first
// piece that finds none.
bool scatterPasses(const Cells& empty, const std::vector<Kind>& kinds, std::span<const PieceRecord> pieces,
                   std::vector<std::vector<Spot>>& spots)
{
    std::vector<size_t> kindOf(pieces.size());
    for (size_t k = 0; k < kinds.size(); ++k)
        for (size_t i : kinds[k].pieces)
            kindOf[i] = k;
    std::mt19937 draws(1);
    std::vector<Spot> choices;
    for (int pass = 0; pass < ScatterPasses; ++pass) {
        Cells cells = empty;
        std::vector<std::vector<Spot>> placed(kinds.size());
        bool whole = true;
        long open = cells.OpenCount();
        for (size_t i = 0; i < pieces.size() && whole; ++i) {
            const Kind& kind = kinds[kindOf[i]];
            choices.clear();
            if (open < 5 * static_cast<long>(pieces.size() - i)) {
                whole = false;
                break;
            }
            for (size_t c = cells.NextOpen(0); c < cells.Count(); c = cells.NextOpen(c + 1)) {
                const int x = static_cast<int>(c) % cells.Width();
                const int y = static_cast<int>(c) / cells.Width();
                for (size_t s = 0; s < kind.shapes.size(); ++s)
                    if (cells.Fits(kind.shapes[s], x, y))
                        choices.push_back({s, x, y});
            }
            if (choices.empty()) {
                whole = false;
                break;
            }
            const Spot spot = choices[draws() % choices.size()];
            cells.Mark(kind.shapes[spot.shape], spot.x, spot.y, false);
            open -= 5;
            placed[kindOf[i]].push_back(spot);
        }
        if (whole) {
            spots = std::move(placed);
            return true;
        }
    }
    return false;
}

} // namespace

bool Pack(std::span<const PieceRecord> pieces, Freedom freedom, PENTOGRID& panel)
{
    const int width = std::max<int>(0, panel.Width());
    const int height = std::max<int>(0, panel.Height());
    if (width > Cells::MaxWidth)
        return false;
    Cells cells(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            cells.SetOpen(static_cast<size_t>(y * width + x), panel.PentoID(x, y) == PENTOGRID::Empty);
    const long spare = cells.OpenCount() - 5 * static_cast<long>(pieces.size());
    if (spare < 0)
        return false;

    std::vector<std::vector<Shape>> own(pieces.size());
    std::vector<Kind> kinds;
    for (size_t i = 0; i < pieces.size(); ++i) {
        own[i] = shapesFor(pieces[i], freedom);
        auto same = std::find_if(kinds.begin(), kinds.end(), [&](const Kind& k) {
            return std::equal(k.shapes.begin(), k.shapes.end(), own[i].begin(), own[i].end(),
                              [](const Shape& a, const Shape& b) { return a.squares == b.squares; });
        });
        if (same == kinds.end()) {
            kinds.push_back({own[i], {}});
            same = kinds.end() - 1;
        }
        same->pieces.push_back(i);
    }

    std::vector<std::vector<Spot>> spots;
    if (!DepthFirst(cells, kinds, static_cast<int>(spare)).Run(spots) && !scatterPasses(cells, kinds, pieces, spots))
        return false;

    // Each kind's spots go to its pieces in input order; the pieces then go down in input order. A
    // piece keeps its own counters for its shape: in easy mode a saved three quarter turn is not
    // shown as the quarter turn that looks the same.
    std::vector<std::pair<const Shape*, Offset>> at(pieces.size());
    for (size_t k = 0; k < kinds.size(); ++k)
        for (size_t j = 0; j < kinds[k].pieces.size(); ++j) {
            const Spot& spot = spots[k][j];
            const size_t piece = kinds[k].pieces[j];
            const Shape& shape = own[piece][spot.shape];
            at[piece] = {&shape, {spot.x - shape.first.dx, spot.y - shape.first.dy}};
        }
    for (size_t i = 0; i < pieces.size(); ++i) {
        const auto& [shape, origin] = at[i];
        panel.AddPento(std::make_shared<PENTO>(oriented(pieces[i].PentoType, shape->rotations, shape->flips)), origin.dx,
                       origin.dy);
    }
    return true;
}

} // namespace panel_packing
