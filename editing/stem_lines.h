// The lines at the stem: which line forms the stem, the ends of rounded lines that start aft of
// it, and fairing the stem's nearest line into the stem profile.
#pragma once

inline constexpr const char* STEM_RADIUS_ENDS_MESSAGE =
    "You have defined a stem radius for a line which\nstarts aft of the stem. The ends of lines from\n"
    "this to the stem line have been made coincident\nwith the stem line at the start section.";
inline constexpr const char* CANNOT_FAIR_STEM = "Can not fair this stem";
// A straight section-0 piece has no bend for a quadratic to turn into the profile.
inline constexpr const char* STEM_CURVE_STRAIGHT =
    "Can not fair this stem:\nthe stem curve is straight:\nbend the section-0 curve first";

// A hull line with a stem radius that starts aft of section 0 cannot be rounded into the stem
// there: at its first section it and every line between it and the stem line are put on the stem
// line's point, as straight pieces. True when any line was (the caller shows the message).
bool check_stem_radii();

enum class StemFairing { faired, nothing_to_fair, cannot_fair, straight_curve };

// Re-sets the section-0 controls of the stem's nearest line that stands apart from the line above
// it, so that its section-0 curve leaves it along the stem line's profile slope and still meets
// the line above as before. Changes nothing unless the result is `faired`: not when the curve is
// straight (`straight_curve`), nor when the tangent the curves above hand it is level or the
// curve has no height (`cannot_fair`: its controls would have nothing to keep it meeting them).
StemFairing fair_stem();

// The profile slope dz/dx of the stem line at section 0, from the spline along its depths; the
// second value is false when no spline could be fitted.
struct StemSlope {
    float slope = 0.0f;
    bool found = false;
};
StemSlope stem_profile_slope();
