// Puts on an X window: a graphics context of its own, MIT-SHM first and the socket otherwise.
#include "platform/xcb_image_put.h"

#include "platform/shared_image_putter.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace platform {

namespace {

// Null unless the application runs on Qt's xcb platform. The putter's destructor also calls this
// to learn whether its connection is still the application's.
xcb_connection_t* xcbConnection()
{
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// xcb hands out replies allocated with malloc; this frees them on every way out of takesRgb32.
template <typename Reply>
using XReply = std::unique_ptr<Reply, decltype(&std::free)>;

/// True when the window takes the image's pixels as they are: 32 bits a pixel in the host's
/// byte order, red, green and blue in the bytes Format_RGB32 keeps them.
bool takesRgb32(xcb_connection_t* c, xcb_window_t window, uint8_t& depth)
{
    // Each of these two queries waits for the server; a null reply, as for a window that no longer
    // exists, means no fast path.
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
    // Depth does not settle the storage size: a server may keep depth 24 in 24 or 32 bits a pixel,
    // so its format list decides. A depth missing from the list is refused.
    bool bpp32 = false;
    const xcb_format_t* formats = xcb_setup_pixmap_formats(setup);
    for (int i = 0; i < xcb_setup_pixmap_formats_length(setup); ++i)
        if (formats[i].depth == geometry->depth)
            bpp32 = formats[i].bits_per_pixel == 32;
    if (!bpp32)
        return false;
    // The attributes give only the visual's id; its colour masks are found by walking every
    // screen, depth and visual. With these masks a pixel 0x00102030 has red 0x10, green 0x20 and
    // blue 0x30, as in Format_RGB32.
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

class XcbWindowPutter final : public WindowPutter {
public:
    XcbWindowPutter(xcb_connection_t* c, xcb_window_t window, uint8_t depth) : c_(c), window_(window), depth_(depth)
    {
        // The id is chosen on our side, so creating the context needs no wait for an answer.
        gc_ = xcb_generate_id(c_);
        const uint32_t noExposures = 0;
        xcb_create_gc(c_, gc_, window_, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    }

    ~XcbWindowPutter() override
    {
        // The application may have closed its connection before us: then only our own side of
        // the shared memory is let go.
        const bool open = xcbConnection() == c_;
        // Must come before the reset, since the shared putter's destructor would otherwise send
        // its detach requests on a closed connection.
        if (shared_ && !open)
            shared_->ConnectionGone();
        shared_.reset();
        if (open)
            xcb_free_gc(c_, gc_);
    }

    bool Put(const QImage& image, std::span<const ImagePart> parts) override
    {
        // An unusable putter is kept rather than made again: its Put then returns false at once
        // and the socket takes over.
        if (!shared_ && !qEnvironmentVariableIsSet("QT_X11_NO_MITSHM"))
            shared_ = std::make_unique<SharedImagePutter>(c_);
        shared_last_ = shared_ && shared_->Put(window_, gc_, depth_, image, parts);
        if (shared_last_)
            return true;
        // In 4-byte units; a request's header takes 6 of them.
        const uint32_t maxWords = xcb_get_maximum_request_length(c_);
        for (const ImagePart& part : parts) {
            const QRect& r = part.source;
            const int w = r.width();
            // Splits a part into bands that fit one request. With a limit of 65,535 words and a
            // width of 1,000, (65,535 - 8) / 1,000 gives 65 rows, so 200 rows go as 65, 65, 65 and
            // 5. At least one row is taken, so the loop always advances.
            const int rowsPerPut = std::max(1, static_cast<int>((maxWords - 8) / static_cast<uint32_t>(w)));
            for (int y = 0; y < r.height(); y += rowsPerPut) {
                const int rows = std::min(rowsPerPut, r.height() - y);
                // Sized exactly to the band, because the request's data length is taken from the
                // buffer's size.
                buffer_.resize(static_cast<size_t>(w) * rows);
                for (int i = 0; i < rows; ++i)
                    std::memcpy(&buffer_[static_cast<size_t>(i) * w],
                                image.constScanLine(r.top() + y + i) + r.left() * 4, static_cast<size_t>(w) * 4);
                // xcb has copied or written the data by the time this returns, so the next band
                // may overwrite buffer_. The target moves down by y, the rows already sent.
                xcb_put_image(
                    c_, XCB_IMAGE_FORMAT_Z_PIXMAP, window_, gc_, static_cast<uint16_t>(w), static_cast<uint16_t>(rows),
                    static_cast<int16_t>(part.target.x()), static_cast<int16_t>(part.target.y() + y), 0, depth_,
                    static_cast<uint32_t>(buffer_.size() * 4), reinterpret_cast<const uint8_t*>(buffer_.data()));
            }
        }
        xcb_flush(c_);
        return true;
    }

    // Tells of the latest put only, and is false before the first.
    bool PutThroughSharedMemory() const override { return shared_last_; }

private:
    // Borrowed from Qt and never closed here.
    xcb_connection_t* c_;
    xcb_window_t window_;
    uint8_t depth_;
    uint32_t gc_ = 0;
    /// Made at the first put.
    std::unique_ptr<SharedImagePutter> shared_;
    bool shared_last_ = false;
    std::vector<uint32_t> buffer_;
};

} // namespace

// winId makes the native window if there is none yet, so the checks have a real window to ask
// about. Null means the caller gets no putter for this window; depth is filled in by takesRgb32
// when it succeeds.
std::unique_ptr<WindowPutter> XcbImagePut::ForWindow(QWindow& window)
{
    xcb_connection_t* c = xcbConnection();
    if (!c)
        return nullptr;
    const auto id = static_cast<xcb_window_t>(window.winId());
    uint8_t depth = 0;
    if (!takesRgb32(c, id, depth))
        return nullptr;
    return std::make_unique<XcbWindowPutter>(c, id, depth);
}

} // namespace platform
