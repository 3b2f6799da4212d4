// Help pages in windows, walked through their continuations with the space bar.
#include "ui/help_window.h"

#include "ui/help_file.h"
#include "ui/key_codes.h"
#include "ui/key_queue.h"
#include "ui/key_reader.h"
#include "ui/window_stack.h"

namespace {

bool showing = false;

struct Showing {
    Showing() { showing = true; }
    ~Showing() { showing = false; }
};

}  // namespace

void show_help() {
    if (showing || !help_files.open) return;
    const Showing guard;
    HelpWalk walk(help_files, uint32_t(help_context(0)), uint32_t(help_context(1)), uint32_t(help_context(2)));
    while (const std::optional<HelpPage> page = walk.next_page()) {
        const HelpWindowPosition at = help_window_position(*page);
        // A page is prose: an '&' in it is shown, not taken for a hot letter.
        if (!open_text_window(page->lines, at.column, at.row)) break;
        const int key = get_key();
        close_window();
        if (!page->continued || key != KEY_SPACE) break;
    }
    clear_pending_keys();
}
