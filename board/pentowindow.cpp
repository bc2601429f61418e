// The board's state, properties, settings and public methods.
#include "pentowindow.h"

#include "board/board_accessible.h"
#include "board/board_surface.h"
#include "platform/focus_mark.h"
#include "platform/rounding.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QResizeEvent>
#include <QWindow>

#include <algorithm>
#include <stdexcept>

namespace {

// Builds the board widget, connects its parts and passes Qt's events and the host's calls on to
// them. A host assigns a grid, then sets the tile size, which loads the texture sheet and centres
// the surface. Mouse events go to the pointer's part, and changes made by another board arrive
// through CarryUpdated, which adjusts the watch and redraws the piece. Full repaints all pass
// through fullRepaint, which Redraw and resizing_ can hold back. The carry in use is either the
// board's own or the host's, and the board has to be joined to exactly that one.
const QColor BoardColour(0xC0, 0xC0, 0xFF);

} // namespace

PENTOWINDOW::PENTOWINDOW(const platform::Services& services, QWidget* parent)
    : QWidget(parent), services_(services), ownCarry_(std::make_unique<Carry>()), carry_(ownCarry_.get())
{
    // The board starts on its own carry, so it works without a host that shares one.
    carry_->Join(this);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, BoardColour);
    setPalette(pal);
    setAutoFillBackground(true);
    setMouseTracking(true);

    surface_ = new BoardSurface(this, services_.fastPut);
    // Carry::View is a private base, so the cast has to be made here, inside the class;
    // make_unique could not convert the board itself.
    renderer_ = std::make_unique<BoardRenderer>(cells_, *surface_, *static_cast<Carry::View*>(this), DropPreview);
    renderer_->SetCarry(carry_);
    renderer_->Redrawn = board_accessible::Watch(*this);
    surface_->SetFrameWidth(borderStyle_ == 1 ? 2 : 0);

    keyField_ = new QLineEdit(this);
    keyField_->setObjectName(QStringLiteral("txtKey"));
    keys_ = new BoardKeys(*this, *keyField_);
    // Needs both the surface and the key field, as it places one by the other's geometry; the same
    // goes for the focus mark below.
    placeKeyFieldOutOfSight();
    markFocusOnFrame();

    pointer_ = std::make_unique<BoardPointer>(*this);
    watch_ = std::make_unique<PointerWatch>(services_, *this);
    watch_->Looked = [this](QPoint p) { pointer_->Looked(p); };
    watch_->LostSight = [this] { pointer_->LostSight(); };
}

PENTOWINDOW::~PENTOWINDOW()
{
    // A shared carry can outlive the board and would keep a dangling pointer; the board's own
    // would call CarryGone on it while it is being destroyed.
    carry_->Leave(this);
}

void PENTOWINDOW::SetCarry(Carry* carry)
{
    Carry* next = carry ? carry : ownCarry_.get();
    if (next == carry_)
        return;
    // Leaving also clears this board as holder in the old carry. Joining the new one starts it as
    // not showing the piece, so updateWatch must come after both.
    carry_->Leave(this);
    carry_ = next;
    carry_->Join(this);
    renderer_->SetCarry(carry_);
    pointer_->ForgetDrag();
    updateWatch();
}

void PENTOWINDOW::CarryGone()
{
    if (!ownCarry_)
        return; // the board's own, as the board itself goes
    // No Leave here: the carry that is going has already emptied its own lists.
    carry_ = ownCarry_.get();
    carry_->Join(this);
    renderer_->SetCarry(carry_);
    pointer_->ForgetDrag();
    updateWatch();
}

QPoint PENTOWINDOW::CarrySurfaceOrigin() const
{
    const platform::ScreenRect r = services_.mouse->ScreenRectOf(surface_);
    const int f = surface_->FrameWidth();
    // The frame is part of the widget's rectangle but not of the drawing area: a widget at (300,
    // 200) with a frame of 2 gives (302, 202).
    return {r.left + f, r.top + f};
}

bool PENTOWINDOW::CarryContains(QPoint screen) const
{
    // By the widget's own geometry: no need to ask the display server.
    return isVisible() && rect().contains(mapFromGlobal(screen));
}

