// The quick routines over arrays, eight lanes at a time, where the processor has AVX2.
#pragma once

#include <cstddef>

enum class QuickLaneOp { ADD, SUB, MUL, DIV };

// Whether this processor runs the lane routines.
bool quick_lanes_available();

// out[k] = op(a[k], b[k]) for k < count, bit for bit the scalar routine's result; call only when
// quick_lanes_available().
void quick_lanes_apply(QuickLaneOp op, const float* a, const float* b, float* out, std::size_t count);
