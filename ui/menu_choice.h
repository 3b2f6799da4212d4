// Choosing from a menu with keys and the mouse: the menu bar, pull-downs, popups, dialog options
// and the dialog buttons all run the same loop.
#pragma once

#include <string>
#include <vector>

#include "ui/dialog_definition.h"

// One item on the screen: the cell where its text begins and the text with its '&'.
struct MenuSlot {
    int column = 0, line = 0;
    std::string text;
};

struct MenuLayout {
    std::vector<MenuSlot> slots;
    int width = 0;            // cells each item takes (highlighted and clicked)
    bool horizontal = false;  // Left and Right move in a bar, Up and Down in a column
    bool main_bar = false;    // Escape and the right button do nothing; the code 128 and Ctrl-Z end it
    int help_base = 1;        // the level's help context is help_base + the highlighted index
};

// The items of a definition laid out: a bar side by side at the widest width from (column, row),
// a column one a row from (column + 1, row + 1), inside the window opened at (column, row).
MenuLayout menu_layout(const MenuItems& items, int column, int row, bool horizontal);

// Runs the menu from the item `selection` (clamped to the items), which follows the highlight.
// Returns the index chosen (by Enter, its hot letter or a click on it), -1 when the menu is left
// another way, or 128 on the main bar for the out-of-memory code. last_key holds what ended it:
// 13 (Enter or a click; last_read_was_click tells them apart), 27, Tab (9), Shift-Tab (143), the
// hot letter that chose, the Alt code (scan code + 128) of a letter that is no item's hot letter,
// or 128. A click outside the items ends it with -1. The highlight is removed before returning.
int run_menu(const MenuLayout& layout, int& selection);

// menu_choice(items, column, row, selection, horizontal) over a definition.
int menu_choice(const MenuItems& items, int column, int row, int& selection, bool horizontal);
// The ten titles of the menu bar on the top row.
int main_menu_choice(int& selection);
// A vertical menu in its own window at (column, row); the index chosen or -1.
int popup_choice(const MenuItems& items, int column, int row, int initial);

// The text padded with blanks to `width` shown characters, as a highlighted item fills its row.
std::string padded_item(const std::string& text, int width);

// Whether the mouse's last click fell on the cells of a slot `width` cells wide.
bool click_on(const MenuSlot& slot, int width);
// The cell of the mouse's last click.
int clicked_column();
int clicked_line();
