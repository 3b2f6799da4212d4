// The hull refresh: derived transom data and the transom outline.
#include "geometry/hull_refresh.h"

#include "core/hull.h"
#include "geometry/degrees.h"

void update_transom() {
    if (hull.section_count == 0) return;
    const int last = hull.section_count - 1;
    hull.transom_sin = float(degree_sine(hull.transom_angle));
    hull.transom_cos = float(degree_cosine(hull.transom_angle));
    hull.transom_keel_z = hull.z_offset[hull.stem_line][last] - hull.transom_height;
    hull.transom_plane_offset =
        hull.section_x[last] * hull.transom_cos - hull.transom_keel_z * hull.transom_sin;
    hull.transom_active = hull.transom_sin != 0.0f;
    refresh_hull();
}

void refresh_hull() {
    // The transom outline is computed with the line tracing that the geometry work brings.
}
