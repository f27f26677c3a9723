#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace kelto {

/// Replaces `file` with `bytes` so that a crash or a power cut at any moment leaves either the old file or the new one,
/// whole: a temporary file beside it, flushed to the disk, renamed over it, then the folder flushed. On failure the
/// old file stays and the error says why.
std::error_code WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

/// The whole of a file, or none with `error` set (a missing file gives no_such_file_or_directory).
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, std::error_code& error);

}  // namespace kelto
