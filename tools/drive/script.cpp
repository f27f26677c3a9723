/*
 * Turns script text into numbered commands, read from a file or, for the path "-", from standard
 * input. Blank and comment-only lines yield no command but still count, so a command after two of
 * them has number 3.
 */
#include "script.h"

#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <stdexcept>

namespace kelto::drive {

std::vector<Command> ParseScript(const std::string& text) {
    std::vector<Command> commands;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // Cut before the words are split, so a # inside double quotes starts a comment too.
        if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        Command command{number, {}, line};
        // A word in double quotes may hold spaces: "Main Camera:position.y".
        for (std::string word; words >> std::quoted(word);) command.words.push_back(word);
        if (!command.words.empty()) commands.push_back(std::move(command));
    }
    return commands;
}

std::vector<Command> ReadScript(const std::string& path) {
    std::stringstream text;
    if (path == "-") {
        text << std::cin.rdbuf();
    } else {
        std::ifstream in(path);
        if (!in) throw std::runtime_error("cannot read " + path);
        text << in.rdbuf();
    }
    return ParseScript(text.str());
}

}  // namespace kelto::drive
