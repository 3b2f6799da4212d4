// Reading and writing hull data files (".hud").
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/safe_write.h"

struct HullFileResult {
    bool ok = false;
    std::string message;  // what to show the user when not ok
};

inline constexpr const char* DATA_FILE_INPUT_ERROR = "Data file input error";
inline constexpr const char* INSUFFICIENT_MEMORY = "Insufficient memory for this design";
inline constexpr const char* FILE_NOT_ACCESSIBLE = "THIS FILE NOT ACCESSIBLE";
inline constexpr const char* CANNOT_WRITE_FILE = "CAN NOT WRITE TO THIS FILE";
inline constexpr const char* NO_DESIGN_TO_SAVE = "NO DESIGN TO SAVE";
inline constexpr const char* SAVE_TARGET_NOT_A_FILE = "THIS IS NOT A FILE:\nnothing saved";
inline constexpr const char* SAVE_TARGET_READ_ONLY = "THE FILE IS READ-ONLY:\nnothing saved";
// Before the reason the design check gives (see hull_text_refusal).
inline constexpr const char* DESIGN_NOT_SAVED = "NOTHING SAVED: THE FILE COULD NOT HOLD THE DESIGN\n";
inline constexpr const char* SAVED_TEXT_DOES_NOT_READ_BACK =
    "THE FILE WRITTEN WOULD NOT READ BACK AS THIS DESIGN:\nnothing saved, the old file is unchanged";

// The format level a writer produces.
constexpr int HULL_FILE_LEVEL = 8;

// Reads a design from the text of a hull file into the program's hull. On failure the design is
// left empty (no lines, no sections) and the result carries the message to show.
HullFileResult read_hull_text(std::string_view text);
// Whether the text reads back as the design in memory, item for item; the design is not touched.
bool hull_text_holds_design(std::string_view text);
// Why it does not (the DESIGN_ texts below, or a value out of range and where it lies), empty when
// it does: the reader's own rules and limits (core/design_limits.h), so that a command is refused
// for exactly what would stop its file from opening.
std::string hull_text_refusal(std::string_view text);
inline constexpr const char* DESIGN_SECTIONS_NOT_RISING = "SECTION POSITIONS WOULD NO LONGER INCREASE";
inline constexpr const char* DESIGN_SECTION_COUNT = "THE DESIGN WOULD HAVE TOO FEW OR TOO MANY SECTIONS";
inline constexpr const char* DESIGN_LINE_OUTSIDE_SECTIONS = "A LINE WOULD RUN OUTSIDE THE SECTIONS";
inline constexpr const char* DESIGN_TANK_TABLE = "THE TANK TABLE WOULD NO LONGER HOLD TOGETHER";
inline constexpr const char* DESIGN_STEM_LINE = "THE STEM LINE WOULD NO LONGER BE A HULL LINE";
inline constexpr const char* DESIGN_DOES_NOT_READ_BACK = "THE DESIGN WOULD NO LONGER READ BACK FROM ITS FILE";
inline constexpr const char* DESIGN_NOT_FINITE = "A VALUE OF THE DESIGN WOULD NOT BE A NUMBER";
inline constexpr const char* DESIGN_DISPLACEMENT_RANGE = "DISPLACEMENT OUT OF RANGE";
inline constexpr const char* DESIGN_CENTRE_RANGE = "CENTRE OF GRAVITY OUT OF RANGE";
inline constexpr const char* DESIGN_TRANSOM_RANGE = "TRANSOM OUT OF RANGE";
inline constexpr const char* DESIGN_TAKEN_BACK = "the command was taken back";
// Opens and reads a hull file; on success the hull takes the file's name. A path that cannot be
// opened or read (a folder, a read error) gives FILE_NOT_ACCESSIBLE and leaves the previous design
// as it was.
HullFileResult load_hull_file(const std::filesystem::path& path);

// The design as the text of a level-8 hull file.
std::string write_hull_text();
// Writes the design to path through a temporary file beside it, renamed over the old file only
// when the write is complete and the temporary file reads back as the design; on failure the old
// file is left untouched, the design stays marked changed, and the message says why (a value the
// file could not hold, a target that is no file or is read-only, the disk).
HullFileResult save_hull_file(const std::filesystem::path& path, ReadOnlyTarget read_only = ReadOnlyTarget::refuse);

// The hull name a path gives: the file name without directory and extension, upper case.
std::string hull_name_from_path(const std::filesystem::path& path);
