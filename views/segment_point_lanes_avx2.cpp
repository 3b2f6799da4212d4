// A section's segment points in lanes of eight. Built for AVX2: plain loops and pointers only, so
// that no shared template or inline function is compiled here for a processor others lack.
#include "geometry/quick_lanes.h"
#include "views/segment_point_lanes.h"

using namespace quick_lanes;

void segment_points_lanes(const SegmentStarts& in, int segments, int steps, float* out_y, float* out_z) {
    for (int s = 0; s < segments; s += 8) {
        const int n = segments - s < 8 ? segments - s : 8;
        U vy = load(in.vy + s, n), vz = load(in.vz + s, n), dy = load(in.dy + s, n), dz = load(in.dz + s, n);
        const U ddy = load(in.ddy + s, n), ddz = load(in.ddz + s, n);
        const U y_w = load(in.y_w + s, n), z_w = load(in.z_w + s, n);
        for (int k = 0; k < steps; ++k) {
            vy = add(vy, dy), vz = add(vz, dz);
            dy = add(dy, ddy), dz = add(dz, ddz);
            float py[8], pz[8];
            store(py, add(y_w, vy), 8), store(pz, sub(z_w, vz), 8);
            for (int j = 0; j < n; ++j) out_y[in.at[s + j] + k] = py[j], out_z[in.at[s + j] + k] = pz[j];
        }
    }
}
