// Values of the ten line quantities, and derived values turned back into offsets and controls.
#include "editing/line_quantities.h"

#include <algorithm>
#include <cmath>

#include "editing/section_editor_geometry.h"
#include "geometry/quick_real.h"
#include "geometry/section_curve.h"

namespace {

constexpr double DEGREES_PER_RADIAN = 57.29578778556937;
constexpr double RADIANS_PER_DEGREE = 0.01745329;

float degrees(float y, float x) {
    // atan2 is undefined in meaning for a zero vector, so a coincident pair of points reads as 0
    // degrees. For example, degrees(1, 1) is 45.
    if (y == 0.0f && x == 0.0f) return 0.0f;
    return float(std::atan2(double(y), double(x)) * DEGREES_PER_RADIAN);
}

float derived_value(int line, Quantity q, int i) {
    const float y = hull.y_offset[line][i], z = hull.z_offset[line][i];
    switch (q) {
        case Quantity::control_point_lateral: return y + 0.5f * line_curve_at_section(i, line).ay1;
        case Quantity::control_point_height: return z - 0.5f * line_curve_at_section(i, line).az1;
        case Quantity::angle_to_previous_line: {
            if (i == 0) return 90.0f;
            // The chord from the previous line's point to this one: its rise is z - z_prev and its
            // run is y_prev - y. With the previous line at (2, 0) and this line at (1, 1), the
            // call is degrees(1, 1), which gives 45.
            return degrees(z - hull.z_offset[line - 1][i], hull.y_offset[line - 1][i] - y);
        }
        case Quantity::angle_to_previous_control: {
            if (i == 0) return 90.0f;
            const SectionCurve c = line_curve_at_section(i, line);
            return degrees(0.5f * c.az1, 0.5f * c.ay1);
        }
        case Quantity::angle_to_next_control: {
            if (i == 0) return 90.0f;
            // The control belongs to line + 1's curve, whose chord back to this line is (ay1 +
            // ay2, az1 + az2). Subtracting that chord from the control's offset measures the
            // control from this line's point.
            const SectionCurve c = line_curve_at_section(i, line + 1);
            return degrees(0.5f * c.az1 - (c.az1 + c.az2), 0.5f * c.ay1 - (c.ay1 + c.ay2));
        }
        default: {  // distance to the previous line
            const float dy = hull.y_offset[line - 1][i] - y, dz = z - hull.z_offset[line - 1][i];
            // The straight distance between the two lines' points at the section, built from the
            // squares of dy and dz.
            return quick_sqrt(quick_add(quick_mul(dy, dy), quick_mul(dz, dz)));
        }
    }
}

SectionRange common_range(int a, int b) {
    // When the two lines share no section, last comes out below first and the range is empty.
    return {std::max(hull.first_section[a], hull.first_section[b]), std::min(hull.last_section[a], hull.last_section[b])};
}

// Turns a control point about the line's point (own curve) or the upper line's point (the next
// line's curve) onto direction theta, keeping its lateral offset or its height.
void turn_control_point(int curve_line, int i, float origin_y, float origin_z, float theta, Movement how) {
    const SectionCurve c = line_curve_at_section(i, curve_line);
    const float c_y = hull.y_offset[curve_line][i] + 0.5f * c.ay1, c_z = hull.z_offset[curve_line][i] - 0.5f * c.az1;
    // Vertically keeps d_y and sets d_up = d_y·tan(theta); horizontally keeps d_up and sets d_y =
    // d_up/tan(theta). At 45 degrees with d_y 2, d_up becomes 2.
    const double cs = std::cos(double(theta) * RADIANS_PER_DEGREE), sn = std::sin(double(theta) * RADIANS_PER_DEGREE);
    // Offsets from the origin, heights counted upwards.
    float d_y = c_y - origin_y, d_up = origin_z - c_z;
    if (how == Movement::vertically) {
        // At about 90 degrees tan(theta) has no finite value, so the control point is left where
        // it was.
        if (std::fabs(cs) <= 0.0001) return;
        d_up = float(double(d_y) * sn / cs);
    } else {
        if (std::fabs(sn) <= 0.0001) return;
        d_y = float(double(d_up) * cs / sn);
    }
    // d_up counts upwards, so it is subtracted to give back a z, as in the c_z line above.
    place_control_point(i, curve_line, origin_y + d_y, origin_z - d_up);
}

void move_chord(int line, Quantity q, int i, float v, LineToChange who, Movement how) {
    // m is the point that moves and r the point it is measured from: this line against the
    // previous one, or the reverse.
    const int m = who == LineToChange::this_line ? line : line - 1, r = who == LineToChange::this_line ? line - 1 : line;
    float& y_m = hull.y_offset[m][i];
    float& z_m = hull.z_offset[m][i];
    const float y_r = hull.y_offset[r][i], z_r = hull.z_offset[r][i];
    const float h = y_m - y_r, t = z_m - z_r;
    if (q == Quantity::angle_to_previous_line) {
        const float c = float(std::cos(double(v) * RADIANS_PER_DEGREE)), s = float(std::sin(double(v) * RADIANS_PER_DEGREE));
        if (how == Movement::vertically) {
            // This keeps the lateral difference h and picks the height that makes the chord's
            // angle v.
            if (std::fabs(c) > 0.0001f) z_m = z_r - h * s / c;
        } else if (how == Movement::horizontally) {
            if (std::fabs(s) > 0.0001f) y_m = y_r - t * c / s;
        } else {
            float rho = quick_sqrt(quick_add(quick_mul(h, h), quick_mul(t, t)));
            // When the moving line is the upper one, the chord runs the other way, so the radius
            // is negated and the same two formulas still give angle v.
            if (m < r) rho = -rho;
            y_m = y_r - rho * c;
            z_m = z_r + rho * s;
        }
        return;
    }
    // The distance: a shorter distance than the kept difference cannot be reached and leaves the
    // point where it is.
    if (how == Movement::vertically) {
        const float rest = quick_sub(quick_mul(v, v), quick_mul(h, h));
        // The height is solved so that the chord has length v with h kept. With v 5 and h 3, the
        // new difference is 4, on t's side.
        if (rest >= 0.0f) z_m = z_r + std::copysign(quick_sqrt(rest), t);
    } else if (how == Movement::horizontally) {
        const float rest = quick_sub(quick_mul(v, v), quick_mul(t, t));
        if (rest >= 0.0f) y_m = y_r + std::copysign(quick_sqrt(rest), h);
    } else {
        const float rho = quick_sqrt(quick_add(quick_mul(h, h), quick_mul(t, t)));
        // Along scales the chord to length v in its own direction; a chord of zero length has no
        // direction and is left alone.
        if (rho != 0.0f) {
            y_m = y_r + (v / rho) * h;
            z_m = z_r + (v / rho) * t;
        }
    }
}

}  // namespace

