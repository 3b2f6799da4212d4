// The command tree: the menu bar, every pull-down and sub-menu, their exact texts and handlers.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "ui/dialog_definition.h"

// A menu item's handler takes no arguments and reads and writes the program's state.
using CommandHandler = void (*)();

struct PullDown;

struct MenuEntry {
    std::string text;
    CommandHandler handler = nullptr;
    const PullDown* sub_menu = nullptr;  // the sub-menu or popup the handler opens, if any
    bool remembered = true;              // remembered as the last command, for the Zoom commands
};

// A pull-down, sub-menu or popup: where it opens (in text cells) and its entries in order.
struct PullDown {
    int column = 0, row = 1;
    std::vector<MenuEntry> entries;
    // For a menu built from the settings (the Run menu): the menu as it stands now, which the
    // open pull-down takes again after each of its commands; empty for a fixed menu.
    const PullDown& (*current)() = nullptr;
    MenuItems items() const;
};

constexpr int MENU_TITLES = 10;
enum MenuTitleIndex { FILE_MENU, EDIT_MENU, VIEW_MENU, STAT_MENU, DRAG_MENU, PLATE_MENU, TANKS_MENU, RUN_MENU,
                      CONF_MENU, HELP_MENU };

// The ten titles of the menu bar, drawn every six columns on the top row.
const MenuItems& menu_bar_items();
constexpr int MENU_TITLE_SPACING = 6;

// The pull-down of a title. The Run menu is built from the configured programs and the Conf
// menu's Mouse item from the mouse setting, so each call gives the menu as it stands.
const PullDown& pull_down_menu(int title);

// Sub-menus and popups opened from pull-down items.
const PullDown& lines_at_stem_menu();     // Edit > Lines at stem
const PullDown& mouse_menu();             // Conf > Mouse: "&Disable" or "&Enable " by the setting
const PullDown& extra_points_menu();      // Conf > Extra drawing points
const PullDown& rollout_menu();           // Plate > Rollout

// The item of a free Run-menu slot: 17 blanks, which also ends the menu.
inline const std::string FREE_RUN_SLOT(17, ' ');

// Help contexts of the menus: title index + 1, item index + 1, sub-menu item index + 1 (0 when
// no sub-menu item is highlighted).
struct HelpContext {
    int title = 0, item = 0, sub_item = 0;
    bool operator==(const HelpContext&) const = default;
};
HelpContext menu_help_context(int title, int item, int sub_item = -1);

