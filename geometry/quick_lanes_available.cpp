// Whether the lane routines can run: asked of the processor once, outside the AVX2 sources.
#include "geometry/quick_lanes_arrays.h"

bool quick_lanes_available() {
    static const bool available = __builtin_cpu_supports("avx2");
    return available;
}
