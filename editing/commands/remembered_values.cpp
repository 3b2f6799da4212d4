// The Edit commands' remembered dialog values.
#include "editing/commands/remembered_values.h"

EditRemembered edit_remembered;

void reset_edit_commands_for_tests() { edit_remembered = EditRemembered{}; }