void PENTOWINDOW::CarryUpdated()
{
    updateWatch();
    // Nothing floats any more: the invisible cursor goes, except on the board the piece went down
    // on, which resets its own once it has told of the drop.
    if (!carry_->Floating() && pointer_->Cursor() == CursorShape::Clear && !carry_->PieceOf(this))
        pointer_->SetCursor(CursorShape::Default);
    // Redrawn where it was drawn and where it is drawn now; nothing to do for a board that shows
    // it neither before nor after.
    if (renderer_->DrewPiece() || (carry_->Floating() && carry_->ShownOn(this))) {
        ExtendRepaintArea();
        RedrawArea();
    }
}

void PENTOWINDOW::requireGrid() const
{
    if (!cells_.grid)
        throw std::logic_error("PENTOWINDOW: no grid assigned");
}

int16_t PENTOWINDOW::EmptyCount() const
{
    requireGrid();
    // Only cells with id 0 count; every other id is passed over.
    int16_t count = 0;
    for (int c = 0; c < cells_.grid->Width(); ++c)
        for (int r = 0; r < cells_.grid->Height(); ++r)
            if (cells_.grid->PentoID(c, r) == 0)
                ++count;
    return count;
}

void PENTOWINDOW::MoveLeft()
{
    requireGrid();
    // The grid moves even while Redraw is false; only the repaint is held back then.
    cells_.grid->MoveLeft();
    PaintAll();
}

void PENTOWINDOW::MoveRight()
{
    requireGrid();
    cells_.grid->MoveRight();
    PaintAll();
}

void PENTOWINDOW::MoveUp()
{
    requireGrid();
    cells_.grid->MoveUp();
    PaintAll();
}

void PENTOWINDOW::MoveDown()
{
    requireGrid();
    cells_.grid->MoveDown();
    PaintAll();
}

void PENTOWINDOW::PaintAll()
{
    fullRepaint();
}

void PENTOWINDOW::RemoveFloatingPento()
{
    // The carry is cleared first, so that the watch and the repaint find no piece. The other
    // boards are told last, and this one is left out because it has just repainted itself.
    carry_->Clear(this);
    updateWatch();
    pointer_->SetCursor(CursorShape::Default);
    fullRepaint();
    carry_->Changed(this);
}

void PENTOWINDOW::ShowFloatingPento()
{
    carry_->Show(this);
    updateWatch();
}

void PENTOWINDOW::HideFloatingPento()
{
    if (!carry_->Floating())
        return;
    // Hidden already, the surface shows no piece to erase; the other board's Capture comes on
    // every move over its margin.
    const bool shown = carry_->ShownOn(this);
    // The state was read above because this call clears it.
    carry_->Hide(this);
    updateWatch();
    if (!shown)
        return;
    // The area has to grow by the piece's box first, as RedrawArea composes just that area.
    ExtendRepaintArea();
    RedrawArea();
}

void PENTOWINDOW::SetFloatingPento(const std::shared_ptr<PENTO>& piece)
{
    if (!piece)
        throw std::invalid_argument("PENTOWINDOW: a floating piece is required");
    // Has to be worked out before Attach, after which the piece floats in any case and the
    // comparison would always be true.
    const bool same = carry_->Floating() && carry_->Piece() == piece;
    carry_->Attach(piece, this);
    pointer_->CatchUpIdleWatch();
    updateWatch();
    pointer_->SetCursor(CursorShape::Clear);
    ExtendRepaintArea();
    if (!same)
        carry_->Changed(this);
}

void PENTOWINDOW::SetBlockTexture(const QImage& image)
{
    // Changes the tile size but not the layout: the surface keeps its geometry until SetTileSize
    // or a resize.
    cells_.tile = renderer_->SetBlockTexture(image);
}

void PENTOWINDOW::SetBackTexture(const QImage& image)
{
    renderer_->SetBackTexture(image);
    fullRepaint();
}

void PENTOWINDOW::SetGrid(PENTOGRID* grid)
{
    cells_.grid = grid;
    // Stays true even when the grid is set to null, which is why resizeEvent tests the pointer as
    // well.
    cells_.assigned = true;
}

