// The hull-file chooser: the directory listing on the screen, a name typed or picked from it,
// folders entered and left, and the hull file path it gives.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/hull_listing.h"

inline constexpr const char* LISTING_HEADING = "Hull data files in directory: ";
// The heading shows the directory's last 28 characters.
constexpr std::size_t LISTING_DIRECTORY_WIDTH = 28;
// Names stand in cells 10 wide from the line start column, a row ending before column 77 is
// passed, from text row 3, under the heading on row 2; the row under the names says which page
// shows.
constexpr int LISTING_CELL = 10;
constexpr int LISTING_LAST_COLUMN = 77;
constexpr int LISTING_HEADING_ROW = 2;
constexpr int LISTING_FIRST_ROW = 3;
// Rows at the bottom of the screen the names leave free: the page row, the status line and the
// frame's bottom border among them.
constexpr int LISTING_BOTTOM_MARGIN = 4;
// Up and Down move the highlight by a row of the listing, Left and Right by one name.
constexpr int CHOOSER_ROW_STEP = 6;
// The name as typed is kept whole up to a file name's length; its window shows its last 18.
constexpr std::size_t CHOOSER_NAME_LENGTH = 255;
constexpr int CHOOSER_WINDOW_WIDTH = 18;

// The chooser apart from the screen: the listing, the name, the highlight and the page shown.
struct HullChooser {
    std::vector<ListingEntry> entries;
    std::string name;
    bool typed = false;  // the first character typed replaces the name it started with
    int highlight = -1;  // the entry highlighted, -1 for none
    int per_row = CHOOSER_ROW_STEP;
    int page_rows = 1;
    int first_shown = 0;  // the first entry of the page on the screen
    int page_size() const { return per_row * page_rows; }
};

enum class ChooserStep {
    none,             // nothing to redraw
    name_changed,     // the name in the window
    highlight_moved,  // the highlight (and the name) on the same page
    page_changed,     // another page of the listing
    listing_changed,  // another folder: the heading and the whole listing
    chosen,           // the name stands: see chooser_path
    cancelled,        // Escape: the name is blank
};

// Names per row and rows per page for a listing starting at the line start column on a screen of
// `text_rows` rows.
int listing_per_row(int line_start_column);
int listing_page_rows(int text_rows);

// Starts a chooser over the hull data directory with the name it shows first (the hull name,
// blank for a design without one).
HullChooser start_chooser(const std::string& name, int per_row, int page_rows);
// Lists the hull data directory again: highlight gone, first page shown.
void relist(HullChooser& c);

// One key (as get_key gives it, letters as typed): printable characters type the name, Backspace
// takes one off, the arrows move the highlight (copying the entry's name), PgUp and PgDn move it
// a page, Enter acts on the name, Escape blanks it and cancels.
ChooserStep chooser_key(HullChooser& c, int key);
// A click on the entry at this position of the page shown: picked as if typed and entered.
// A click beside the names does nothing.
ChooserStep chooser_click(HullChooser& c, int page_position);
// Enter: ".." (or a name ending in '/' that is the folder above) goes up, stopping at the root; a
// folder's name goes into it; the hull data directory setting follows, and the listing is made
// again. Any other name is chosen.
ChooserStep chooser_enter(HullChooser& c);
// The hull file a chosen name stands for (hull_file_path in the hull data directory); empty for a
// blank name.
std::filesystem::path chooser_path(const HullChooser& c);

// How an entry appears in its cell: a folder with '/' after it; a name longer than the cell
// shortened with '~' (the entry itself stays whole); characters the screen cannot show as '?'.
std::string listing_cell_text(const ListingEntry& e);
// A name as the screen shows it: '&' (the hot-letter mark) and characters outside blank to '~'
// become '?'.
std::string screen_text(const std::string& text);

// choose_hull_file(column, row, result, list, show): with `list`, lists the hull data directory
// on the drawing area; opens the name window at (column, row) and runs the chooser. Returns 1
// with the chosen file's path in result, or 0 (result empty) for a blank name or Escape. With
// `show`, the name becomes the hull name and the status line shows it.
int choose_hull_file(int column, int row, std::string& result, bool list, bool show);

// A save name chosen with the chooser (for save As): the path, or empty when cancelled.
std::string choose_save_name_with_chooser();
