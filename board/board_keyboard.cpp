// How a board is played from the keyboard: the marked piece, carrying by whole cells, turning, dropping.
#include "pentowindow.h"

#include "board/board_surface.h"
#include "platform/rounding.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// Plays a board from the key field. eventFilter hands that field's key events to keyFieldEvent,
// which acts on the board's piece or emits KeyRequested for what lies beyond it. A carry begins in
// PickUpMarked or TakeFloatingPento, goes on by whole cells in KeyMove and KeyTurn, and ends in
// KeyDrop, which takes the same path as a left press. While keyCarry_ is set, a pointer that has
// not moved cannot pull the piece back to itself. Changes to the piece or the mark set or extend
// repaintArea_ before RedrawArea.
const char* const RotateQuestion = QT_TRANSLATE_NOOP(
    "PENTOWINDOW",
    "In easy mode, the pentominoes don't need to be rotated or flipped.  Are you sure you want to rotate?");
// Partly transparent, so the piece's own colour still shows; the mark must therefore be drawn over
// the pieces, not under them.
const QColor MarkTint(255, 255, 255, 110);
const QColor MarkEdge(20, 20, 70);
constexpr int MarkEdgeWidth = 3;

bool isUndoOrRedo(const QKeyEvent* key)
{
    // Redo's standard keys differ between platforms, so Ctrl+Y and Ctrl+Shift+Z are accepted by
    // name on every one.
    return key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)
        || key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y)
        || key->keyCombination() == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
}

} // namespace

// Focus goes to the key field because eventFilter passes on key events from that widget alone.
void PENTOWINDOW::TakeKeyboardFocus()
{
    keyField_->setFocus(Qt::OtherFocusReason);
}

// True makes eventFilter swallow the event, so the key field never sees it; false lets the field
// treat it as typing.
bool PENTOWINDOW::keyFieldEvent(QEvent* event)
{
    auto* key = static_cast<QKeyEvent*>(event);
    if (event->type() == QEvent::ShortcutOverride) {
        // The key field would take these as its own text undo, which flips the piece; the
        // window's undo is meant.
        return isUndoOrRedo(key);
    }
    // The press itself is swallowed too, or the field would still undo its text and flip the
    // piece.
    if (isUndoOrRedo(key))
        return true;
    // A piece that floats but is not shown here can be neither dropped nor replaced: Enter then
    // does nothing, yet is still consumed.
    const bool shown = pentoFloating_ && floatShown_;
    switch (key->key()) {
    case Qt::Key_Tab:
        emit KeyRequested(KeyRequest::NextPiece);
        return true;
    case Qt::Key_Backtab:
        emit KeyRequested(KeyRequest::PreviousPiece);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (shown)
            KeyDrop();
        else if (!pentoFloating_)
            PickUpMarked();
        return true;
    case Qt::Key_Left:
        KeyMove(-1, 0);
        return true;
    case Qt::Key_Right:
        KeyMove(1, 0);
        return true;
    case Qt::Key_Up:
        KeyMove(0, -1);
        return true;
    case Qt::Key_Down:
        KeyMove(0, 1);
        return true;
    case Qt::Key_PageDown:
        KeyTurn(true);
        return true;
    case Qt::Key_PageUp:
        KeyTurn(false);
        return true;
    case Qt::Key_Escape:
        if (pentoFloating_)
            emit KeyRequested(KeyRequest::PutBack);
        return true;
    case Qt::Key_F6:
        emit KeyRequested(KeyRequest::OtherBoard);
        return true;
    // Other keys reach the field; a change they make to its text flips the piece through
    // keyChanged.
    default:
        return false;
    }
}

PENTOWINDOW::Area PENTOWINDOW::cellsBoxOf(int32_t id) const
{
    // Starts inside out, so the first matching cell sets all four sides. With 20-pixel tiles,
    // cells in columns 2 to 3 of row 1 give 40, 20, 80, 40: right and bottom lie just past the
    // piece.
    Area box{std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max(), 0, 0};
    if (!grid_ || id <= 0)
        return {};
    const int32_t t = tileSize_;
    bool any = false;
    for (int c = 0; c < grid_->Width(); ++c)
        for (int r = 0; r < grid_->Height(); ++r)
            if (grid_->PentoID(c, r) == id) {
                any = true;
                box.Left = std::min(box.Left, c * t);
                box.Top = std::min(box.Top, r * t);
                box.Right = std::max(box.Right, (c + 1) * t);
                box.Bottom = std::max(box.Bottom, (r + 1) * t);
            }
    // Without a match the inside-out box must not escape; callers recognise the empty one by Right
    // <= Left.
    return any ? box : Area{};
}

