// Device points worked out ahead, eight at a time, for the points a drawing is about to hand on.
// The transform takes a point from here only when its pair, its translation and every other
// input of the transform are the ones the point was worked out with, so the memo never changes
// what is drawn: it is a cache of a pure function.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "views/view_transform.h"

// The world points (x, y, z) a drawing is about to pass to project_point with `code`, in that
// order. Only the screen codes (END to PERSPECTIVE) are worked out, and only on processors with
// AVX2; otherwise the transform works each point as it comes.
void prefetch_device_points(const float* x, const float* y, const float* z, int count, int code);

struct TransformInputs;
// What the lanes read of a view.
TransformInputs transform_inputs(const ViewSettings& view);

namespace device_point_memo {

// The bytes of the view settings from scale_x to the translation across the view.
inline constexpr std::size_t VIEW_FIRST = offsetof(ViewSettings, scale_x);
inline constexpr std::size_t VIEW_BYTES = offsetof(ViewSettings, translation) + 2 * sizeof(float) - VIEW_FIRST;
static_assert(VIEW_BYTES == 19 * sizeof(float) && VIEW_BYTES % 4 == 0, "the transform's inputs lie together");

struct Memo {
    unsigned char view[VIEW_BYTES] = {};
    bool perspective = false;
    std::vector<float> u, v, t, du, dv;
    std::size_t next = 0;
};

extern Memo memo;

inline uint32_t key(float f) { return std::bit_cast<uint32_t>(f); }

// The block compared with the view's, sixteen bytes at a time and without a call: it is asked for
// every point drawn.
inline bool same_view(const unsigned char* kept, const unsigned char* now) {
    typedef uint64_t Pair __attribute__((vector_size(16)));
    Pair differ{};
    std::size_t i = 0;
    for (; i + 16 <= VIEW_BYTES; i += 16) {
        Pair a, b;
        std::memcpy(&a, kept + i, 16), std::memcpy(&b, now + i, 16);
        differ |= a ^ b;
    }
    uint64_t rest = 0;
    for (; i + 4 <= VIEW_BYTES; i += 4) {
        uint32_t a, b;
        std::memcpy(&a, kept + i, 4), std::memcpy(&b, now + i, 4);
        rest |= a ^ b;
    }
    return (differ[0] | differ[1] | rest) == 0;
}

}  // namespace device_point_memo

// The device point of (u, v) under the current view, if it was worked out ahead. The points of a
// run are asked for in the order they were worked out, so only the next one is looked at.
inline bool recall_device_point(float u, float v, DevicePoint& out) {
    using namespace device_point_memo;
    const std::size_t k = memo.next;
    if (k >= memo.u.size() || key(memo.u[k]) != key(u) || key(memo.v[k]) != key(v)) return false;
    const ViewSettings& s = view_settings;
    // Bit for bit: a zero of the other sign is another input.
    if ((memo.perspective && key(memo.t[k]) != key(s.translation[2])) || memo.perspective != s.perspective_on ||
        !same_view(memo.view, reinterpret_cast<const unsigned char*>(&s) + VIEW_FIRST))
        return false;
    out = {memo.du[k], memo.dv[k]};
    memo.next = k + 1;
    return true;
}
