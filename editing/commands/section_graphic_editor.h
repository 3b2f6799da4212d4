// The graphic section editor: the section drawn with its curvature diagram, moved with keys and mouse.
#pragma once

// Edits the points and control values of every line at section s until Esc.
void edit_section_graphic(int s);
