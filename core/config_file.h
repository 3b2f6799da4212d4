// The configuration file "navilune.cfg": finding it, reading it into the settings, writing it back.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/safe_write.h"
#include "core/settings.h"

inline constexpr const char* CONFIGURATION_FILE_NAME = "navilune.cfg";
inline constexpr const char* CONFIG_OPEN_ERROR = "COULD NOT OPEN CONFIGURATION FILE";
inline constexpr const char* CONFIG_WRITE_ERROR = "COULD NOT WRITE CONFIGURATION  FILE";

// Items a file without Run programs holds; each Run program adds RUN_PROGRAM_ITEMS.
constexpr int CONFIG_BASE_ITEMS = 31;
constexpr int RUN_PROGRAM_ITEMS = 4;

// Where Conf > Write and Read configuration go: the file found at start-up, or "navilune.cfg" in
// the current folder when none was found.
extern std::filesystem::path configuration_path;

// The folders searched for the configuration and help files, in order: the current folder, the
// executable's folder, its ../share/navilune, then each folder of the search path (an empty entry
// of the search path is the current folder, as the shell takes it).
std::vector<std::filesystem::path> data_file_folders(const std::filesystem::path& executable_folder,
                                                     std::string_view search_path);
// The same, with the search path taken from the environment.
std::vector<std::filesystem::path> data_file_folders(const std::filesystem::path& executable_folder);
// The first folder holding a regular file of that name, as a full path.
std::optional<std::filesystem::path> find_data_file(std::string_view name,
                                                    const std::vector<std::filesystem::path>& folders);
// Sets configuration_path from the folders (start-up).
void locate_configuration(const std::vector<std::filesystem::path>& folders);

struct ConfigParse {
    Settings values;     // every item that was read and in range; the rest as they were
    int items_read = 0;  // items read and in range
    bool accepted = false;
};

// Reads configuration text over a copy of base (the Run programs start empty). Values outside
// their range are refused: such an item does not count, so the file is not accepted.
ConfigParse parse_configuration_text(std::string_view text, const Settings& base);

// Reads the configuration into the program's settings. An accepted file replaces them all; a
// rejected or missing one sets the defaults instead, keeps the colours and font size read from it
// (or those the settings had) and the text device, and forgets the Run programs. The water
// density table is derived again either way. Returns true when the file was accepted.
bool read_configuration(const std::filesystem::path& path);
// The program's settings as configuration text; nothing when a value could not be read back
// (a text with a line break, a quoted text holding a quote, a value out of range).
std::optional<std::string> configuration_text(const Settings& values);

struct ConfigWriteResult {
    bool ok = false;
    std::string message;  // CONFIG_OPEN_ERROR or CONFIG_WRITE_ERROR when not ok
};
// Writes the settings through a temporary file beside path, renamed over the old file only once
// complete; on failure the old file is left as it was. A read-only file is written over only when
// the caller says so (the user was asked).
ConfigWriteResult write_configuration(const std::filesystem::path& path,
                                      ReadOnlyTarget read_only = ReadOnlyTarget::refuse);

// A text item as the file holds it: one word; a blank text is written as "" and a text with
// blanks in it between double quotes, so that it reads back as it was. Nothing when impossible.
std::optional<std::string> config_word(std::string_view text);