void PENTOWINDOW::ExtendRepaintArea()
{
    renderer_->ExtendRepaintArea();
}

void PENTOWINDOW::RedrawArea()
{
    renderer_->RedrawArea();
}

QList<QPoint> PENTOWINDOW::PreviewCells() const
{
    return renderer_->PreviewCells();
}

bool PENTOWINDOW::PreviewAccepted() const
{
    return renderer_->PreviewAccepted();
}

void PENTOWINDOW::SetHintMarks(std::vector<HintMark> marks)
{
    // The second argument is the condition fullRepaint checks, so marks set during a resize or
    // with Redraw off are not drawn at once.
    renderer_->SetHintMarks(std::move(marks), !resizing_ && Redraw);
}

void PENTOWINDOW::SetKeyMark(int32_t id)
{
    renderer_->SetKeyMark(id, !resizing_ && Redraw);
}

void PENTOWINDOW::SetBorderStyle(int16_t style)
{
    // Checked before anything is stored, so a refused style leaves the old one in place.
    if (style != 0 && style != 1)
        throw std::invalid_argument("PENTOWINDOW: BorderStyle must be 0 or 1");
    borderStyle_ = style;
    surface_->SetFrameWidth(style == 1 ? 2 : 0);
    markFocusOnFrame();
}

// The margin is the part of the ring's thickness that the frame does not cover: the whole
// thickness without a frame, and 0 once the frame is at least as wide.
void PENTOWINDOW::markFocusOnFrame()
{
    // The window's focus ring lies on the frame (or just outside a frameless surface): never
    // where the drawing goes past Qt straight to the screen.
    platform::FocusMark::MarkAround(*keyField_, {surface_},
                                    std::max(0, platform::FocusMark::Thickness - surface_->FrameWidth()));
}

void PENTOWINDOW::ReadProperties(const BoardProperties& properties)
{
    SetBlockTexture(properties.ReadImage(QStringLiteral("BlockTexture")));
    SetBackTexture(properties.ReadImage(QStringLiteral("BackTexture")));
    // Set after the textures, so on a new board, where Redraw is still false, the repaint inside
    // SetBackTexture does nothing.
    Redraw = true;
    const int16_t style = properties.ReadInt16(QStringLiteral("BorderStyle"), DefaultBorderStyle);
    // SetBorderStyle throws on other values, so a stored 7, say, becomes the default 1 and loading
    // goes on.
    SetBorderStyle(style == 0 || style == 1 ? style : DefaultBorderStyle);
    SetPickup(properties.ReadBool(QStringLiteral("Pickup"), DefaultPickup));
    watch_->SetOn(true);
    updateWatch();
    SetDisplayHint(properties.ReadBool(QStringLiteral("DisplayHint"), DefaultDisplayHint));
}

void PENTOWINDOW::WriteProperties(BoardProperties& properties) const
{
    properties.WriteImage(QStringLiteral("BlockTexture"), renderer_->BlockTexture());
    properties.WriteImage(QStringLiteral("BackTexture"), renderer_->BackTexture());
    properties.WriteInt16(QStringLiteral("BorderStyle"), borderStyle_, DefaultBorderStyle);
    properties.WriteBool(QStringLiteral("Pickup"), pickup_, DefaultPickup);
    properties.WriteBool(QStringLiteral("DisplayHint"), displayHint_, DefaultDisplayHint);
}

void PENTOWINDOW::InitProperties()
{
    pickup_ = DefaultPickup;
    displayHint_ = DefaultDisplayHint;
}

// Works the state out afresh from the carry and the pointer's part, so callers must change those
// first.
void PENTOWINDOW::updateWatch()
{
    // Looking out while this board shows the piece, or has yet to report the pointer gone.
    watch_->Update(carry_->ShownOn(this) && (carry_->Floating() || pointer_->Captured()));
}

void PENTOWINDOW::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    watch_->SetOn(true);
    // Asks Qt whether the pointer is over the board now instead of waiting for an enter event.
    watch_->SetInside(underMouse());
    updateWatch();
}

