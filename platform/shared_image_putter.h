// Puts parts of an image on an X window through MIT-SHM.
#pragma once

#include "platform/fast_image_put.h"

#include <QImage>

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

struct xcb_connection_t;

namespace platform {

/// The server reads the pixels from memory it shares with us, so a put costs a request of a few
/// bytes instead of its pixels copied through the socket twice. Each put goes through a segment
/// the server has finished reading; the caller puts the pixels another way when none is.
class SharedImagePutter {
public:
    explicit SharedImagePutter(xcb_connection_t* connection);
    ~SharedImagePutter();
    SharedImagePutter(const SharedImagePutter&) = delete;
    SharedImagePutter& operator=(const SharedImagePutter&) = delete;

    /// The connection closed before us: only our own side of the segments is let go.
    void ConnectionGone() { c_ = nullptr; }

    /// False once the server turned out to have no MIT-SHM, or could not reach our memory.
    bool Usable() const { return usable_; }

    /// Copies the parts of a Format_RGB32 image into a free segment and asks the server to put
    /// them on `window`; flushes the request. False, with nothing sent, when shared memory is not
    /// usable or every segment is still being read.
    bool Put(uint32_t window, uint32_t gc, uint8_t depth, const QImage& image, std::span<const ImagePart> parts);

private:
    struct Segment {
        uint32_t id = 0; ///< the server's name for it; 0 while none is attached
        uint8_t* data = nullptr;
        size_t size = 0;
        std::vector<unsigned int> puts; ///< sequence numbers of the puts it still serves
    };

    bool isFree(Segment& segment);
    bool fit(Segment& segment, size_t bytes);
    void release(Segment& segment);

    xcb_connection_t* c_;
    bool usable_;
    // Three, so that a put rarely finds them all in use: the server is known to be done with one
    // only once it has answered something sent after it.
    std::array<Segment, 3> segments_;
};

} // namespace platform
