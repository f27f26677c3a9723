/*
 * Reads, replaces, copies and sets aside files in the save folder using POSIX calls where
 * durability matters. Replace carries the main guarantee: write a temporary file, flush it, rename
 * it, then flush the folder, in that order. Copy builds on Read and Replace.
 */
#include "save/save_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace kelto {
namespace {

SaveFiles::Failure FailureOf(int error, const std::filesystem::path& path) {
    // EACCES on slot.tmp gives accessDenied and "Permission denied (slot.tmp)"; a full disk
    // (ENOSPC) leaves the flag false. The folder path is kept out of the message.
    return {error == EACCES || error == EPERM || error == EROFS,
            std::string(std::strerror(error)) + " (" + path.filename().string() + ")"};
}

// Makes a rename durable: the folder's entry is flushed too.
void FlushFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool SaveFiles::Exists(const std::string& name) const {
    // The error_code overload returns false on failure instead of throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(PathOf(name), error);
}

// An empty file gives an empty string; one that cannot be opened gives nullopt.
std::optional<std::string> SaveFiles::Read(const std::string& name) const {
    std::ifstream file(PathOf(name), std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    if (file.bad()) return std::nullopt;
    return std::move(bytes).str();
}

std::optional<SaveFiles::Failure> SaveFiles::Replace(const std::string& name, const std::string& bytes) const {
    std::filesystem::path target = PathOf(name);
    // Placed beside the target so the rename stays within one file system. O_TRUNC below clears a
    // leftover from an interrupted write.
    std::filesystem::path temporary = PathOf(name + ".tmp");
    std::error_code ignored;
    std::filesystem::create_directories(_folder, ignored);  // a data folder removed under the game comes back
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return FailureOf(errno, temporary);
    const char* at = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        // write may take fewer bytes than asked: if 4 of 10 are taken, the next round starts at
        // offset 4 with 6 left.
        ssize_t written = ::write(fd, at, left);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            // A return of 0 sets no errno, so EIO stands in and the loop cannot spin. The code is
            // saved before the cleanup calls can overwrite errno.
            int error = written < 0 ? errno : EIO;
            ::close(fd);
            ::unlink(temporary.c_str());
            return FailureOf(error, temporary);
        }
        at += written;
        left -= static_cast<std::size_t>(written);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        int error = errno;
        ::unlink(temporary.c_str());
        return FailureOf(error, temporary);
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        int error = errno;
        ::unlink(temporary.c_str());
        return FailureOf(error, target);
    }
    FlushFolder(_folder);
    return std::nullopt;
}

std::optional<SaveFiles::Failure> SaveFiles::Copy(const std::string& from, const std::string& to) const {
    auto bytes = Read(from);
    if (!bytes) return Failure{false, "cannot read " + from};
    return Replace(to, *bytes);
}

std::optional<std::string> SaveFiles::SetAside(const std::string& name, const std::string& reason) const {
    // If slot.bad-1 exists, slot.bad-2 is tried, up to 999. A failed rename ends the search at
    // once.
    for (int n = 1; n < 1000; ++n) {
        std::string aside = name + "." + reason + "-" + std::to_string(n);
        if (Exists(aside)) continue;
        std::error_code error;
        std::filesystem::rename(PathOf(name), PathOf(aside), error);
        if (error) return std::nullopt;
        FlushFolder(_folder);
        return aside;
    }
    return std::nullopt;
}

}  // namespace kelto
