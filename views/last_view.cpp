// The remembered last view command and last drawing.
#include "views/last_view.h"

namespace {
ViewCommand last = nullptr;
DrawingRepeat last_repeat = nullptr;
}  // namespace

void record_last_view(ViewCommand command) {
    // A view is also the last drawing, so recording a view replaces the repeat too;
    // record_last_drawing afterwards changes only the repeat.
    last = command;
    last_repeat = command;
}

ViewCommand last_view_command() { return last; }

void record_last_drawing(DrawingRepeat repeat) { last_repeat = repeat; }

DrawingRepeat last_drawing() { return last_repeat; }

void reset_last_view() {
    last = nullptr;
    last_repeat = nullptr;
}
