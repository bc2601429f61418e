// Placement rule, ids, lifting off and shifting the interior of a puzzle grid.
#include "pentogrid.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Keeps two records of the same placement in step: cells_ holds a piece id per cell, and pieces_
// holds the pieces under a key made from that id. AddPento writes both, RemovePento and Clear undo
// both, and a shift moves the cells and the piece positions together. Ids come from nextId_, which
// only Clear sets back, so a piece that is lifted and placed again gets a new id. Clone and SameAs
// copy and compare the whole state.
std::string keyFor(int32_t id)
{
    // Appended rather than "P" + text: GCC 12 warns of a false overlap in the operator+ form.
    std::string key(1, 'P');
    key += std::to_string(id);
    return key;
}

} // namespace

bool PENTOGRID::inStore(int x, int y) const
{
    // The bounds are inclusive because the store has one extra column and row. The test for an
    // empty store is needed as well: before SetGridSize both sizes are 0, and cell (0, 0) would
    // pass the bounds.
    return !cells_.empty() && x >= 0 && y >= 0 && x <= width_ && y <= height_;
}

size_t PENTOGRID::index(int x, int y) const
{
    // Cells lie column by column, height + 1 to a column: with height 8, cell (2, 3) is at 2 * 9 +
    // 3 = 21. There is no range check here, so callers test the cell first.
    return static_cast<size_t>(x) * static_cast<size_t>(height_ + 1) + static_cast<size_t>(y);
}

void PENTOGRID::checkedIndex(int x, int y) const
{
    if (!inStore(x, y))
        throw std::out_of_range("PENTOGRID: cell outside the grid");
}

int32_t& PENTOGRID::cell(int x, int y)
{
    return cells_[index(x, y)];
}

int32_t PENTOGRID::cell(int x, int y) const
{
    return cells_[index(x, y)];
}

std::shared_ptr<PENTO> PENTOGRID::findPiece(int32_t id) const
{
    const std::string key = keyFor(id);
    const auto it = std::find_if(pieces_.begin(), pieces_.end(), [&](const Entry& e) { return e.Key == key; });
    return it == pieces_.end() ? nullptr : it->Pento;
}

int32_t PENTOGRID::PentoID(int x, int y) const
{
    return inStore(x, y) ? cell(x, y) : 0;
}

void PENTOGRID::SetGridSize(int16_t width, int16_t height)
{
    width_ = width;
    height_ = height;
    // A 10 x 6 grid gets 11 * 7 = 77 cells; a negative size gets none, and inStore then refuses
    // every cell.
    const size_t count
        = width >= 0 && height >= 0 ? static_cast<size_t>(width + 1) * static_cast<size_t>(height + 1) : 0;
    cells_.assign(count, Empty);
}

void PENTOGRID::SetGridFramed(int16_t width, int16_t height)
{
    SetGridSize(width, height);
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y) {
            // For 12 x 8 the ring leaves x 1 to 10 and y 1 to 6 free, the same range that
            // shiftInterior moves.
            const bool ring = x == 0 || y == 0 || x == width - 1 || y == height - 1;
            cell(x, y) = ring ? Background : Empty;
        }
}

bool PENTOGRID::AddPento(const std::shared_ptr<PENTO>& piece, int x, int y)
{
    // The whole check comes before the first write, which is why a refusal leaves the grid as it
    // was.
    if (!piece || !CanAddPento(*piece, x, y))
        return false;
    // The grid shares the piece with the caller. Turning it while it lies here would not change
    // the cells, so lift it off first.
    pieces_.push_back({keyFor(nextId_), piece});
    for (int i = 0; i < 5; ++i)
        cell(x + piece->GridX(i), y + piece->GridY(i)) = nextId_;
    ++nextId_;
    piece->SetPosition(static_cast<int16_t>(x), static_cast<int16_t>(y));
    return true;
}

bool PENTOGRID::CanAddPento(const PENTO& piece, int x, int y) const
{
    for (int i = 0; i < 5; ++i) {
        const int cx = x + piece.GridX(i);
        const int cy = y + piece.GridY(i);
        // The bounds test must stand first, since cell() does not check its index.
        if (!inStore(cx, cy) || cell(cx, cy) != Empty)
            return false;
    }
    return true;
}

std::shared_ptr<PENTO> PENTOGRID::PentoAt(int x, int y) const
{
    checkedIndex(x, y);
    const int32_t id = cell(x, y);
    // Empty and background cells hold 0 and -1, so only a positive value is looked up.
    return id > 0 ? findPiece(id) : nullptr;
}

std::shared_ptr<PENTO> PENTOGRID::RemovePento(int x, int y)
{
    checkedIndex(x, y);
    const int32_t id = cell(x, y);
    const std::string key = keyFor(id);
    const auto it = std::find_if(pieces_.begin(), pieces_.end(), [&](const Entry& e) { return e.Key == key; });
    // An empty or background cell also ends here: its key would be "P0" or "P-1", and ids start at
    // 1. Nothing has been changed at this point.
    if (it == pieces_.end())
        throw std::out_of_range("PENTOGRID: no piece with id " + std::to_string(id));
    std::shared_ptr<PENTO> piece = it->Pento;
    pieces_.erase(it);

    // The origin is the smallest x and the smallest y taken separately and need not be a covered
    // cell. An unturned F placed at (3, 2) covers (4, 2) and (3, 3) but not (3, 2), and still gets
    // (3, 2) back.
    int minX = x;
    int minY = y;
    for (int cx = 0; cx < width_; ++cx) {
        for (int cy = 0; cy < height_; ++cy) {
            if (cell(cx, cy) == id) {
                cell(cx, cy) = Empty;
                minX = std::min(minX, cx);
                minY = std::min(minY, cy);
            }
        }
    }
    piece->SetPosition(static_cast<int16_t>(minX), static_cast<int16_t>(minY));
    return piece;
}

