/*
 * Flattens an event, its hierarchy and its parameters into one colon-separated name and hands that
 * to the log, with the "value" parameter set apart. The float overload goes through the map
 * overload, which gets the name from FullName.
 */
#include "services/analytics/analytics_controller.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/utilities/debug.h"

namespace kelto {

// Without a hierarchy the bare event name comes back and the parameters are dropped. Otherwise
// {"Session"}, "Spending" and {a: 1, b: 2, value: 5} give "Session:Spending:a - 1:b - 2"; "value"
// stays out because Event logs it separately.
std::string AnalyticsController::FullName(const std::string& eventName, const std::vector<std::string>& hierarchy,
                                          const std::map<std::string, std::string>& parameters) {
    if (hierarchy.empty()) return eventName;
    std::vector<std::string> details;
    for (const auto& [key, value] : parameters)
        if (key != "value") details.push_back(key + " - " + value);
    std::sort(details.begin(), details.end());
    std::string name;
    for (const std::string& level : hierarchy) name += (name.empty() ? "" : ":") + level;
    name += ":" + eventName;
    for (const std::string& detail : details) name += ":" + detail;
    return name;
}

void AnalyticsController::Event(const std::string& eventName, const std::vector<std::string>& hierarchy,
                                const std::optional<std::map<std::string, std::string>>& parameters) {
    // Debug builds stop here, and the log below prints only in debug builds: nothing is ever sent.
    if (eventName.empty() || Debug::isDebugBuild()) return;
    const auto values = parameters.value_or(std::map<std::string, std::string>{});
    const std::string name = FullName(eventName, hierarchy, values);
    auto value = values.find("value");
    if (value != values.end()) {
        Debug::Log(fmt::format("Send GA (DISABLE) event: {}, value: {}", name, value->second));
    } else {
        Debug::Log("Send GA event: " + name);
    }
}

// The number travels as text under the "value" key, so 2.5 becomes "2.5" and never enters the
// name.
void AnalyticsController::Event(const std::string& eventName, float value, const std::vector<std::string>& hierarchy) {
    Event(eventName, hierarchy, std::map<std::string, std::string>{{"value", fmt::format("{}", value)}});
}

}  // namespace kelto
