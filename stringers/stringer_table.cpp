// The stringer table: one row a stringer point, girths measured along the section curve.
#include "stringers/stringer_table.h"

#include <cmath>
#include <cstdio>

#include "core/hull.h"
#include "geometry/section_curve.h"
#include "stringers/girth.h"
#include "stringers/stringer_store.h"

namespace {

// The girth from the pair's starting line (line a for direction 0, line a - 1 for 1) to the
// point, found on the section curve by its nearest parameter.
double girth_from_start(int a, int i, int direction, float y, float z) {
    const SectionCurve c = line_curve_at_section(i, a);
    const Girth g(c);
    double best_t = 0.0, best = 1e30;
    for (int k = 0; k <= 1000; ++k) {
        const double t = k / 1000.0;
        const double py = double(hull.y_offset[a][i]) + (double(c.ay2) * t + double(c.ay1)) * t;
        const double pz = double(hull.z_offset[a][i]) - (double(c.az2) * t + double(c.az1)) * t;
        const double d = std::hypot(py - double(y), pz - double(z));
        if (d < best) best = d, best_t = t;
    }
    const double from_a = g.at(best_t).s - g.at(0.0).s;
    return direction == 0 ? std::fabs(from_a) : std::fabs(g.length() - from_a);
}

}  // namespace

std::string stringer_table_text(const char* unit) {
    drop_released_stringers();
    std::string text;
    char row[160];
    std::snprintf(row, sizeof row, "pair stringer section        x (%s)   girth (%s)       y (%s)       z (%s)\n",
                  unit, unit, unit, unit);
    bool any = false;
    for (int a = 1; a < STRINGER_PAIRS; ++a) {
        const StringerPair& p = stringers.pairs[a];
        for (int n = 0; n < p.count; ++n) {
            const StringerRecord& r = stringers[p.first + n];
            for (int i = r.first_section; i >= 0 && i <= r.last_section; ++i) {
                if (!r.placed[std::size_t(i)]) continue;
                if (!any) text += row;
                any = true;
                const float x = i == r.first_section ? r.start_x : i == r.last_section ? r.end_x : hull.section_x[i];
                // Ends carried off the sections lie on a line: their girth is 0 or the pair's.
                const bool on_section = x == hull.section_x[i] && i > 0;
                const double girth = on_section ? girth_from_start(a, i, p.direction, r.y[std::size_t(i)], r.z[std::size_t(i)])
                                                : std::nan("");
                char line[160];
                if (on_section)
                    std::snprintf(line, sizeof line, "%2d-%-2d %8d %7d %12.4f %12.4f %12.4f %12.4f\n", a, a + 1, n + 1, i,
                                  double(x), girth, double(r.y[std::size_t(i)]), double(r.z[std::size_t(i)]));
                else
                    std::snprintf(line, sizeof line, "%2d-%-2d %8d %7d %12.4f %12s %12.4f %12.4f\n", a, a + 1, n + 1, i,
                                  double(x), "end", double(r.y[std::size_t(i)]), double(r.z[std::size_t(i)]));
                text += line;
            }
        }
    }
    return any ? text : std::string();
}
