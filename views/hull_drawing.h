// The four drawings of the hull: plan, profile, body plan and perspective, each in its fixed order
// of elements and colour roles, every point through project_point with the view's code.
#pragma once

#include <array>

// Draw the whole orthogonal view into the window (x_min, x_max across, y_min at the bottom).
void draw_plan_view(float x_min, float x_max, float y_min, float y_max);
void draw_profile_view(float x_min, float x_max, float y_min, float y_max);
void draw_end_view(float x_min, float x_max, float y_min, float y_max);

// What the perspective draws, as the view command hands it over.
struct PerspectiveRequest {
    std::array<float, 4> window{};  // x_min, x_max, y_min, y_max
    int first_section = 0, last_section = 0;
    int line_count = 0;
    float side_from = -1.0f, side_to = 1.0f;  // stepping by 2
    float heel = 0.0f, pitch = 0.0f, azimuth = 0.0f;
    float waterline_interval = 0.0f, diagonal_interval = 0.0f, diagonal_angle = 45.0f, buttock_interval = 0.0f;
};
void draw_perspective(const PerspectiveRequest& request);

// Shared by the drawings: whether a line or section is selected in the view options, the last
// section made always drawn, and the static waterline's height at a position.
bool line_is_selected(int line);
bool section_is_selected(int section);
void select_last_section();
float static_waterline_z(float x, int section);
