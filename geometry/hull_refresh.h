// The data derived from the transom and the hull: rake sine and cosine, keel point, plane, outline.
#pragma once

// Derived transom data, then refresh_hull(); run after every change to the design.
void update_transom();
// Recomputes transom_active and the transom outline.
void refresh_hull();
