// The graphic section editor (being built).
#include "editing/commands/section_graphic_editor.h"

#include "ui/command_ui.h"

void edit_section_graphic(int) { ui_message("Not available yet"); }
