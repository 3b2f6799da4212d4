// A text file read whole, for the readers of hull, configuration, help and key-script files.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

// Far beyond any file the program reads (a hull of 32 lines and 61 sections is some 100 KB).
inline constexpr std::size_t LARGEST_FILE_READ = 64u << 20;

// The file's bytes; nothing when it is not a regular file (a folder, a FIFO, a device), is
// larger than LARGEST_FILE_READ, or cannot be opened or read. Opening never waits for a writer.
std::optional<std::string> read_whole_file(const std::filesystem::path& path);
