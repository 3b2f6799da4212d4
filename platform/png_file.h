// PNG files of the screen: writing a framebuffer as an RGB image, and reading one back.
#pragma once

#include <string>
#include <vector>

#include "platform/host.h"

struct RgbImage {
    int width = 0, height = 0;
    std::vector<Rgb> pixels;  // row-major
};

// The framebuffer's pixels through its palette.
RgbImage framebuffer_image(const Framebuffer& frame);

// Both return an empty text on success, else what went wrong.
std::string write_png(const std::string& path, const RgbImage& image);
std::string read_png(const std::string& path, RgbImage& image);

// The screen as NAME.png and its text grid as NAME.txt (one line per text row, trailing blanks
// removed). Empty on success, else what went wrong.
std::string write_snapshot(const Framebuffer& frame, const std::string& name);
