// The text section editor (being built).
#include "editing/commands/section_text_editor.h"

#include "ui/command_ui.h"

void edit_section_text(int) { ui_message("Not available yet"); }
