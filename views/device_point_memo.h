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

namespace device_point_memo {

// The bytes of the view settings from scale_x to the translation across the view.
inline constexpr std::size_t VIEW_FIRST = offsetof(ViewSettings, scale_x);
inline constexpr std::size_t VIEW_BYTES = offsetof(ViewSettings, translation) + 2 * sizeof(float) - VIEW_FIRST;
static_assert(offsetof(ViewSettings, translation) + 2 * sizeof(float) - VIEW_FIRST == 19 * sizeof(float),
              "the transform's inputs lie together");

struct Memo {
    unsigned char view[VIEW_BYTES] = {};
    bool perspective = false;
    std::vector<float> u, v, t, du, dv;
    std::size_t next = 0;
};

extern Memo memo;

// A drawing may skip a point or two it prefetched (a point the stem arc covered, a mirrored point
// put in between): the next few are looked at before the memo gives up on the point asked for.
inline constexpr std::size_t LOOK_AHEAD = 3;

inline uint32_t key(float f) { return std::bit_cast<uint32_t>(f); }

}  // namespace device_point_memo

// The device point of (u, v) under the current view, if it was worked out ahead.
inline bool recall_device_point(float u, float v, DevicePoint& out) {
    using namespace device_point_memo;
    const std::size_t count = memo.u.size();
    for (std::size_t k = memo.next; k < count && k < memo.next + LOOK_AHEAD; ++k) {
        if (key(memo.u[k]) != key(u) || key(memo.v[k]) != key(v)) continue;
        const ViewSettings& s = view_settings;
        if (memo.perspective && key(memo.t[k]) != key(s.translation[2])) continue;
        // Bit for bit: a zero of the other sign is another input.
        if (memo.perspective != s.perspective_on ||
            std::memcmp(memo.view, reinterpret_cast<const unsigned char*>(&s) + VIEW_FIRST, VIEW_BYTES) != 0)
            return false;
        out = {memo.du[k], memo.dv[k]};
        memo.next = k + 1;
        return true;
    }
    return false;
}
