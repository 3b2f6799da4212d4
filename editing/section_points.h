// The two rules of moving a line's point at a section: offsets with their coincident followers,
// and a point slid along a section curve with the curves kept in shape.
#pragma once

// Which offset array a change goes to.
enum class OffsetArray { lateral, vertical };

// Sets the offset of `line` at section s to value, and the same offset of every higher-indexed
// line whose point at s coincides exactly with line's point there (a chine corner's followers).
// Lower-indexed lines never follow. Existence is not tested at the slots from 61 on.
void set_offset_with_followers(OffsetArray array, int s, int line, float value);

// Moves line a's point at section s to parameter x of the section curve of line c (c = a: its
// own curve, towards the line above; c = a + 1: the curve of the line below), re-setting the
// control values so that both curves keep their shape. Marks the design changed.
void slide_point_on_section(int s, int a, int c, float x);
