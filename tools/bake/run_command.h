#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace kelto::bake {

/// Runs a program with these arguments, without a shell, and returns what it printed (both streams).
/// A program that fails, or cannot start, is a BakeError against `source`, quoting its output.
std::string RunCommand(const std::vector<std::string>& arguments, const std::filesystem::path& source);

/// A fresh folder that is removed with everything in it when this goes out of scope.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

/// Replaces `target` with `written` in one step, so a failed bake never leaves a half-written output.
void MoveIntoPlace(const std::filesystem::path& written, const std::filesystem::path& target);

}  // namespace kelto::bake
