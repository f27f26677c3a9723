#include "services/analytics/analytics_manager.h"

#include "engine/platform/analytics_sink.h"
#include "engine/platform/paths.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(AnalyticsManager);

void AnalyticsManager::Describe(Type<AnalyticsManager>&) {}

Routine AnalyticsManager::Init() {
    co_await NextFrame();
}

AnalyticsSink& AnalyticsManager::Sink() {
    static AnalyticsSink sink(Paths::DataFolder());
    return sink;
}

void AnalyticsManager::LogEventCustom(const std::string& name,
                                      const std::vector<std::pair<std::string, std::string>>& parameters) {
    std::vector<AnalyticsParameter> values;
    for (const auto& [key, value] : parameters) values.push_back({key, value});
    Sink().Record(name, values);
}

void AnalyticsManager::LogEventCoinsSpent(const std::string& eventName, const std::string& param, int value) {
    Sink().Record("Coins Used", {{"Type", eventName}, {"Data", param}, {"Amount", static_cast<double>(value)}});
}

void AnalyticsManager::LogEventResourceUsage(const std::string& resource, int amount, const std::string& location,
                                             int resourceLeft) {
    Sink().Record("ResourceUsage", {{"Resource", resource},
                                    {"Amount", static_cast<double>(amount)},
                                    {"Location", location},
                                    {"ResourceLeft", static_cast<double>(resourceLeft)}});
}

void AnalyticsManager::CollectData(bool canCollect) {
    Sink().SetTrackingLimited(!canCollect);
}

}  // namespace kelto
