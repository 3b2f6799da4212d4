// The quick routines over arrays in lanes of eight. Built for AVX2: plain loops and pointers only,
// so that no shared template or inline function is compiled here for a processor others lack.
#include "geometry/quick_lanes.h"
#include "geometry/quick_lanes_arrays.h"

namespace {

using namespace quick_lanes;

U apply(QuickLaneOp op, U a, U b) {
    switch (op) {
    case QuickLaneOp::ADD: return add(a, b);
    case QuickLaneOp::SUB: return sub(a, b);
    case QuickLaneOp::MUL: return mul(a, b);
    case QuickLaneOp::DIV: return div(a, b);
    }
    return a;
}

}  // namespace

void quick_lanes_apply(QuickLaneOp op, const float* a, const float* b, float* out, std::size_t count) {
    for (std::size_t k = 0; k < count; k += 8) {
        const std::size_t n = count - k < 8 ? count - k : 8;
        U x{}, y{};
        __builtin_memcpy(&x, a + k, n * sizeof(float));
        __builtin_memcpy(&y, b + k, n * sizeof(float));
        const U r = apply(op, x, y);
        __builtin_memcpy(out + k, &r, n * sizeof(float));
    }
}
