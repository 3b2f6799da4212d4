// The general intact stability criteria judged on a righting lever curve.
#include "reports/stability_criteria.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr double FEET_PER_METRE = 1.0 / 0.3048;
constexpr double RADIANS_PER_DEGREE = 3.14159265358979323846 / 180.0;

// The Code's values, in metres and degrees.
constexpr double AREA_TO_30 = 0.055, AREA_TO_40 = 0.09, AREA_30_TO_40 = 0.03;
constexpr double LEVER_AT_30 = 0.20, MAX_LEVER_ANGLE = 25.0, GM0_LEAST = 0.15;

// The curve's lever at an angle within it, straight between points.
std::optional<double> lever_at(const std::vector<GzPoint>& p, double angle) {
    for (std::size_t i = 1; i < p.size(); ++i)
        if (angle >= p[i - 1].heel && angle <= p[i].heel) {
            const double span = p[i].heel - p[i - 1].heel;
            const double t = span > 0.0 ? (angle - p[i - 1].heel) / span : 0.0;
            return p[i - 1].gz + t * (p[i].gz - p[i - 1].gz);
        }
    if (p.size() == 1 && p[0].heel == angle) return p[0].gz;
    return std::nullopt;
}

// The area under the curve from a to b (degrees), in length x radians; nothing when the curve
// does not span them.
std::optional<double> area_between(const std::vector<GzPoint>& p, double a, double b) {
    if (p.empty() || p.front().heel > a || p.back().heel < b) return std::nullopt;
    double area = 0.0;
    for (std::size_t i = 1; i < p.size(); ++i) {
        const double lo = std::max(a, p[i - 1].heel), hi = std::min(b, p[i].heel);
        if (hi <= lo) continue;
        area += 0.5 * (*lever_at(p, lo) + *lever_at(p, hi)) * (hi - lo) * RADIANS_PER_DEGREE;
    }
    return area;
}

std::optional<double> vanishing_angle(const std::vector<GzPoint>& p, std::size_t from) {
    for (std::size_t i = from + 1; i < p.size(); ++i)
        if (p[i - 1].gz > 0.0 && p[i].gz <= 0.0)
            return p[i - 1].heel + p[i - 1].gz * (p[i].heel - p[i - 1].heel) / (p[i - 1].gz - p[i].gz);
    return std::nullopt;
}

// The largest lever at 30 degrees or beyond: the points past 30 and the lever at 30 itself.
std::optional<double> largest_lever_from_30(const std::vector<GzPoint>& p) {
    std::optional<double> best = lever_at(p, 30.0);
    for (const GzPoint& q : p)
        if (q.heel >= 30.0 && (!best || q.gz > *best)) best = q.gz;
    return best;
}

CriterionLine line(const std::string& name, const std::string& clause, std::optional<double> value,
                   double required, const std::string& unit, const std::string& missing) {
    CriterionLine l{name, clause, value, required, unit, Verdict::not_judged, ""};
    if (value) l.verdict = *value >= required ? Verdict::pass : Verdict::fail;
    else l.note = missing;
    return l;
}

std::string degrees_text(double angle) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", angle);
    return text;
}

// The maximum at 25 degrees or beyond; of a curve still rising at its last heel only the least
// angle of its maximum is known, which may be enough.
CriterionLine maximum_angle_line(std::optional<double> angle, bool still_rising) {
    CriterionLine l = line("Angle of maximum GZ", "A 2.2.3", angle, MAX_LEVER_ANGLE, "deg", "no heels");
    if (still_rising && l.verdict == Verdict::fail) {
        l.verdict = Verdict::not_judged;
        l.note = "GZ still rises at the last heel";
    }
    return l;
}

}  // namespace

const char* const CRITERIA_SCOPE_NOTE =
    "General criteria of the IMO Intact Stability Code 2008, part A 2.2, only: the weather criterion "
    "(A 2.3), the criteria for particular ship types and any administration's own rules are not checked.";

const char* const FREE_SURFACE_NOTE = "GM0 corrected for free surfaces; GZ with the liquid shifted.";

const char* verdict_word(Verdict verdict) {
    switch (verdict) {
    case Verdict::pass: return "pass";
    case Verdict::fail: return "FAIL";
    default: return "n/a";
    }
}

double metres_in_unit(bool feet) { return feet ? FEET_PER_METRE : 1.0; }

StabilityCriteria stability_criteria(const GzCurve& curve, bool feet, std::optional<double> flood_angle) {
    const std::vector<GzPoint>& p = curve.points;
    const double m = metres_in_unit(feet);
    const std::string length = feet ? "ft" : "m", area = length + " rad";
    StabilityCriteria c;
    c.gm0 = curve.gm0;
    c.area_limit_angle = flood_angle ? std::min(40.0, *flood_angle) : 40.0;
    const double limit = c.area_limit_angle;
    const bool upright_start = !p.empty() && p.front().heel <= 0.0;
    if (upright_start) {
        c.area_to_30 = area_between(p, 0.0, 30.0);
        c.area_to_40 = area_between(p, 0.0, limit);
    }
    // With the flooding angle below 30 degrees there is no 30-40 range to measure.
    if (limit > 30.0) c.area_30_to_40 = area_between(p, 30.0, limit);
    std::size_t top = 0;
    for (std::size_t i = 0; i < p.size(); ++i)
        if (p[i].heel >= 0.0 && (p[top].heel < 0.0 || p[i].gz > p[top].gz)) top = i;
    // A curve whose largest point is its last one has its true maximum at that heel or beyond.
    const bool still_rising = p.size() > 1 && top == p.size() - 1;
    if (!p.empty() && p[top].heel >= 0.0) {
        c.max_gz = p[top].gz;
        c.max_gz_angle = p[top].heel;
        c.vanishing_angle = vanishing_angle(p, top);
    }
    c.gz_at_30_or_more = largest_lever_from_30(p);

    const std::string to_limit = "Area 0-" + degrees_text(limit) + " deg";
    const std::string range_30 = "Area 30-" + degrees_text(limit) + " deg";
    const std::string not_reached = "the heels do not span the range";
    c.lines.push_back(line("Area 0-30 deg", "A 2.2.1", c.area_to_30, AREA_TO_30 * m, area, not_reached));
    c.lines.push_back(line(to_limit, "A 2.2.1", c.area_to_40, AREA_TO_40 * m, area, not_reached));
    c.lines.push_back(line(range_30, "A 2.2.1", c.area_30_to_40, AREA_30_TO_40 * m, area,
                           limit > 30.0 ? not_reached : "the flooding angle lies below 30 deg"));
    c.lines.push_back(line("GZ at 30 deg or more", "A 2.2.2", c.gz_at_30_or_more, LEVER_AT_30 * m, length,
                           "the heels do not reach 30 deg"));
    c.lines.push_back(maximum_angle_line(c.max_gz_angle, still_rising));
    c.lines.push_back(line("Initial GM0", "A 2.2.4", c.gm0, GM0_LEAST * m, length, ""));
    return c;
}