void PENTOGRID::SetGridEmpty(int x, int y)
{
    checkedIndex(x, y);
    cell(x, y) = Empty;
}

void PENTOGRID::SetGridBackground(int x, int y)
{
    checkedIndex(x, y);
    cell(x, y) = Background;
}

bool PENTOGRID::IsEmpty(int x, int y) const
{
    checkedIndex(x, y);
    return cell(x, y) == Empty;
}

bool PENTOGRID::IsBackground(int x, int y) const
{
    checkedIndex(x, y);
    return cell(x, y) == Background;
}

void PENTOGRID::Clear()
{
    // Runs over the extra column and row too. Background cells are negative and stay, which keeps
    // the figure.
    for (int x = 0; x <= width_; ++x)
        for (int y = 0; y <= height_; ++y)
            if (inStore(x, y) && cell(x, y) > 0)
                cell(x, y) = Empty;
    pieces_.clear();
    nextId_ = 1;
}

void PENTOGRID::shiftPieces(int dx, int dy)
{
    for (const Entry& e : pieces_)
        e.Pento->SetPosition(static_cast<int16_t>(e.Pento->X() + dx), static_cast<int16_t>(e.Pento->Y() + dy));
}

// Shifts the interior (everything inside the one-cell ring) by one cell. A piece or background cell
// on the leading edge blocks the move; the cells left behind become empty.
void PENTOGRID::shiftInterior(int dx, int dy)
{
    const int right = width_ - 2;
    const int bottom = height_ - 2;
    for (int x = 1; x <= right; ++x)
        for (int y = 1; y <= bottom; ++y) {
            const bool leading
                = (dx < 0 && x == 1) || (dx > 0 && x == right) || (dy < 0 && y == 1) || (dy > 0 && y == bottom);
            // The whole leading edge is examined before anything moves, so a blocked shift changes
            // neither cells nor positions.
            if (leading && PentoID(x, y) != 0)
                return;
        }
    shiftPieces(dx, dy);
    // Reading from a copy is necessary. On a move right, column 1 is emptied first, and column 2
    // would then read that emptied column instead of its old content.
    const std::vector<int32_t> before = cells_;
    for (int x = 1; x <= right; ++x)
        for (int y = 1; y <= bottom; ++y) {
            const int fromX = x - dx;
            const int fromY = y - dy;
            // A source on the ring counts as outside, so background from the frame is not drawn
            // into the interior: on a move right, column 1 would read from column 0 and becomes
            // empty.
            const bool inside = fromX >= 1 && fromX <= right && fromY >= 1 && fromY <= bottom;
            cell(x, y) = inside ? before[index(fromX, fromY)] : Empty;
        }
}

void PENTOGRID::MoveLeft()
{
    shiftInterior(-1, 0);
}

void PENTOGRID::MoveRight()
{
    shiftInterior(1, 0);
}

void PENTOGRID::MoveUp()
{
    shiftInterior(0, -1);
}

void PENTOGRID::MoveDown()
{
    shiftInterior(0, 1);
}

PENTOGRID PENTOGRID::Clone() const
{
    // This copy still shares its pieces with the original until the loop gives it its own.
    PENTOGRID copy = *this;
    for (Entry& e : copy.pieces_)
        if (e.Pento)
            e.Pento = std::make_shared<PENTO>(*e.Pento);
    return copy;
}

bool PENTOGRID::SameAs(const PENTOGRID& other) const
{
    // The next id counts too, so a grid on which a piece was placed and lifted again differs from
    // its earlier state although the cells match.
    if (width_ != other.width_ || height_ != other.height_ || nextId_ != other.nextId_ || cells_ != other.cells_
        || pieces_.size() != other.pieces_.size())
        return false;
    for (size_t i = 0; i < pieces_.size(); ++i) {
        const Entry& a = pieces_[i];
        const Entry& b = other.pieces_[i];
        // The two negations catch the case where just one of the pieces is null.
        if (a.Key != b.Key || !a.Pento != !b.Pento)
            return false;
        if (!a.Pento)
            continue;
        const PENTO& p = *a.Pento;
        const PENTO& q = *b.Pento;
        if (p.PentoType() != q.PentoType() || p.RotationCount != q.RotationCount || p.FlipCount != q.FlipCount
            || p.X() != q.X() || p.Y() != q.Y() || p.SquareCount() != q.SquareCount())
            return false;
        for (int s = 0; s < 5; ++s)
            if (p.GridX(s) != q.GridX(s) || p.GridY(s) != q.GridY(s))
                return false;
    }
    return true;
}