void PENTOWINDOW::hideEvent(QHideEvent* event)
{
    watch_->SetOn(false);
    watch_->SetInside(false);
    updateWatch();
    QWidget::hideEvent(event);
}

void PENTOWINDOW::mousePressEvent(QMouseEvent* event)
{
    // Pressed over the margin: nothing to do there, but the moves until the release come here.
    pointer_->MarginPressed();
    QWidget::mousePressEvent(event);
}

void PENTOWINDOW::mouseReleaseEvent(QMouseEvent* event)
{
    pointer_->MarginReleased();
    QWidget::mouseReleaseEvent(event);
}

void PENTOWINDOW::mouseMoveEvent(QMouseEvent* event)
{
    pointer_->MarginMoved(*event);
}

void PENTOWINDOW::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    pointer_->Entered();
}

void PENTOWINDOW::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    pointer_->Left();
}

void PENTOWINDOW::wheelEvent(QWheelEvent* event)
{
    // QWidget's own handler is not called, so accepting or ignoring the event is left to the
    // pointer's part.
    pointer_->Wheel(event);
}

bool PENTOWINDOW::askEasyMode(const QString& question)
{
    if (!fEasyMode)
        return true;
    platform::MessageRequest request;
    request.text = question;
    request.buttons = platform::MsgButtons::YesNo;
    request.icon = platform::MsgIcon::Warning;
    request.defaultButton = platform::MsgAnswer::No;
    // Any answer but Yes refuses the turn and leaves easy mode on, so the next attempt asks again.
    // One Yes ends the questions until a host sets fEasyMode again.
    if (services_.messages->Show(window(), request) != platform::MsgAnswer::Yes)
        return false;
    fEasyMode = false;
    return true;
}

QString PENTOWINDOW::SetTileSize(int16_t n)
{
    if (n == 0)
        return {};
    if (n < 0)
        throw std::invalid_argument("PENTOWINDOW: the tile size must not be negative");
    cells_.tile = n;
    if (QString error = renderer_->LoadSheet(); !error.isEmpty())
        return error;

    // layoutSurface uses the grid without a check of its own. By this point the tile size has
    // changed and the sheet is loaded, even if this throws.
    requireGrid();
    layoutSurface();
    return {};
}

void PENTOWINDOW::surfaceScaleChanged(int scale)
{
    if (renderer_) // the surface fits its image while it is made, before the renderer is there
        renderer_->BuildTextures(scale);
}

void PENTOWINDOW::layoutSurface()
{
    const int w = cells_.grid->Width() * cells_.tile;
    const int h = cells_.grid->Height() * cells_.tile;
    // A board 500 wide with 11 columns of 40 leaves 60, so the surface starts at 30. On a board
    // 400 wide it starts at -20 and is clipped equally on both sides.
    surface_->setGeometry(platform::RoundHalfEven((width() - w) / 2.0), platform::RoundHalfEven((height() - h) / 2.0),
                          w, h);
    surface_->FitImage();
}

void PENTOWINDOW::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Holds back full repaints while the layout is in progress; it must be cleared before the
    // single repaint at the end.
    resizing_ = true;
    if (cells_.assigned && cells_.grid) {
        // The same layout TileSize gives, which the hosts set right after a resize anyway.
        layoutSurface();
    } else {
        surface_->setGeometry(0, 0, width(), height());
        surface_->FitImage();
    }
    resizing_ = false;
    // Comes after the layout because it takes its position and width from the surface.
    placeKeyFieldOutOfSight();
    fullRepaint();
}

void PENTOWINDOW::placeKeyFieldOutOfSight()
{
    // Below the bottom edge: clipped away, yet it can hold the keyboard focus.
    keyField_->setGeometry(surface_->x(), height(), std::max(surface_->width(), 40), keyField_->sizeHint().height());
}

void PENTOWINDOW::fullRepaint()
{
    // A repaint skipped here is not made up for later: whoever turns Redraw back on has to call
    // PaintAll.
    if (resizing_ || !Redraw)
        return;
    renderer_->RepaintAll();
}
