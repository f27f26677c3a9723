#include "match/input/input_manager.h"

#include "engine/input/input.h"
#include "engine/scene/type.h"
#include "engine/ui/event_system.h"

namespace kelto {

KELTO_COMPONENT(InputManager);
KELTO_ENUM_AS(InputManagerKeys, InputManager::Keys, AndroidBackButton);

Event<InputManager::Keys> InputManager::KeyDown;

void InputManager::Describe(Type<InputManager>& type) {
    type.Field("androidBackButtonEnabled", &InputManager::_androidBackButtonEnabled);
}

Routine InputManager::Init() {
    co_await NextFrame();
}

void InputManager::OnFrame() {
    const Input* input = EventSystem::CurrentInput();
    if (input && input->BackPressed() && _androidBackButtonEnabled) OnKeyDown(Keys::AndroidBackButton);
}

void InputManager::OnKeyDown(Keys key) {
    KeyDown.Raise(key);
}

}  // namespace kelto
