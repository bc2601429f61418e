// Parts of a picture put straight on a window's pixels, past the toolkit's own drawing.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

#include <memory>
#include <span>

class QWindow;

namespace platform {

/// Where a rectangle of the picture goes on the window, both in device pixels.
struct ImagePart {
    QRect source;
    QPoint target;
};

/// One window taking puts. Made for a top-level window that was exposed when it was asked for.
class WindowPutter {
public:
    virtual ~WindowPutter() = default;
    /// Puts the parts of a Format_RGB32 image on the window and sends them at once; false when
    /// nothing could be put, and the caller draws the parts its usual way.
    virtual bool Put(const QImage& image, std::span<const ImagePart> parts) = 0;
    /// Whether the last put went through memory shared with the display server.
    virtual bool PutThroughSharedMemory() const = 0;
};

/// Where the display allows it (X11), the board's partial repaints skip Qt's backing store, whose
/// flush makes the next paint that overlaps it wait for a round trip to the server: that wait
/// would cost more than the whole move.
class FastImagePut {
public:
    virtual ~FastImagePut() = default;
    /// A putter for window, or null where pixels cannot go there straight: another platform, a
    /// window whose depth or pixel layout is not the image's.
    virtual std::unique_ptr<WindowPutter> ForWindow(QWindow& window) = 0;
};

/// Everything through Qt: for platforms without a fast path, and for tests.
class NoFastImagePut final : public FastImagePut {
public:
    std::unique_ptr<WindowPutter> ForWindow(QWindow&) override { return nullptr; }
};

} // namespace platform
