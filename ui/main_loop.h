// The program: start-up, the outer loop (the restart point) and the inner loop of the menu bar.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

class Host;

inline constexpr const char* CANNOT_OPEN_FILE = "Can not open file\n";
inline constexpr const char* OUT_OF_MEMORY_NOTICE = "Aborted - out of memory";
inline constexpr const char* TIDYING_HEAP = "Trying to tidy heap ...";
inline constexpr const char* STATUS_PREFIX = "HULL: ";

struct ProgramOptions {
    // The hull file named on the command line; empty for none.
    std::string hull_file;
    // Where "navilune.cfg" and the help files are looked for, in order.
    std::vector<std::filesystem::path> data_folders;
};

// Runs the program on the host until File > eXit (status 0), a dialog definition error (1) or the
// host ending it (a key script that runs out: 2). The host is installed for the run and the
// program's screen hooks are removed again afterwards; the host's framebuffer keeps the last
// screen.
int run_program(Host& host, const ProgramOptions& options);

// The drag pre-calculation that runs before the Drag menu opens (balancing and the drag
// parameters); run_program puts in the Drag commands' own when it is empty.
extern void (*drag_precalculation)();

// The status line: "HULL: " and the hull name two rows above the bottom; also the window title.
void show_status_line();
// Draws the ten titles of the menu bar on the top row.
void draw_menu_bar();

// Every piece of program-wide state the shell keeps, back to its start.
void reset_shell_for_tests();
