// Pull-down menus: the item loop with its handlers, the last command and pending palette changes.
#include "ui/pull_down.h"

#include <algorithm>

#include "core/restart_flag.h"
#include "core/settings.h"
#include "devices/graphics_device.h"
#include "ui/highlight.h"
#include "ui/key_codes.h"
#include "ui/key_reader.h"
#include "ui/menu_choice.h"
#include "ui/mouse.h"
#include "ui/window_stack.h"

CommandHandler last_command = nullptr;

namespace {

// Keys that end a menu without leaving the pull-down: Tab, and extended codes (Alt-letters, and
// letters that are no item's hot letter, which the menu hands back as their Alt codes).
bool menu_goes_on(int key) { return key == KEY_TAB || key >= EXTENDED_OFFSET; }

}  // namespace

void apply_pending_palette() {
    if (!settings.palette_update_pending) return;
    settings.palette_update_pending = false;
    set_palette();
}

namespace {

// The pull-down's window and the layout of its items in it.
struct OpenMenu {
    PullDown menu;
    MenuItems items;
    MenuLayout layout;
};

// Opens the menu's window with the item `selection` highlighted, kept to the items the menu
// shows (a menu ends at an item that begins with a blank).
bool open_menu(OpenMenu& open, const PullDown& menu, int& selection) {
    open.menu = menu;
    open.items = menu.items();
    const int shown = int(menu_layout(open.items, menu.column, menu.row, false).slots.size());
    selection = std::clamp(selection, 0, std::max(0, shown - 1));
    if (!open_window(open.items, menu.column, menu.row, selection)) return false;
    const WindowBox box = top_box();
    open.layout = menu_layout(open.items, box.column, box.row, false);
    return true;
}

// A menu built from the settings is shown again as it stands after a command changed it (a
// program added to or deleted from the Run menu), so that its items and their handlers always
// match the table; the item chosen stays highlighted. False when the new window could not be
// opened.
bool follow_changes(OpenMenu& open, int& selection) {
    if (!open.menu.current) return true;
    const PullDown& now = open.menu.current();
    if (now.items() == open.items) return true;
    close_window();
    return open_menu(open, now, selection);
}

}  // namespace

void pull_down(const PullDown& definition) {
    // A handler may rebuild the menu it came from (the Run and Conf menus are made from the
    // settings), so the loop works on its own copy.
    OpenMenu open;
    int selection = 0;
    if (!open_menu(open, definition, selection)) return;
    for (;;) {
        int choice = -1;
        do choice = run_menu(open.layout, selection);
        while (choice < 0 && menu_goes_on(last_key));
        if (choice < 0) break;
        const MenuEntry& entry = open.menu.entries[std::size_t(choice)];
        if (!entry.handler) continue;
        if (entry.remembered) last_command = entry.handler;
        apply_pending_palette();
        const MenuSlot& slot = open.layout.slots[std::size_t(choice)];
        const std::string shown = padded_item(open.items[std::size_t(choice)], open.layout.width);
        show_highlighted(slot.column, slot.line, shown);
        entry.handler();
        if (restart_flag) break;
        show_plain(slot.column, slot.line, shown);
        if (!follow_changes(open, selection)) {
            if (mouse_present()) wait_buttons_released();
            return;
        }
    }
    if (restart_flag)
        discard_window();
    else
        close_window();
    if (mouse_present()) wait_buttons_released();
}

void reset_pull_down_for_tests() { last_command = nullptr; }
