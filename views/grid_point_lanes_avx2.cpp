// The contour grid's points in lanes of eight. Built for AVX2: plain loops and pointers only, so
// that no shared template or inline function is compiled here for a processor others lack.
#include "geometry/quick_lanes.h"
#include "views/grid_point_lanes.h"

using namespace quick_lanes;

void grid_points_lanes(const GridRowInputs& row, const GridCurvePoints& in, float* x, float* y, float* z, float* level,
                       int count) {
    const U x_row = bits(row.x), half_breadth = bits(row.stem_half_breadth);
    const U cos_heel = bits(row.cos_heel), side_sin = bits(row.side_sin_heel);
    const U tan_pitch = bits(row.tan_pitch), offset = bits(row.waterline_offset);
    for (int k = 0; k < count; k += 8) {
        const int n = count - k < 8 ? count - k : 8;
        const U t = load(in.t + k, n);
        const U cy = add(load(in.y_line + k, n), mul(t, add(load(in.ay1 + k, n), mul(t, load(in.ay2 + k, n)))));
        const U cz = sub(load(in.z_line + k, n), mul(t, add(load(in.az1 + k, n), mul(t, load(in.az2 + k, n)))));
        const U px = row.stem_row ? sub(x_row, cy) : x_row;
        const U py = row.stem_row ? half_breadth : cy;
        const U across = add(mul(cz, cos_heel), mul(py, side_sin));
        store(x + k, px, n), store(y + k, py, n), store(z + k, cz, n);
        store(level + k, add(across, add(mul(px, tan_pitch), offset)), n);
    }
}
