// Fitting the view windows to the hull: the orthogonal views, the three drawings of the general
// arrangement, the perspective box, and the widening to the drawing area's proportions.
#pragma once

#include "views/hull_extents.h"

struct ViewWindow {
    float x_min = 0.0f, x_max = 0.0f;  // left and right edges
    float y_min = 0.0f, y_max = 0.0f;  // bottom and top edges
};

// The world width that matches one world unit of height in the drawing area of the current device.
float area_ratio();

ViewWindow top_view_window(const HullExtents& e, float m, float x_direction);
ViewWindow elevation_window(const HullExtents& e, float m, float x_direction);
ViewWindow end_elevation_window(const HullExtents& e, float m);

// The profile at the top, the body plan beside it at the left margin, the plan below, at one scale.
struct GeneralArrangement {
    ViewWindow profile, body_plan, plan;
};
GeneralArrangement general_arrangement(const HullExtents& e, float m, float x_direction);

// The sections in front of the eye (x cos(azimuth) + eye distance > 0): the first and last of
// them, -1 when there is none.
struct SectionSpan {
    int first = -1, last = -1;
};
SectionSpan sections_in_front(float azimuth, float eye_z);

// The perspective's window: the hull box seen from the eye, in the area's proportions, with a
// margin of a tenth on every side.
ViewWindow perspective_window(const HullExtents& e, float m);

// The window widened along its shorter side, about its centre, to the proportions m (hard copy).
ViewWindow widened_to_ratio(const ViewWindow& w, float m);
