// The 3-d area of the hull surface between a pair's two lines, measured from the hull's girth
// points and nothing of the plate code, to compare a plate's rolled-out area with.
#pragma once

// One side's surface swept by the section curves of line `pair` from the line above it, over the
// sections where line `pair` exists: where line pair - 1 is missing the curve runs up to the next
// line present, as the hull surface does. Stations at the sections and `between` stations between
// each two (the lines splined to them; ahead of section 1 the stem's own stations), `steps` points
// up each curve, joined in triangles. The section rings are not cut at a raked transom, as the
// plates' lines are fitted without it. Many stations: behind a rounded stem the curves change
// shape within a stem radius of the stem, where 20 stations leave 0.5 % of a strip out and 60
// some 0.2 %.
double strip_area_3d(int pair, int steps = 32, int between = 60);
