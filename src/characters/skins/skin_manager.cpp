#include "characters/skins/skin_manager.h"

#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(SkinManager);

void SkinManager::Describe(Type<SkinManager>&) {}

Routine SkinManager::Init() {
    co_await NextFrame();
}

}  // namespace kelto
