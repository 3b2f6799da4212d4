// The hull data directory: its listing of folders and hull files, and the paths that names stand for.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The extension new hull files get; any case of it is a hull file.
inline constexpr const char* HULL_EXTENSION = ".hud";
// The name of the folder above, first in a listing (except at the root).
inline constexpr const char* PARENT_FOLDER = "..";

struct ListingEntry {
    std::string name;  // a folder's name, or a hull file's name without its extension
    bool directory = false;
    bool operator==(const ListingEntry&) const = default;
};

// True when the path's extension is ".hud" in any case.
bool has_hull_extension(const std::filesystem::path& path);

// The folder the hull data directory setting stands for: the current folder when it is blank.
std::filesystem::path hull_folder(const std::string& directory);
// The folder above, as an absolute path; the root stays the root.
std::filesystem::path parent_folder(const std::filesystem::path& folder);
// True when the folder has nothing above it.
bool is_root_folder(const std::filesystem::path& folder);

// The folders (".." first unless at the root; others hidden when their name begins with '.'),
// then the hull files by name without extension, each group in alphabetical order, letters
// compared without case. A folder that cannot be read lists only "..".
std::vector<ListingEntry> list_hull_directory(const std::filesystem::path& folder);

// The path a name typed for a hull file stands for: in the folder unless the name holds a '/',
// with ".hud" added when the name has no extension (the name of a file to be made).
std::filesystem::path typed_hull_path(const std::filesystem::path& folder, std::string_view name);
// The same for a file that should exist: when no file has exactly that path but one differs from
// it only in the case of the ".hud" extension, that file's path.
std::filesystem::path hull_file_path(const std::filesystem::path& folder, std::string_view name);
// The existing file that differs from the path at most in the case of a ".hud" extension, or the
// path itself when none does.
std::filesystem::path existing_hull_file(const std::filesystem::path& path);
// True when a file of this path exists, or one differing only in the case of its ".hud" extension.
bool hull_file_exists(const std::filesystem::path& path);

// The text of a path's last `width` characters (the directory in the listing heading).
std::string path_tail(const std::string& path, std::size_t width);
