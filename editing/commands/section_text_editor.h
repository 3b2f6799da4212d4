// The text section editor: the table of offsets and controls of every line at one section.
#pragma once

// Edits section s as a table of numbers until Esc.
void edit_section_text(int s);
