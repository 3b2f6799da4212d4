// Sorting the contour grid's edges by the levels they may cross.
#include "views/contour_candidates.h"

#include <algorithm>
#include <cmath>

#include "geometry/quick_below.h"

namespace {

// Beyond this many entries (a family far denser than any drawing asks for) the lists are not kept.
constexpr std::size_t MAX_ENTRIES = std::size_t(1) << 22;

// A node level decided below or above a level by the plain comparison of the truncated values
// (or, for a level of zero, by its sign): truncation is monotonic, so a level outside the edge's
// end levels by more than a unit of the 16-bit significand (and of the level's own rounding to a
// single) is on the same side of both. 2^-12 of the magnitude is well beyond both.
constexpr double MARGIN = 1.0 / 4096.0;

}  // namespace

bool ContourCandidates::build(const std::vector<GridEdge>& edges, const float* node_levels, double first,
                              double interval, int last_level) {
    starts_.clear(), always_.clear();
    if (!(interval > 0.0) || last_level < 0) return false;
    // Each edge's range of level numbers (empty for an edge looked at every time). The buffers are
    // kept from one grid to the next: a drawing sorts a grid for every family and side.
    range_from_.resize(edges.size()), range_to_.resize(edges.size());
    fill_.assign(std::size_t(last_level) + 2, 0);
    std::size_t total = 0;
    // floor(x) for x kept within the levels and a margin either side, by truncating x + shift;
    // the rounding of the product to the level number is far inside the margins.
    const double per_level = 1.0 / interval, shift = double(last_level) + 8.0;
    auto floor_within = [&](double x_plus_shift) {
        return int(std::clamp(x_plus_shift, 4.0, 2.0 * shift - 4.0)) - int(shift);
    };
    for (std::size_t e = 0; e < edges.size(); ++e) {
        const float la = node_levels[edges[e].a], lb = node_levels[edges[e].b];
        if (!quick_detail::plain_comparable(la) || !quick_detail::plain_comparable(lb)) {
            range_from_[e] = 1, range_to_[e] = 0;
            always_.push_back(uint32_t(e));
            continue;
        }
        const double lo = std::min(la, lb), hi = std::max(la, lb);
        const int from = std::max(0, floor_within(shift + (lo - std::fabs(lo) * MARGIN - first) * per_level) - 1);
        const int to = std::min(last_level, -floor_within(shift - (hi + std::fabs(hi) * MARGIN - first) * per_level) + 1);
        range_from_[e] = from, range_to_[e] = to;
        for (int k = from; k <= to; ++k) ++fill_[std::size_t(k)];
        total += std::size_t(std::max(0, to - from + 1));
        if (total > MAX_ENTRIES) {
            starts_.clear(), always_.clear();
            return false;
        }
    }
    starts_.resize(std::size_t(last_level) + 2);
    starts_[0] = 0;
    for (std::size_t k = 0; k + 1 < starts_.size(); ++k) starts_[k + 1] = starts_[k] + fill_[k], fill_[k] = starts_[k];
    if (entries_.size() < total + 1) entries_.resize(total + 1);
    for (std::size_t e = 0; e < edges.size(); ++e)
        for (int k = range_from_[e]; k <= range_to_[e]; ++k) entries_[fill_[std::size_t(k)]++] = uint32_t(e);
    return true;
}
