// Splitting a Run-menu command into words without a shell.
#include "core/program_command.h"

std::vector<std::string> command_words(std::string_view command) {
    std::vector<std::string> words;
    std::string word;
    bool in_word = false, quoted = false;
    for (char c : command) {
        // A quote toggles quoting and marks a word even with nothing inside it, so "" yields an
        // empty argument and a"b c"d yields "ab cd".
        if (c == '"') {
            quoted = !quoted;
            in_word = true;
        } else if (!quoted && (c == ' ' || c == '\t')) {
            if (in_word) words.push_back(word);
            word.clear();
            in_word = false;
        } else {
            word += c;
            in_word = true;
        }
    }
    if (in_word) words.push_back(word);
    return words;
}

std::vector<std::string> program_arguments(std::string_view command, const std::string& hull_path) {
    std::vector<std::string> argv = command_words(command);
    // The hull path is added only when the command has a program word.
    if (!argv.empty() && !hull_path.empty()) argv.push_back(hull_path);
    return argv;
}
