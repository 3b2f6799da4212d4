// Writing a whole file through a temporary beside it, so that a failure leaves the old file intact.
#pragma once

#include <filesystem>
#include <string_view>

enum class SafeWriteResult {
    ok,
    cannot_create,  // the temporary file could not be made in the target's folder
    cannot_write,   // writing, flushing or renaming it failed; the old file is untouched
    does_not_read_back,  // the temporary file, read back, failed the writer's check; the old file is untouched
};

// Writes text to a temporary file in path's folder, flushes it to disk and renames it over path.
// An existing file keeps its permissions; a new one gets the usual ones for the user.
SafeWriteResult write_file_safely(const std::filesystem::path& path, std::string_view text);
// The same, with the temporary file read back from the disk and handed to reads_back before the
// rename: the old file is replaced only when it says the bytes are right.
SafeWriteResult write_file_safely(const std::filesystem::path& path, std::string_view text,
                                  bool (*reads_back)(std::string_view written));
