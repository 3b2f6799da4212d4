// The hull-file chooser's keys: typing, the highlight and its pages, folders, the chosen name.
#include <algorithm>

#include "core/settings.h"
#include "ui/hull_chooser.h"
#include "ui/key_codes.h"
#include "ui/trimmed_text.h"

namespace fs = std::filesystem;

namespace {

// A folder's copied name ends in '/', so chooser_enter goes into it instead of choosing it as a
// file.
std::string entry_name(const ListingEntry& e) { return e.directory ? e.name + "/" : e.name; }

// Highlights an entry, copies its name and shows its page.
ChooserStep highlight_entry(HullChooser& c, int index) {
    const int count = int(c.entries.size());
    if (count == 0) return ChooserStep::none;
    // Moving past either end stops on the first or last entry; an empty listing changes nothing.
    index = std::clamp(index, 0, count - 1);
    c.highlight = index;
    c.name = entry_name(c.entries[std::size_t(index)]);
    const int size = std::max(1, c.page_size());
    // This is the first entry of the page holding the index: with 12 names a page, index 17 gives
    // 12. The result is page_changed only when that page is not the one shown.
    const int first = index / size * size;
    if (first == c.first_shown) return ChooserStep::highlight_moved;
    c.first_shown = first;
    return ChooserStep::page_changed;
}

ChooserStep move_highlight(HullChooser& c, int step) {
    // With nothing highlighted, the step itself is not applied: forward moves land on the page's
    // first entry and backward moves land on entry 0.
    if (c.highlight < 0) return highlight_entry(c, step > 0 ? c.first_shown : 0);
    return highlight_entry(c, c.highlight + step);
}

ChooserStep page_move(HullChooser& c, int pages) {
    // Paging counts from the highlight, or from the page's first entry when there is none:
    // highlight 5 with 12 a page and PgDn asks for 17, which is then clamped to the last entry.
    const int base = c.highlight < 0 ? c.first_shown : c.highlight;
    return highlight_entry(c, base + pages * c.page_size());
}

// Only a file entry with exactly this name counts; a folder of the same name does not.
bool is_listed_file(const HullChooser& c, const std::string& name) {
    return std::any_of(c.entries.begin(), c.entries.end(),
                       [&](const ListingEntry& e) { return !e.directory && e.name == name; });
}

ChooserStep enter_folder(HullChooser& c, const fs::path& folder) {
    // The folder is stored in the setting first, so the relist and a later chooser_path both use
    // it.
    settings.hull_directory = folder.string();
    relist(c);
    c.name.clear();
    return ChooserStep::listing_changed;
}

}  // namespace

int listing_per_row(int line_start_column) {
    // With the line start at column 2: (77 - 2) / 10 + 1 = 8 names a row; never fewer than 1.
    return std::max(1, (LISTING_LAST_COLUMN - line_start_column) / LISTING_CELL + 1);
}

int listing_page_rows(int text_rows) {
    // A 25-row screen leaves 25 - 3 - 4 = 18 rows of names.
    return std::max(1, text_rows - LISTING_FIRST_ROW - LISTING_BOTTOM_MARGIN);
}

HullChooser start_chooser(const std::string& name, int per_row, int page_rows) {
    HullChooser c;
    c.name = name.substr(0, CHOOSER_NAME_LENGTH);
    c.per_row = std::max(1, per_row);
    c.page_rows = std::max(1, page_rows);
    relist(c);
    return c;
}

void relist(HullChooser& c) {
    c.entries = list_hull_directory(hull_folder(settings.hull_directory));
    c.highlight = -1;
    c.first_shown = 0;
}

ChooserStep chooser_key(HullChooser& c, int key) {
    switch (key) {
    case KEY_ENTER: return chooser_enter(c);
    case KEY_ESCAPE: c.name.clear(); return ChooserStep::cancelled;
    // Backspace counts as typing too, so a character typed afterwards extends the shortened name
    // instead of replacing it.
    case KEY_BACKSPACE:
        c.typed = true;
        if (!c.name.empty()) c.name.pop_back();
        return ChooserStep::name_changed;
    case KEY_UP: return move_highlight(c, -c.per_row);
    case KEY_DOWN: return move_highlight(c, c.per_row);
    case KEY_LEFT: return move_highlight(c, -1);
    case KEY_RIGHT: return move_highlight(c, 1);
    case KEY_PGUP: return page_move(c, -1);
    case KEY_PGDN: return page_move(c, 1);
    default: break;
    }
    // Only printable ASCII (32 to 126) types; other unnamed codes do nothing.
    if (key < ' ' || key > '~') return ChooserStep::none;
    // The first printable character replaces the starting name; later ones append until the name
    // reaches 255 characters.
    if (!c.typed) c.name.clear();
    c.typed = true;
    if (c.name.size() < CHOOSER_NAME_LENGTH) c.name += char(key);
    return ChooserStep::name_changed;
}

ChooserStep chooser_click(HullChooser& c, int page_position) {
    const int index = c.first_shown + page_position;
    if (page_position < 0 || page_position >= c.page_size() || index >= int(c.entries.size()))
        return ChooserStep::none;
    // The highlight step is discarded because chooser_enter decides what the click does.
    highlight_entry(c, index);
    return chooser_enter(c);
}

ChooserStep chooser_enter(HullChooser& c) {
    std::string name = trimmed(c.name);
    // A blank name counts as chosen; chooser_path then gives an empty path.
    if (name.empty()) return ChooserStep::chosen;
    // The size test keeps a lone "/" whole; it then names the root through the absolute-path
    // branch below.
    const bool folder_meant = name.size() > 1 && name.back() == '/';
    if (folder_meant) name.pop_back();
    const fs::path here = hull_folder(settings.hull_directory);
    if (name == PARENT_FOLDER) return enter_folder(c, parent_folder(here));
    // A listed file is chosen without asking the file system, unless a trailing '/' asked for a
    // folder.
    if (!folder_meant && is_listed_file(c, name)) return ChooserStep::chosen;
    const fs::path folder = name.front() == '/' ? fs::path(name) : here / name;
    std::error_code ec;
    // The error_code form treats a failed check as "not a folder", so the name is chosen.
    // lexically_normal folds steps like "a/../b".
    if (fs::is_directory(folder, ec)) return enter_folder(c, folder.lexically_normal());
    return ChooserStep::chosen;
}

fs::path chooser_path(const HullChooser& c) {
    const std::string name = trimmed(c.name);
    if (name.empty()) return {};
    return hull_file_path(hull_folder(settings.hull_directory), name);
}

std::string screen_text(const std::string& text) {
    std::string out = text;
    for (char& ch : out)
        if (ch == '&' || ch < ' ' || ch > '~') ch = '?';
    return out;
}

std::string listing_cell_text(const ListingEntry& e) {
    const std::size_t room = LISTING_CELL - 1;  // a blank between neighbours
    std::string name = screen_text(e.name);
    // Cells are 10 wide, leaving 9 characters: a file keeps up to 9, and a longer one is cut to 8
    // plus '~'. A folder keeps up to 8, and a longer one is cut to 7 plus '~', before its '/'.
    const std::size_t shown = e.directory ? room - 1 : room;
    if (name.size() > shown) name = name.substr(0, shown - 1) + "~";
    return e.directory ? name + "/" : name;
}
