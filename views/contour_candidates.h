// The edges of the contour grid that may cross each level of a family. Most edges lie wholly on
// one side of most levels; each level looks only at the edges whose end levels bracket it, with
// margins wider than truncation and rounding can reach, and at every edge that touches a node
// whose level the plain comparison cannot decide. The lists keep the spiral's order, so the
// contours start where and in the order they would with every edge looked at.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct GridEdge {
    uint32_t a, b;  // grid indices of the node reached and the node left
};

class ContourCandidates {
public:
    // Sorts the edges by the levels first + k * interval, k = 0 .. last_level, that they may cross.
    // False (and no lists) when the family is too dense to be worth it: then every level looks at
    // every edge.
    bool build(const std::vector<GridEdge>& edges, const float* node_levels, double first, double interval,
               int last_level);

    // Calls f(e) for each edge index e that may cross level k, in the spiral's order.
    template <class F>
    void for_level(int k, F&& f) const {
        const uint32_t* p = &entries_[starts_[std::size_t(k)]];
        const uint32_t* p_end = &entries_[0] + starts_[std::size_t(k) + 1];
        const uint32_t* q = always_.data();
        const uint32_t* q_end = q + always_.size();
        while (p != p_end || q != q_end) {
            if (q == q_end || (p != p_end && *p < *q))
                f(*p++);
            else
                f(*q++);
        }
    }

private:
    std::vector<uint32_t> starts_;   // per level, where its edges begin in entries_; one more at the end
    std::vector<uint32_t> entries_;  // edge indices, level by level, ascending within a level
    std::vector<uint32_t> always_;   // edges looked at for every level, ascending
    std::vector<int> range_from_, range_to_;
    std::vector<uint32_t> fill_;
};
