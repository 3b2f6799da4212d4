// The temporary-file-and-rename write shared by the program's file writers.
#include "core/safe_write.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "core/whole_file.h"

namespace {

std::filesystem::perms new_file_perms() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return std::filesystem::perms(0666 & ~mask);
}

bool write_all(int fd, std::string_view text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) return false;
        done += std::size_t(n);
    }
    return true;
}

}  // namespace

SafeWriteResult write_file_safely(const std::filesystem::path& path, std::string_view text) {
    return write_file_safely(path, text, nullptr);
}

SafeWriteResult write_file_safely(const std::filesystem::path& path, std::string_view text,
                                  bool (*reads_back)(std::string_view written)) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::string temp = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return SafeWriteResult::cannot_create;
    const bool written = write_all(fd, text) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    std::error_code ec;
    if (written && closed && reads_back) {
        const std::optional<std::string> back = read_whole_file(temp);
        if (!back || !reads_back(*back)) {
            std::error_code ignored;
            std::filesystem::remove(temp, ignored);
            return SafeWriteResult::does_not_read_back;
        }
    }
    if (written && closed) {
        const auto old_status = std::filesystem::status(path, ec);
        const auto perms = std::filesystem::exists(old_status) ? old_status.permissions() : new_file_perms();
        std::filesystem::permissions(temp, perms, ec);
        ec.clear();
        std::filesystem::rename(temp, path, ec);
        if (!ec) return SafeWriteResult::ok;
    }
    std::filesystem::remove(temp, ec);
    return SafeWriteResult::cannot_write;
}
