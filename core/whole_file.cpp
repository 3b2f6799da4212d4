// Reading a file whole, with every way it can fail given as no text.
#include "core/whole_file.h"

#include <fstream>
#include <iterator>

std::optional<std::string> read_whole_file(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    // A path that opens but cannot be read (a folder) makes the stream buffer throw rather than end.
    try {
        std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        if (file.bad()) return std::nullopt;
        return text;
    } catch (const std::ios_base::failure&) {
        return std::nullopt;
    }
}
