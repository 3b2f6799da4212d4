// Fuzz target for the help files: any index and page text give bounded pages and walks that end.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "ui/help_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The index text up to the first NUL, the page text after it.
    const std::string_view all(reinterpret_cast<const char*>(data), size);
    const std::size_t split = all.find('\0');
    const std::string_view index = all.substr(0, split);
    const std::string_view pages = split == std::string_view::npos ? std::string_view() : all.substr(split + 1);
    const HelpFiles files{true, parse_help_index(index), std::string(pages)};
    if (files.index.size() > std::size_t(MAX_HELP_RECORDS)) std::abort();
    for (const HelpRecord& r : files.index) {
        HelpWalk walk(files, r.key0, r.key1, r.key2);
        std::size_t shown = 0;
        while (const auto page = walk.next_page()) {
            if (++shown > files.index.size()) std::abort();  // a chain that never ends
            for (const std::string& line : page->lines)
                if (line.size() > std::size_t(HELP_LINE_WIDTH)) std::abort();
        }
    }
    return 0;
}
