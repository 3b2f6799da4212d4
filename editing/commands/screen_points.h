// Screen pixels and the world co-ordinates of the current window, both ways: where the mouse
// points in the editors' drawings.
#pragma once

#include "editing/section_editor_geometry.h"

// World co-ordinates of a pixel of the drawing area (the vertical one at the pixel's centre).
WorldPoint pixel_to_world(int x, int y);
void world_to_pixel(float y, float z, int& px, int& py);
