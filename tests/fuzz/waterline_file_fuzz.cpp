// Fuzz target for the dynamic waterline reader: any text is read safely into at most 62 finite
// pairs ordered by x without repeats, and laying them on a hull leaves every section's offset
// finite or the offsets as they were.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/hull.h"
#include "core/new_hull.h"
#include "core/waterline_file.h"

namespace {

void fail(const char* what, std::string_view text) {
    std::fprintf(stderr, "waterline_file_fuzz: %s\n--- text ---\n%.*s\n", what, int(text.size()), text.data());
    std::abort();
}

// A hull of three sections to lay the profiles on, made once.
bool hull_made() {
    static const bool made = [] {
        reset_hull_for_tests();
        NewHullDimensions d;
        d.lines = 3;
        d.length = 10.0f;
        d.beam = 3.0f;
        d.transom_beam = 2.0f;
        d.rake = 0.5f;
        d.draft = 0.75f;
        d.stem_freeboard = 1.0f;
        d.stern_freeboard = 0.5f;
        return build_new_hull(d) == 1;
    }();
    return made;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<WaterlinePair> pairs = read_waterline_pairs(text);
    if (pairs.size() > std::size_t(MAX_WATERLINE_PAIRS)) fail("more pairs than a file may hold", text);
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        if (!std::isfinite(pairs[k].x) || !std::isfinite(pairs[k].offset)) fail("a pair that is not finite", text);
        if (k > 0 && !(pairs[k - 1].x < pairs[k].x)) fail("pairs not in increasing x", text);
    }
    if (!hull_made()) return 0;
    flatten_waterline();
    apply_waterline(pairs);
    for (int s = 0; s < hull.section_count; ++s)
        if (!std::isfinite(hull.waterline_offset[std::size_t(s)])) fail("an offset that is not finite", text);
    return 0;
}
