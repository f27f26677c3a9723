#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kelto {

/// The older hierarchical reports ("Session:Session Spending"). Kept for their callers; in no build do they reach a
/// back end, so they cost nothing and send nothing.
class AnalyticsController {
public:
    static void Event(const std::string& eventName, const std::vector<std::string>& hierarchy,
                      const std::optional<std::map<std::string, std::string>>& parameters = std::nullopt);
    static void Event(const std::string& eventName, float value, const std::vector<std::string>& hierarchy);
    /// "Everyplay:Video Upload Complete...".
    static std::string FullName(const std::string& eventName, const std::vector<std::string>& hierarchy,
                                const std::map<std::string, std::string>& parameters);
};

}  // namespace kelto
