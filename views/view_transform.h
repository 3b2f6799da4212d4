// The view transform: world window onto the drawing area, rotation and perspective.
#pragma once

#include <array>

struct ViewSettings {
    float window_x_min = 0, window_x_max = 0, window_y_min = 0, window_y_max = 0;
    std::array<float, 4> saved_window{};  // x_min, x_max, y_min, y_max of the last fitted view
    float area_width = 0, area_height = 0;
    // What the transform reads, kept together from scale_x to the translation across the view
    // (translation[1]) so that a copy of them is compared at once.
    float scale_x = 0, scale_y = 0, offset_x = 0, offset_y = 0;
    std::array<float, 9> rotation{};  // rows R1, R2, R3
    float eye_y = 0.0f, eye_z = 1000.0f;
    float sin_elevation = 0.0f, cos_elevation = 0.0f;
    std::array<float, 3> translation{};
    bool perspective_on = false;
    float stretch_x = 1.0f, stretch_y = 1.0f;
    // The window width a hard copy of the view uses, from Conf > Scale factors (negative when the
    // view runs right to left); 0 until the scale is set.
    float plot_window_width = 0.0f;
    bool hard_copy = false;
    std::array<float, 3> cached_angles{-1.0e30f, 0.0f, 0.0f};  // pitch, azimuth, roll
    float azimuth = 0.0f;
    float elevation = 0.0f;
    float roll = 0.0f;
    int refit = 1;
    bool eye_set_by_user = false;  // the viewing-position dialog was confirmed
};

extern ViewSettings view_settings;

void reset_view_settings();

void set_device_extent(float width, float height);
void set_horizontal_range(float min, float max);
void set_vertical_range(float min, float max);
void set_window(float x_min, float x_max, float y_min, float y_max);
void set_perspective(bool on);
void set_rotation(float t0, float t1, float t2, float pitch, float azimuth, float roll);

struct DevicePoint {
    float u, v;
};
// A world pair to device reals, in the quick arithmetic; the device operations truncate them.
DevicePoint world_to_device(float u, float v);

// The elevation of the eye from the viewing position (90 degrees when both are zero).
void update_elevation();
// The eye a design is first seen from in perspective, until the user sets a viewing position:
// from the bow quarter, a quarter of the length above the waterline, three lengths away.
void place_eye_for_length(float length);
// sin_elevation and cos_elevation from elevation, as each perspective view starts.
void refresh_elevation_trig();
