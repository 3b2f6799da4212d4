// One section drawn as polylines: its curve from line to line, run by run, and the frame outline
// inside it.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "geometry/quick_real.h"

// The points of a section's curve, run by run.
struct SectionPoints {
    std::vector<QuickReal> y, z;
    std::vector<std::size_t> run_start;  // index of the first point of each run
    bool sided = false;                   // a tank group was met: the points depend on the side
    void clear() {
        y.clear();
        z.clear();
        run_start.clear();
        sided = false;
    }
    void new_run() { run_start.push_back(y.size()); }
    void add(QuickReal py, QuickReal pz) {
        y.push_back(py);
        z.push_back(pz);
    }
};

// The points of a section's curve from line 0 down: each line's point, and between two lines the
// points_between_lines points of the curve (none for a straight segment), in continuous runs (the
// hull lines, then each tank group drawn). tank_side 0 or 1 takes the tank groups whose side flag
// equals it, 2 all of them, and HULL_LINES_ONLY none. At section 0 the curve's y is the stem
// offset (how far forward of section 0 the point lies).
constexpr int HULL_LINES_ONLY = -1;
void section_points(int section, int tank_side, SectionPoints& out);
// The same points handed over one by one: new_run before the first point of each run.
void walk_section(int section, int tank_side, const std::function<void()>& new_run,
                  const std::function<void(QuickReal y, QuickReal z)>& point);

// The section as polylines on one side (-1 or +1) with the view's code: one polyline per run,
// on the layer "S" and the section number in DXF output. Section 0 is the stem profile, drawn at
// the stem half-breadth.
void draw_section(int section, int tank_side, float side, int code);
// The same with the section's points found already (by section_points, after
// prepare_section_drawing): the two sides of a section share them when they are not sided.
void prepare_section_drawing();
void draw_section_points(int section, const SectionPoints& points, float side, int code);

// The frame outline: the section's curve moved inwards, square to the curve, by the skin
// thickness (the inside of the plating), clear of the centre plane; layer "F" in DXF output.
void draw_frame_outline(int section, float skin_thickness, float side, int code);

// The stem profile in the profile view: section 0's curve at x = section_x[0] less each offset.
void draw_stem_profile(int code);
