/*
 * Registers the resources component, whose start-up step does nothing but wait one frame.
 */
#include "core/resources/resource_manager.h"

#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(ResourceManager);

void ResourceManager::Describe(Type<ResourceManager>&) {}

Routine ResourceManager::Init() {
    co_await NextFrame();
}

}  // namespace kelto
