// Placement rule, ids, lifting off and shifting the interior of a puzzle grid.
#include "pentogrid.h"

#include <algorithm>
#include <stdexcept>

namespace {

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
    return !cells_.empty() && x >= 0 && y >= 0 && x <= width_ && y <= height_;
}

size_t PENTOGRID::index(int x, int y) const
{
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
    const size_t count = width >= 0 && height >= 0 ? static_cast<size_t>(width + 1) * static_cast<size_t>(height + 1) : 0;
    cells_.assign(count, Empty);
}

bool PENTOGRID::AddPento(const std::shared_ptr<PENTO>& piece, int x, int y)
{
    if (!piece)
        return false;
    for (int i = 0; i < 5; ++i) {
        const int cx = x + piece->GridX(i);
        const int cy = y + piece->GridY(i);
        if (!inStore(cx, cy) || cell(cx, cy) != Empty)
            return false;
    }
    pieces_.push_back({keyFor(nextId_), piece});
    for (int i = 0; i < 5; ++i)
        cell(x + piece->GridX(i), y + piece->GridY(i)) = nextId_;
    ++nextId_;
    piece->SetPosition(static_cast<int16_t>(x), static_cast<int16_t>(y));
    return true;
}

std::shared_ptr<PENTO> PENTOGRID::PentoAt(int x, int y) const
{
    checkedIndex(x, y);
    const int32_t id = cell(x, y);
    return id > 0 ? findPiece(id) : nullptr;
}

std::shared_ptr<PENTO> PENTOGRID::RemovePento(int x, int y)
{
    checkedIndex(x, y);
    const int32_t id = cell(x, y);
    const std::string key = keyFor(id);
    const auto it = std::find_if(pieces_.begin(), pieces_.end(), [&](const Entry& e) { return e.Key == key; });
    if (it == pieces_.end())
        throw std::out_of_range("PENTOGRID: no piece with id " + std::to_string(id));
    std::shared_ptr<PENTO> piece = it->Pento;
    pieces_.erase(it);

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

void PENTOGRID::MoveLeft()
{
    for (int y = 1; y <= height_ - 2; ++y)
        if (PentoID(1, y) != 0)
            return;
    shiftPieces(-1, 0);
    for (int x = 1; x <= width_ - 3; ++x)
        for (int y = 1; y <= height_ - 2; ++y)
            cell(x, y) = cell(x + 1, y);
    for (int y = 1; y <= height_ - 2; ++y)
        cell(width_ - 2, y) = Empty;
}

void PENTOGRID::MoveRight()
{
    for (int y = 1; y <= height_ - 2; ++y)
        if (PentoID(width_ - 2, y) != 0)
            return;
    shiftPieces(1, 0);
    for (int x = width_ - 2; x >= 2; --x)
        for (int y = 1; y <= height_ - 2; ++y)
            cell(x, y) = cell(x - 1, y);
    for (int y = 1; y <= height_ - 2; ++y)
        cell(1, y) = Empty;
}

void PENTOGRID::MoveUp()
{
    for (int x = 1; x <= width_ - 2; ++x)
        if (PentoID(x, 1) != 0)
            return;
    shiftPieces(0, -1);
    for (int y = 1; y <= height_ - 3; ++y)
        for (int x = 1; x <= width_ - 2; ++x)
            cell(x, y) = cell(x, y + 1);
    for (int x = 1; x <= width_ - 2; ++x)
        cell(x, height_ - 2) = Empty;
}

void PENTOGRID::MoveDown()
{
    for (int x = 1; x <= width_ - 2; ++x)
        if (PentoID(x, height_ - 2) != 0)
            return;
    shiftPieces(0, 1);
    for (int y = height_ - 2; y >= 2; --y)
        for (int x = 1; x <= width_ - 2; ++x)
            cell(x, y) = cell(x, y - 1);
    for (int x = 1; x <= width_ - 2; ++x)
        cell(x, 1) = Empty;
}
