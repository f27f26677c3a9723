#include "services/analytics/analytics_manager_v2.h"

#include "engine/platform/analytics_sink.h"
#include "engine/scene/type.h"
#include "services/analytics/analytics_manager.h"

namespace kelto {

KELTO_COMPONENT(AnalyticsManagerV2);

void AnalyticsManagerV2::Describe(Type<AnalyticsManagerV2>&) {}

Routine AnalyticsManagerV2::Init() {
    co_await NextFrame();
}

void AnalyticsManagerV2::SetABTestGroup(const std::string& experimentName, const std::string& variant, bool wasOnline) {
    AnalyticsManager::Sink().Record(
        "ABTestGroup", {{"experiment", experimentName}, {"variant", variant}, {"wasOnline", wasOnline ? 1.0 : 0.0}});
}

}  // namespace kelto
