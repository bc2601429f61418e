// The board's state, properties, settings and public methods.
#include "pentowindow.h"

#include "board/board_cursors.h"
#include "board/board_surface.h"
#include "platform/focus_mark.h"
#include "platform/rounding.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QWindow>

#include <algorithm>
#include <stdexcept>

namespace {

const QColor BoardColour(0xC0, 0xC0, 0xFF);
const QColor BufferColour(0x00, 0x80, 0x80);

} // namespace

PENTOWINDOW::PENTOWINDOW(const platform::Services& services, QWidget* parent) : QWidget(parent), services_(services)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, BoardColour);
    setPalette(pal);
    setAutoFillBackground(true);
    setMouseTracking(true);

    textures_ = QImage(101, 85, QImage::Format_RGB32);
    textures_.fill(BufferColour);
    background_ = QImage(256, 128, QImage::Format_RGB32);
    background_.fill(BufferColour);

    surface_ = new BoardSurface(this);
    surface_->SetFrameWidth(borderStyle_ == 1 ? 2 : 0);

    keyField_ = new QLineEdit(this);
    keyField_->setObjectName(QStringLiteral("txtKey"));
    connect(keyField_, &QLineEdit::textChanged, this, [this] { keyChanged(); });
    keyField_->installEventFilter(this);
    placeKeyFieldOutOfSight();
    markFocusOnFrame();

    hideFloatTimer_.setInterval(OutsideWatchInterval);
    connect(&hideFloatTimer_, &QTimer::timeout, this, [this] { WatchCursor(); });
}

PENTOWINDOW::~PENTOWINDOW()
{
    if (filteringMoves_)
        qApp->removeEventFilter(this);
}

void PENTOWINDOW::requireGrid() const
{
    if (!grid_)
        throw std::logic_error("PENTOWINDOW: no grid assigned");
}

int16_t PENTOWINDOW::EmptyCount() const
{
    requireGrid();
    int16_t count = 0;
    for (int c = 0; c < grid_->Width(); ++c)
        for (int r = 0; r < grid_->Height(); ++r)
            if (grid_->PentoID(c, r) == 0)
                ++count;
    return count;
}

void PENTOWINDOW::MoveLeft()
{
    requireGrid();
    grid_->MoveLeft();
    PaintAll();
}

void PENTOWINDOW::MoveRight()
{
    requireGrid();
    grid_->MoveRight();
    PaintAll();
}

void PENTOWINDOW::MoveUp()
{
    requireGrid();
    grid_->MoveUp();
    PaintAll();
}

void PENTOWINDOW::MoveDown()
{
    requireGrid();
    grid_->MoveDown();
    PaintAll();
}

void PENTOWINDOW::PaintAll()
{
    fullRepaint();
}

void PENTOWINDOW::RemoveFloatingPento()
{
    setPentoFloating(false);
    floatingPento_.reset();
    setCursorShape(CursorShape::Default);
    fullRepaint();
}

void PENTOWINDOW::ShowFloatingPento()
{
    floatShown_ = true;
    updateWatch();
}

void PENTOWINDOW::HideFloatingPento()
{
    if (!pentoFloating_)
        return;
    // Hidden already, the surface shows no piece to erase; the other board's Capture comes on
    // every move over its margin.
    const bool shown = floatShown_;
    floatShown_ = false;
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
    floatingPento_ = piece;
    catchUpIdleWatch();
    setPentoFloating(true);
    const double t = tileSize_;
    grabX_ = static_cast<int16_t>(platform::RoundHalfEven(t * piece->Width() / 2.0));
    grabY_ = static_cast<int16_t>(platform::RoundHalfEven(t * piece->Height() / 2.0));
    setCursorShape(CursorShape::Clear);
    ExtendRepaintArea();
}

void PENTOWINDOW::SetBlockTexture(const QImage& image)
{
    blockTexture_ = image;
    sheet_ = QImage(); // a new scale keeps this picture rather than the sheet's tiles
    // The texture image keeps its own size; the picture only shows in its top-left corner.
    textures_.fill(BufferColour);
    if (!image.isNull()) {
        QPainter p(&textures_);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, image);
    }
    tileSize_ = static_cast<int16_t>(platform::RoundHalfEven(textures_.deviceIndependentSize().width() / 4.0));
}

void PENTOWINDOW::SetBackTexture(const QImage& image)
{
    backTexture_ = image;
    if (!image.isNull())
        background_ = image.convertToFormat(QImage::Format_RGB32);
    else
        background_.fill(BufferColour);
    backTileWidth_ = static_cast<int16_t>(background_.width());
    backTileHeight_ = static_cast<int16_t>(background_.height());
    scaledBackgroundScale_ = 0;
    fullRepaint();
}

void PENTOWINDOW::SetGrid(PENTOGRID* grid)
{
    grid_ = grid;
    gridAssigned_ = true;
}

void PENTOWINDOW::SetBorderStyle(int16_t style)
{
    if (style != 0 && style != 1)
        throw std::invalid_argument("PENTOWINDOW: BorderStyle must be 0 or 1");
    borderStyle_ = style;
    surface_->SetFrameWidth(style == 1 ? 2 : 0);
    markFocusOnFrame();
}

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
    properties.WriteImage(QStringLiteral("BlockTexture"), blockTexture_);
    properties.WriteImage(QStringLiteral("BackTexture"), backTexture_);
    properties.WriteInt16(QStringLiteral("BorderStyle"), borderStyle_, DefaultBorderStyle);
    properties.WriteBool(QStringLiteral("Pickup"), pickup_, DefaultPickup);
    properties.WriteBool(QStringLiteral("DisplayHint"), displayHint_, DefaultDisplayHint);
}

void PENTOWINDOW::InitProperties()
{
    pickup_ = DefaultPickup;
    displayHint_ = DefaultDisplayHint;
}

void PENTOWINDOW::setPentoFloating(bool on)
{
    pentoFloating_ = on;
    if (!on)
        keyCarry_ = false;
    updateWatch();
}

void PENTOWINDOW::updateWatch()
{
    // Polling is the only way to follow a pointer that has left the board, and it costs a round
    // trip to the display server each time: poll only then, and only while the board shows the
    // piece or has yet to report the pointer gone. Over the board its own events say everything.
    const bool poll = watchOn_ && floatShown_ && !pointerInside_ && (pentoFloating_ || captured_);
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
    if (floatShown_ && !services_.mouse->ScreenRectOf(this).Contains(services_.mouse->CursorPos()))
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