void PENTOWINDOW::SetKeyMark(int32_t id)
{
    // Measured before keyMark_ changes, so that the old mark's cells are repainted without it.
    const Area before = cellsBoxOf(keyMark_);
    keyMark_ = id;
    const Area after = cellsBoxOf(keyMark_);
    // Only the two marks' boxes (and the floating piece's, which RedrawArea keeps) are composed.
    Area area = pentoFloating_ ? repaintArea_ : Area{};
    bool empty = !pentoFloating_;
    for (const Area& a : {before, after}) {
        if (a.Right <= a.Left)
            continue;
        if (empty) {
            area = a;
            empty = false;
        } else {
            area = {std::min(area.Left, a.Left), std::min(area.Top, a.Top), std::max(area.Right, a.Right),
                    std::max(area.Bottom, a.Bottom)};
        }
    }
    // The mark has already changed by now; only the painting is skipped.
    if (empty || resizing_ || !Redraw)
        return;
    repaintArea_ = area;
    RedrawArea();
}

bool PENTOWINDOW::MarkNextPiece(bool forward)
{
    if (!grid_)
        return false;
    // Reading order of each piece's first cell: rows from the top, then columns from the left.
    std::vector<int32_t> order;
    for (int r = 0; r < grid_->Height(); ++r)
        for (int c = 0; c < grid_->Width(); ++c) {
            const int32_t id = grid_->PentoID(c, r);
            if (id > 0 && std::find(order.begin(), order.end(), id) == order.end())
                order.push_back(id);
        }
    if (order.empty()) {
        SetKeyMark(0);
        return false;
    }
    // A mark that is 0 or whose piece has left the board is not found, and the walk starts at the
    // first or last piece. Going back adds n - 1 to keep the remainder from turning negative: with
    // three pieces, back from index 0 gives (0 + 2) % 3 = 2.
    const auto at = std::find(order.begin(), order.end(), keyMark_);
    const auto n = static_cast<ptrdiff_t>(order.size());
    ptrdiff_t next = 0;
    if (at == order.end())
        next = forward ? 0 : n - 1;
    else
        next = ((at - order.begin()) + (forward ? 1 : n - 1)) % n;
    SetKeyMark(order[static_cast<size_t>(next)]);
    return true;
}

// Follows the order of surfacePress: emit Float, take the piece as floating, then remove it from
// the grid if pickup_ is set.
bool PENTOWINDOW::PickUpMarked()
{
    if (pentoFloating_ || !grid_ || tileSize_ <= 0 || keyMark_ <= 0)
        return false;
    const Area box = cellsBoxOf(keyMark_);
    if (box.Right <= box.Left) {
        keyMark_ = 0;
        return false;
    }
    const int c0 = box.Left / tileSize_;
    const int r0 = box.Top / tileSize_;
    // Any cell of the piece does, as a press would use the one under the pointer.
    int pc = -1;
    int pr = -1;
    // The box's corner cell may be a gap in the piece's shape, so a cell it really covers is
    // searched for from there.
    for (int c = c0; c < grid_->Width() && pc < 0; ++c)
        for (int r = r0; r < grid_->Height() && pc < 0; ++r)
            if (grid_->PentoID(c, r) == keyMark_) {
                pc = c;
                pr = r;
            }
    std::shared_ptr<PENTO> piece = grid_->PentoAt(pc, pr);
    keyMark_ = 0;
    emit Float(piece);
    // As with a press, a handler of Float may have taken the piece away.
    if (!piece)
        return false;
    SetFloatingPento(piece);
    if (pickup_ && grid_->PentoID(pc, pr) > 0)
        grid_->RemovePento(pc, pr);
    // One cell wider all round: the neighbours' outlines facing the piece go with it.
    const int32_t t = tileSize_;
    repaintArea_ = {box.Left - t, box.Top - t, box.Right + t, box.Bottom + t};
    placeFloatAtCell(c0, r0);
    floatShown_ = true;
    if (!captured_) {
        captured_ = true;
        emit Capture();
    }
    // From here watchAt leaves the piece alone until the pointer moves from where it rests now.
    startKeyCarry();
    updateWatch();
    ExtendRepaintArea();
    RedrawArea();
    return true;
}

