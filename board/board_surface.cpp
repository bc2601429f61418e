// The surface pctFore: shows the composed image, draws its frame and forwards input to the board.
#include "board_surface.h"

#include "board/pentowindow.h"
#include "board/shared_image_putter.h"
#include "platform/rounding.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QWindow>
#include <qdrawutil.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

const QColor SurfaceColour(0xC0, 0xC0, 0xC0);

xcb_connection_t* xcbConnection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

template <typename Reply>
using XReply = std::unique_ptr<Reply, decltype(&std::free)>;

/// True when the window takes the image's pixels as they are: 32 bits a pixel in the host's
/// byte order, red, green and blue in the bytes Format_RGB32 keeps them.
bool takesRgb32(xcb_connection_t* c, xcb_window_t window, uint8_t& depth)
{
    XReply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr),
                                              &std::free);
    XReply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr), &std::free);
    if (!geometry || !attributes || (geometry->depth != 24 && geometry->depth != 32))
        return false;
    const xcb_setup_t* setup = xcb_get_setup(c);
    const bool hostLsbFirst = Q_BYTE_ORDER == Q_LITTLE_ENDIAN;
    if ((setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST) != hostLsbFirst)
        return false;
    bool bpp32 = false;
    const xcb_format_t* formats = xcb_setup_pixmap_formats(setup);
    for (int i = 0; i < xcb_setup_pixmap_formats_length(setup); ++i)
        if (formats[i].depth == geometry->depth)
            bpp32 = formats[i].bits_per_pixel == 32;
    if (!bpp32)
        return false;
    for (auto screen = xcb_setup_roots_iterator(setup); screen.rem; xcb_screen_next(&screen))
        for (auto d = xcb_screen_allowed_depths_iterator(screen.data); d.rem; xcb_depth_next(&d))
            for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v))
                if (v.data->visual_id == attributes->visual) {
                    depth = geometry->depth;
                    return v.data->red_mask == 0xFF0000 && v.data->green_mask == 0xFF00 && v.data->blue_mask == 0xFF
                        && (v.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR
                            || v.data->_class == XCB_VISUAL_CLASS_DIRECT_COLOR);
                }
    return false;
}

} // namespace

BoardSurface::BoardSurface(PENTOWINDOW* board) : QWidget(board), board_(board)
{
    setObjectName(QStringLiteral("pctFore"));
    setMouseTracking(true);
    // Every pixel comes from the image, so Qt need not clear the widget first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    FitImage();
}

BoardSurface::~BoardSurface()
{
    if (shared_ && !xcbConnection())
        shared_->ConnectionGone();
}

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
    QImage part(bits + area.top() * s * line + area.left() * s * 4, area.width() * s, area.height() * s, line,
                QImage::Format_RGB32);
    part.setDevicePixelRatio(s);
    return part;
}

void BoardSurface::ShowDrawn(const QRect& area)
{
    if (painting_)
        return;
    const QRect shown = area.translated(frameWidth_, frameWidth_) & DrawingArea();
    if (shown.isEmpty() || !isVisible())
        return;
    // A part goes straight to the window; the whole picture through Qt, whose shared-memory copy
    // is the faster one for large areas and brings its backing store up to date again.
    if (shown != DrawingArea() && putOnScreen(shown))
        return;
    showing_ = true;
    repaint(shown);
    showing_ = false;
}

bool BoardSurface::prepareDirectTarget()
{
    xcb_connection_t* c = xcbConnection();
    QWindow* handle = window()->windowHandle();
    if (!c || !handle || !handle->isExposed() || !qFuzzyCompare(handle->devicePixelRatio(), qreal(scale_)))
        return false;
    // A native window on the way would cover what is put on the top-level one.
    for (const QWidget* w = this; !w->isWindow(); w = w->parentWidget())
        if (w->internalWinId() != 0)
            return false;
    const auto id = static_cast<xcb_window_t>(handle->winId());
    if (id == xWindow_)
        return xUsable_;
    for (const QPointer<QObject>& o : watched_)
        if (o)
            o->removeEventFilter(this);
    watched_.clear();
    if (xGc_ != 0)
        xcb_free_gc(c, xGc_);
    xGc_ = 0;
    xWindow_ = id;
    xUsable_ = takesRgb32(c, id, xDepth_);
    if (!xUsable_)
        return false;
    xGc_ = xcb_generate_id(c);
    const uint32_t noExposures = 0;
    xcb_create_gc(c, xGc_, id, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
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
    xcb_connection_t* c = xcbConnection();
    const int s = scale_;
    const QPoint origin = mapTo(window(), QPoint(0, 0));
    const QPoint drawing = DrawingArea().topLeft();
    std::vector<SharedImagePutter::Part> parts;
    for (const QRect& r : visibleRegion() & shown)
        parts.push_back({QRect((r.topLeft() - drawing) * s, r.size() * s), (origin + r.topLeft()) * s});
    if (!shared_ && !qEnvironmentVariableIsSet("QT_X11_NO_MITSHM"))
        shared_ = std::make_unique<SharedImagePutter>(c);
    if (shared_ && shared_->Put(xWindow_, xGc_, xDepth_, image_, parts)) {
        putsShared_ = true;
    } else {
        // In 4-byte units; a request's header takes 6 of them.
        const uint32_t maxWords = xcb_get_maximum_request_length(c);
        for (const SharedImagePutter::Part& part : parts) {
            const QRect& r = part.source;
            const int w = r.width();
            const int rowsPerPut = std::max(1, static_cast<int>((maxWords - 8) / static_cast<uint32_t>(w)));
            for (int y = 0; y < r.height(); y += rowsPerPut) {
                const int rows = std::min(rowsPerPut, r.height() - y);
                putBuffer_.resize(static_cast<size_t>(w) * rows);
                for (int i = 0; i < rows; ++i)
                    std::memcpy(&putBuffer_[static_cast<size_t>(i) * w],
                                image_.constScanLine(r.top() + y + i) + r.left() * 4, static_cast<size_t>(w) * 4);
                xcb_put_image(
                    c, XCB_IMAGE_FORMAT_Z_PIXMAP, xWindow_, xGc_, static_cast<uint16_t>(w), static_cast<uint16_t>(rows),
                    static_cast<int16_t>(part.target.x()), static_cast<int16_t>(part.target.y() + y), 0, xDepth_,
                    static_cast<uint32_t>(putBuffer_.size() * 4), reinterpret_cast<const uint8_t*>(putBuffer_.data()));
            }
        }
        xcb_flush(c);
    }
    staleInStore_ += shown;
    putsDirectly_ = true;
    return true;
}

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
        xWindow_ = 0; // the window and the widgets on the way to it are looked up again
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

void BoardSurface::wheelEvent(QWheelEvent* event)
{
    board_->wheelEvent(event);
}
