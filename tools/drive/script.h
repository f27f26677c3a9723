#pragma once
#include <string>
#include <vector>

namespace kelto::drive {

/// One command of a script: its words, and the line it stands on.
struct Command {
    int line = 0;
    std::vector<std::string> words;
    std::string text;
};

/// Reads a script: one command a line, `#` starts a comment. Throws std::runtime_error when the file can't be read.
std::vector<Command> ReadScript(const std::string& path);
std::vector<Command> ParseScript(const std::string& text);

}  // namespace kelto::drive
