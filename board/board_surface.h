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
class SharedImagePutter;

/// Qt paints a widget only inside paintEvent, so the surface keeps the composed picture in
/// Image() and copies from it. Coordinates of Image() are surface coordinates: (0, 0) is the
/// top-left pixel of the drawing area, inside the frame.
class BoardSurface final : public QWidget {
    Q_OBJECT
public:
    explicit BoardSurface(PENTOWINDOW* board);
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

    /// True once a partial repaint went straight to the X window (see ShowDrawn).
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

    // Partial repaints on X11 bypass Qt's backing store: its MIT-SHM flush makes the next paint
    // that overlaps it wait for a round trip to the server, which would cost more than the whole
    // move. What went past the store is kept in staleInStore_ and painted through Qt before the
    // store is shown again (an expose, a moved ancestor).
    QRegion staleInStore_; ///< widget coordinates
    bool putsDirectly_ = false;
    bool putsShared_ = false;
    std::unique_ptr<SharedImagePutter> shared_; ///< made at the first direct put; QT_X11_NO_MITSHM turns it off
    uint32_t xWindow_ = 0;                      ///< the top-level X window the checks below were made for
    bool xUsable_ = false;                      ///< its depth and pixel layout match the image
    uint8_t xDepth_ = 0;
    uint32_t xGc_ = 0;
    std::vector<uint32_t> putBuffer_;
    std::vector<QPointer<QObject>> watched_;
};
