// What the views draw: line and section selections, intervals and the yes/no detail flags.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/hull.h"

constexpr int SECTION_FLAGS = 62;

struct ViewOptions {
    std::string lines_to_plot = "ALL";
    std::string sections_to_plot = "ALL";
    std::array<int16_t, MAX_LINES> line_selected;
    std::array<int16_t, SECTION_FLAGS> section_selected;
    float waterline_interval = 0.0f;
    float buttock_interval = 0.0f;
    float diagonal_interval = 0.0f;
    float diagonal_angle = 45.0f;
    float skin_thickness = 0.0f;
    int16_t show_tanks = 0;
    int16_t show_stringers = 0;
    int16_t show_frame_outlines = 0;
    int16_t number_sections = 0;
    // The halves the perspective draws, -1 (port) to +1 (starboard).
    float side_from = -1.0f, side_to = 1.0f;
    ViewOptions() {
        line_selected.fill(1);
        section_selected.fill(1);
    }
};

extern ViewOptions view_options;

void reset_view_options();
