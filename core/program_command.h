// The argument vector of a Run-menu program: its command's words and, when asked for, the hull file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The words of a command: separated by blanks or tabs; a word, or part of one, between double
// quotes keeps its blanks (a program whose path holds blanks). Nothing is expanded: no shell
// takes part.
std::vector<std::string> command_words(std::string_view command);

// The program's argument vector: the command's words, then the hull file path as one argument
// when it is not empty.
std::vector<std::string> program_arguments(std::string_view command, const std::string& hull_path);
