// Drawing the transom outline and the transom's edge on the centre plane.
#include <algorithm>

#include "core/hull.h"
#include "core/settings.h"
#include "geometry/hull_refresh.h"
#include "geometry/quick_real.h"
#include "geometry/stem.h"
#include "views/point_run.h"

void draw_transom_outline(float side_first, float side_last, int mode) {
    if (!hull.transom_active || hull.section_count < 1 || hull.line_count < 2 || !hull.transom_curve_x) return;
    const int n = std::clamp<int>(settings.points_between_lines, 0, 40) + 1;
    int last = n * (hull.line_count - 1);
    if (last >= hull.girth_point_count) last = hull.girth_point_count - 1;
    if (last < 0) return;
    const QuickReal x_L = hull.section_x[hull.section_count - 1];
    const QuickReal y_S = stem_half_breadth();
    const float* cx = hull.transom_curve_x;
    const float* cy = hull.transom_curve_y;
    const float* cz = hull.transom_curve_z;
    static PointRun run;
    run.clear();
    for (float side = side_first; side <= side_last; side += 2.0f) {
        run.pen_up();
        for (int i = 0; i <= last; ++i) run.add(cx[i], quick_mul(side, cy[i]), cz[i]);
        run.pen_up();
        const QuickReal y = quick_mul(side, y_S);
        run.add(x_L, y, hull.transom_keel_z);
        // A transom raked forward: its edge on the centre plane runs up the plane to the height of
        // the top outline point.
        if (hull.transom_angle > 0.0f && !quick_is_zero(hull.transom_cos)) {
            const QuickReal x = quick_div(quick_add(quick_mul(hull.transom_sin, cz[0]), hull.transom_plane_offset),
                                          hull.transom_cos);
            run.add(x, y, cz[0]);
        } else {
            run.add(cx[last], y, cz[last]);
        }
    }
    run.draw(mode);
}
