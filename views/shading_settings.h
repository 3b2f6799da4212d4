// The shaded-surface settings of the View menu: the light's direction and the drawing mode.
#pragma once

#include <cstdint>

constexpr int16_t SHADE_OUTLINE = 0, SHADE_ONLY = 1, SHADE_BOTH = 2;

struct ShadingSettings {
    float light_azimuth = -90.0f;   // degrees, in the viewing frame: the light moves with the viewer
    float light_elevation = 0.0f;   // degrees
    int16_t mode = SHADE_OUTLINE;
};

extern ShadingSettings shading_settings;

void reset_shading_settings();

// The bytes of one slice's triangles for a hull of that many lines drawn: the shading work space
// that the animation leaves free.
long shading_work_bytes(int lines_drawn);
