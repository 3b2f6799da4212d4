// The shaded surface of a perspective view: lit triangles painted slice by slice, the farthest
// first.
#pragma once

// Renders the hull's surface into the current perspective view, halves from side_from (< 0: the
// port half) to side_to (> 0: the starboard half), lines_drawn lines. The perspective drawing has
// set the rotation and cleared the area.
void draw_shaded_surface(float side_from, float side_to, int lines_drawn);

inline constexpr const char* SHADING_MEMORY_MESSAGE = "Insufficient memory to develop image";

// The 150-dpi laser printer takes each triangle's device points and intensity itself; the hard
// copy installs that operation here. Without it the triangle is filled with the level's dither.
using ShadedTriangleOperation = void (*)(int column1, int row1, int column2, int row2, int column3, int row3,
                                         float intensity);
void set_shaded_triangle_operation(ShadedTriangleOperation operation);
ShadedTriangleOperation shaded_triangle_operation();
