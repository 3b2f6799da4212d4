// The graphic section editor's geometry: the box, curvature, picking and placing.
#include "editing/section_editor_geometry.h"

#include <algorithm>
#include <cmath>

#include "core/hull.h"

SectionBox section_box(int s, int line_count) {
    SectionBox b;
    b.y_min = b.z_min = 1.0e30f;
    b.y_max = b.z_max = -1.0e30f;
    for (int i = 0; i < line_count; ++i) {
        if (!line_exists_at(i, s)) continue;
        b.y_min = std::min(b.y_min, hull.y_offset[i][s]);
        b.y_max = std::max(b.y_max, hull.y_offset[i][s]);
        b.z_min = std::min(b.z_min, hull.z_offset[i][s]);
        b.z_max = std::max(b.z_max, hull.z_offset[i][s]);
    }
    // With no existing point the box collapses to zero, and the 0.0001 pads still give it some
    // extent.
    if (b.y_min > b.y_max) b.y_min = b.y_max = b.z_min = b.z_max = 0.0f;
    b.y_min -= 0.0001f, b.y_max += 0.0001f, b.z_min -= 0.0001f, b.z_max += 0.0001f;
    b.y_max += (b.y_max - b.y_min) * 0.33333f;
    const float d = (b.z_max - b.z_min) * 0.1f;
    b.z_max += d;
    b.z_min -= d;
    const float w = b.y_max - b.y_min, h = b.z_max - b.z_min;
    // Example, ignoring the pads: y 0..3 and z 0..2 become y 0..4 and z -0.2..2.2. The narrower z
    // is then centred to -1..3, so the size is 4 and the baseline is 3.28.
    if (w <= h) {
        b.y_min = (b.y_min + b.y_max - h) * 0.5f;
        b.y_max = b.y_min + h;
    } else {
        b.z_min = (b.z_min + b.z_max - w) * 0.5f;
        b.z_max = b.z_min + w;
    }
    b.size = std::max(w, h);
    b.baseline = 0.82f * b.y_max + 0.18f * b.y_min;
    return b;
}

EditorWindow section_window(const SectionBox& b) {
    const float m = 0.15f * b.size;
    // Example: a size of 4 gives a margin of 0.6 left and right, 0.3 below and 0.9 above.
    return {b.y_min - m, b.y_max + m, b.z_max + 0.5f * m, b.z_min - 1.5f * m};
}

bool curve_curvature(const SectionCurve& c, float sc, float& kappa) {
    const float vy = c.ay1 + 2.0f * c.ay2 * sc, vz = c.az1 + 2.0f * c.az2 * sc;
    const float speed2 = vy * vy + vz * vz;
    if (speed2 <= 0.000001f) return false;
    const float speed = std::sqrt(speed2);
    // For a quadratic, vy*2az2 - 2ay2*vz reduces to 2(ay1 az2 - ay2 az1) at every sc, so only the
    // speed depends on sc.
    kappa = (c.ay1 * 2.0f * c.az2 - 2.0f * c.ay2 * c.az1) / (speed2 * speed);
    return true;
}

TangentCarry carry_into(int s, int n) {
    TangentCarry carry;
    for (int k = 1; k < n; ++k)
        if (line_exists_at(k, s)) carry = carry_tangent(section_curve(s, k, carry), carry);
    return carry;
}

WorldPoint control_point(const SectionCurve& c, int line, int s) {
    return {hull.y_offset[line][s] + 0.5f * c.ay1, hull.z_offset[line][s] - 0.5f * c.az1};
}

int nearest_point(int s, int line_count, float y, float z) {
    int best = -1;
    float best_d2 = 0.0f;
    for (int i = 0; i < line_count; ++i) {
        if (!line_exists_at(i, s)) continue;
        const float dy = hull.y_offset[i][s] - y, dz = hull.z_offset[i][s] - z;
        const float d2 = dy * dy + dz * dz;
        if (best < 0 || d2 < best_d2) best = i, best_d2 = d2;
    }
    return best;
}

int nearest_control_point(int s, int line_count, float y, float z) {
    int best = -1;
    float best_d2 = 0.0f;
    TangentCarry carry;
    // The carry passes down the existing lines as in carry_into, so each line's curve gets the
    // same carry carry_into would give it.
    for (int i = 1; i < line_count; ++i) {
        if (!line_exists_at(i, s)) continue;
        const SectionCurve c = section_curve(s, i, carry);
        carry = carry_tangent(c, carry);
        const WorldPoint p = control_point(c, i, s);
        const float dy = p.y - y, dz = p.z - z;
        const float d2 = dy * dy + dz * dz;
        if (best < 0 || d2 < best_d2) best = i, best_d2 = d2;
    }
    return best;
}

void place_point(int s, int n, float y, float z) {
    hull.y_offset[n][s] = y;
    // Only this point moves; its controls and the other lines are left as they are.
    hull.z_offset[n][s] = z;
    hull.design_changed = 1;
}

void place_control_point(int s, int n, float y, float z) {
    // The curve runs from the nearest existing line above, which is line n - 1 wherever that
    // line exists at s.
    const int u = upper_line(s, n);
    const float dz = hull.z_offset[n][s] - hull.z_offset[u][s];
    const float Z = hull.z_offset[n][s] - z;
    // Example: the upper point at z 0, line n at z 2 and the pointer at z 1.5 give Z 0.5 and a
    // height control of 0.25. Equal heights give 1.
    hull.z_control[n][s] = dz == 0.0f ? 1.0f : Z / dz;
    // With t_y/t_z 0.5, dz 2 and Z 0.5, the lateral control becomes y - y_u + 0.75.
    const TangentCarry carry = carry_into(s, n);
    // With a level carry the curve takes the lateral control as it is, so the control point
    // follows the pointer across with y_control = y - y_u.
    hull.y_control[n][s] = carry.t_z != 0.0f ? y - hull.y_offset[u][s] + (carry.t_y / carry.t_z) * (dz - Z)
                                             : y - hull.y_offset[u][s];
    hull.design_changed = 1;
}
