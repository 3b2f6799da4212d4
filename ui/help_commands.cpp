// The Help menu's three commands.
#include "ui/help_commands.h"

#include <cstdio>

#include "core/far_memory.h"
#include "ui/command_ui.h"

const char* const USING_HELP_TEXT =
    "To access the Navilune help system:\n \n- select the menu or dialog box item for which\n"
    "  help is required,\n- press function key F1\n \nContext-sensitive on-line help is available to\n"
    "three levels of the program's menu and dialog\nbox system.";

const char* const ABOUT_TEXT =
    "NAVILUNE 6\n \nHull design, hydrostatics, resistance,\nplate development, tanks and stringers\n \n"
    "Press any key to proceed";

std::string memory_free_text() {
    const MemoryUsage usage = memory_usage();
    // When the bytes in use exceed the budget, free memory shows as 0 instead of wrapping around
    // to a huge unsigned value.
    const std::size_t free_bytes = usage.budget > usage.bytes_in_use ? usage.budget - usage.bytes_in_use : 0;
    char text[48];
    // Integer division drops the remainder: 1535 free bytes show as "Memory free is    1K", padded
    // to four places.
    std::snprintf(text, sizeof text, "Memory free is %4ldK", long(free_bytes / 1024));
    return text;
}

void help_using() { ui_message_wait(USING_HELP_TEXT); }
void help_about() { ui_message_wait(ABOUT_TEXT); }
void help_memory_usage() { ui_message(memory_free_text()); }