LineArray& quantity_array(Quantity q) {
    switch (q) {
        case Quantity::lateral_offset: return hull.y_offset;
        case Quantity::vertical_offset: return hull.z_offset;
        case Quantity::lateral_control: return hull.y_control;
        // Every other quantity, derived ones included, falls to z_control; quantity_values calls
        // this only for stored quantities.
        default: return hull.z_control;
    }
}

SectionRange quantity_range(int line, Quantity q) {
    switch (q) {
        case Quantity::angle_to_previous_line: {
            SectionRange r = common_range(line, line - 1);
            // Section 0 is left out because derived_value returns a fixed 90 there. The distance
            // keeps section 0, because its value is computed there.
            r.first = std::max(r.first, 1);
            return r;
        }
        case Quantity::distance_to_previous_line:
        case Quantity::angle_to_previous_control: return common_range(line, line - 1);
        case Quantity::angle_to_next_control: return common_range(line, line + 1);
        default: return {hull.first_section[line], hull.last_section[line]};
    }
}

QuantityRow quantity_values(int line, Quantity q) {
    QuantityRow row{};
    if (stored_quantity(q)) {
        const float* from = quantity_array(q)[line];
        // The whole row is copied, so its end condition slots travel with the values.
        std::copy(from, from + SECTION_SLOTS, row.begin());
        return row;
    }
    const SectionRange r = quantity_range(line, q);
    // The range is clamped to the sections that exist; slots past it stay 0.
    for (int i = std::max(r.first, 0); i <= r.last && i < hull.section_count; ++i) row[std::size_t(i)] = derived_value(line, q, i);
    return row;
}

QuantityRow quantity_positions(int line, Quantity q) {
    QuantityRow x{};
    std::copy(hull.section_x.begin(), hull.section_x.end(), x.begin());
    // Section 0's values are lengthwise. For the chord quantities, the mean of the two lines'
    // values moves x[0] forward: with x[0] at 0 and values 1 and 3, x[0] becomes -2.
    if (q == Quantity::angle_to_previous_line || q == Quantity::distance_to_previous_line)
        x[0] = hull.section_x[0] - 0.5f * (hull.y_offset[line][0] + hull.y_offset[line - 1][0]);
    else if (hull.first_section[line] == 0 && line < hull.line_count)
        x[0] = hull.section_x[0] - hull.y_offset[line][0];
    return x;
}

void apply_quantity(int line, Quantity q, const QuantityRow& values, const QuantityRow& before, LineToChange who,
                    Movement how) {
    const SectionRange r = quantity_range(line, q);
    for (int i = std::max(r.first, 0); i <= r.last && i < hull.section_count; ++i) {
        const float v = values[std::size_t(i)];
        // Only values the user changed are turned back, so rounding in untouched values never
        // moves a point.
        if (v == before[std::size_t(i)]) continue;
        switch (q) {
            case Quantity::control_point_lateral: {
                const SectionCurve c = line_curve_at_section(i, line);
                place_control_point(i, line, v, hull.z_offset[line][i] - 0.5f * c.az1);
                break;
            }
            case Quantity::control_point_height: {
                const SectionCurve c = line_curve_at_section(i, line);
                place_control_point(i, line, hull.y_offset[line][i] + 0.5f * c.ay1, v);
                break;
            }
            case Quantity::angle_to_previous_control:
                // Section 0's angles are a fixed 90, so they are never turned back.
                if (i > 0) turn_control_point(line, i, hull.y_offset[line][i], hull.z_offset[line][i], v, how);
                break;
            case Quantity::angle_to_next_control:
                if (i > 0) turn_control_point(line + 1, i, hull.y_offset[line][i], hull.z_offset[line][i], v, how);
                break;
            case Quantity::angle_to_previous_line:
            case Quantity::distance_to_previous_line: move_chord(line, q, i, v, who, how); break;
            // Stored quantities fall here: apply_quantity turns none of them back.
            default: break;
        }
    }
    // The design is marked changed even when no value differed.
    hull.design_changed = 1;
}
