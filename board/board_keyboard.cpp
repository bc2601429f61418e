// How a board is played from the keyboard: the marked piece, carrying by whole cells, turning, dropping.
#include "pentowindow.h"

#include "board/board_surface.h"
#include "platform/rounding.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

const QString RotateQuestion = QStringLiteral(
    "In easy mode, the pentominoes don't need to be rotated or flipped.  Are you sure you want to rotate?");

bool isUndoOrRedo(const QKeyEvent* key)
{
    return key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)
        || key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y)
        || key->keyCombination() == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
}

const QString FlipQuestion = QStringLiteral(
    "In easy mode, the pentominoes don't need to be rotated or flipped.  Are you sure you want to flip?");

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

void PENTOWINDOW::TakeKeyboardFocus()
{
    keyField_->setFocus(Qt::OtherFocusReason);
}

bool PENTOWINDOW::keyFieldEvent(QEvent* event)
{
    auto* key = static_cast<QKeyEvent*>(event);
    if (event->type() == QEvent::ShortcutOverride) {
        // The key field would take these as its own text undo, which flips the piece; the
        // window's undo is meant.
        return isUndoOrRedo(key);
    }
    if (isUndoOrRedo(key))
        return true;
    const bool shown = carry_->Floating() && carry_->ShownOn(this);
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
        else if (!carry_->Floating())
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
        if (carry_->Floating())
            emit KeyRequested(KeyRequest::PutBack);
        return true;
    case Qt::Key_F6:
        emit KeyRequested(KeyRequest::OtherBoard);
        return true;
    default:
        return false;
    }
}

bool PENTOWINDOW::MarkNextPiece(bool forward)
{
    if (!cells_.grid)
        return false;
    // Reading order of each piece's first cell: rows from the top, then columns from the left.
    std::vector<int32_t> order;
    for (int r = 0; r < cells_.grid->Height(); ++r)
        for (int c = 0; c < cells_.grid->Width(); ++c) {
            const int32_t id = cells_.grid->PentoID(c, r);
            if (id > 0 && std::find(order.begin(), order.end(), id) == order.end())
                order.push_back(id);
        }
    if (order.empty()) {
        SetKeyMark(0);
        return false;
    }
    const auto at = std::find(order.begin(), order.end(), renderer_->KeyMark());
    const auto n = static_cast<ptrdiff_t>(order.size());
    ptrdiff_t next = 0;
    if (at == order.end())
        next = forward ? 0 : n - 1;
    else
        next = ((at - order.begin()) + (forward ? 1 : n - 1)) % n;
    SetKeyMark(order[static_cast<size_t>(next)]);
    return true;
}

bool PENTOWINDOW::PickUpMarked()
{
    const int32_t mark = renderer_->KeyMark();
    if (carry_->Floating() || !cells_.grid || cells_.tile <= 0 || mark <= 0)
        return false;
    const Area box = renderer_->CellsBoxOf(mark);
    if (box.Right <= box.Left) {
        renderer_->SetKeyMark(0, false);
        return false;
    }
    const int c0 = box.Left / cells_.tile;
    const int r0 = box.Top / cells_.tile;
    // Any cell of the piece does, as a press would use the one under the pointer.
    int pc = -1;
    int pr = -1;
    for (int c = c0; c < cells_.grid->Width() && pc < 0; ++c)
        for (int r = r0; r < cells_.grid->Height() && pc < 0; ++r)
            if (cells_.grid->PentoID(c, r) == mark) {
                pc = c;
                pr = r;
            }
    std::shared_ptr<PENTO> piece = cells_.grid->PentoAt(pc, pr);
    renderer_->SetKeyMark(0, false); // drawn away with the piece's cells below
    emit Float(piece);
    if (!piece)
        return false;
    SetFloatingPento(piece);
    if (pickup_ && cells_.grid->PentoID(pc, pr) > 0)
        cells_.grid->RemovePento(pc, pr);
    // One cell wider all round: the neighbours' outlines facing the piece go with it.
    const int32_t t = cells_.tile;
    renderer_->SetRepaintArea({box.Left - t, box.Top - t, box.Right + t, box.Bottom + t});
    keysTake();
    placeFloatAtCell(c0, r0);
    if (!pointer_->Captured()) {
        pointer_->SetCaptured(true);
        emit Capture();
    }
    updateWatch();
    ExtendRepaintArea();
    RedrawArea();
    carry_->Changed(this);
    return true;
}

void PENTOWINDOW::keysTake()
{
    // Held here by the keys from where this board shows it, until the pointer moves.
    pointer_->HoldHere();
    carry_->KeysTake(this, services_.mouse->CursorPos());
}

