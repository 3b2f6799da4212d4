// Writing a whole file through a temporary beside it, so that a failure leaves the old file intact.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

enum class SafeWriteResult {
    ok,
    cannot_create,  // the temporary file could not be made in the target's folder
    cannot_write,   // writing, flushing or renaming it failed; the old file is untouched
    does_not_read_back,  // the temporary file, read back, failed the writer's check; the old file is untouched
    not_a_file,     // the target is a folder, a device, a FIFO or a socket: nothing is written
    read_only,      // the target may not be written and the caller did not say to write over it
};

// Whether a target the user may not write is written over: only when the user was asked.
enum class ReadOnlyTarget { refuse, write_over };

inline constexpr const char* READ_ONLY_QUESTION = "The file is read-only. Write over it?";

// Writes text to a temporary file in the target's folder, flushes it to disk and renames it over
// the target. The target is path, or the file a symbolic link at path leads to (the link stays);
// only a regular file is replaced, and a read-only one only when the caller says so. The new file
// keeps the old one's permissions; a new one gets the usual ones for the user. Temporary files
// that an earlier write of the same target left behind (a process killed on the way) are removed.
SafeWriteResult write_file_safely(const std::filesystem::path& path, std::string_view text,
                                  ReadOnlyTarget read_only = ReadOnlyTarget::refuse);
// The same, with the temporary file read back from the disk and handed to reads_back before the
// rename: the old file is replaced only when it says the bytes are right.
SafeWriteResult write_file_safely(const std::filesystem::path& path, std::string_view text,
                                  bool (*reads_back)(std::string_view written),
                                  ReadOnlyTarget read_only = ReadOnlyTarget::refuse);

// The permissions of a new file: read and write for all, less the user's umask.
std::filesystem::perms usual_file_perms();

// Whether an existing file at path (or where a link there leads) is one the user may not write.
bool is_read_only_file(const std::filesystem::path& path);

// A file of the program's own in the system's temporary folder holding text, its name ending in
// suffix; nothing when it cannot be made. The caller removes it.
std::optional<std::filesystem::path> write_temporary_file(std::string_view text, std::string_view suffix);
