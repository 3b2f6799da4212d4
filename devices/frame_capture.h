// A rectangle of the screen as palette indices with the palette that colours them: what a picture
// file of the screen (the animated GIF) is made from.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

struct FrameCapture {
    int width = 0, height = 0;
    std::vector<uint8_t> indices;                       // row-major
    std::array<std::array<uint8_t, 3>, 256> palette{};  // red, green, blue
};

// Pixels left..left+width-1 of rows top..top+height-1; off-screen parts read as 0.
FrameCapture capture_frame(int left, int top, int width, int height);
