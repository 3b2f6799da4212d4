// A text file read whole, for the readers of hull, configuration and help files.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

// The file's bytes; nothing when it cannot be opened or read (a folder of that name, a device
// that refuses, a read error).
std::optional<std::string> read_whole_file(const std::filesystem::path& path);
