// Lists of section or line numbers typed as text: "ALL", "NONE", or numbers and ranges like 1,3,5:9.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

inline constexpr const char* IMPROPER_CHARACTER = "IMPROPER CHARACTER IN INPUT";

// Sets flags[n] to 1 for every number n of the list that indexes flags, after clearing them all;
// numbers past the flags are left out.
// Blanks and commas separate; "n:m" takes n up to m, and an m that is missing or past the end runs
// to the last flag; ":m" with nothing before it starts at 0. "ALL" and "NONE" (any case, blanks
// around them allowed) set every flag or none. Returns 1 when the text was valid, 0 when it holds
// any other character (the caller shows IMPROPER_CHARACTER); the flags are then left untouched.
int parse_index_list(std::string_view text, std::span<int16_t> flags);
