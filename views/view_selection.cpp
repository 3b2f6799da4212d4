// What the drawings share: the selections of the view options and the static waterline.
#include "core/hull.h"
#include "geometry/quick_real.h"
#include "hydrostatics/float_condition.h"
#include "views/hull_drawing.h"
#include "views/view_options.h"

bool line_is_selected(int line) {
    return line >= 0 && line < MAX_LINES && view_options.line_selected[std::size_t(line)] != 0;
}

bool section_is_selected(int section) {
    return section >= 0 && section < SECTION_FLAGS && view_options.section_selected[std::size_t(section)] != 0;
}

// The flag stays set until the section list is parsed again, so that the body plan drawn after a
// plan or profile shows the last section too.
void select_last_section() {
    const int last = hull.section_count - 1;
    if (last >= 0 && last < SECTION_FLAGS) view_options.section_selected[std::size_t(last)] = 1;
}

float static_waterline_z(float x, int section) {
    const FloatCondition& f = float_condition;
    return f.sinkage - f.tan_pitch * x - hull.waterline_offset[std::size_t(section)];
}
