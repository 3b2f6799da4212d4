// Ctrl-Z at the menu bar: the last command that changed the design, undone.
#pragma once

inline constexpr const char* UNDONE = "Undone: ";
inline constexpr const char* NOTHING_TO_UNDO = "Nothing to undo";

// Restores the design before the last command that changed it and says which command it was.
void edit_undo();