// Takes cells but stores pixels, the unit of a floating piece's position. On a board 10 wide, a
// piece 3 wide is held to columns 0 to 7; the inner max keeps the clamp's range valid when the
// piece is larger than the board. The caller must have checked the piece, the grid and the tile
// size.
void PENTOWINDOW::placeFloatAtCell(int c, int r)
{
    PENTO& piece = *floatingPento_;
    const int t = tileSize_;
    c = std::clamp(c, 0, std::max(0, grid_->Width() - piece.Width()));
    r = std::clamp(r, 0, std::max(0, grid_->Height() - piece.Height()));
    piece.SetPosition(static_cast<int16_t>(c * t), static_cast<int16_t>(r * t));
    // Centred as the pointer would have it, so that a pointer taking over later finds it so.
    grabX_ = static_cast<int16_t>(platform::RoundHalfEven(static_cast<double>(t) * piece.Width() / 2));
    grabY_ = static_cast<int16_t>(platform::RoundHalfEven(static_cast<double>(t) * piece.Height() / 2));
}

QPoint PENTOWINDOW::nearestCell() const
{
    // The drop rule's nearest cell for the piece's top-left corner.
    const PENTO& piece = *floatingPento_;
    const double t = tileSize_;
    // With 20-pixel tiles, pixel 49 gives cell 2 and pixel 50 gives cell 3. The floor matters
    // below zero: -15 gives -1, where a plain conversion to int would give 0.
    auto cellOf = [&](int pixel) {
        const double v = std::floor((pixel + t / 2) / t);
        return static_cast<int>(v);
    };
    return {cellOf(piece.X()), cellOf(piece.Y())};
}

// Gives a piece that is already floating a place on this board and hands it to the keyboard.
void PENTOWINDOW::TakeFloatingPento()
{
    if (!pentoFloating_ || !floatingPento_ || !grid_ || tileSize_ <= 0)
        return;
    const PENTO& piece = *floatingPento_;
    // The first cell in reading order where a drop would be accepted; the top-left one otherwise.
    int fc = 0;
    int fr = 0;
    bool found = false;
    for (int r = 0; r < grid_->Height() && !found; ++r)
        for (int c = 0; c < grid_->Width() && !found; ++c) {
            bool fits = true;
            for (int i = 0; i < 5 && fits; ++i) {
                const int x = c + piece.GridX(i);
                const int y = r + piece.GridY(i);
                fits = x < grid_->Width() && y < grid_->Height() && grid_->PentoID(x, y) == PENTOGRID::Empty;
            }
            if (fits) {
                fc = c;
                fr = r;
                found = true;
            }
        }
    placeFloatAtCell(fc, fr);
    repaintArea_ = {};
    floatShown_ = true;
    // Set without emitting Capture, unlike in PickUpMarked.
    captured_ = true;
    startKeyCarry();
    updateWatch();
    setCursorShape(CursorShape::Clear);
    TakeKeyboardFocus();
    const PENTO& p = *floatingPento_;
    // Set outright to the piece's box in pixels: 3 by 2 cells at (40, 20) with 20-pixel tiles give
    // 40, 20, 100, 60.
    repaintArea_ = {p.X(), p.Y(), p.X() + p.Width() * tileSize_, p.Y() + p.Height() * tileSize_};
    RedrawArea();
}

// The piece goes on floating; this board merely stops showing it and ends its keyboard carry.
void PENTOWINDOW::LetGoOfFloatingPento()
{
    keyCarry_ = false;
    captured_ = false;
    if (!pentoFloating_) {
        floatShown_ = false;
        updateWatch();
        return;
    }
    floatShown_ = false;
    updateWatch();
    setCursorShape(CursorShape::Default);
    ExtendRepaintArea();
    RedrawArea();
}

