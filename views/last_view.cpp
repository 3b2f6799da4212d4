// The remembered last view command.
#include "views/last_view.h"

namespace {
ViewCommand last = nullptr;
bool zoomable = false;
}  // namespace

void record_last_view(ViewCommand command, bool can_zoom) {
    last = command;
    zoomable = can_zoom;
}

ViewCommand last_view_command() { return last; }
bool last_view_zoomable() { return last != nullptr && zoomable; }

void redraw_last_view() {
    if (last) last();
}

void reset_last_view() {
    last = nullptr;
    zoomable = false;
}
