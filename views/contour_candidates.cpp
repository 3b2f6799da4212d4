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
    starts_.clear(), entries_.clear(), always_.clear();
    if (!(interval > 0.0) || last_level < 0) return false;
    // Each edge's range of level numbers, or -1 for an edge looked at every time.
    std::vector<int> from(edges.size()), to(edges.size());
    std::vector<uint32_t> count(std::size_t(last_level) + 2, 0);
    std::size_t total = 0;
    for (std::size_t e = 0; e < edges.size(); ++e) {
        const float la = node_levels[edges[e].a], lb = node_levels[edges[e].b];
        if (!quick_detail::plain_comparable(la) || !quick_detail::plain_comparable(lb)) {
            from[e] = -1;
            always_.push_back(uint32_t(e));
            continue;
        }
        const double lo = std::min(la, lb), hi = std::max(la, lb);
        const double k_lo = std::floor((lo - std::fabs(lo) * MARGIN - first) / interval) - 1.0;
        const double k_hi = std::ceil((hi + std::fabs(hi) * MARGIN - first) / interval) + 1.0;
        from[e] = int(std::clamp(k_lo, 0.0, double(last_level) + 1.0));
        to[e] = int(std::clamp(k_hi, -1.0, double(last_level)));
        for (int k = from[e]; k <= to[e]; ++k) ++count[std::size_t(k)];
        total += std::size_t(std::max(0, to[e] - from[e] + 1));
        if (total > MAX_ENTRIES) {
            starts_.clear(), always_.clear();
            return false;
        }
    }
    starts_.assign(std::size_t(last_level) + 2, 0);
    for (std::size_t k = 0; k + 1 < starts_.size(); ++k) starts_[k + 1] = starts_[k] + count[k];
    entries_.assign(std::max<std::size_t>(total, 1), 0);
    std::vector<uint32_t> fill(starts_.begin(), starts_.end() - 1);
    for (std::size_t e = 0; e < edges.size(); ++e)
        if (from[e] >= 0)
            for (int k = from[e]; k <= to[e]; ++k) entries_[fill[std::size_t(k)]++] = uint32_t(e);
    return true;
}
