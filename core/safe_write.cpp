// The temporary-file-and-rename write shared by the program's file writers.
#include "core/safe_write.h"

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "core/whole_file.h"

namespace fs = std::filesystem;

namespace {

// mkstemp replaces the six X characters, so each temporary is named "." + target name + "." + six
// characters, the form is_own_temporary looks for.
constexpr const char* TEMPORARY_TAIL = ".XXXXXX";

// One write may take fewer bytes than asked, so the loop resumes where the last one stopped. A
// result of zero also counts as failure, so the loop cannot spin, and empty text succeeds without
// writing.
bool write_all(int fd, std::string_view text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) return false;
        done += std::size_t(n);
    }
    return true;
}

// Where a write of path lands: path itself, or the end of the chain of links at it (a link to a
// file not yet made leads to where that file will be).
fs::path write_target(const fs::path& path) {
    fs::path target = path;
    std::error_code ec;
    // At most 40 links are followed, so a loop of links ends. A relative link is taken from the
    // link's own folder: /a/b pointing to ../c gives /a/../c.
    for (int hops = 0; hops < 40 && fs::is_symlink(target, ec); ++hops) {
        const fs::path next = fs::read_symlink(target, ec);
        if (ec) break;
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return target;
}

fs::path folder_of(const fs::path& path) { return path.has_parent_path() ? path.parent_path() : fs::path("."); }

// A temporary name of this writer's: "." + the target's name + "." + six characters.
bool is_own_temporary(const std::string& name, const std::string& target_name) {
    const std::string head = "." + target_name + ".";
    // For example, target "boat" gives head ".boat.", so only 12-character names starting with it
    // match.
    return name.size() == head.size() + 6 && name.compare(0, head.size(), head) == 0;
}

void remove_stale_temporaries(const fs::path& target) {
    std::error_code ec;
    const std::string target_name = target.filename().string();
    for (fs::directory_iterator it(folder_of(target), ec), end; !ec && it != end; it.increment(ec))
        if (is_own_temporary(it->path().filename().string(), target_name) && it->is_regular_file(ec))
            fs::remove(it->path(), ec);
}

// Why the target may not be replaced, or nothing when it may.
std::optional<SafeWriteResult> refusal(const fs::path& target, ReadOnlyTarget read_only) {
    std::error_code ec;
    const fs::file_status status = fs::status(target, ec);
    // A missing target may be created. A status that cannot be read also counts as missing, since
    // it is not one that exists.
    if (!fs::exists(status)) return std::nullopt;
    if (!fs::is_regular_file(status)) return SafeWriteResult::not_a_file;
    if (read_only == ReadOnlyTarget::refuse && is_read_only_file(target)) return SafeWriteResult::read_only;
    return std::nullopt;
}

}  // namespace

fs::perms usual_file_perms() {
    // The umask can only be read by setting it, so it is set to 0 and put straight back. A mask of
    // 022 gives 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return fs::perms(0666 & ~mask);
}

bool is_read_only_file(const fs::path& path) {
    const fs::path target = write_target(path);
    std::error_code ec;
    const fs::file_status status = fs::status(target, ec);
    // A missing or non-regular target is not called read-only here; refusal reports those kinds
    // itself.
    if (!fs::is_regular_file(status)) return false;
    // The owner's write bit too: the super-user may write any file, but one marked read-only was
    // meant to stay.
    return ::access(target.c_str(), W_OK) != 0 || (status.permissions() & fs::perms::owner_write) == fs::perms::none;
}

SafeWriteResult write_file_safely(const fs::path& path, std::string_view text, ReadOnlyTarget read_only) {
    return write_file_safely(path, text, nullptr, read_only);
}

SafeWriteResult write_file_safely(const fs::path& path, std::string_view text,
                                  bool (*reads_back)(std::string_view written), ReadOnlyTarget read_only) {
    const fs::path target = write_target(path);
    if (const std::optional<SafeWriteResult> refused = refusal(target, read_only)) return *refused;
    // Sweeping before mkstemp keeps the new temporary out of the sweep.
    remove_stale_temporaries(target);
    // The temporary sits in the target's own folder, so the rename stays on one file system.
    std::string temp = (folder_of(target) / ("." + target.filename().string() + TEMPORARY_TAIL)).string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return SafeWriteResult::cannot_create;
    // fsync runs only after a full write, so the bytes are on disk before the name moves. close
    // runs either way, so the descriptor is not left open.
    const bool written = write_all(fd, text) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    std::error_code ec;
    // The check gets the bytes as read from the disk, not the text in memory.
    if (written && closed && reads_back) {
        const std::optional<std::string> back = read_whole_file(temp);
        if (!back || !reads_back(*back)) {
            fs::remove(temp, ec);
            return SafeWriteResult::does_not_read_back;
        }
    }
    if (written && closed) {
        const fs::file_status old_status = fs::status(target, ec);
        const fs::perms perms = fs::exists(old_status) ? old_status.permissions() : usual_file_perms();
        // Permissions that cannot be set do not stop the write.
        fs::permissions(temp, perms, ec);
        ec.clear();
        fs::rename(temp, target, ec);
        if (!ec) return SafeWriteResult::ok;
    }
    // Each failure after mkstemp removes the temporary and leaves the target as it was.
    fs::remove(temp, ec);
    return SafeWriteResult::cannot_write;
}

std::optional<fs::path> write_temporary_file(std::string_view text, std::string_view suffix) {
    std::error_code ec;
    const fs::path folder = fs::temp_directory_path(ec);
    if (ec) return std::nullopt;
    std::string name = (folder / "navilune-XXXXXX").string() + std::string(suffix);
    // mkstemps keeps the last suffix.size() characters and fills the six X before them.
    const int fd = ::mkstemps(name.data(), int(suffix.size()));
    if (fd < 0) return std::nullopt;
    const bool written = write_all(fd, text);
    // close is checked even after a failed write, and either failure removes the file.
    if (::close(fd) != 0 || !written) {
        fs::remove(name, ec);
        return std::nullopt;
    }
    return fs::path(name);
}
