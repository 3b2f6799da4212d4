// Exact golden images of the screen: compared pixel for pixel with a PNG in the fixtures; on a
// mismatch the actual image (NAME.out.png) and a diff (NAME.diff.png, differing pixels red) are
// written beside it. NAVILUNE_UPDATE_GOLDEN=1 writes the golden anew instead.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/png_file.h"

// A rectangle of pixels, edges included.
struct PixelArea {
    int left, top, right, bottom;
    bool holds(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// With an area, only the pixels inside it are compared (a session's drawing area against the
// golden of the same drawing made directly), and the golden is never written anew.
inline void expect_golden(const Framebuffer& frame, const std::string& name, const PixelArea* area = nullptr) {
    const std::string base = std::string(NAVILUNE_FIXTURES) + "/screens/" + name;
    const RgbImage actual = framebuffer_image(frame);
    const char* update = std::getenv("NAVILUNE_UPDATE_GOLDEN");
    if (!area && update && std::string(update) == "1") {
        ASSERT_EQ(write_png(base + ".png", actual), "");
        return;
    }
    RgbImage golden;
    const std::string problem = read_png(base + ".png", golden);
    ASSERT_EQ(problem, "") << "no golden image; NAVILUNE_UPDATE_GOLDEN=1 writes it";
    bool same = golden.width == actual.width && golden.height == actual.height;
    RgbImage diff = actual;
    int differing = 0;
    if (same) {
        for (std::size_t i = 0; i < actual.pixels.size(); ++i) {
            const int x = int(i % std::size_t(actual.width)), y = int(i / std::size_t(actual.width));
            if (!(actual.pixels[i] == golden.pixels[i]) && (!area || area->holds(x, y))) {
                diff.pixels[i] = {255, 0, 0};
                ++differing;
            } else {
                const Rgb& c = actual.pixels[i];
                diff.pixels[i] = {uint8_t(c.r / 4), uint8_t(c.g / 4), uint8_t(c.b / 4)};
            }
        }
    }
    if (same && differing == 0) return;
    write_png(base + ".out.png", actual);
    if (same) write_png(base + ".diff.png", diff);
    ADD_FAILURE() << name << ": " << (same ? std::to_string(differing) + " pixels differ" : "size differs")
                  << "; see " << base << ".out.png";
}
