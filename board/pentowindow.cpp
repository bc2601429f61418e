// The board's state, properties, settings and public methods.
#include "pentowindow.h"

#include "board/board_cursors.h"
#include "board/board_surface.h"
#include "platform/rounding.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QResizeEvent>
#include <QWindow>

#include <stdexcept>

namespace {

const QColor BoardColour(0xC0, 0xC0, 0xFF);

} // namespace

PENTOWINDOW::PENTOWINDOW(const platform::Services& services, QWidget* parent)
    : QWidget(parent), services_(services), ownCarry_(std::make_unique<Carry>()), carry_(ownCarry_.get())
{
    carry_->Join(this);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, BoardColour);
    setPalette(pal);
    setAutoFillBackground(true);
    setMouseTracking(true);

    surface_ = new BoardSurface(this);
    renderer_ = std::make_unique<BoardRenderer>(cells_, *surface_, *static_cast<Carry::View*>(this), DropPreview);
    renderer_->SetCarry(carry_);
    surface_->SetFrameWidth(borderStyle_ == 1 ? 2 : 0);

    keyField_ = new QLineEdit(this);
    keyField_->setObjectName(QStringLiteral("txtKey"));
    connect(keyField_, &QLineEdit::textChanged, this, [this] { keyChanged(); });
    keyField_->installEventFilter(this);
    placeKeyFieldOutOfSight();

    hideFloatTimer_.setInterval(OutsideWatchInterval);
    connect(&hideFloatTimer_, &QTimer::timeout, this, [this] { WatchCursor(); });
}

PENTOWINDOW::~PENTOWINDOW()
{
    if (filteringMoves_)
        qApp->removeEventFilter(this);
    carry_->Leave(this);
}

void PENTOWINDOW::SetCarry(Carry* carry)
{
    Carry* next = carry ? carry : ownCarry_.get();
    if (next == carry_)
        return;
    carry_->Leave(this);
    carry_ = next;
    carry_->Join(this);
    renderer_->SetCarry(carry_);
    dragOver_ = nullptr;
    updateWatch();
}

void PENTOWINDOW::CarryGone()
{
    if (!ownCarry_)
        return; // the board's own, as the board itself goes
    carry_ = ownCarry_.get();
    carry_->Join(this);
    renderer_->SetCarry(carry_);
    dragOver_ = nullptr;
    updateWatch();
}

QPoint PENTOWINDOW::CarrySurfaceOrigin() const
{
    const platform::ScreenRect r = services_.mouse->ScreenRectOf(surface_);
    const int f = surface_->FrameWidth();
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
    if (!carry_->Floating() && cursorShape_ == CursorShape::Clear && !carry_->PieceOf(this))
        setCursorShape(CursorShape::Default);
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
    carry_->Clear(this);
    updateWatch();
    setCursorShape(CursorShape::Default);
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
    carry_->Hide(this);
    updateWatch();
    if (!shown)
        return;
    ExtendRepaintArea();
    RedrawArea();
}

void PENTOWINDOW::SetFloatingPento(const std::shared_ptr<PENTO>& piece)
{
    if (!piece)
        throw std::invalid_argument("PENTOWINDOW: a floating piece is required");
    const bool same = carry_->Floating() && carry_->Piece() == piece;
    carry_->Attach(piece, this);
    catchUpIdleWatch();
    updateWatch();
    setCursorShape(CursorShape::Clear);
    ExtendRepaintArea();
    if (!same)
        carry_->Changed(this);
}

void PENTOWINDOW::SetBlockTexture(const QImage& image)
{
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
    renderer_->SetHintMarks(std::move(marks), !resizing_ && Redraw);
}

void PENTOWINDOW::SetKeyMark(int32_t id)
{
    renderer_->SetKeyMark(id, !resizing_ && Redraw);
}

void PENTOWINDOW::SetBorderStyle(int16_t style)
{
    if (style != 0 && style != 1)
        throw std::invalid_argument("PENTOWINDOW: BorderStyle must be 0 or 1");
    borderStyle_ = style;
    surface_->SetFrameWidth(style == 1 ? 2 : 0);
}

