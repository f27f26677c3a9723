/*
 * Writes and reads whole files through raw POSIX calls, reporting failures as error codes taken
 * from errno. A write goes to a sibling file first, which takes the real name only after
 * WriteAndSync has flushed and closed it. FileDescriptor closes on the early returns.
 */
#include "engine/platform/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace kelto {
namespace {

std::error_code LastError() {
    return {errno, std::generic_category()};
}

/// Closes a descriptor when it goes out of scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : _fd(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (_fd >= 0) ::close(_fd);
    }
    int Get() const { return _fd; }
    /// Closes now, since close() can report a write that failed late (on some network disks).
    bool Close() {
        // The member becomes -1 first, so the destructor cannot close the same number again after
        // another thread's open() has been given it.
        const int fd = std::exchange(_fd, -1);
        return ::close(fd) == 0;
    }

private:
    int _fd;
};

std::error_code WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return LastError();
        }
        // write() may take only a part: if 4 of 10 bytes go out, the next round starts at the
        // fifth with 6 left.
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return {};
}

std::error_code WriteAndSync(const std::filesystem::path& file, std::string_view bytes) {
    FileDescriptor fd(::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (fd.Get() < 0) return LastError();
    if (auto error = WriteAll(fd.Get(), bytes)) return error;
    // Without this flush the rename could reach the disk before the contents, and a power cut
    // would leave an empty or partial file.
    if (::fsync(fd.Get()) != 0) return LastError();
    if (!fd.Close()) return LastError();
    return {};
}

}  // namespace

std::error_code WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
    const std::filesystem::path temporary = file.string() + ".new";
    if (auto error = WriteAndSync(temporary, bytes)) {
        ::unlink(temporary.c_str());
        return error;
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        // Taken before unlink, which may overwrite errno.
        const auto error = LastError();
        ::unlink(temporary.c_str());
        return error;
    }
    // The rename itself is only durable once the folder is flushed.
    const auto folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() < 0 || ::fsync(dir.Get()) != 0) return LastError();
    return {};
}

// An empty file gives an empty string, not none: the first read returns 0 and ends the loop.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, std::error_code& error) {
    error.clear();
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) {
        error = LastError();
        return std::nullopt;
    }
    std::string bytes;
    char buffer[16 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            error = LastError();
            return std::nullopt;
        }
        if (got == 0) return bytes;
        bytes.append(buffer, static_cast<size_t>(got));
    }
}

}  // namespace kelto
