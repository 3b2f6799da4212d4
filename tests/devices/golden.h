// Exact golden images of the screen: compared pixel for pixel with a PNG in the fixtures; on a
// mismatch the actual image (NAME.out.png) and a diff (NAME.diff.png, differing pixels red) are
// written beside it. NAVILUNE_UPDATE_GOLDEN=1 writes the golden anew instead.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/png_file.h"

inline void expect_golden(const Framebuffer& frame, const std::string& name) {
    const std::string base = std::string(NAVILUNE_FIXTURES) + "/screens/" + name;
    const RgbImage actual = framebuffer_image(frame);
    if (const char* update = std::getenv("NAVILUNE_UPDATE_GOLDEN"); update && std::string(update) == "1") {
        ASSERT_EQ(write_png(base + ".png", actual), "");
        return;
    }
    RgbImage golden;
    const std::string problem = read_png(base + ".png", golden);
    ASSERT_EQ(problem, "") << "no golden image; NAVILUNE_UPDATE_GOLDEN=1 writes it";
    bool same = golden.width == actual.width && golden.height == actual.height;
    RgbImage diff = actual;
    int differing = 0;
    if (same)
        for (std::size_t i = 0; i < actual.pixels.size(); ++i)
            if (!(actual.pixels[i] == golden.pixels[i])) {
                diff.pixels[i] = {255, 0, 0};
                ++differing;
            } else {
                const Rgb& c = actual.pixels[i];
                diff.pixels[i] = {uint8_t(c.r / 4), uint8_t(c.g / 4), uint8_t(c.b / 4)};
            }
    if (same && differing == 0) return;
    write_png(base + ".out.png", actual);
    if (same) write_png(base + ".diff.png", diff);
    ADD_FAILURE() << name << ": " << (same ? std::to_string(differing) + " pixels differ" : "size differs")
                  << "; see " << base << ".out.png";
}
