// The surface pctFore: shows the composed image, draws its frame and forwards input to the board.
#include "board_surface.h"

#include "board/pentowindow.h"
#include "platform/fast_image_put.h"
#include "platform/rounding.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QWindow>
#include <qdrawutil.h>

#include <algorithm>
#include <memory>

namespace {

const QColor SurfaceColour(0xC0, 0xC0, 0xC0);

} // namespace

BoardSurface::BoardSurface(PENTOWINDOW* board, platform::FastImagePut* fastPut)
    : QWidget(board), board_(board), fastPut_(fastPut)
{
    setObjectName(QStringLiteral("pctFore"));
    setMouseTracking(true);
    // Every pixel comes from the image, so Qt need not clear the widget first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    FitImage();
}

BoardSurface::~BoardSurface() = default;

void BoardSurface::SetFrameWidth(int width)
{
    if (width == frameWidth_)
        return;
    frameWidth_ = width;
    FitImage();
    update();
}

QRect BoardSurface::DrawingArea() const
{
    return rect().adjusted(frameWidth_, frameWidth_, -frameWidth_, -frameWidth_);
}

// Example: a widget of 204 x 104 with a frame of 2 at scale 2 has a drawing area of 200 x 100 and
// an image of 400 x 200. A new image loses the old picture, so the board has to compose again. An
// empty drawing area leaves a null image, which Show and DrawInPlace check for.
void BoardSurface::FitImage()
{
    const int scale = std::max(1, platform::RoundHalfEven(devicePixelRatioF()));
    const QRect area = DrawingArea();
    const QSize size(std::max(area.width(), 0) * scale, std::max(area.height(), 0) * scale);
    if (image_.size() == size && scale == scale_ && !image_.isNull())
        return;
    image_ = QImage(size, QImage::Format_RGB32);
    image_.setDevicePixelRatio(scale);
    image_.fill(SurfaceColour);
    // scale_ is stored before the board is told, so a FitImage call made from there finds
    // everything up to date and returns.
    if (scale != scale_) {
        scale_ = scale;
        board_->surfaceScaleChanged(scale);
    }
}

void BoardSurface::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FitImage();
}

void BoardSurface::Show(const QImage& buffer, QPoint at)
{
    FitImage();
    if (image_.isNull())
        return;
    {
        // Source mode copies the pixels instead of blending them. The block ends the painter
        // before the image is read for the screen.
        QPainter p(&image_);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(at, buffer);
    }
    if (painting_)
        return; // the paint event under way copies the new picture itself
    ShowDrawn(QRect(at, buffer.deviceIndependentSize().toSize()));
}

QImage BoardSurface::DrawInPlace(const QRect& area)
{
    FitImage();
    if (image_.isNull() || area.isEmpty() || !QRect(QPoint(0, 0), image_.size() / scale_).contains(area))
        return {};
    uchar* bits = image_.bits(); // unshares the image first, so no copy of it is drawn on
    const qsizetype line = image_.bytesPerLine();
    const int s = scale_;
    // The part borrows the image's memory, so it must not outlive a FitImage that replaces the
    // image. With scale 2 and 1600 bytes a line, an area at left 5, top 10 starts at byte 10 * 2 *
    // 1600 + 5 * 2 * 4 = 32040; passing the full line length makes each row step over the pixels
    // beside the part.
    QImage part(bits + area.top() * s * line + area.left() * s * 4, area.width() * s, area.height() * s, line,
                QImage::Format_RGB32);
    part.setDevicePixelRatio(s);
    return part;
}

void BoardSurface::ShowDrawn(const QRect& area)
{
    if (painting_)
        return;
    // Surface coordinates start inside the frame, so they are shifted to widget coordinates before
    // clipping.
    const QRect shown = area.translated(frameWidth_, frameWidth_) & DrawingArea();
    if (shown.isEmpty() || !isVisible())
        return;
    // A part goes straight to the window; the whole picture through Qt, whose shared-memory copy
    // is the faster one for large areas and brings its backing store up to date again.
    if (shown != DrawingArea() && putOnScreen(shown))
        return;
    // repaint() runs the paint event before it returns. The flag has it copy the image as it
    // stands; without it the board would be composed in full again.
    showing_ = true;
    repaint(shown);
    showing_ = false;
}

