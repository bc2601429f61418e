// The surface pctFore: shows the composed image, draws its frame and forwards input to the board.
#include "board_surface.h"

#include "board/pentowindow.h"
#include "platform/rounding.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <qdrawutil.h>

namespace {

const QColor SurfaceColour(0xC0, 0xC0, 0xC0);

} // namespace

BoardSurface::BoardSurface(PENTOWINDOW* board) : QWidget(board), board_(board)
{
    setObjectName(QStringLiteral("pctFore"));
    setMouseTracking(true);
    // Every pixel comes from the image, so Qt need not clear the widget first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    FitImage();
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
    showing_ = true;
    repaint(shown);
    showing_ = false;
}

void BoardSurface::paintEvent(QPaintEvent* event)
{
    if (!showing_) {
        // A request of the platform (expose, resize): answered with a full repaint.
        painting_ = true;
        board_->fullRepaint();
        painting_ = false;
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

void BoardSurface::mousePressEvent(QMouseEvent* event)
{
    board_->surfacePress(toSurface(event->position()), event->button());
}

void BoardSurface::mouseDoubleClickEvent(QMouseEvent*)
{
    board_->surfaceDoubleClick();
}

void BoardSurface::mouseMoveEvent(QMouseEvent* event)
{
    board_->surfaceMove(toSurface(event->position()), event->buttons());
}

void BoardSurface::mouseReleaseEvent(QMouseEvent* event)
{
    board_->surfaceRelease(toSurface(event->position()), event->button());
}

void BoardSurface::wheelEvent(QWheelEvent* event)
{
    board_->wheelEvent(event);
}
