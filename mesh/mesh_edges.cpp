// The edge check of a closed mesh: each directed edge counted, then each undirected one.
#include "mesh/mesh_edges.h"

#include <cstdint>
#include <unordered_map>

namespace {

// Packs the edge into one key, from in the high 32 bits and to in the low, so that 3 → 5 becomes 3
// << 32 | 5; the loop below splits it back the same way.
uint64_t directed(int from, int to) { return uint64_t(uint32_t(from)) << 32 | uint32_t(to); }

}  // namespace

EdgeCheck check_edges(const TriangleMesh& mesh) {
    std::unordered_map<uint64_t, int> walked;
    walked.reserve(mesh.triangles.size() * 3);
    for (const auto& t : mesh.triangles)
        for (int i = 0; i < 3; ++i) ++walked[directed(t[std::size_t(i)], t[std::size_t((i + 1) % 3)])];
    EdgeCheck check;
    for (const auto& [key, forward] : walked) {
        const int from = int(key >> 32), to = int(key & 0xFFFFFFFFu);
        // An edge walked both ways is counted once, from its lower-numbered end; an edge walked
        // only one way is counted from whichever end it has.
        if (from > to && walked.count(directed(to, from))) continue;  // counted from the other end
        const auto back = walked.find(directed(to, from));
        const int backward = back == walked.end() ? 0 : back->second;
        ++check.edges;
        const int total = forward + backward;
        if (total == 1) ++check.open;
        if (total > 2) ++check.overshared;
        // Forward 2 with backward 0 means both neighbours run the edge in one direction, so their
        // turns disagree.
        if (total == 2 && (forward == 2 || backward == 2)) ++check.same_way;
    }
    return check;
}
