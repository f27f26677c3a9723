#include "characters/mascot/new_bobblehead_manager.h"

#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(NewBobbleheadManager);

void NewBobbleheadManager::Describe(Type<NewBobbleheadManager>&) {}

Routine NewBobbleheadManager::Init() {
    co_await NextFrame();
}

}  // namespace kelto
