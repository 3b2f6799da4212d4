// The dynamic waterline: a wave profile read as (x, offset) pairs and laid on the sections.
#pragma once

#include <string_view>
#include <vector>

// Pairs a waterline file may hold; reading stops after them.
constexpr int MAX_WATERLINE_PAIRS = 62;

inline constexpr const char* WATERLINE_UNREADABLE = "Could not read this file";
// Shown with the number of pairs read ("%d values read").
inline constexpr const char* WATERLINE_VALUES_READ = "%d values read";

struct WaterlinePair {
    float x = 0.0f;
    float offset = 0.0f;
};

// The pairs of a waterline file: numbers read two at a time while both can be read (at most 62
// pairs; a number that is not finite ends the reading like one that cannot be read), then sorted
// by x, and of pairs at the same x only the first read kept.
std::vector<WaterlinePair> read_waterline_pairs(std::string_view text);

// Lays the profile on the design: waterline_offset at every section becomes the spline through
// the pairs (natural ends) at the section's x. Fewer than two pairs change nothing and give 0;
// otherwise 1.
int apply_waterline(const std::vector<WaterlinePair>& pairs);

// Still water: waterline_offset 0 at every section.
void flatten_waterline();
