#include "menus/tutorial/tutorial_manager.h"

#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(TutorialManager);

void TutorialManager::Describe(Type<TutorialManager>&) {}

Routine TutorialManager::Init() {
    co_await NextFrame();
}

}  // namespace kelto