void PENTOWINDOW::placeFloatAtCell(int c, int r)
{
    PENTO& piece = *carry_->Piece();
    const int t = cells_.tile;
    c = std::clamp(c, 0, std::max(0, cells_.grid->Width() - piece.Width()));
    r = std::clamp(r, 0, std::max(0, cells_.grid->Height() - piece.Height()));
    piece.SetPosition(static_cast<int16_t>(c * t), static_cast<int16_t>(r * t));
    // Centred as the pointer would have it, so that a pointer taking over later finds it so.
    carry_->SetGrab(carry_->CentreOf(this));
}

QPoint PENTOWINDOW::nearestCell() const
{
    // The drop rule's nearest cell for the piece's top-left corner where this board shows it.
    const QPoint corner = carry_->CornerOn(this);
    const double t = cells_.tile;
    auto cellOf = [&](int pixel) {
        const double v = std::floor((pixel + t / 2) / t);
        return static_cast<int>(v);
    };
    return {cellOf(corner.x()), cellOf(corner.y())};
}

void PENTOWINDOW::TakeFloatingPento()
{
    if (!carry_->Floating() || !carry_->Piece() || !cells_.grid || cells_.tile <= 0)
        return;
    const PENTO& piece = *carry_->Piece();
    // The first cell in reading order where a drop would be accepted; the top-left one otherwise.
    int fc = 0;
    int fr = 0;
    bool found = false;
    for (int r = 0; r < cells_.grid->Height() && !found; ++r)
        for (int c = 0; c < cells_.grid->Width() && !found; ++c) {
            bool fits = true;
            for (int i = 0; i < 5 && fits; ++i) {
                const int x = c + piece.GridX(i);
                const int y = r + piece.GridY(i);
                fits = x < cells_.grid->Width() && y < cells_.grid->Height()
                    && cells_.grid->PentoID(x, y) == PENTOGRID::Empty;
            }
            if (fits) {
                fc = c;
                fr = r;
                found = true;
            }
        }
    keysTake();
    placeFloatAtCell(fc, fr);
    pointer_->SetCaptured(true);
    updateWatch();
    pointer_->SetCursor(CursorShape::Clear);
    TakeKeyboardFocus();
    renderer_->SetRepaintArea(renderer_->PieceBox());
    RedrawArea();
    carry_->Changed(this);
}

void PENTOWINDOW::LetGoOfFloatingPento()
{
    if (carry_->Holder() == this)
        carry_->PointerTakes();
    pointer_->SetCaptured(false);
    carry_->Hide(this);
    updateWatch();
    if (!carry_->Floating())
        return;
    pointer_->SetCursor(CursorShape::Default);
    ExtendRepaintArea();
    RedrawArea();
}

void PENTOWINDOW::KeyMove(int dx, int dy)
{
    if (!carry_->Floating() || !carry_->ShownOn(this) || !carry_->Piece() || !cells_.grid || cells_.tile <= 0)
        return;
    const QPoint cell = nearestCell();
    ExtendRepaintArea();
    keysTake();
    placeFloatAtCell(cell.x() + dx, cell.y() + dy);
    ExtendRepaintArea();
    RedrawArea();
    carry_->Changed(this);
}

void PENTOWINDOW::KeyTurn(bool clockwise)
{
    if (!carry_->Floating() || !carry_->ShownOn(this) || !carry_->Piece() || !cells_.grid || cells_.tile <= 0)
        return;
    if (!askEasyMode(RotateQuestion) || !carry_->Floating())
        return;
    const QPoint cell = nearestCell();
    ExtendRepaintArea();
    keysTake();
    for (int i = 0; i < (clockwise ? 1 : 3); ++i)
        carry_->Piece()->Rotate();
    placeFloatAtCell(cell.x(), cell.y());
    ExtendRepaintArea();
    RedrawArea();
    carry_->Changed(this);
}

void PENTOWINDOW::KeyDrop()
{
    if (!carry_->Floating() || !carry_->ShownOn(this) || !carry_->Piece())
        return;
    // Down where it lies, as a left press at its grab point would put it: the pointer has no part.
    pointer_->HoldHere();
    pointer_->SetLastButton(1);
    const PENTO& piece = *carry_->Piece();
    pointer_->DropAt(QPoint(piece.X(), piece.Y()) + carry_->Grab());
}

void PENTOWINDOW::turnKeyText()
{
    // The changed text is what flips the piece, through keyChanged.
    const double next = 1.0 - leadingNumber(keyField_->text());
    keyField_->setText(QString::number(next, 'f', 0));
}

void PENTOWINDOW::keyChanged()
{
    if (!carry_->Floating())
        return;
    if (!askEasyMode(FlipQuestion) || !carry_->Floating())
        return;
    carry_->Piece()->Flip();
    ExtendRepaintArea();
    RedrawArea();
    carry_->Changed(this);
}
