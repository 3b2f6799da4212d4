// Reading a file whole, with every way it can fail given as no text.
#include "core/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Closes the descriptor however the read ends.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

std::optional<std::string> read_whole_file(const std::filesystem::path& path) {
    // Without O_NONBLOCK, opening a FIFO would wait for a writer; the kind is then told by the
    // descriptor itself, so that the file cannot be swapped between a look and the open.
    const Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    struct stat st {};
    if (file.fd < 0 || ::fstat(file.fd, &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    if (std::size_t(st.st_size) > LARGEST_FILE_READ) return std::nullopt;
    std::string text;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(file.fd, buffer, sizeof buffer);
        if (n == 0) return text;
        if (n < 0) return std::nullopt;
        // A file growing while it is read is held to the same bound.
        if (text.size() + std::size_t(n) > LARGEST_FILE_READ) return std::nullopt;
        text.append(buffer, std::size_t(n));
    }
}
