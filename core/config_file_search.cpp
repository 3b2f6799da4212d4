// Finding the configuration and help files: current folder, executable folder, search path.
#include <cstdlib>

#include "core/config_file.h"

// Starts as the bare file name, a path relative to the current folder, until locate_configuration
// sets it at start-up.
std::filesystem::path configuration_path = CONFIGURATION_FILE_NAME;

std::vector<std::filesystem::path> data_file_folders(const std::filesystem::path& executable_folder,
                                                     std::string_view search_path) {
    // The current folder is always searched first, so a file there wins over every other copy.
    std::vector<std::filesystem::path> folders{"."};
    if (!executable_folder.empty()) {
        folders.push_back(executable_folder);
        folders.push_back(executable_folder / ".." / "share" / "navilune");
    }
    std::size_t start = 0;
    // The "<=" runs the loop once more after the last colon: "a:b:" yields "a", "b" and an empty
    // entry taken as "."; an empty search path yields a single ".".
    while (start <= search_path.size()) {
        std::size_t end = search_path.find(':', start);
        if (end == std::string_view::npos) end = search_path.size();
        const std::string_view entry = search_path.substr(start, end - start);
        folders.emplace_back(entry.empty() ? std::string(".") : std::string(entry));
        start = end + 1;
    }
    return folders;
}

std::vector<std::filesystem::path> data_file_folders(const std::filesystem::path& executable_folder) {
    // With no PATH set, getenv gives null and the empty text then adds only ".".
    const char* search_path = std::getenv("PATH");
    return data_file_folders(executable_folder, search_path ? search_path : "");
}

std::optional<std::filesystem::path> find_data_file(std::string_view name,
                                                    const std::vector<std::filesystem::path>& folders) {
    for (const std::filesystem::path& folder : folders) {
        const std::filesystem::path candidate = folder / name;
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate, ec)) {
            const std::filesystem::path full = std::filesystem::absolute(candidate, ec);
            // A file that exists but whose absolute path cannot be formed is still returned, as
            // the path it was found under.
            return ec ? candidate : full.lexically_normal();
        }
    }
    return std::nullopt;
}

void locate_configuration(const std::vector<std::filesystem::path>& folders) {
    configuration_path = find_data_file(CONFIGURATION_FILE_NAME, folders).value_or(CONFIGURATION_FILE_NAME);
}
