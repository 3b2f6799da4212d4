// Reading a wave profile and fitting it through the sections.
#include "core/waterline_file.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/hull.h"
#include "core/number_scanner.h"
#include "geometry/spline.h"

std::vector<WaterlinePair> read_waterline_pairs(std::string_view text) {
    std::vector<WaterlinePair> pairs;
    NumberScanner in(text);
    // Reading stops at the first pair where either number fails, so a lone last number is dropped.
    while (int(pairs.size()) < MAX_WATERLINE_PAIRS) {
        WaterlinePair p;
        if (in.read_real(p.x) != ScanResult::ok || in.read_real(p.offset) != ScanResult::ok) break;
        pairs.push_back(p);
    }
    // The spline needs x increasing: order the pairs, and keep the first of any at the same x.
    std::stable_sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
    // Because the sort is stable, the first pair read at a given x stays first and unique keeps
    // it: (1, 0.2), (0, 0), (1, 0.5) gives (0, 0), (1, 0.2).
    pairs.erase(std::unique(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return a.x == b.x; }),
                pairs.end());
    return pairs;
}

int apply_waterline(const std::vector<WaterlinePair>& pairs) {
    const int n = int(pairs.size());
    // A section count outside 0..MAX_STORED_SECTIONS is clamped, so the arrays are not overrun.
    const int sections = std::clamp<int>(hull.section_count, 0, MAX_STORED_SECTIONS);
    if (n < 2 || sections == 0) return 0;
    std::array<float, MAX_WATERLINE_PAIRS> x{}, y{};
    for (int i = 0; i < n && i < MAX_WATERLINE_PAIRS; ++i) {
        x[std::size_t(i)] = pairs[std::size_t(i)].x;
        y[std::size_t(i)] = pairs[std::size_t(i)].offset;
    }
    std::array<float, SECTION_SLOTS> offsets{};
    if (!spline_values(x.data(), y.data(), std::min(n, MAX_WATERLINE_PAIRS), hull.section_x.data(),
                       offsets.data(), sections, 0.0f, 0.0f))
        return 0;
    // One non-finite value rejects the whole profile before anything is copied, so
    // waterline_offset stays as it was.
    for (int k = 0; k < sections; ++k)
        if (!std::isfinite(offsets[std::size_t(k)])) return 0;
    // Only the first `sections` offsets are written; later slots keep their values.
    std::copy_n(offsets.begin(), sections, hull.waterline_offset.begin());
    return 1;
}

void flatten_waterline() { hull.waterline_offset.fill(0.0f); }
