// What the Edit commands' dialogs remember from one call to the next, while the program runs.
#pragma once

#include <cstdint>
#include <string>

struct EditRemembered {
    int16_t section = 0;            // Edit a section: the section number
    int16_t section_editor = 0;     // and the editor, 0 graphic, 1 text
    int16_t resection_choice = 0;   // Alter sectioning: retain, interpolate or specify
    std::string ignore_list = "NONE";  // the list of sections to ignore, shared by the dialogs
    float orientate_interval = 0.0f;   // Orientate lines: the interval between the planes,
    float orientate_angle = 45.0f;     // the diagonals' angle (90 buttocks, 0 waterlines)
    int16_t orientate_family = 0;      // and buttocks, diagonals or waterlines
    int16_t smooth_line = 1;           // Smooth a line: the line (from 1),
    int16_t smooth_quantity = 0;       // the quantity,
    int16_t smooth_line_to_change = 0; // this line or the previous one,
    int16_t smooth_movement = 0;       // and how its point moves
    int16_t partial_line = 1;          // Partial line: the line (from 1), kept as typed
    std::string multiply_lines = "ALL";  // Multiply / add: the lines,
    float multiply_value = 1.0f;       // the value,
    int16_t multiply_choice = 0;       // and what is multiplied or shifted
};

extern EditRemembered edit_remembered;

void reset_edit_commands_for_tests();
