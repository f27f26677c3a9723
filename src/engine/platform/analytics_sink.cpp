#include "engine/platform/analytics_sink.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/platform/clock.h"

namespace kelto {
namespace {

/// Whole numbers are written as such ("arena": 51, not 51.0); 2^53 is where doubles stop holding every one.
constexpr double LargestExactWhole = 9007199254740992.0;

nlohmann::ordered_json ValueOf(const std::variant<std::string, double>& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    const double number = std::get<double>(value);
    if (std::trunc(number) == number && std::abs(number) <= LargestExactWhole) return static_cast<int64_t>(number);
    return number;  // NaN and infinity are written as null
}

}  // namespace

AnalyticsSink::AnalyticsSink(std::optional<std::filesystem::path> folder, size_t maxBytes) : _maxBytes(maxBytes) {
    if (folder) _file = *folder / FileName;
}

bool AnalyticsSink::Record(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    if (_trackingLimited || !_file) return false;
    nlohmann::ordered_json event;
    event["event"] = name;
    event["time"] = FormatDateTime(Clock::UtcNow());
    auto& values = event["parameters"] = nlohmann::ordered_json::object();
    for (const auto& [key, value] : parameters) values[key] = ValueOf(value);
    // Bytes that are not UTF-8 become U+FFFD, so that one odd player name cannot stop the log.
    return Append(event.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n");
}

bool AnalyticsSink::Append(const std::string& line) {
    if (line.size() > _maxBytes) {
        Log::Error(fmt::format("An analytics event of {} bytes is larger than the whole log; dropped.", line.size()));
        return false;
    }
    std::error_code error;
    const auto size = std::filesystem::file_size(*_file, error);
    if (!error && size + line.size() > _maxBytes) {
        std::filesystem::rename(*_file, _file->string() + ".old", error);
        if (error) std::filesystem::remove(*_file, error);
    }
    const int fd = ::open(_file->c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    // One write for the whole line, so that a crash leaves no half event behind another.
    const ssize_t wrote = fd >= 0 ? ::write(fd, line.data(), line.size()) : -1;
    const bool written = wrote == static_cast<ssize_t>(line.size());
    // A short write sets no error of its own; it means the disk is full.
    const int writeError = wrote >= 0 ? ENOSPC : errno;
    if (fd >= 0) ::close(fd);
    if (written) {
        _failureLogged = false;
        return true;
    }
    if (!_failureLogged)
        Log::Error(fmt::format("Cannot write analytics to {}: {}", _file->string(), std::strerror(writeError)));
    _failureLogged = true;
    return false;
}

}  // namespace kelto
