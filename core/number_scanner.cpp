// Number scanning for the program's text files, in the C locale whatever the host's.
#include "core/number_scanner.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_letter_or_digit(char c) { return is_digit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool starts_word(std::string_view s, std::string_view word) {
    if (s.size() < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != word[i]) return false;
    return true;
}

// Length of the decimal real at the start of s (sign, digits, fraction, exponent), 0 if none.
std::size_t real_length(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < s.size() && is_digit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && is_digit(s[i])) ++i, ++digits;
    }
    if (digits == 0) return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        if (j < s.size() && is_digit(s[j])) {
            while (j < s.size() && is_digit(s[j])) ++j;
            i = j;
        }
    }
    return i;
}

// True when s holds exactly word (any case) and then ends or goes on with no letter or digit.
bool whole_word(std::string_view s, std::string_view word) {
    return starts_word(s, word) &&
           (s.size() == word.size() || !is_letter_or_digit(s[word.size()]));
}

// inf, infinity and nan (signed) read as numbers, so that they can be refused as not finite.
// A longer word that merely begins so ("INFORMATION", "Nancy") is text, not a number.
std::size_t special_length(std::string_view s) {
    std::size_t i = (!s.empty() && (s[0] == '+' || s[0] == '-')) ? 1 : 0;
    const std::string_view rest = s.substr(i);
    if (whole_word(rest, "infinity")) return i + 8;
    if (whole_word(rest, "inf") || whole_word(rest, "nan")) return i + 3;
    return 0;
}

}  // namespace

void NumberScanner::skip_blanks() {
    while (pos_ < text_.size() && is_blank(text_[pos_])) ++pos_;
}

bool NumberScanner::at_end() {
    skip_blanks();
    return pos_ >= text_.size();
}

ScanResult NumberScanner::read_real(float& value) {
    skip_blanks();
    if (pos_ >= text_.size()) return ScanResult::end_of_text;
    const std::string_view rest = text_.substr(pos_);
    if (std::size_t special = special_length(rest)) {
        pos_ += special;
        return ScanResult::not_finite;
    }
    const std::size_t length = real_length(rest);
    if (length == 0) return ScanResult::not_a_number;
    pos_ += length;
    std::string_view token = rest.substr(0, length);
    const bool negative = token[0] == '-';
    if (token[0] == '+' || token[0] == '-') token.remove_prefix(1);
    float parsed = 0.0f;
    auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), parsed);
    if (error == std::errc::result_out_of_range) {
        // Too large, or too small for a normal single: a double tells which.
        double wide = 0.0;
        std::from_chars(token.data(), token.data() + token.size(), wide);
        if (!(wide <= double(std::numeric_limits<float>::max()))) return ScanResult::not_finite;
        parsed = float(wide);
    } else if (error != std::errc()) {
        return ScanResult::not_a_number;
    }
    value = negative ? -parsed : parsed;
    return ScanResult::ok;
}

ScanResult NumberScanner::read_int(int& value, int width) {
    skip_blanks();
    if (pos_ >= text_.size()) return ScanResult::end_of_text;
    const std::size_t limit = width > 0 ? std::min<std::size_t>(width, text_.size() - pos_)
                                        : text_.size() - pos_;
    std::size_t i = 0;
    bool negative = false;
    if (i < limit && (text_[pos_] == '+' || text_[pos_] == '-')) {
        negative = text_[pos_] == '-';
        ++i;
    }
    long long magnitude = 0;
    std::size_t digits = 0;
    bool overflow = false;
    while (i < limit && is_digit(text_[pos_ + i])) {
        magnitude = magnitude * 10 + (text_[pos_ + i] - '0');
        if (magnitude > std::numeric_limits<int>::max()) overflow = true, magnitude = 0;
        ++i, ++digits;
    }
    if (digits == 0) return ScanResult::not_a_number;
    pos_ += i;
    if (overflow) return ScanResult::not_finite;
    value = int(negative ? -magnitude : magnitude);
    return ScanResult::ok;
}

std::string_view NumberScanner::read_line(std::size_t max) {
    const std::size_t start = pos_;
    while (pos_ < text_.size() && text_[pos_] != '\n' && pos_ - start < max) ++pos_;
    std::string_view line = text_.substr(start, pos_ - start);
    if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

void NumberScanner::skip_line() {
    while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
    if (pos_ < text_.size()) ++pos_;
}
