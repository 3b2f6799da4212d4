// The data derived from the transom and the hull: rake sine and cosine, keel point, plane, outline.
#pragma once

// Outline points the last refresh computed (for plate development and shaded surfaces).
extern int transom_outline_count;

// Derived transom data, then refresh_hull(); run after every change to the design.
void update_transom();
// Recomputes transom_active and the transom outline.
void refresh_hull();
// Hands the outline, and the transom's edge on the centre plane, to the point routine for
// side = side_first, side_first + 2, ... up to side_last; only while the transom is active.
void draw_transom_outline(float side_first, float side_last, int mode);
