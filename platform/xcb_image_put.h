// The X11 fast path: puts straight on a window, through shared memory where the server has it.
#pragma once

#include "platform/fast_image_put.h"

namespace platform {

/// On the xcb platform only; elsewhere ForWindow has nothing to give. QT_X11_NO_MITSHM set (as
/// Qt itself reads it) sends every put through the socket.
class XcbImagePut final : public FastImagePut {
public:
    std::unique_ptr<WindowPutter> ForWindow(QWindow& window) override;
};

} // namespace platform
