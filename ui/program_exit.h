// Ending the program from anywhere inside it: File > eXit, or a dialog definition that does not
// match its fields ("ERROR!").
#pragma once

#include <string>

// Thrown up to the main loop, which restores the display and returns `status`; `message`, when
// not empty, is said on standard error.
struct ProgramExit {
    int status = 0;
    std::string message;
};

[[noreturn]] inline void exit_program(int status, std::string message = {}) {
    throw ProgramExit{status, std::move(message)};
}
