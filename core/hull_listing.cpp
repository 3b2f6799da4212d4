// Listing the hull data directory and finding hull files whatever the case of their extension.
#include "core/hull_listing.h"

#include <algorithm>
#include <cctype>

namespace fs = std::filesystem;

namespace {

std::string lower(std::string_view text) {
    std::string out(text);
    // Passing the char through unsigned char keeps bytes above 127 valid arguments for tolower.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

// Alphabetical with letters compared without case; names that differ only in case keep a fixed
// order between them.
bool alphabetical(const ListingEntry& a, const ListingEntry& b) {
    const std::string la = lower(a.name), lb = lower(b.name);
    // Names equal apart from case fall back to plain byte order, so "Boat" always sorts before
    // "boat".
    return la != lb ? la < lb : a.name < b.name;
}

bool is_directory(const fs::directory_entry& e) {
    // The error_code overload makes an entry that cannot be examined count as not a directory
    // instead of throwing.
    std::error_code ec;
    return e.is_directory(ec);
}

bool is_file(const fs::directory_entry& e) {
    std::error_code ec;
    return e.is_regular_file(ec);
}

}  // namespace

bool has_hull_extension(const fs::path& path) { return lower(path.extension().string()) == HULL_EXTENSION; }

fs::path hull_folder(const std::string& directory) {
    // An empty or all-blank setting finds no non-blank character and means the current folder.
    if (directory.find_first_not_of(' ') == std::string::npos) return ".";
    return directory;
}

fs::path parent_folder(const fs::path& folder) {
    std::error_code ec;
    fs::path p = fs::absolute(folder, ec).lexically_normal();
    // When the absolute path cannot be formed, the path is normalized as it was given.
    if (ec) p = folder.lexically_normal();
    if (p.has_relative_path() && !p.has_filename()) p = p.parent_path();  // a trailing '/'
    // "/home/boats/" loses its trailing separator to "/home/boats" and gives "/home". A root has
    // no relative part and gives its own root.
    return p.has_relative_path() ? p.parent_path() : p.root_path();
}

bool is_root_folder(const fs::path& folder) {
    std::error_code ec;
    const fs::path p = fs::absolute(folder, ec).lexically_normal();
    // A folder whose absolute path cannot be formed is not taken as the root.
    return !ec && !p.has_relative_path();
}

std::vector<ListingEntry> list_hull_directory(const fs::path& folder) {
    std::vector<ListingEntry> folders, files;
    std::error_code ec;
    // An error opening or advancing the iterator ends the loop, so an unreadable folder adds no
    // entries.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& p = it->path();
        const std::string name = p.filename().string();
        if (is_directory(*it)) {
            if (name.empty() || name[0] == '.') continue;
            folders.push_back({name, true});
        } else if (is_file(*it) && has_hull_extension(p) && !p.stem().empty()) {
            files.push_back({p.stem().string(), false});
        }
    }
    std::sort(folders.begin(), folders.end(), alphabetical);
    std::sort(files.begin(), files.end(), alphabetical);
    // "boat.hud" and "boat.HUD" both list as "boat"; the name opens one of them.
    files.erase(std::unique(files.begin(), files.end()), files.end());
    std::vector<ListingEntry> out;
    if (!is_root_folder(folder)) out.push_back({PARENT_FOLDER, true});
    out.insert(out.end(), folders.begin(), folders.end());
    out.insert(out.end(), files.begin(), files.end());
    return out;
}

fs::path existing_hull_file(const fs::path& path) {
    std::error_code ec;
    // symlink_status counts a link whose target is missing as existing. A path with another
    // extension is returned as given.
    if (fs::exists(fs::symlink_status(path, ec)) || !has_hull_extension(path)) return path;
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    const std::string stem = path.stem().string();
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& p = it->path();
        // With several case variants, the first in directory order wins. The result keeps the
        // input's shape: a bare name gives back a bare name.
        if (p.stem().string() == stem && has_hull_extension(p)) return path.has_parent_path() ? p : p.filename();
    }
    return path;
}

bool hull_file_exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(existing_hull_file(path), ec));
}

fs::path typed_hull_path(const fs::path& folder, std::string_view name) {
    fs::path path(name);
    // A name holding '/' is used as given, relative to the current folder or absolute.
    if (name.find('/') == std::string_view::npos) path = folder / path;
    // "boat" becomes folder/boat.hud, while "boat.txt" keeps its own extension.
    if (!path.has_extension()) path += HULL_EXTENSION;
    return path;
}

fs::path hull_file_path(const fs::path& folder, std::string_view name) {
    return existing_hull_file(typed_hull_path(folder, name));
}

std::string path_tail(const std::string& path, std::size_t width) {
    // With width 10, "/home/user/boats" gives "user/boats".
    return path.size() > width ? path.substr(path.size() - width) : path;
}
