// The scale bar of the orthogonal views, its tick interval, and the axis line of the body plan.
#pragma once

// A tick interval for a bar of the given length: 1.5 times the length rounded to a few preferred
// steps of its power of ten (0.15, 0.2, 0.3, 0.4, 0.5, 0.6, 0.8, 1); below a power of ten of 10
// the steps are whole units, and below 1 the interval is a power of ten. 1 for a length that is
// not positive.
float nice_interval(float length);

// The bar along the bottom of a window, with a tick and a label at every interval; text colour.
void draw_scale_bar(float x_min, float x_max, float y_min, float y_max);

// The line z = 0 across the body plan, from x_min to x_max, in the text colour.
void draw_axis(float x_min, float x_max);
