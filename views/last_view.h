// The last view command: what Zoom redraws in its new window, and what a redraw of the screen runs.
#pragma once

using ViewCommand = void (*)();

// Each view command records itself as it runs; zoomable says whether Zoom may redraw it.
void record_last_view(ViewCommand command, bool zoomable);
ViewCommand last_view_command();
bool last_view_zoomable();
// Runs the last view command again; nothing when there is none.
void redraw_last_view();

void reset_last_view();
