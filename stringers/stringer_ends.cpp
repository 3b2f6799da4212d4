// Putting a stringer's ends on its end sections, and the positions back.
#include "stringers/stringer_ends.h"

StringerEnds::StringerEnds(const StringerRecord& r, int first, int last, std::initializer_list<float*> y_rows)
    : first_(first), last_(last), first_x_(hull.section_x[first]), last_x_(hull.section_x[last]) {
    if (first == 0) {
        for (float* y : y_rows) y[0] = hull.section_x[0] - r.start_x;
    } else if (first == r.first_section) {
        hull.section_x[first] = r.start_x;
    }
    if (last == r.last_section) hull.section_x[last] = r.end_x;
}

StringerEnds::~StringerEnds() {
    hull.section_x[first_] = first_x_;
    hull.section_x[last_] = last_x_;
}
