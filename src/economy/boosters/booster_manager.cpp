#include "economy/boosters/booster_manager.h"

#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(BoosterManager);

void BoosterManager::Describe(Type<BoosterManager>&) {}

Routine BoosterManager::Init() {
    co_await NextFrame();
}

}  // namespace kelto
