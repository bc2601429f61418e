// MIT-SHM puts for the board's partial repaints; see shared_image_putter.h.
#include "platform/shared_image_putter.h"

#include <xcb/shm.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h> // xcb_poll_for_reply

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

#include <sys/ipc.h>
#include <sys/shm.h>

namespace platform {

namespace {

// The smallest size is itself a multiple of the step, so rounding up in fit leaves it at 262,144
// bytes.
constexpr size_t SmallestSegment = 256 * 1024;
constexpr size_t SegmentStep = 64 * 1024;

// A put request carries its target as signed 16-bit numbers, so a value outside that range would
// wrap in the casts that Put makes.
bool fitsInt16(int v)
{
    return v >= std::numeric_limits<int16_t>::min() && v <= std::numeric_limits<int16_t>::max();
}

} // namespace

SharedImagePutter::SharedImagePutter(xcb_connection_t* connection) : c_(connection)
{
    const xcb_query_extension_reply_t* shm = c_ ? xcb_get_extension_data(c_, &xcb_shm_id) : nullptr;
    usable_ = shm && shm->present;
}

SharedImagePutter::~SharedImagePutter()
{
    for (Segment& segment : segments_)
        release(segment);
    // The detach requests are only queued until this sends them.
    if (c_)
        xcb_flush(c_);
}

// Polls the newest put first. The server answers in order, so once that one is settled the older
// ones are too. A put that succeeded has no reply of its own: the poll then returns true with both
// pointers null.
bool SharedImagePutter::isFree(Segment& segment)
{
    while (!segment.puts.empty()) {
        void* reply = nullptr;
        xcb_generic_error_t* error = nullptr;
        if (!xcb_poll_for_reply(c_, segment.puts.back(), &reply, &error))
            return false; // nothing has come back from after it yet: the server may still read
        std::free(reply);
        if (error) {
            std::free(error);
            // One failed put turns shared memory off for good; the loop still collects the
            // remaining answers.
            usable_ = false;
        }
        segment.puts.pop_back();
    }
    return true;
}

void SharedImagePutter::release(Segment& segment)
{
    if (c_) {
        // Nobody will ask for these answers any more, so xcb is told to drop them when they come.
        for (unsigned int put : segment.puts)
            xcb_discard_reply(c_, put);
        if (segment.id != 0)
            xcb_shm_detach(c_, segment.id); // the server detaches after the puts sent before
    }
    // Outside the test of c_, so our mapping goes even after ConnectionGone.
    if (segment.data)
        shmdt(segment.data);
    segment = {};
}

bool SharedImagePutter::fit(Segment& segment, size_t bytes)
{
    if (segment.id != 0 && segment.size >= bytes)
        return true;
    release(segment);
    // Rounds up to whole steps: 300,000 bytes become 5 steps, 327,680 bytes.
    const size_t size = (std::max(bytes, SmallestSegment) + SegmentStep - 1) / SegmentStep * SegmentStep;
    const int shmId = shmget(IPC_PRIVATE, size, IPC_CREAT | 0600);
    if (shmId < 0) {
        usable_ = false;
        return false;
    }
    void* data = shmat(shmId, nullptr, 0);
    // Id 0 stands for a failed shmat and skips the attach; xcb_generate_id reports its own failure
    // as -1.
    const uint32_t id = data == reinterpret_cast<void*>(-1) ? 0 : xcb_generate_id(c_);
    xcb_generic_error_t* error = nullptr;
    // The check waits for the server's answer, so the server has attached, read-only, before the
    // segment is marked for removal below.
    if (id != 0 && id != static_cast<uint32_t>(-1))
        error = xcb_request_check(c_, xcb_shm_attach_checked(c_, id, static_cast<uint32_t>(shmId), 1));
    // Marked for removal now, so it goes when both sides let go, even if this program dies.
    shmctl(shmId, IPC_RMID, nullptr);
    if (id == 0 || id == static_cast<uint32_t>(-1) || error) {
        std::free(error); // a server elsewhere cannot reach our memory
        if (data != reinterpret_cast<void*>(-1))
            shmdt(data);
        usable_ = false;
        return false;
    }
    segment.id = id;
    segment.data = static_cast<uint8_t*>(data);
    segment.size = size;
    return true;
}

bool SharedImagePutter::Put(uint32_t window, uint32_t gc, uint8_t depth, const QImage& image,
                            std::span<const ImagePart> parts)
{
    if (!c_ || !usable_ || parts.empty() || image.format() != QImage::Format_RGB32 || xcb_connection_has_error(c_))
        return false;
    // Every part is checked before anything is copied or sent, so a bad one cannot leave the
    // others half done.
    size_t bytes = 0;
    for (const ImagePart& part : parts) {
        if (!image.rect().contains(part.source) || part.source.width() > 0xFFFF || part.source.height() > 0xFFFF
            || !fitsInt16(part.target.x()) || !fitsInt16(part.target.y()))
            return false;
        bytes += static_cast<size_t>(part.source.width()) * part.source.height() * 4;
    }
    Segment* segment = nullptr;
    for (Segment& s : segments_)
        if (isFree(s)) {
            segment = &s;
            break;
        }
    // usable_ is tested again because isFree may just have cleared it.
    if (!usable_ || !segment || !fit(*segment, bytes))
        return false;
    // Parts lie one after another without the image's row padding: after a 10 x 2 part of 80
    // bytes, the next starts at offset 80.
    size_t offset = 0;
    for (const ImagePart& part : parts) {
        const QRect& r = part.source;
        const size_t line = static_cast<size_t>(r.width()) * 4;
        for (int y = 0; y < r.height(); ++y)
            std::memcpy(segment->data + offset + y * line, image.constScanLine(r.top() + y) + r.left() * 4, line);
        const auto w = static_cast<uint16_t>(r.width());
        const auto h = static_cast<uint16_t>(r.height());
        // Checked, so that isFree can later poll for this put's outcome.
        const xcb_void_cookie_t put
            = xcb_shm_put_image_checked(c_, window, gc, w, h, 0, 0, w, h, static_cast<int16_t>(part.target.x()),
                                        static_cast<int16_t>(part.target.y()), depth, XCB_IMAGE_FORMAT_Z_PIXMAP, 0,
                                        segment->id, static_cast<uint32_t>(offset));
        segment->puts.push_back(put.sequence);
        offset += line * r.height();
    }
    xcb_flush(c_);
    return true;
}

} // namespace platform
