#include "match/input/input_manager.h"

#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(InputManager);

void InputManager::Describe(Type<InputManager>&) {}

Routine InputManager::Init() {
    co_await NextFrame();
}

}  // namespace kelto
