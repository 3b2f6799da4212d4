// The last view command drawn (what DXF output draws for "the view on the screen"), and the last
// drawing of any kind, which File > Print/plot repeats on the hard-copy device.
#pragma once

using ViewCommand = void (*)();

// Each view command records itself as it runs; a view is also the last drawing.
void record_last_view(ViewCommand command);
ViewCommand last_view_command();

// A drawing that can be repeated: run with `view_settings.hard_copy` set, it draws the same
// picture again (without asking anything) on the current device. Every plot records one as it
// draws: views, the variables plot, calibration plots, drag curves, the plate plots.
using DrawingRepeat = void (*)();
void record_last_drawing(DrawingRepeat repeat);
// Nothing drawn yet: nullptr.
DrawingRepeat last_drawing();

void reset_last_view();
