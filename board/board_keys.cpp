// How a board is played from the keyboard: the marked piece, carrying by whole cells, turning,
// mirroring, dropping.
#include "board_keys.h"

#include "board/pentowindow.h"

#include "board/board_surface.h"
#include "board/easy_mode_questions.h"
#include "platform/rounding.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

bool isUndoOrRedo(const QKeyEvent* key)
{
    return key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)
        || key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y)
        || key->keyCombination() == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
}

/// The number a text begins with, read as a BASIC Val would: optional sign, then digits.
double leadingNumber(const QString& text)
{
    int i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    double value = 0;
    for (; i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i)
        value = value * 10 + (text[i].unicode() - '0');
    return negative ? -value : value;
}

} // namespace

BoardKeys::BoardKeys(PENTOWINDOW& board, QLineEdit& field) : QObject(&board), BoardPart(board), field_(field)
{
    connect(&field_, &QLineEdit::textChanged, this, [this] { flip(); });
    field_.installEventFilter(this);
}

bool BoardKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &field_ && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)
        && key(event))
        return true;
    return QObject::eventFilter(watched, event);
}

BoardPointer& BoardKeys::pointer() const
{
    return *b_.pointer_;
}

void BoardKeys::TakeFocus()
{
    field_.setFocus(Qt::OtherFocusReason);
}

bool BoardKeys::key(QEvent* event)
{
    auto* key = static_cast<QKeyEvent*>(event);
    if (event->type() == QEvent::ShortcutOverride) {
        // The key field would take these as its own text undo, which flips the piece; the
        // window's undo is meant.
        return isUndoOrRedo(key);
    }
    if (isUndoOrRedo(key))
        return true;
    const bool shown = carry().Floating() && carry().ShownOn(me());
    switch (key->key()) {
    case Qt::Key_Tab:
        emit b_.KeyRequested(PENTOWINDOW::KeyRequest::NextPiece);
        return true;
    case Qt::Key_Backtab:
        emit b_.KeyRequested(PENTOWINDOW::KeyRequest::PreviousPiece);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (shown)
            Drop();
        else if (!carry().Floating())
            PickUpMarked();
        return true;
    case Qt::Key_Left:
        Move(-1, 0);
        return true;
    case Qt::Key_Right:
        Move(1, 0);
        return true;
    case Qt::Key_Up:
        Move(0, -1);
        return true;
    case Qt::Key_Down:
        Move(0, 1);
        return true;
    case Qt::Key_PageDown:
        Turn(true);
        return true;
    case Qt::Key_PageUp:
        Turn(false);
        return true;
    case Qt::Key_Escape:
        if (carry().Floating())
            emit b_.KeyRequested(PENTOWINDOW::KeyRequest::PutBack);
        return true;
    case Qt::Key_F6:
        emit b_.KeyRequested(PENTOWINDOW::KeyRequest::OtherBoard);
        return true;
    default:
        return false;
    }
}

bool BoardKeys::MarkNext(bool forward)
{
    if (!cells().grid)
        return false;
    // Reading order of each piece's first cell: rows from the top, then columns from the left.
    std::vector<int32_t> order;
    for (int r = 0; r < cells().grid->Height(); ++r)
        for (int c = 0; c < cells().grid->Width(); ++c) {
            const int32_t id = cells().grid->PentoID(c, r);
            if (id > 0 && std::find(order.begin(), order.end(), id) == order.end())
                order.push_back(id);
        }
    if (order.empty()) {
        b_.SetKeyMark(0);
        return false;
    }
    const auto at = std::find(order.begin(), order.end(), renderer().KeyMark());
    const auto n = static_cast<ptrdiff_t>(order.size());
    ptrdiff_t next = 0;
    if (at == order.end())
        next = forward ? 0 : n - 1;
    else
        next = ((at - order.begin()) + (forward ? 1 : n - 1)) % n;
    b_.SetKeyMark(order[static_cast<size_t>(next)]);
    return true;
}

bool BoardKeys::PickUpMarked()
{
    const int32_t mark = renderer().KeyMark();
    if (carry().Floating() || !cells().grid || cells().tile <= 0 || mark <= 0)
        return false;
    const BoardArea box = renderer().CellsBoxOf(mark);
    if (box.Right <= box.Left) {
        renderer().SetKeyMark(0, false);
        return false;
    }
    const int c0 = box.Left / cells().tile;
    const int r0 = box.Top / cells().tile;
    // Any cell of the piece does, as a press would use the one under the pointer.
    int pc = -1;
    int pr = -1;
    for (int c = c0; c < cells().grid->Width() && pc < 0; ++c)
        for (int r = r0; r < cells().grid->Height() && pc < 0; ++r)
            if (cells().grid->PentoID(c, r) == mark) {
                pc = c;
                pr = r;
            }
    std::shared_ptr<PENTO> piece = cells().grid->PentoAt(pc, pr);
    renderer().SetKeyMark(0, false); // drawn away with the piece's cells below
    emit b_.Float(piece);
    if (!piece)
        return false;
    b_.SetFloatingPento(piece);
    if (b_.pickup_ && cells().grid->PentoID(pc, pr) > 0)
        cells().grid->RemovePento(pc, pr);
    // One cell wider all round: the neighbours' outlines facing the piece go with it.
    const int32_t t = cells().tile;
    renderer().SetRepaintArea({box.Left - t, box.Top - t, box.Right + t, box.Bottom + t});
    take();
    placeAtCell(c0, r0);
    if (!pointer().Captured()) {
        pointer().SetCaptured(true);
        emit b_.Capture();
    }
    b_.updateWatch();
    renderer().ExtendRepaintArea();
    renderer().RedrawArea();
    carry().Changed(me());
    return true;
}

