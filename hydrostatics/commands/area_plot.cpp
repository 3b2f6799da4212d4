// Stat > Immersed areas: the curve of immersed section areas above the hull's profile and its
// waterline, each section labelled with its area and its share of the largest.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/hull.h"
#include "core/settings.h"
#include "devices/graphics_device.h"
#include "geometry/line_trace.h"
#include "geometry/section_curve.h"
#include "hydrostatics/float_condition.h"
#include "hydrostatics/section_areas.h"
#include "hydrostatics/commands/stat_commands.h"
#include "ui/command_ui.h"
#include "views/project_point.h"
#include "views/view_transform.h"

namespace {

constexpr int TEXT_ROLE = 1, STATION_ROLE = 2, PROFILE_ROLE = 3, WATERLINE_ROLE = 4, CURVE_ROLE = 6;
constexpr int MAX_LABEL_ROWS = 4;

// The plot in the profile's own co-ordinates: x along the hull, z a depth growing downwards.
struct AreaLayout {
    float left = 0, right = 0, bottom = 0, top = 0;  // window edges (bottom: the larger depth)
    float x_front = 0, x_aft = 0;
    float base_z = 0, curve_height = 0;   // the curve's baseline and the height of the largest area
    float label_z = 0, line_pitch = 0;    // the first label line and the distance between lines
    int label_rows = 1;
    float char_width = 0;                 // one character of plotted text, in x
};

void move_to(float x, float z) {
    pen_up();
    project_point(x, 0.0f, z, PROFILE);
}
void draw_to(float x, float z) { project_point(x, 0.0f, z, PROFILE); }
void use_role(int role) { current_device.ops.set_colour(role); }

void text_at_point(float x, float z, const std::string& text) {
    use_role(TEXT_ROLE);
    move_to(x, z);
    current_device.ops.draw_text(text);
}

float drawing_area_ratio() {
    const DeviceState& d = current_device;
    const float height = float(d.area_bottom - d.area_top);
    const float width = float(d.area_right - d.area_left);
    if (!(height > 0.0f) || !(d.ratio > 0.0f)) return 1.0f;
    return (width / height) / d.ratio;
}

// The depths the hull's lines span, over every section where each line exists.
void hull_depths(float& top, float& bottom) {
    top = 1.0e30f;
    bottom = -1.0e30f;
    for (int l = 0; l < hull.line_count; ++l)
        for (int k = 0; k < hull.section_count; ++k)
            if (line_exists_at(l, k)) {
                top = std::min(top, hull.z_offset[l][k]);
                bottom = std::max(bottom, hull.z_offset[l][k]);
            }
    if (top > bottom) top = bottom = 0.0f;
}

std::string area_text(float area) {
    char text[48];
    std::snprintf(text, sizeof text, "%.3f", double(area));
    return text;
}

std::string share_text(float area, float largest) {
    char text[48];
    std::snprintf(text, sizeof text, " (%.1f%%)", 100.0 * double(area) / double(largest));
    return text;
}

AreaLayout layout(const std::vector<StationArea>& stations, float largest) {
    AreaLayout a;
    float overhang = 0.0f;
    for (int l = 0; l < hull.line_count; ++l)
        if (line_exists_at(l, 0)) overhang = std::max(overhang, hull.y_offset[l][0]);
    a.x_front = hull.section_x[0] - overhang;
    a.x_aft = hull.section_x[hull.section_count - 1];
    for (const StationArea& s : stations) a.x_front = std::min(a.x_front, s.x);
    float z_top, z_bottom;
    hull_depths(z_top, z_bottom);
    const float length = std::max(a.x_aft - a.x_front, 1.0e-3f);
    const float depth = std::max(z_bottom - z_top, 1.0e-3f);
    const float m = drawing_area_ratio();
    // The profile keeps its true shape and takes at most two fifths of the height.
    float width = 1.2f * length, height = width / m;
    if (height < depth / 0.4f) {
        height = depth / 0.4f;
        width = height * m;
    }
    const float centre = 0.5f * (a.x_front + a.x_aft), half = 0.5f * width * settings.x_direction;
    a.left = centre + half;
    a.right = centre - half;
    a.bottom = z_bottom + 0.06f * height;
    a.top = a.bottom - height;
    a.char_width = width / 64.0f;  // the stroke font's advance: a 64th of the drawing area
    a.line_pitch = height / 24.0f;
    // Labels of neighbouring sections are staggered in rows so that they do not overlap.
    std::size_t widest = 0;
    float spacing = length;
    const StationArea* previous = nullptr;
    for (const StationArea& s : stations) {
        if (s.stem) continue;
        widest = std::max({widest, area_text(s.area).size(), share_text(s.area, largest).size()});
        if (previous) spacing = std::min(spacing, std::fabs(s.x - previous->x));
        previous = &s;
    }
    const float label_width = float(widest + 1) * a.char_width;
    a.label_rows = std::clamp(int(std::ceil(label_width / std::max(spacing, 1.0e-3f))), 1, MAX_LABEL_ROWS);
    a.label_z = a.top + 0.02f * height + 1.5f * a.line_pitch;  // below the title line
    const float labels_bottom = a.label_z + float(2 * a.label_rows) * a.line_pitch;
    a.base_z = z_top - 0.08f * height;
    a.curve_height = std::max(a.base_z - labels_bottom - 0.03f * height, 0.1f * height);
    return a;
}

float curve_z(const AreaLayout& a, float area, float largest) { return a.base_z - area / largest * a.curve_height; }

// A section drawn straight through the depths of the lines present at it, top line first.
void draw_section_run(int section, float x_at_line(int line, int section)) {
    bool first = true;
    for (int l = 0; l < hull.line_count; ++l) {
        if (!line_exists_at(l, section)) continue;
        const float x = x_at_line(l, section), z = hull.z_offset[l][section];
        if (first)
            move_to(x, z);
        else
            draw_to(x, z);
        first = false;
    }
}

// The lines along the hull, closed by the stem (the lines' forward ends, which lie ahead of
// section 0 by their section-0 half-breadths) and by the last section.
void draw_profile() {
    use_role(PROFILE_ROLE);
    for (int l = 0; l < hull.line_count; ++l)
        trace_line(l, 1.0f, 1.0f, PROFILE, 0, hull.section_count - 1, 99, nullptr, nullptr, nullptr, true);
    draw_section_run(0, [](int line, int) { return hull.section_x[0] - hull.y_offset[line][0]; });
    draw_section_run(hull.section_count - 1, [](int, int section) { return hull.section_x[section]; });
}

// The waterline where the heeled waterplane meets the centre plane, from the stem to the stern.
void draw_waterline(const AreaLayout& a) {
    const FloatCondition& f = float_condition;
    const double cos = f.cos_heel != 0.0f ? double(f.cos_heel) : 1.0;
    auto level = [&](float x, int section) {
        return float((double(f.sinkage) - double(x) * f.tan_pitch - hull.waterline_offset[section]) / cos);
    };
    const float run = 0.05f * (a.x_aft - a.x_front);
    use_role(WATERLINE_ROLE);
    move_to(a.x_front - run, level(a.x_front - run, 0));
    for (int k = 0; k < hull.section_count; ++k) draw_to(hull.section_x[k], level(hull.section_x[k], k));
    const int last = hull.section_count - 1;
    draw_to(a.x_aft + run, level(a.x_aft + run, last));
}

void draw_curve(const AreaLayout& a, const std::vector<StationArea>& stations, float largest) {
    use_role(TEXT_ROLE);
    move_to(a.x_front, a.base_z);
    draw_to(a.x_aft, a.base_z);
    use_role(STATION_ROLE);
    for (const StationArea& s : stations) {
        if (s.stem) continue;
        // Each section's ordinate, and its immersed depth below the waterline in the profile.
        move_to(s.x, a.base_z);
        draw_to(s.x, curve_z(a, s.area, largest));
        if (s.immersion > 0.0f) {
            move_to(s.x, s.waterline_z);
            draw_to(s.x, s.waterline_z + s.immersion);
        }
    }
    use_role(CURVE_ROLE);
    bool first = true;
    for (const StationArea& s : stations) {
        if (first)
            move_to(s.x, curve_z(a, s.area, largest));
        else
            draw_to(s.x, curve_z(a, s.area, largest));
        first = false;
    }
}

void draw_labels(const AreaLayout& a, const std::vector<StationArea>& stations, float largest) {
    int n = 0;
    for (const StationArea& s : stations) {
        if (s.stem) continue;
        const std::string value = area_text(s.area), share = share_text(s.area, largest);
        const float z = a.label_z + float(2 * (n++ % a.label_rows)) * a.line_pitch;
        // Centred on the section; text runs to the right on the screen, whichever way x grows.
        const float half_value = 0.5f * float(value.size()) * a.char_width * settings.x_direction;
        const float half_share = 0.5f * float(share.size()) * a.char_width * settings.x_direction;
        text_at_point(s.x + half_value, z, value);
        text_at_point(s.x + half_share, z + a.line_pitch, share);
    }
}

}  // namespace

void stat_immersed_areas() {
    if (hull.section_count <= 0 || hull.line_count <= 0) return;
    const std::vector<StationArea> stations = immersed_section_areas();
    const float largest = largest_section_area(stations);
    if (!(largest > 0.0f)) {
        ui_message(HULL_CLEAR_OF_WATER);
        return;
    }
    const AreaLayout a = layout(stations, largest);
    set_perspective(false);
    set_horizontal_range(a.left, a.right);
    set_vertical_range(a.bottom, a.top);
    set_viewport(true);
    clear_drawing_area();
    draw_profile();
    draw_waterline(a);
    draw_curve(a, stations, largest);
    draw_labels(a, stations, largest);
    const int units = std::clamp<int>(settings.units, 0, 3);
    text_at_point(a.left - 0.02f * (a.left - a.right), a.top + 0.02f * (a.bottom - a.top),
                  std::string("Immersed section areas, sq ") + LENGTH_UNIT_NAMES[units]);
    set_viewport(false);
}
