#pragma once
#include <filesystem>
#include <stdexcept>
#include <string>

namespace kelto::bake {

/// A source that cannot be baked. It names the file, so the build's error points at what to fix.
class BakeError : public std::runtime_error {
public:
    BakeError(const std::filesystem::path& file, const std::string& problem)
        : std::runtime_error(file.string() + ": " + problem) {}
};

}  // namespace kelto::bake
