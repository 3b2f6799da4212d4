// The window stack: every open menu, dialog, message and help page as one level, each with the
// screen area it covers and its help context; level 0 is the menu bar.
#pragma once

#include <string>
#include <vector>

// Levels that take part in the help contexts: the bar, a pull-down, and a dialog or sub-menu.
constexpr int HELP_LEVELS = 3;
// Levels the program opens at most in ordinary use; deeper ones (a message over a help page over
// a dialog in a sub-menu) still work, they simply have no help of their own.
constexpr int WINDOW_LEVELS = 5;

// A box on the screen in text cells: its top-left cell and its size including the frame.
struct WindowBox {
    int column = 0, row = 0;
    int columns = 0, rows = 0;
};

// Closes every level without restoring the screen (each restart of the main loop): only the menu
// bar's level is left, with help context 0.
void clear_window_stack();
// Levels open above the menu bar.
int window_depth();

// The help context of the top level: for a menu 1 + the highlighted item, for a dialog the running
// number of the field or option being edited.
void set_help_context(int context);
// The help context of a level; 0 for a level that is not open.
int help_context(int level);

// A box placed so that it lies on the screen: moved left or up when it would run past the right or
// bottom edge (never past the top-left corner).
WindowBox placed_box(int column, int row, int columns, int rows);

// Opens an empty framed box: saves the screen area under it (through the allocation registry;
// when that fails the out-of-memory recovery has run and nothing is opened), clears and frames it,
// and pushes a level with the given help context. 1 on success, 0 otherwise.
int open_box(const WindowBox& box, int help);
// A level with a help context and no box, for a screen that is not a dialog (an editor drawn
// over the drawing area), so that F1 finds that screen's own page; close_window takes it away.
void open_help_level(int help);
// The box of the top level.
WindowBox top_box();
// A box for texts: (widest text + 2) cells wide and (number of texts + 2) high, the texts written
// from (column + 1, row + 1) one a row, the text numbered `highlighted` (when not negative)
// highlighted. The level's help context is max(highlighted, 0) + 1. 1 on success, 0 otherwise.
int open_window(const std::vector<std::string>& texts, int column, int row, int highlighted);
// A box for lines shown exactly as written, '&' included (a help page): as open_window with
// nothing highlighted, (longest line + 2) cells wide.
int open_text_window(const std::vector<std::string>& lines, int column, int row);
// The same box for a list the user reads while a command's dialogs ask (the section positions):
// it covers the screen like any level but takes no help context, so that the dialogs over it
// keep the contexts of their menu item.
int open_side_window(const std::vector<std::string>& lines, int column, int row);
// Restores the screen under the top level and pops it.
void close_window();
// Pops the top level and forgets what it covered, leaving the screen as it is (a restart redraws
// everything anyway).
void discard_window();

void reset_window_stack_for_tests();
