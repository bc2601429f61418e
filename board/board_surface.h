// The board's visible drawing surface: keeps an image of what it shows and hands input to the board.
#pragma once

#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <vector>

class PENTOWINDOW;
namespace platform {
class FastImagePut;
class WindowPutter;
} // namespace platform

/// Qt paints a widget only inside paintEvent, so the surface keeps the composed picture in
/// Image() and copies from it. Coordinates of Image() are surface coordinates: (0, 0) is the
/// top-left pixel of the drawing area, inside the frame.
class BoardSurface final : public QWidget {
    Q_OBJECT
public:
    /// fastPut: where partial repaints may go past Qt straight to the window; null for none.
    BoardSurface(PENTOWINDOW* board, platform::FastImagePut* fastPut);
    ~BoardSurface() override;

    /// Width of the frame on each side: 0 for no frame, 2 for the sunken frame.
    int FrameWidth() const { return frameWidth_; }
    void SetFrameWidth(int width);

    /// The picture the surface shows, drawing area only, in device pixels: on a screen of scale 2
    /// it has twice the drawing area's size and a device pixel ratio of 2.
    const QImage& Image() const { return image_; }
    /// Device pixels per surface pixel: the screen's device pixel ratio, rounded to a whole number.
    int Scale() const { return scale_; }

    /// Block-copies the buffer into the image with its top-left corner at surface position `at`
    /// and shows exactly that rectangle (clipped to the drawing area) at once.
    void Show(const QImage& buffer, QPoint at);

    /// A picture that shares the image's pixels in `area` (surface coordinates), so the board can
    /// compose there directly; null unless the area lies wholly inside the image. Call
    /// ShowDrawn(area) once the picture is drawn.
    QImage DrawInPlace(const QRect& area);
    /// Shows a rectangle of the image drawn through DrawInPlace.
    void ShowDrawn(const QRect& area);

    /// The drawing area in widget coordinates.
    QRect DrawingArea() const;

    /// True once a partial repaint went straight to the window (see ShowDrawn).
    bool PutsDirectly() const { return putsDirectly_; }
    /// True once such a put went through shared memory rather than the socket.
    bool PutsThroughSharedMemory() const { return putsShared_; }

    /// Gives the image the drawing area's size at the screen's scale (cleared to the surface
    /// colour) when it differs; a new scale has the board rebuild its textures.
    /// Qt holds back resize events of hidden widgets, so the board calls this after sizing us.
    void FitImage();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QPoint toSurface(const QPointF& widgetPos) const;
    /// A press, move or release that a stroke of cells takes (the board's CellStrokes).
    bool toStroke(QMouseEvent* event) const;
    bool putOnScreen(const QRect& shown);
    bool prepareDirectTarget();
    void repaintStale();

    PENTOWINDOW* board_;
    QImage image_;
    int frameWidth_ = 2;
    int scale_ = 1;
    bool showing_ = false;    ///< inside our own repaint: the paint event only copies
    bool painting_ = false;   ///< inside a platform paint event: compose, but do not repaint again
    bool recomposed_ = false; ///< a platform paint composed afresh; the next one only shows the rest

    // Partial repaints go past Qt's backing store where the platform lets them (see
    // platform/fast_image_put.h). What went past the store is kept in staleInStore_ and painted
    // through Qt before the store is shown again (an expose, a moved ancestor).
    QRegion staleInStore_; ///< widget coordinates
    bool putsDirectly_ = false;
    bool putsShared_ = false;
    platform::FastImagePut* fastPut_;
    WId putWindow_ = 0;                              ///< the top-level window putter_ was asked for
    std::unique_ptr<platform::WindowPutter> putter_; ///< null where that window takes no puts
    std::vector<QPointer<QObject>> watched_;
};