bool BoardSurface::prepareDirectTarget()
{
    QWindow* handle = window()->windowHandle();
    if (!fastPut_ || !handle || !handle->isExposed() || !qFuzzyCompare(handle->devicePixelRatio(), qreal(scale_)))
        return false;
    // A native window on the way would cover what is put on the top-level one.
    for (const QWidget* w = this; !w->isWindow(); w = w->parentWidget())
        if (w->internalWinId() != 0)
            return false;
    const WId id = handle->winId();
    if (id == putWindow_)
        return putter_ != nullptr;
    for (const QPointer<QObject>& o : watched_)
        if (o)
            o->removeEventFilter(this);
    watched_.clear();
    putter_.reset();
    putWindow_ = id;
    putter_ = fastPut_->ForWindow(*handle);
    if (!putter_)
        return false;
    // Qt shows its backing store again on an expose, and moves its pixels along with a moved
    // widget: either would bring back what went past it.
    handle->installEventFilter(this);
    watched_.emplace_back(handle);
    for (QWidget* w = this; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        w->installEventFilter(this);
        watched_.emplace_back(w);
    }
    return true;
}

bool BoardSurface::putOnScreen(const QRect& shown)
{
    if (!prepareDirectTarget())
        return false;
    const int s = scale_;
    const QPoint origin = mapTo(window(), QPoint(0, 0));
    const QPoint drawing = DrawingArea().topLeft();
    std::vector<platform::ImagePart> parts;
    for (const QRect& r : visibleRegion() & shown)
        parts.push_back({QRect((r.topLeft() - drawing) * s, r.size() * s), (origin + r.topLeft()) * s});
    if (!putter_->Put(image_, parts))
        return false;
    putsShared_ = putsShared_ || putter_->PutThroughSharedMemory();
    staleInStore_ += shown;
    putsDirectly_ = true;
    return true;
}

// The region is not cleared here: paintEvent takes off what it really paints, so nothing is
// forgotten if the paint comes late.
void BoardSurface::repaintStale()
{
    if (!staleInStore_.isEmpty())
        update(staleInStore_);
}

bool BoardSurface::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Expose:
    case QEvent::Move:
        repaintStale();
        break;
    case QEvent::ParentChange:
        repaintStale();
        putWindow_ = 0; // the window and the widgets on the way to it are looked up again
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void BoardSurface::paintEvent(QPaintEvent* event)
{
    staleInStore_ -= event->region();
    if (!showing_ && !recomposed_) {
        // A request of the platform (expose, resize): answered with a full repaint. What that
        // changed outside the request (the board changed behind its back, or while another board
        // painted) is shown by one more paint, which only copies.
        painting_ = true;
        board_->fullRepaint();
        painting_ = false;
        const QRegion rest = QRegion(DrawingArea()) - event->region();
        if (!rest.isEmpty()) {
            recomposed_ = true;
            update(rest);
        }
    } else if (!showing_) {
        recomposed_ = false;
    }
    QPainter p(this);
    const QRect area = DrawingArea();
    const QRect target = event->rect() & area;
    if (!target.isEmpty()) {
        const QRect source = target.translated(-area.topLeft());
        if (scale_ == 1)
            p.drawImage(target, image_, source);
        else
            p.drawImage(target, image_, QRect(source.topLeft() * scale_, source.size() * scale_));
    }
    if (frameWidth_ > 0 && !area.contains(event->rect()))
        qDrawWinPanel(&p, rect(), palette(), true);
}

// A point on the frame gives negative coordinates: (1, 1) with a frame of 2 becomes (-1, -1).
QPoint BoardSurface::toSurface(const QPointF& widgetPos) const
{
    const QPoint p = widgetPos.toPoint();
    return {p.x() - frameWidth_, p.y() - frameWidth_};
}

bool BoardSurface::toStroke(QMouseEvent* event) const
{
    return board_->strokeInput(*event, toSurface(event->position()));
}

void BoardSurface::mousePressEvent(QMouseEvent* event)
{
    if (!toStroke(event))
        board_->surfacePress(toSurface(event->position()), event->button());
}

void BoardSurface::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!toStroke(event) && !board_->pressInDragElsewhere(toSurface(event->position()), event->button(), true))
        board_->surfaceDoubleClick();
}

void BoardSurface::mouseMoveEvent(QMouseEvent* event)
{
    if (!toStroke(event))
        board_->surfaceMove(toSurface(event->position()), event->buttons());
}

void BoardSurface::mouseReleaseEvent(QMouseEvent* event)
{
    if (!toStroke(event))
        board_->surfaceRelease(toSurface(event->position()), event->button());
}

// Handed on as it is, with the position still in this widget's coordinates.
void BoardSurface::wheelEvent(QWheelEvent* event)
{
    board_->wheelEvent(event);
}
