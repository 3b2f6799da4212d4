// The new hull: sheer, stem and a quarter ellipse of lines at the midship and transom sections.
#include "core/new_hull.h"

#include <algorithm>
#include <cmath>

#include "core/settings.h"
#include "geometry/hull_refresh.h"
#include "hydrostatics/float_condition.h"

namespace {

bool finite(const NewHullDimensions& d) {
    for (float v : {d.length, d.beam, d.transom_beam, d.rake, d.draft, d.stem_freeboard, d.stern_freeboard})
        if (!std::isfinite(v)) return false;
    return true;
}

// Every slot the new hull does not set is zero, so that nothing of the old design shows through.
void clear_rows(int n) {
    for (LineArray* a : {&hull.y_offset, &hull.z_offset, &hull.y_control, &hull.z_control})
        for (int i = 0; i < n; ++i)
            for (int slot = 0; slot < SECTION_SLOTS; ++slot) (*a)[i][slot] = 0.0f;
    hull.stem_radius.fill(0.0f);
    hull.waterline_offset.fill(0.0f);
}

float z_control_of(const NewHullDimensions& d, int line, int n) {
    int curve = d.curves == ALL_ROUNDED ? ROUNDED_CURVE : CHINE_CURVE;
    if (d.curves == CURVES_PER_LINE) curve = d.line_curve[std::size_t(line)];
    if (curve != ROUNDED_CURVE) return 1.0f;
    return line == n - 1 ? 0.0f : ROUNDED_Z_CONTROL;
}

// Lines 1..n-1 at the midship and transom sections: a quarter ellipse from the sheer point down
// to the bottom point (the keel amidships, the transom's lower edge on the waterline).
void quarter_ellipses(const NewHullDimensions& d, float sinkage, int n) {
    const float bottom[3] = {0.0f, sinkage + d.draft, sinkage};
    for (int i = 1; i < n; ++i) {
        const double a = double(i) * NEW_HULL_HALF_PI / double(n - 1);
        // The last line lies on the centre plane at the bottom point: exactly, not at the cosine
        // of a right angle rounded.
        const double c = i == n - 1 ? 0.0 : std::cos(a), s = i == n - 1 ? 1.0 : std::sin(a);
        for (int j = 1; j <= 2; ++j) {
            const float y0 = hull.y_offset[0][j], z0 = hull.z_offset[0][j];
            hull.y_offset[i][j] = float(double(y0) * c);
            hull.z_offset[i][j] = float(double(bottom[j] - z0) * s + double(z0));
            hull.y_control[i][j] = 0.0f;
            hull.z_control[i][j] = z_control_of(d, i, n);
        }
    }
}

// Section 0: the straight raked stem, from the sheer R ahead of section 0 down to the waterline
// at section 0, each line's share of the rake falling to 0 at the keel.
void stem_section(float rake, float sinkage, int n) {
    for (int i = 1; i < n; ++i) {
        const float f = float(n - 1 - i) / float(n - 1);
        hull.y_offset[i][0] = rake * f;
        hull.z_offset[i][0] = f * (hull.z_offset[0][0] - sinkage) + sinkage;
        hull.y_control[i][0] = 0.0f;
        hull.z_control[i][0] = 1.0f;
    }
}

}  // namespace

NewHullDimensions default_new_hull_dimensions(int units) {
    const double L = units == 2 || units == 3 ? 50.0 : 15.0;
    NewHullDimensions d;
    d.length = float(L);
    d.beam = float(0.3 * L);
    d.transom_beam = float(0.18 * L);
    d.rake = float(0.05 * L);
    d.draft = float(0.05 * L);
    d.stem_freeboard = float(0.08 * L);
    d.stern_freeboard = float(0.06 * L);
    return d;
}

std::string new_hull_problem(const NewHullDimensions& d) {
    if (d.lines < 2 || d.lines > MAX_LINES) return NEW_HULL_LINE_COUNT;
    if (!finite(d)) return NEW_HULL_NEGATIVE;
    for (float v : {d.beam, d.transom_beam, d.rake, d.draft, d.stem_freeboard, d.stern_freeboard})
        if (v < 0.0f) return NEW_HULL_NEGATIVE;
    // Section 1 lies at (length - R) / 2 - R: ahead of section 0 unless the length exceeds 3 R.
    if (!(d.length > 3.0f * d.rake)) return NEW_HULL_RAKE;
    const float x2 = d.length - d.rake;
    if (!(x2 * 0.5f - d.rake > 0.0f)) return NEW_HULL_RAKE;
    return {};
}

float new_hull_sinkage(const NewHullDimensions& d) { return d.baseline == WATERLINE_BASELINE ? 0.0f : -d.draft; }

int build_new_hull(const NewHullDimensions& d) {
    clear_design();
    if (!new_hull_problem(d).empty()) return 0;
    const int n = d.lines;
    hull.total_line_count = int16_t(n);
    if (!allocate_hull_arrays(n)) {
        hull.total_line_count = 0;
        return 0;
    }
    const float s = new_hull_sinkage(d);
    float_condition.sinkage = s;
    clear_rows(n);

    hull.z_offset[0][0] = s - d.stem_freeboard;
    hull.z_offset[0][1] = s - (d.stem_freeboard + d.stern_freeboard) * 0.5f;
    hull.z_offset[0][2] = s - d.stern_freeboard;
    hull.y_offset[0][0] = d.rake;
    hull.y_offset[0][1] = d.beam * 0.5f;
    hull.y_offset[0][2] = d.transom_beam * 0.5f;

    hull.section_x.fill(0.0f);
    hull.section_x[2] = d.length - d.rake;
    hull.section_x[1] = hull.section_x[2] * 0.5f - d.rake;
    hull.section_x[0] = 0.0f;

    for (int i = 0; i < MAX_LINES; ++i) {
        hull.first_section[std::size_t(i)] = 0;
        hull.last_section[std::size_t(i)] = 2;
    }
    quarter_ellipses(d, s, n);
    stem_section(d.rake, s, n);

    hull.line_count = int16_t(n);
    hull.stem_line = int16_t(n - 1);
    // Three sections alone draw the lines as a polygon: plot points between them from the start.
    settings.points_between_sections = std::max<int16_t>(settings.points_between_sections, NEW_HULL_POINTS_BETWEEN_SECTIONS);
    hull.section_count = 3;
    hull.tanks = TankTable{};
    hull.tanks.first_line[0] = int16_t(n);

    hull.transom_height = 0.0f;
    hull.transom_angle = 0.0f;
    hull.transom_radius = 0.0f;
    update_transom();
    hull.transom_angle = 0.0f;
    hull.transom_sin = 0.0f;
    hull.transom_cos = 1.0f;
    hull.transom_active = 0;
    // A new set of sections: no rulings, no ignored sections, every section shown.
    reset_section_selection();
    refresh_hull();
    start_design_afresh();
    return 1;
}
