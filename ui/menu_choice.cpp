// The menu loop: highlight, arrows, hot letters, Escape, Tab and the mouse.
#include "ui/menu_choice.h"

#include <algorithm>

#include "devices/graphics_device.h"
#include "ui/command_tree.h"
#include "ui/highlight.h"
#include "ui/key_codes.h"
#include "ui/key_reader.h"
#include "ui/mouse.h"
#include "ui/text_output.h"
#include "ui/window_stack.h"

namespace {

// Only upper-case letters count, because get_key upper-cases letters by default, so a lower-case
// letter never reaches the menu loop.
bool is_letter(int c) { return c >= 'A' && c <= 'Z'; }
bool is_digit(int c) { return c >= '0' && c <= '9'; }

class MenuRun {
public:
    // sel refers to the caller's int, so the highlight's position survives the menu: a selection
    // of 7 over three slots starts at 2. The clamp needs at least one slot, which run_menu checks
    // before building a MenuRun.
    MenuRun(const MenuLayout& layout, int& selection) : m(layout), sel(selection) {
        sel = std::clamp(sel, 0, int(m.slots.size()) - 1);
    }

    // The click test comes before act because a left click arrives as 13, the same code as Enter;
    // a click is judged by where it fell, not by the highlighted item.
    int run() {
        highlight(sel);
        for (;;) {
            const int key = get_key();
            if (last_read_was_click()) return clicked();
            if (const int result = act(key); result != CONTINUE) return result;
        }
    }

private:
    // -2 cannot be an index, -1 (menu left) or the out-of-memory code, so it only means "keep
    // reading".
    static constexpr int CONTINUE = -2;

    // Up and Down in a column, or Left and Right in a bar, move one item; there is no wrap, so Up
    // on item 0 keeps item 0.
    int act(int key) {
        const bool up = key == (m.horizontal ? KEY_LEFT : KEY_UP);
        const bool down = key == (m.horizontal ? KEY_RIGHT : KEY_DOWN);
        if (up || down) {
            const int to = sel + (up ? -1 : 1);
            if (to >= 0 && to < int(m.slots.size())) move_to(to);
            return CONTINUE;
        }
        switch (key) {
        // On the main bar, the out-of-memory code and Ctrl-Z end the menu with the code itself as
        // the result, for the caller to dispatch. Escape there is ignored; elsewhere it leaves
        // with -1.
        case KEY_OUT_OF_MEMORY: return m.main_bar ? leave(KEY_OUT_OF_MEMORY, KEY_OUT_OF_MEMORY) : CONTINUE;
        case KEY_CTRL_Z: return m.main_bar ? leave(KEY_CTRL_Z, KEY_CTRL_Z) : CONTINUE;
        case KEY_ESCAPE: return m.main_bar ? CONTINUE : leave(-1, KEY_ESCAPE);
        case KEY_ENTER: return leave(sel, KEY_ENTER);
        // Tab and Shift-Tab leave without a choice, and last_key tells the caller which way to go
        // on.
        case KEY_TAB:
        case KEY_SHIFT_TAB: return leave(-1, key);
        default: break;
        }
        // The first slot whose hot letter matches wins, so of two items with the same hot letter
        // only the earlier can be chosen this way. An unmatched letter leaves with its Alt code;
        // an unmatched digit or any other key is ignored.
        const int hot = hot_key_of(key);
        if (!is_letter(hot) && !is_digit(hot)) return CONTINUE;
        for (std::size_t k = 0; k < m.slots.size(); ++k)
            if (hot_letter(m.slots[k].text) == hot) {
                move_to(int(k));
                return leave(int(k), hot);
            }
        return is_letter(hot) ? leave(-1, alt_code(char(hot))) : CONTINUE;
    }

    // Any slot holding the click is chosen as if Enter had been pressed. A click elsewhere leaves
    // with -1 and last_key 13; the caller can tell it from Enter with last_read_was_click.
    int clicked() {
        for (std::size_t k = 0; k < m.slots.size(); ++k)
            if (click_on(m.slots[k], m.width)) {
                move_to(int(k));
                return leave(int(k), KEY_ENTER);
            }
        return leave(-1, KEY_ENTER);
    }

