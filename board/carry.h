// The floating piece of one window, with one owner: which piece, how it lies, where it is held,
// which board shows it and where a drop would land. Qt Core only; the boards are Views of it.
#pragma once

#include "model/pento.h"
#include "model/pentogrid.h"

#include <QPoint>

#include <array>
#include <memory>
#include <optional>
#include <vector>

/// The window owns its carry and hands it to each of its boards; a board on its own makes one
/// for itself. The boards draw the piece from here and feed their input into it, and the carry
/// tells the other boards what changed, so no window has to keep boards in step.
///
/// The piece's X and Y are surface positions on the holding board: the one the pointer carried it
/// over last, or the one the keys carry it on. The grab point is in that board's pixels; another
/// board centres the piece in its own tile size when it takes it. Which boards show the piece is
/// the boards' FloatShown: one board while the pointer is over it or the keys carry it there; the
/// others too once the pointer has left that board (each then watches for the pointer's return
/// and draws the piece sliding off its own edges).
class Carry {
public:
    /// A board as the carry sees it.
    class View {
    public:
        virtual ~View() = default;
        virtual const PENTOGRID* CarryGrid() const = 0;
        virtual int CarryTileSize() const = 0;
        /// Screen position of the surface's drawing area's top-left corner.
        virtual QPoint CarrySurfaceOrigin() const = 0;
        /// Whether a screen point lies on the board (margin or surface).
        virtual bool CarryContains(QPoint screen) const = 0;
        /// Something the board may show changed (the piece, where it is, whether it floats, which
        /// boards show it); the board that changed it has drawn itself already.
        virtual void CarryUpdated() = 0;

        // Input a drag hands on, from the board that took the press, in screen positions.
        virtual void DragEntered() = 0;
        virtual void DragLeft(QPoint screen) = 0;
        virtual void DragMovedTo(QPoint screen) = 0;
        virtual void DragReleasedAt(QPoint screen) = 0;
        /// A press of another button (or its double click) while the drag's button is held.
        virtual void DragPressAt(QPoint screen, int button, bool doubleClick) = 0;
        /// The carry is going away: the board makes one of its own.
        virtual void CarryGone() = 0;
    };

    /// Where a drop would put the piece now.
    struct Landing {
        View* board = nullptr;
        QPoint cell;
        std::array<QPoint, 5> cells{};
        bool accepted = false;
        bool operator==(const Landing&) const = default;
    };

    Carry() = default;
    ~Carry();
    Carry(const Carry&) = delete;
    Carry& operator=(const Carry&) = delete;

    void Join(View* view);
    void Leave(View* view);
    const std::vector<View*>& Views() const { return views_; }
    /// The board a screen point lies on, if any.
    View* ViewAt(QPoint screen) const;

    // The piece.
    bool Floating() const { return floating_; }
    /// The floating piece; after a drop, the piece put down (until another is attached or cleared).
    const std::shared_ptr<PENTO>& Piece() const { return piece_; }
    /// A board's FloatingPento: the floating piece, or the one this board put down last.
    std::shared_ptr<PENTO> PieceOf(const View* view) const;
    /// Attaches the piece, held on this board and shown on no other. The piece already floating
    /// changes nothing.
    void Attach(const std::shared_ptr<PENTO>& piece, View* on);
    /// The grid of this board took the piece: nothing floats.
    void Dropped(View* on);
    /// Nothing floats, and no board keeps the last piece (or only this board forgets it, when
    /// nothing floats).
    void Clear(View* by);

    // Where it is held.
    View* Holder() const { return holder_; }
    /// This board holds it now: the grab point centred in its tile size when it comes from another.
    void HoldOn(View* view);
    QPoint Grab() const { return grab_; }
    void SetGrab(QPoint grab) { grab_ = grab; }
    /// The grab point a board uses: the holder's, or the centre of the piece in that board's tiles.
    QPoint GrabOf(const View* view) const;
    QPoint CentreOf(const View* view) const;
    /// Where a board draws the piece's top-left corner: the piece's own position on the holder,
    /// elsewhere under the same grab point on the screen.
    QPoint CornerOn(const View* view) const;

    // Which boards show it.
    bool ShownOn(const View* view) const;
    void Show(View* view);
    void Hide(View* view);
    /// The pointer is over this board: it alone shows the piece.
    void ShowOnlyOn(View* view);
    /// The pointer has left this board while it shows the piece: the others look out for it too.
    void ShowOnOthersToo(View* view);

    // Who carries it.
    /// The keys carry it on this board (which alone shows it) until the pointer moves from here.
    void KeysTake(View* view, QPoint pointer);
    bool ByKeys() const { return byKeys_; }
    /// While the keys carry, true if the pointer is still where it was; otherwise the pointer
    /// takes over (false).
    bool KeysKeep(QPoint pointer);
    void PointerTakes() { byKeys_ = false; }
    /// The pointer over the holder's surface at this surface position (where a press would drop
    /// the piece), or off it.
    void PointerOnSurface(View* view, QPoint at);
    void PointerOffSurface(View* view);
    std::optional<QPoint> PointerPoint() const { return pointerOnSurface_ ? std::optional(pointerAt_) : std::nullopt; }

    // Where a drop would land.
    /// The designed nearest cell of a corner: nearest(v + T / 2) div T, halves to even.
    static QPoint NearestCell(QPoint corner, int tile);
    /// The cell a left press at this surface position of the holder puts the piece in.
    QPoint DropCellAt(QPoint press) const;
    /// The next drop: where Enter puts it while the keys carry, else a press at the pointer.
    std::optional<Landing> NextLanding() const;

    /// Tells the boards other than `by` that something they may show changed.
    void Changed(const View* by) const;

private:
    struct Shown {
        View* view;
        bool shown;
    };
    std::vector<View*> views_;
    std::vector<Shown> shown_;
    std::shared_ptr<PENTO> piece_;
    bool floating_ = false;
    View* droppedOn_ = nullptr;
    View* holder_ = nullptr;
    QPoint grab_;
    bool byKeys_ = false;
    QPoint keysPointer_;
    bool pointerOnSurface_ = false;
    QPoint pointerAt_;
};
