#include "progression/statistics/statistics_manager.h"

#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(StatisticsManager);

void StatisticsManager::Describe(Type<StatisticsManager>&) {}

Routine StatisticsManager::Init() {
    co_await NextFrame();
}

}  // namespace kelto
