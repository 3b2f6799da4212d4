// Laying out the stringers of one line pair at equal girth on every section.
#pragma once

#include <cstdint>

// The layout settings, program-wide for the run.
struct StringerSettings {
    int16_t line = 0;       // the pair's higher-indexed line, 1-based as typed; 0 unset
    int16_t direction = 0;  // 0 back (up) from the higher-indexed line, 1 forward (down) from the lower
    int16_t mode = 1;       // 0 uniform intervals, 1 fixed number, -1 unset
    float interval = 0.25f, first_interval = 0.25f;
    int16_t number = 4;
    float fraction = 1.0f;  // of an interval, before the first stringer
};

extern StringerSettings stringer_settings;
void reset_stringer_settings();

// The stringers one section can take; a layout that would need more is refused.
constexpr int MAX_STRINGERS_ON_SECTION = 1000;

enum class LayoutRefusal { none, bad_pair, bad_interval, bad_number, too_many };
// Why a layout with these settings could not end: a pair outside the hull, a uniform interval
// that is not positive (the walk would never end), a number and fraction whose sum is not
// positive (the interval would divide by zero), or more stringers on some section than it can take.
LayoutRefusal layout_refusal(int a, const StringerSettings& s);
// The most stringers the settings would put on one section of pair a (a valid pair, spacing
// that ends): counted exactly up to MAX_STRINGERS_ON_SECTION, beyond it worked out from the girth.
double stringers_needed(int a, const StringerSettings& s);

// Lays out pair a (lines a - 1 and a) with the settings; the pair's old stringers go. False when
// memory ran out (the stringers placed so far stay).
bool layout_stringers(int a, const StringerSettings& s);