void BoardKeys::take()
{
    // Held here by the keys from where this board shows it, until the pointer moves.
    pointer().HoldHere();
    carry().KeysTake(me(), b_.services_.mouse->CursorPos());
}

void BoardKeys::placeAtCell(int c, int r)
{
    PENTO& piece = *carry().Piece();
    const int t = cells().tile;
    c = std::clamp(c, 0, std::max(0, cells().grid->Width() - piece.Width()));
    r = std::clamp(r, 0, std::max(0, cells().grid->Height() - piece.Height()));
    piece.SetPosition(static_cast<int16_t>(c * t), static_cast<int16_t>(r * t));
    // Centred as the pointer would have it, so that a pointer taking over later finds it so.
    carry().SetGrab(carry().CentreOf(me()));
}

QPoint BoardKeys::nearestCell() const
{
    // The drop rule's nearest cell for the piece's top-left corner where this board shows it.
    const QPoint corner = carry().CornerOn(me());
    const double t = cells().tile;
    auto cellOf = [&](int pixel) {
        const double v = std::floor((pixel + t / 2) / t);
        return static_cast<int>(v);
    };
    return {cellOf(corner.x()), cellOf(corner.y())};
}

void BoardKeys::TakeFloating()
{
    if (!carry().Floating() || !carry().Piece() || !cells().grid || cells().tile <= 0)
        return;
    const PENTO& piece = *carry().Piece();
    // The first cell in reading order where a drop would be accepted; the top-left one otherwise.
    int fc = 0;
    int fr = 0;
    bool found = false;
    for (int r = 0; r < cells().grid->Height() && !found; ++r)
        for (int c = 0; c < cells().grid->Width() && !found; ++c) {
            bool fits = true;
            for (int i = 0; i < 5 && fits; ++i) {
                const int x = c + piece.GridX(i);
                const int y = r + piece.GridY(i);
                fits = x < cells().grid->Width() && y < cells().grid->Height()
                    && cells().grid->PentoID(x, y) == PENTOGRID::Empty;
            }
            if (fits) {
                fc = c;
                fr = r;
                found = true;
            }
        }
    take();
    placeAtCell(fc, fr);
    pointer().SetCaptured(true);
    b_.updateWatch();
    pointer().SetCursor(BoardCursor::Clear);
    TakeFocus();
    renderer().SetRepaintArea(renderer().PieceBox());
    renderer().RedrawArea();
    carry().Changed(me());
}

void BoardKeys::LetGo()
{
    if (carry().Holder() == me())
        carry().PointerTakes();
    pointer().SetCaptured(false);
    carry().Hide(me());
    b_.updateWatch();
    if (!carry().Floating())
        return;
    pointer().SetCursor(BoardCursor::Default);
    renderer().ExtendRepaintArea();
    renderer().RedrawArea();
}

void BoardKeys::Move(int dx, int dy)
{
    if (!carry().Floating() || !carry().ShownOn(me()) || !carry().Piece() || !cells().grid || cells().tile <= 0)
        return;
    const QPoint cell = nearestCell();
    renderer().ExtendRepaintArea();
    take();
    placeAtCell(cell.x() + dx, cell.y() + dy);
    renderer().ExtendRepaintArea();
    renderer().RedrawArea();
    carry().Changed(me());
}

void BoardKeys::Turn(bool clockwise)
{
    if (!carry().Floating() || !carry().ShownOn(me()) || !carry().Piece() || !cells().grid || cells().tile <= 0)
        return;
    if (!b_.askEasyMode(easy_mode::RotateQuestion()) || !carry().Floating())
        return;
    const QPoint cell = nearestCell();
    renderer().ExtendRepaintArea();
    take();
    for (int i = 0; i < (clockwise ? 1 : 3); ++i)
        carry().Piece()->Rotate();
    placeAtCell(cell.x(), cell.y());
    renderer().ExtendRepaintArea();
    renderer().RedrawArea();
    carry().Changed(me());
}

void BoardKeys::Drop()
{
    if (!carry().Floating() || !carry().ShownOn(me()) || !carry().Piece())
        return;
    // Down where it lies, as a left press at its grab point would put it: the pointer has no part.
    pointer().HoldHere();
    pointer().SetLastButton(1);
    const PENTO& piece = *carry().Piece();
    pointer().DropAt(QPoint(piece.X(), piece.Y()) + carry().Grab());
}

void BoardKeys::TurnText()
{
    // The changed text is what flips the piece, through flip.
    const double next = 1.0 - leadingNumber(field_.text());
    field_.setText(QString::number(next, 'f', 0));
}

void BoardKeys::flip()
{
    if (!carry().Floating())
        return;
    if (!b_.askEasyMode(easy_mode::FlipQuestion()) || !carry().Floating())
        return;
    carry().Piece()->Flip();
    renderer().ExtendRepaintArea();
    renderer().RedrawArea();
    carry().Changed(me());
}