    // The old item is repainted plain first, because highlight only paints the new one.
    void move_to(int to) {
        show_plain(slot(sel).column, slot(sel).line, text(sel));
        sel = to;
        highlight(sel);
    }

    // The help context follows the highlight, so F1 read inside the loop shows help for this item:
    // help_base 1 and item 2 give context 3.
    void highlight(int k) {
        show_highlighted(slot(k).column, slot(k).line, text(k));
        set_help_context(m.help_base + k);
    }

    // Whatever the result, the highlighted item is shown plain again before the menu returns.
    int leave(int result, int key) {
        show_plain(slot(sel).column, slot(sel).line, text(sel));
        last_key = key;
        return result;
    }

    const MenuSlot& slot(int k) const { return m.slots[std::size_t(k)]; }
    // Padding to the layout width makes the highlight fill the whole slot, and makes the plain
    // repaint cover all of it.
    std::string text(int k) const { return padded_item(slot(k).text, m.width); }

    const MenuLayout& m;
    int& sel;
};

}  // namespace

// For a bar at column 0 with width 6, the slots start at columns 0, 6 and 12 on the same row. A
// column starts one cell in and one row down, inside the window's frame.
MenuLayout menu_layout(const MenuItems& items, int column, int row, bool horizontal) {
    MenuLayout layout;
    layout.horizontal = horizontal;
    layout.width = menu_width(items);
    const int n = menu_item_count(items);
    for (int k = 0; k < n; ++k) {
        const std::string& t = items[std::size_t(k)];
        if (horizontal)
            layout.slots.push_back({column + k * layout.width, row, t});
        else
            layout.slots.push_back({column + 1, row + 1 + k, t});
    }
    return layout;
}

// An empty menu ends at once as if Escape had been pressed, without reading a key.
int run_menu(const MenuLayout& layout, int& selection) {
    if (layout.slots.empty()) {
        last_key = KEY_ESCAPE;
        return -1;
    }
    return MenuRun(layout, selection).run();
}

int menu_choice(const MenuItems& items, int column, int row, int& selection, bool horizontal) {
    return run_menu(menu_layout(items, column, row, horizontal), selection);
}

int main_menu_choice(int& selection) {
    MenuLayout layout = menu_layout(menu_bar_items(), 0, 0, true);
    layout.main_bar = true;
    return run_menu(layout, selection);
}

// The window gets only the first n items. The menu is laid out at the box the window actually got,
// and the window is closed before the choice is returned. A window that cannot open gives -1.
int popup_choice(const MenuItems& items, int column, int row, int initial) {
    const int n = menu_item_count(items);
    if (n == 0) return -1;
    const int first = std::clamp(initial, 0, n - 1);
    if (!open_window(MenuItems(items.begin(), items.begin() + n), column, row, first)) return -1;
    const WindowBox b = top_box();
    int selection = first;
    const int choice = menu_choice(items, b.column, b.row, selection, false);
    close_window();
    return choice;
}

// The length is counted in shown characters, so if shown_length gives 4 and the width is 6, two
// blanks are added. A text already as wide as that is left as it is.
std::string padded_item(const std::string& text, int width) {
    std::string t = text;
    const int n = shown_length(t);
    if (n < width) t.append(std::size_t(width - n), ' ');
    return t;
}

// Pixels are turned into cells, and the max guards against a zero cell size: x 50 with 8-pixel
// cells gives column 6.
int clicked_column() { return mouse.last_click_x / std::max(1, current_device.cell_width); }
int clicked_line() { return mouse.last_click_y / std::max(1, current_device.cell_height); }

// A width below 1 is treated as 1, so every slot has at least its first cell to click.
bool click_on(const MenuSlot& slot, int width) {
    const int c = clicked_column();
    return clicked_line() == slot.line && c >= slot.column && c < slot.column + std::max(width, 1);
}
