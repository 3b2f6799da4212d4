// Menu lines highlighted (the item under the cursor, the chosen option) and shown plain again.
#pragma once

#include <string_view>

// The highlight's background on colour screens: the "Menu bar" colour role.
constexpr int HIGHLIGHT_ROLE = 7;

// The text with its cells highlighted: in inverse video on two-colour screens; on colour screens
// dark text (the hot letter too) on the menu-bar colour, which stays readable whatever the text
// colours are.
void show_highlighted(int column, int line, std::string_view text);
// The text written plainly over the same cells.
void show_plain(int column, int line, std::string_view text);
