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

}  // namespace kelto
