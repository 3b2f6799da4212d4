// Reading a rectangle of the host's framebuffer and its palette.
#include "devices/frame_capture.h"

#include "platform/host.h"

// A negative width or height gives an empty capture, and pixels off the frame stay 0 from the zero
// fill. The whole 256-entry palette is copied whatever the rectangle.
FrameCapture capture_frame(int left, int top, int width, int height) {
    const Framebuffer& frame = host().frame;
    FrameCapture c;
    c.width = std::max(0, width);
    c.height = std::max(0, height);
    c.indices.assign(std::size_t(c.width) * std::size_t(c.height), 0);
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x)
            if (frame.contains(left + x, top + y))
                c.indices[std::size_t(y) * std::size_t(c.width) + std::size_t(x)] = frame.pixel(left + x, top + y);
    for (std::size_t i = 0; i < 256; ++i) c.palette[i] = {frame.palette[i].r, frame.palette[i].g, frame.palette[i].b};
    return c;
}
