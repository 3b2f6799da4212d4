// Reading section and line lists into selection flags, every index checked against the flags.
#include "ui/index_list.h"

#include <algorithm>
#include <cctype>
#include <climits>

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool equals_ignoring_case(std::string_view text, std::string_view word) {
    return text.size() == word.size() &&
           std::equal(text.begin(), text.end(), word.begin(),
                      [](char a, char b) { return std::toupper(static_cast<unsigned char>(a)) == b; });
}

// A run of digits at text[i]; very long runs saturate, so that they fall outside every list.
long long read_number(std::string_view text, std::size_t& i) {
    long long n = 0;
    while (i < text.size() && is_digit(text[i])) {
        n = std::min<long long>(n * 10 + (text[i] - '0'), INT_MAX);
        ++i;
    }
    return n;
}

}  // namespace

int parse_index_list(std::string_view text, std::span<int16_t> flags) {
    const std::string_view word = trimmed(text);
    const bool all = equals_ignoring_case(word, "ALL");
    if (all || equals_ignoring_case(word, "NONE")) {
        std::fill(flags.begin(), flags.end(), int16_t(all ? 1 : 0));
        return 1;
    }
    // A refused list leaves the selection as it was: check every character before storing any.
    if (text.find_first_not_of("0123456789 ,:") != std::string_view::npos) return 0;
    std::fill(flags.begin(), flags.end(), int16_t(0));
    const long long count = static_cast<long long>(flags.size());
    long long previous = -1;
    std::size_t i = 0;
    while (i < text.size()) {
        if (is_digit(text[i])) {
            previous = read_number(text, i);
            if (previous < count) flags[std::size_t(previous)] = 1;
        } else if (text[i] == ':') {
            ++i;
            while (i < text.size() && text[i] == ' ') ++i;
            long long last = count - 1;
            if (i < text.size() && is_digit(text[i])) last = std::min(read_number(text, i), count - 1);
            for (long long n = previous + 1; n <= last; ++n) flags[std::size_t(n)] = 1;
            previous = last;
        } else {
            ++i;  // a blank or a comma
        }
    }
    return 1;
}