void PENTOWINDOW::startKeyCarry()
{
    // Sampled only as a carry begins. Sampling at every key would hide a pointer move made between
    // two keys.
    if (!keyCarry_)
        keyPointer_ = services_.mouse->CursorPos();
    keyCarry_ = true;
}

// Not a plain query: the first position that differs, even by one pixel, ends the carry and gives
// the piece back to the pointer.
bool PENTOWINDOW::keyboardKeeps(QPoint pointer)
{
    if (!keyCarry_)
        return false;
    if (pointer == keyPointer_)
        return true;
    keyCarry_ = false;
    return false;
}

void PENTOWINDOW::KeyMove(int dx, int dy)
{
    if (!pentoFloating_ || !floatShown_ || !floatingPento_ || !grid_ || tileSize_ <= 0)
        return;
    // Starting from the nearest cell snaps a piece the pointer left between cells: with 20-pixel
    // tiles, X 47 is cell 2, and a step right puts it at 60.
    const QPoint cell = nearestCell();
    startKeyCarry();
    ExtendRepaintArea();
    placeFloatAtCell(cell.x() + dx, cell.y() + dy);
    ExtendRepaintArea();
    RedrawArea();
}

void PENTOWINDOW::KeyTurn(bool clockwise)
{
    if (!pentoFloating_ || !floatShown_ || !floatingPento_ || !grid_ || tileSize_ <= 0)
        return;
    // The piece may be gone by the time the question is answered, hence the second test.
    if (!askEasyMode(tr(RotateQuestion)) || !pentoFloating_)
        return;
    const QPoint cell = nearestCell();
    startKeyCarry();
    ExtendRepaintArea();
    // Three clockwise quarter turns make one turn back.
    for (int i = 0; i < (clockwise ? 1 : 3); ++i)
        floatingPento_->Rotate();
    // Turning can swap width and height, so the cell is clamped anew: an upright 1 by 5 piece in
    // column 9 of 10 lands in column 5 once it lies flat.
    placeFloatAtCell(cell.x(), cell.y());
    ExtendRepaintArea();
    RedrawArea();
}

void PENTOWINDOW::KeyDrop()
{
    if (!pentoFloating_ || !floatShown_ || !floatingPento_)
        return;
    const PENTO& piece = *floatingPento_;
    // dropAt subtracts the grab again, so the piece's own corner decides the cell. A refused drop
    // emits DropError and leaves the piece floating.
    surfacePress(QPoint(piece.X() + grabX_, piece.Y() + grabY_), Qt::LeftButton);
}

void PENTOWINDOW::drawKeyMark(QImage& buffer) const
{
    if (keyMark_ <= 0 || !grid_ || !gridAssigned_ || tileSize_ <= 0)
        return;
    const int t = tileSize_;
    QPainter p(&buffer);
    for (int c = 0; c < grid_->Width(); ++c)
        for (int r = 0; r < grid_->Height(); ++r) {
            if (grid_->PentoID(c, r) != keyMark_)
                continue;
            // The buffer's origin is the repaint area's corner: column 3 with 20-pixel tiles and
            // Left 40 is drawn at x 20.
            const int x = c * t - repaintArea_.Left;
            const int y = r * t - repaintArea_.Top;
            p.fillRect(x, y, t, t, MarkTint);
            // A dark edge along the piece's border, inside its cells.
            const int w = std::min(MarkEdgeWidth, t / 4 + 1);
            // A side is drawn where the neighbour has another id. At the board's rim this asks
            // PentoID about cells outside the grid, so it must not answer with the marked id
            // there.
            if (grid_->PentoID(c, r - 1) != keyMark_)
                p.fillRect(x, y, t, w, MarkEdge);
            if (grid_->PentoID(c, r + 1) != keyMark_)
                p.fillRect(x, y + t - w, t, w, MarkEdge);
            if (grid_->PentoID(c - 1, r) != keyMark_)
                p.fillRect(x, y, w, t, MarkEdge);
            if (grid_->PentoID(c + 1, r) != keyMark_)
                p.fillRect(x + t - w, y, w, t, MarkEdge);
        }
}
