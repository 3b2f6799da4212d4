// The help files: the index "navilune.hix" and the pages "navilune.htx", and finding a context's page.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

inline constexpr const char* HELP_INDEX_NAME = "navilune.hix";
inline constexpr const char* HELP_TEXT_NAME = "navilune.htx";
inline constexpr const char* HELP_FILE_NOT_FOUND = "Help file not found: \n\nOn-line help will not be available";
inline constexpr const char* HELP_MORE = "Press space bar for more";
inline constexpr const char* HELP_END = "Press any key to proceed";

// Our help has a page for every dialog field: more than the 320 records of the first help files.
constexpr int MAX_HELP_RECORDS = 1024;
constexpr int HELP_LINE_WIDTH = 60;

// One index record: the context (the help contexts of window levels 0, 1, 2), the byte offset of
// its page in the text file and the page's number of lines.
struct HelpRecord {
    uint32_t key0 = 0, key1 = 0, key2 = 0;
    uint32_t offset = 0;
    uint32_t lines = 0;
    bool operator==(const HelpRecord&) const = default;
};

// Records of five unsigned decimal numbers separated by white space, in file order, until one is
// incomplete or MAX_HELP_RECORDS have been read.
std::vector<HelpRecord> parse_help_index(std::string_view text);

// The record for a context: the first whose first two keys match, then among the records that
// follow it with the same two keys the first whose third key matches, else that first one.
// -1 when no record has the first two keys.
int find_help_record(std::span<const HelpRecord> index, uint32_t s0, uint32_t s1, uint32_t s2);

// A page as the help window shows it.
struct HelpPage {
    std::vector<std::string> lines;  // the text, then the closing line(s)
    bool continued = false;          // ends with "Press space bar for more"
};

// The help files as loaded at start-up; the text is held whole.
struct HelpFiles {
    bool open = false;
    std::vector<HelpRecord> index;
    std::string text;
};
extern HelpFiles help_files;

// Finds both files in the folders and reads them; false (and help closed) when either is missing.
bool load_help_files(const std::vector<std::filesystem::path>& folders);
void reset_help_files_for_tests();

// The pages F1 shows for one context, in turn: the context's page, then each continuation the user
// asks for with the space bar. A page whose first line is the continuation marker is passed over
// to its continuation. The walk ends at a page without a marker, at a marker that names no record
// of the index, and at a page already shown (a chain that loops).
class HelpWalk {
public:
    HelpWalk(const HelpFiles& files, uint32_t s0, uint32_t s1, uint32_t s2);
    std::optional<HelpPage> next_page();

private:
    const HelpFiles& files_;
    int record_ = -1;
    std::set<int> shown_;
};

// Where the window of a page opens: column 48 - width / 2, row 12 - lines / 2 (never off the top
// or left edge).
struct HelpWindowPosition {
    int column = 0, row = 0;
};
HelpWindowPosition help_window_position(const HelpPage& page);
