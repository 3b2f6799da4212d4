// Reading the help index and pages, and following a page's continuations safely.
#include "ui/help_file.h"
#include "core/whole_file.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <limits>

HelpFiles help_files;

namespace {

// These are the six characters the C locale counts as white space, tested directly so the result
// depends on neither the locale nor the signedness of char.
bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Skips blanks, then reads digits into 64 bits so that a value past 4294967295 fails before it can
// wrap; it also fails when no digit follows. On " 42x" it gives 42 and leaves pos at 'x'.
bool read_unsigned(std::string_view text, std::size_t& pos, uint32_t& value) {
    while (pos < text.size() && is_space(text[pos])) ++pos;
    const std::size_t start = pos;
    uint64_t v = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        v = v * 10 + uint64_t(text[pos] - '0');
        if (v > std::numeric_limits<uint32_t>::max()) return false;
        ++pos;
    }
    if (pos == start) return false;
    value = uint32_t(v);
    return true;
}

// The lines of a record's page from the text, each cut to the line width, up to a marker line.
struct RawPage {
    std::vector<std::string> lines;
    std::optional<std::string> marker;  // the text after '%' of the marker line
};

RawPage raw_page(std::string_view text, const HelpRecord& record) {
    RawPage page;
    // The record's offset is a byte position in the text; an offset at or past the end gives no
    // lines.
    std::size_t pos = record.offset;
    for (uint32_t n = 0; n < record.lines && pos < text.size(); ++n) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        // After a last line with no newline, pos passes the end, and the loop condition stops the
        // walk.
        pos = end + 1;
        // Files with CR LF line ends read the same as files with LF.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // The marker line ends the page and is not shown itself.
        if (!line.empty() && line[0] == '%') {
            page.marker = std::string(line.substr(1));
            break;
        }
        page.lines.emplace_back(line.substr(0, HELP_LINE_WIDTH));
    }
    return page;
}

// The record a marker names (counted from 1 in the file), or -1 when it names none of the index.
int marker_record(const std::string& marker, std::size_t records) {
    std::size_t pos = 0;
    uint32_t number = 0;
    // Text after the number is ignored: "3 more" with five records gives index 2, while "0", "9"
    // or a marker with no digits gives -1.
    if (!read_unsigned(marker, pos, number) || number < 1 || number > records) return -1;
    return int(number) - 1;
}

}  // namespace

std::vector<HelpRecord> parse_help_index(std::string_view text) {
    std::vector<HelpRecord> index;
    std::size_t pos = 0;
    // Reading stops at MAX_HELP_RECORDS or at the first record missing a number; the numbers of
    // that partial record are dropped.
    while (index.size() < std::size_t(MAX_HELP_RECORDS)) {
        HelpRecord r;
        if (!read_unsigned(text, pos, r.key0) || !read_unsigned(text, pos, r.key1) ||
            !read_unsigned(text, pos, r.key2) || !read_unsigned(text, pos, r.offset) ||
            !read_unsigned(text, pos, r.lines))
            break;
        index.push_back(r);
    }
    return index;
}

int find_help_record(std::span<const HelpRecord> index, uint32_t s0, uint32_t s1, uint32_t s2) {
    // Only the run of records right after the first match is searched. With (1,2,0), (1,2,5),
    // (1,3,5), the query (1,2,5) gives 1, (1,2,9) falls back to 0, and (1,3,9) gives 2.
    const auto same_item = [&](const HelpRecord& r) { return r.key0 == s0 && r.key1 == s1; };
    const auto first = std::find_if(index.begin(), index.end(), same_item);
    if (first == index.end()) return -1;
    for (auto r = first; r != index.end() && same_item(*r); ++r)
        if (r->key2 == s2) return int(r - index.begin());
    return int(first - index.begin());
}

bool load_help_files(const std::vector<std::filesystem::path>& folders) {
    // Clearing first means a failed load leaves help closed, with nothing kept from an earlier
    // load.
    help_files = {};
    // Each file is taken from the first folder where it is a regular file that can be read, so the
    // two may come from different folders.
    for (const char* name : {HELP_TEXT_NAME, HELP_INDEX_NAME}) {
        bool found = false;
        for (const std::filesystem::path& folder : folders) {
            std::error_code ec;
            if (!std::filesystem::is_regular_file(folder / name, ec)) continue;
            const std::optional<std::string> content = read_whole_file(folder / name);
            if (!content) continue;
            // name always points at one of the two constants, so comparing the pointers tells the
            // files apart.
            if (name == HELP_TEXT_NAME) help_files.text = *content;
            else help_files.index = parse_help_index(*content);
            found = true;
            break;
        }
        if (!found) {
            help_files = {};
            return false;
        }
    }
    // Help is marked open only after both files have been read.
    help_files.open = true;
    return true;
}

void reset_help_files_for_tests() { help_files = {}; }

HelpWalk::HelpWalk(const HelpFiles& files, uint32_t s0, uint32_t s1, uint32_t s2) : files_(files) {
    // With the files closed, record_ stays -1 and the first next_page gives nothing.
    if (files.open) record_ = find_help_record(files.index, s0, s1, s2);
}

std::optional<HelpPage> HelpWalk::next_page() {
    // insert fails for a record already shown, which ends a chain of markers that loops back.
    while (record_ >= 0 && shown_.insert(record_).second) {
        const RawPage raw = raw_page(files_.text, files_.index[std::size_t(record_)]);
        // The next record is chosen before this page is returned; a marker naming no record ends
        // the walk after this page.
        record_ = raw.marker ? marker_record(*raw.marker, files_.index.size()) : -1;
        // A page that is only a marker shows nothing, so the walk goes on to the record it names
        // within this same call.
        if (raw.marker && raw.lines.empty()) continue;  // straight to the continuation
        if (raw.lines.empty()) break;                   // an offset past the text: nothing to show
        // The page says "more" only when its marker names a record of the index.
        HelpPage page{raw.lines, raw.marker.has_value() && record_ >= 0};
        page.lines.emplace_back("");
        page.lines.emplace_back(page.continued ? HELP_MORE : HELP_END);
        return page;
    }
    // Marks the walk finished, so later calls return nothing at once.
    record_ = -1;
    return std::nullopt;
}

HelpWindowPosition help_window_position(const HelpPage& page) {
    int width = 0;
    for (const std::string& line : page.lines) width = std::max(width, int(line.size()));
    // The window is centred near column 48, row 12, counting the closing lines; for example, a
    // widest line of 40 and 10 lines give column 28, row 7.
    return {std::max(0, 48 - width / 2), std::max(0, 12 - int(page.lines.size()) / 2)};
}
