// The last view command drawn: what DXF output draws for "the view on the screen".
#pragma once

using ViewCommand = void (*)();

// Each view command records itself as it runs.
void record_last_view(ViewCommand command);
ViewCommand last_view_command();

void reset_last_view();
