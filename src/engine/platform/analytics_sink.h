#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kelto {

/// One named value of an event.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, double> value;
};

/// Where the game's analytics events go: JSON lines in `analytics.log` in the data folder, and nowhere else; nothing
/// leaves the machine. When the file would pass its size, it becomes `analytics.log.old` and a new one starts, so the
/// two together never hold much more than twice the limit. Main thread only.
class AnalyticsSink {
public:
    static constexpr std::string_view FileName = "analytics.log";
    static constexpr size_t DefaultMaxBytes = 1024 * 1024;

    /// With no folder, every event is dropped.
    explicit AnalyticsSink(std::optional<std::filesystem::path> folder, size_t maxBytes = DefaultMaxBytes);

    /// While the player limits tracking, events are dropped, not kept for later.
    void SetTrackingLimited(bool limited) { _trackingLimited = limited; }
    bool TrackingLimited() const { return _trackingLimited; }

    /// Appends one event with the time of the game's clock; whether it was kept.
    bool Record(std::string_view name, const std::vector<AnalyticsParameter>& parameters = {});

private:
    bool Append(const std::string& line);

    std::optional<std::filesystem::path> _file;
    size_t _maxBytes;
    bool _trackingLimited = false;
    bool _failureLogged = false;
};

}  // namespace kelto
