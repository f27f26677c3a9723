/*
 * Polls the application's input each frame and raises KeyDown on a back press while the back
 * button is enabled. KeyDown is static, so its listeners do not belong to one instance and must
 * remove themselves.
 */
#include "match/input/input_manager.h"

#include "engine/app/application.h"
#include "engine/input/input.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(InputManager);
KELTO_ENUM_AS(InputManagerKeys, InputManager::Keys, AndroidBackButton);

Event<InputManager::Keys> InputManager::KeyDown;

void InputManager::Describe(Type<InputManager>&) {}

Routine InputManager::Init() {
    co_await NextFrame();
}

void InputManager::OnFrame() {
    Application* application = Application::Current();
    if (application && application->GetInput().BackPressed() && _androidBackButtonEnabled)
        OnKeyDown(Keys::AndroidBackButton);
}

void InputManager::OnKeyDown(Keys key) {
    if (!KeyDown.Empty()) KeyDown.Raise(key);
}

}  // namespace kelto
