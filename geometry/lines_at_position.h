// Every value of a line at positions where no section stands: new sections, re-sectioning and the
// hydrostatics' stem sections.
#pragma once

// Writes the line's y_offset, z_offset, y_control and z_control at positions[first..last] to the
// same indices of the four output rows (slots 0..64). Returns 1 when written; 0, with nothing
// written, when the line has fewer than two usable sections or the spline has no work space.
int interpolate_line_at(int line, const float* positions, float* y_out, float* z_out, float* yc_out,
                        float* zc_out, int first, int last);
