// What the Edit commands' dialogs remember from one call to the next, while the program runs.
#pragma once

#include <cstdint>
#include <string>

struct EditRemembered {
    int16_t section = 0;            // Edit a section: the section number
    int16_t section_editor = 0;     // and the editor, 0 graphic, 1 text
    int16_t resection_choice = 0;   // Alter sectioning: retain, interpolate or specify
    std::string ignore_list = "NONE";  // the list of sections to ignore, shared by the dialogs
};

extern EditRemembered edit_remembered;

void reset_edit_commands_for_tests();
