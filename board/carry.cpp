// The floating piece of one window; see carry.h.
#include "carry.h"

#include "platform/rounding.h"

#include <algorithm>
#include <utility>

// Holds the one piece a window's boards share, so that they agree on where it is. Attach starts it
// floating on one board, HoldOn and KeysTake move it to another, and Dropped or Clear ends the
// float. Its position is kept in the holder's surface pixels; CornerOn converts it for the other
// boards by way of the screen. NextLanding turns that position, or the pointer's, into the cells a
// drop would fill. The state changes notify no board by themselves, so the caller follows them
// with Changed. Boards are plain pointers and must Leave before they are destroyed.
Carry::~Carry()
{
    // The list is moved out first, so views_ is already empty if a board calls back in during the
    // loop.
    const std::vector<View*> views = std::exchange(views_, {});
    shown_.clear();
    for (View* v : views)
        v->CarryGone();
}

void Carry::Join(View* view)
{
    if (std::find(views_.begin(), views_.end(), view) != views_.end())
        return;
    views_.push_back(view);
    shown_.push_back({view, false});
}

void Carry::Leave(View* view)
{
    views_.erase(std::remove(views_.begin(), views_.end(), view), views_.end());
    shown_.erase(std::remove_if(shown_.begin(), shown_.end(), [view](const Shown& s) { return s.view == view; }),
                 shown_.end());
    // The piece goes on floating without a holder; NextLanding then gives nothing until HoldOn
    // names a new one.
    if (holder_ == view)
        holder_ = nullptr;
    if (droppedOn_ == view)
        droppedOn_ = nullptr;
}

Carry::View* Carry::ViewAt(QPoint screen) const
{
    for (View* v : views_)
        if (v->CarryContains(screen))
            return v;
    return nullptr;
}

std::shared_ptr<PENTO> Carry::PieceOf(const View* view) const
{
    if (floating_ || droppedOn_ == view)
        return piece_;
    return nullptr;
}

void Carry::Attach(const std::shared_ptr<PENTO>& piece, View* on)
{
    if (floating_ && piece_ == piece)
        return;
    piece_ = piece;
    floating_ = true;
    droppedOn_ = nullptr;
    holder_ = on;
    // CentreOf reads piece_, so the new piece must be stored before this.
    grab_ = CentreOf(on);
    byKeys_ = false;
    pointerOnSurface_ = false;
    // A new piece is shown nowhere else until the pointer or the keys bring it there.
    for (Shown& s : shown_)
        if (s.view != on)
            s.shown = false;
}

void Carry::Dropped(View* on)
{
    floating_ = false;
    droppedOn_ = on;
    byKeys_ = false;
}

void Carry::Clear(View* by)
{
    if (floating_) {
        floating_ = false;
        piece_.reset();
        droppedOn_ = nullptr;
        byKeys_ = false;
    } else if (droppedOn_ == by) {
        droppedOn_ = nullptr;
        piece_.reset();
    }
}

void Carry::HoldOn(View* view)
{
    // Returning early keeps a grab point set through SetGrab; only a real change of board centres
    // it again.
    if (holder_ == view)
        return;
    holder_ = view;
    grab_ = CentreOf(view);
    pointerOnSurface_ = false;
}

QPoint Carry::GrabOf(const View* view) const
{
    return view == holder_ ? grab_ : CentreOf(view);
}

QPoint Carry::CentreOf(const View* view) const
{
    if (!piece_ || !view)
        return {};
    // Tile 25 and a piece 3 by 2 cells give 37.5 and 25, so the centre is (38, 25).
    const double t = view->CarryTileSize();
    return {platform::RoundHalfEven(t * piece_->Width() / 2.0), platform::RoundHalfEven(t * piece_->Height() / 2.0)};
}

QPoint Carry::CornerOn(const View* view) const
{
    if (!piece_)
        return {};
    const QPoint corner(piece_->X(), piece_->Y());
    if (view == holder_ || !holder_)
        return corner;
    // With the holder's origin at (100, 50), corner (20, 30) and grab (40, 40), the held point is
    // (160, 120) on the screen. A board at (400, 50) with centre (30, 30) gets (-270, 40), which
    // is off its left edge.
    const QPoint held = holder_->CarrySurfaceOrigin() + corner + grab_;
    return held - view->CarrySurfaceOrigin() - CentreOf(view);
}

bool Carry::ShownOn(const View* view) const
{
    for (const Shown& s : shown_)
        if (s.view == view)
            return s.shown;
    return false;
}

void Carry::Show(View* view)
{
    for (Shown& s : shown_)
        if (s.view == view)
            s.shown = true;
}

void Carry::Hide(View* view)
{
    for (Shown& s : shown_)
        if (s.view == view)
            s.shown = false;
}

void Carry::ShowOnlyOn(View* view)
{
    for (Shown& s : shown_)
        s.shown = s.view == view;
}

void Carry::ShowOnOthersToo(View* view)
{
    for (Shown& s : shown_)
        if (s.view != view)
            s.shown = true;
}

void Carry::KeysTake(View* view, QPoint pointer)
{
    HoldOn(view);
    // Noted only when the keys take over, so further key presses do not move the point KeysKeep
    // compares with.
    if (!byKeys_)
        keysPointer_ = pointer;
    byKeys_ = true;
    ShowOnlyOn(view);
}

bool Carry::KeysKeep(QPoint pointer)
{
    if (!byKeys_)
        return false;
    if (pointer == keysPointer_)
        return true;
    byKeys_ = false;
    return false;
}

void Carry::PointerOnSurface(View* view, QPoint at)
{
    if (view != holder_)
        return;
    pointerOnSurface_ = true;
    pointerAt_ = at;
}

void Carry::PointerOffSurface(View* view)
{
    if (view == holder_)
        pointerOnSurface_ = false;
}

QPoint Carry::NearestCell(QPoint corner, int tile)
{
    // With tile 20, corner 29 gives 39 / 20 = 1 and corner 30 gives 40 / 20 = 2. The tile must not
    // be 0; both callers here check that first.
    const double half = tile / 2.0;
    return {platform::RoundHalfEven(corner.x() + half) / tile, platform::RoundHalfEven(corner.y() + half) / tile};
}

QPoint Carry::DropCellAt(QPoint press) const
{
    const int t = holder_ ? holder_->CarryTileSize() : 0;
    return t > 0 ? NearestCell(press - grab_, t) : QPoint();
}

std::optional<Carry::Landing> Carry::NextLanding() const
{
    if (!floating_ || !piece_ || !holder_ || !ShownOn(holder_))
        return std::nullopt;
    const PENTOGRID* grid = holder_->CarryGrid();
    const int t = holder_->CarryTileSize();
    if (!grid || t <= 0)
        return std::nullopt;
    QPoint cell;
    // The keys move the piece itself, so its own corner counts; for the pointer, the corner is
    // worked out from where a press would be.
    if (byKeys_)
        cell = NearestCell(QPoint(piece_->X(), piece_->Y()), t);
    else if (pointerOnSurface_)
        cell = DropCellAt(pointerAt_);
    else
        return std::nullopt;
    Landing landing{holder_, cell, {}, grid->CanAddPento(*piece_, cell.x(), cell.y())};
    for (int i = 0; i < 5; ++i)
        landing.cells[static_cast<size_t>(i)] = cell + QPoint(piece_->GridX(i), piece_->GridY(i));
    return landing;
}

void Carry::Changed(const View* by) const
{
    // A copy: a board may leave while it redraws.
    const std::vector<View*> views = views_;
    for (View* v : views)
        if (v != by)
            v->CarryUpdated();
}
