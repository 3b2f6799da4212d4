// The stringer table: one row a stringer point, girths measured along the section curve.
#include "stringers/stringer_table.h"

#include <cstdio>

#include "core/hull.h"
#include "stringers/stringer_store.h"

// Pairs are walked from 1, so pair 0 never appears; within a pair, stringer n is record p.first +
// n. drop_released_stringers runs first so that the walk reads the store as that call leaves it.
std::string stringer_table_text(const char* unit) {
    drop_released_stringers();
    std::string text;
    char row[160];
    // The heading is formatted once and appended only before the first printed row, so a store
    // with no placed points gives no heading.
    std::snprintf(row, sizeof row, "pair stringer section        x (%s)   girth (%s)       y (%s)       z (%s)\n",
                  unit, unit, unit, unit);
    bool any = false;
    for (int a = 1; a < STRINGER_PAIRS; ++a) {
        const StringerPair& p = stringers.pairs[a];
        for (int n = 0; n < p.count; ++n) {
            const StringerRecord& r = stringers[p.first + n];
            // A negative first_section fails the i >= 0 test at once, and that stringer prints
            // nothing.
            for (int i = r.first_section; i >= 0 && i <= r.last_section; ++i) {
                if (!r.placed[std::size_t(i)]) continue;
                if (!any) text += row;
                any = true;
                // The first and last sections take the stringer's own end x. For example, a
                // first_section of 3 with start_x short of section_x[3] prints end in the girth
                // column, and section 0 always prints end.
                const float x = i == r.first_section ? r.start_x : i == r.last_section ? r.end_x : hull.section_x[i];
                // Ends carried off the sections lie on a line: their girth is 0 or the pair's.
                const bool on_section = x == hull.section_x[i] && i > 0;
                const double girth = r.girth[std::size_t(i)];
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
