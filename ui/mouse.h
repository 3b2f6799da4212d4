// The mouse: the program's own arrow pointer drawn by XOR, its visibility stack, range and speed,
// clicks on the menu bar, and clicks as keys (left 13, right 27).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

// The arrow: 14 rows of a 16-pixel mask, top row first.
constexpr std::array<uint16_t, 14> POINTER_SHAPE{0x8000, 0xC000, 0xE000, 0xF000, 0xF800, 0xFC00, 0xFE00,
                                                 0xFF00, 0xF800, 0xD800, 0x8C00, 0x0C00, 0x0600, 0x0600};
// The hot letters of the ten menu-bar titles, six cells apart.
constexpr char TITLE_LETTERS[] = "FEVSDPTRCH";
constexpr int TITLE_CELLS = 6;

struct MouseState {
    bool pointer_shown = false;
    int pointer_x = 0, pointer_y = 0;  // where the pointer was last drawn
    std::vector<bool> visibility_stack;
    int last_click_x = 0, last_click_y = 0;
    // The driver's mickey-to-pixel ratios, from the speed factor (Conf > Mouse > Motion).
    int mickeys_x = 8, mickeys_y = 8;
};

extern MouseState mouse;

void reset_mouse_for_tests();

// Whether the mouse is in use: enabled in the settings and answered by the host.
bool mouse_present();

// Hides the pointer, resets the driver (a host without a mouse clears the setting), hides the
// desktop's pointer and puts the pointer at 0, 0.
void mouse_init();
void show_pointer();
void hide_pointer();
// Saves whether the pointer shows and hides it, for a drawing that must not meet it; pop_pointer
// restores what was saved.
void push_pointer_hidden();
void pop_pointer();
void mouse_place(int x, int y);
// Position and buttons (1 left, 2 right; the middle alone counts as the left). Moves the drawn
// pointer, remembers a press as the last click, and turns a left press on the menu bar into the
// right button, queueing four Escapes and the hot letter of the title under it.
int mouse_state(int& x, int& y);
// The pointer's range: columns 0..columns, rows 0..rows (pixels).
void set_mouse_range(int columns, int rows);
// The configured speed and range on the current screen (Conf > Mouse).
void apply_mouse_settings();

// Waits until no button is pressed.
void wait_buttons_released();
// Waits for all buttons up, then for a press or a key.
void wait_click();
// Waits for a click on a grid of cells below first_row, cell_columns cells wide, per_row to a row,
// from the line start column: the cell's index, or -1 after a right click (which leaves an Escape
// pending) or when a key is waiting.
int grid_choice(int first_row, int cell_columns, int per_row, int count);

// The key a button gives: 13 for the left one, 27 for any other.
int button_key(int buttons);