void PENTOWINDOW::ReadProperties(const BoardProperties& properties)
{
    SetBlockTexture(properties.ReadImage(QStringLiteral("BlockTexture")));
    SetBackTexture(properties.ReadImage(QStringLiteral("BackTexture")));
    Redraw = true;
    const int16_t style = properties.ReadInt16(QStringLiteral("BorderStyle"), DefaultBorderStyle);
    SetBorderStyle(style == 0 || style == 1 ? style : DefaultBorderStyle);
    SetPickup(properties.ReadBool(QStringLiteral("Pickup"), DefaultPickup));
    watchOn_ = true;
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

void PENTOWINDOW::updateWatch()
{
    // Polling is the only way to follow a pointer that has left the board, and it costs a round
    // trip to the display server each time: poll only then, and only while the board shows the
    // piece or has yet to report the pointer gone. Over the board its own events say everything.
    const bool poll = watchOn_ && carry_->ShownOn(this) && !pointerInside_ && (carry_->Floating() || captured_);
    if (!poll) {
        hideFloatTimer_.stop();
        if (filteringMoves_) {
            qApp->removeEventFilter(this);
            filteringMoves_ = false;
        }
        pointerKnown_ = false;
        return;
    }
    if (!hideFloatTimer_.isActive()) {
        restingTicks_ = 0;
        hideFloatTimer_.start(OutsideWatchInterval);
    }
    if (!filteringMoves_) {
        // Over the game's other widgets the pointer's moves arrive as events: follow them at once.
        qApp->installEventFilter(this);
        filteringMoves_ = true;
        // The event that brought us here has gone past the filter: learn where it left the pointer.
        rememberPointer(services_.mouse->CursorPos());
    }
}

void PENTOWINDOW::rememberPointer(QPoint p)
{
    // Over one of the game's windows, that window's events will tell where the pointer goes next.
    knownPointer_ = p;
    pointerKnown_ = false;
    ticksSinceAsked_ = 0;
    // By the windows' own geometry: QGuiApplication::topLevelAt would ask the server again.
    for (const QWindow* w : QGuiApplication::topLevelWindows())
        if (w->isVisible() && w->geometry().contains(p))
            pointerKnown_ = true;
}

void PENTOWINDOW::watchAtCarryPace()
{
    restingTicks_ = 0;
    if (hideFloatTimer_.isActive() && hideFloatTimer_.interval() != OutsideWatchInterval)
        hideFloatTimer_.setInterval(OutsideWatchInterval);
}

void PENTOWINDOW::catchUpIdleWatch()
{
    // The idle timer may not have ticked since the cursor left: settle Captured as that tick would
    // have, so that the next time the cursor comes in this board raises Capture again.
    if (carry_->ShownOn(this) && !services_.mouse->ScreenRectOf(this).Contains(services_.mouse->CursorPos()))
        captured_ = false;
}

void PENTOWINDOW::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    watchOn_ = true;
    pointerInside_ = underMouse();
    updateWatch();
}

void PENTOWINDOW::hideEvent(QHideEvent* event)
{
    watchOn_ = false;
    pointerInside_ = false;
    updateWatch();
    QWidget::hideEvent(event);
}

void PENTOWINDOW::setCursorShape(CursorShape shape)
{
    cursorShape_ = shape;
    switch (shape) {
    case CursorShape::Default:
        surface_->unsetCursor();
        break;
    case CursorShape::Hand:
        surface_->setCursor(board::HandCursor(surface_->devicePixelRatioF()));
        break;
    case CursorShape::Clear:
        surface_->setCursor(board::ClearCursor());
        break;
    }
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
    surface_->setGeometry(platform::RoundHalfEven((width() - w) / 2.0), platform::RoundHalfEven((height() - h) / 2.0),
                          w, h);
    surface_->FitImage();
}

void PENTOWINDOW::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    resizing_ = true;
    if (cells_.assigned && cells_.grid) {
        // The same layout TileSize gives, which the hosts set right after a resize anyway.
        layoutSurface();
    } else {
        surface_->setGeometry(0, 0, width(), height());
        surface_->FitImage();
    }
    resizing_ = false;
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
    if (resizing_ || !Redraw)
        return;
    renderer_->RepaintAll();
}
