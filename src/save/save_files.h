#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace kelto {

/// The save folder's files. A file is replaced only by renaming a complete, flushed copy over it, so a crash
/// at any moment leaves either the old file or the new one.
class SaveFiles {
public:
    struct Failure {
        bool accessDenied = false;  // refused for lack of access rights, as opposed to another input/output error
        std::string message;
    };

    explicit SaveFiles(std::filesystem::path folder) : _folder(std::move(folder)) {}

    const std::filesystem::path& Folder() const { return _folder; }
    std::filesystem::path PathOf(const std::string& name) const { return _folder / name; }
    bool Exists(const std::string& name) const;
    /// Nothing when the file cannot be read.
    std::optional<std::string> Read(const std::string& name) const;
    /// Writes a temporary file, flushes it, then renames it over `name`.
    std::optional<Failure> Replace(const std::string& name, const std::string& bytes) const;
    /// A byte copy made the same safe way.
    std::optional<Failure> Copy(const std::string& from, const std::string& to) const;
    /// Renames the file to the first free name of the form `name.reason-N`; gives the new name.
    std::optional<std::string> SetAside(const std::string& name, const std::string& reason) const;

private:
    std::filesystem::path _folder;
};

}  // namespace kelto
