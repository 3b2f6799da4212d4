// The zoom box: a rectangle chosen over the drawing area that becomes the window.
#pragma once

// Runs the box with the arrow keys and the mouse over the last drawing. Enter (or Esc after the
// box was dragged) makes the box, widened to the area's proportions, the window; Esc without
// dragging puts back the fitted window (saved_window). The scales are left to the caller.
void choose_zoom_window();
