// The contour grid: waterlines, buttocks and diagonals traced as the curves in which families of
// parallel planes cut the hull surface sampled section by section around the girth.
#pragma once

inline constexpr const char* NO_MEMORY_FOR_CONTOURS =
    "No memory for contour grid calculation.\nA smaller number of drawing points per\nline may help";

// A family is refused when its interval would give more levels than this across the hull: such an
// interval is a typing slip, and tracing it would keep the program busy for minutes.
constexpr int MAX_CONTOUR_LEVELS = 500;
inline constexpr const char* INTERVAL_TOO_SMALL = "INTERVAL TOO SMALL:\nmore than 500 lines would be drawn";

struct LevelRange {
    float first_level = 0.0f;  // the first multiple of the interval above the lowest level
    float max_level = 0.0f;    // the highest level of the hull lines
};

// The levels y*sin(angle) + z*cos(angle) of the hull lines at the sections from 1.
LevelRange level_range(float angle, float interval);

// How many levels a family of this interval has from first_level up to max_level; a count above
// MAX_CONTOUR_LEVELS (or an interval that is not positive) means the family is refused.
long contour_level_count(LevelRange range, float interval);
// True when the family's levels may be drawn; otherwise shows INTERVAL_TOO_SMALL.
bool levels_acceptable(LevelRange range, float interval);

// One family on one side (-1 or +1): waterlines with angle 0, buttocks with 90, diagonals with the
// diagonal angle. Nothing for an interval that is not positive; a refused interval shows
// INTERVAL_TOO_SMALL and draws nothing.
void draw_contour_family(float interval, float angle, int code, float side);

// Builds the grid for one side and traces first_level, first_level + interval, ... while a level
// still crosses the hull. Every contour starts with a pen-up.
void trace_contours(float side, float first_level, float interval, int code);

// While one lives, the grid built for one side is kept for the next side traced and used again
// when that side would build the same grid (waterlines of an upright hull): wrap the calls for
// the sides of one family, with nothing changing the hull or the floating condition between them.
class ContourSides {
public:
    ContourSides();
    ~ContourSides();
    ContourSides(const ContourSides&) = delete;
    ContourSides& operator=(const ContourSides&) = delete;
};
