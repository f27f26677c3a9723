/*
 * Polls the button each frame and runs the calls on the frame it goes down, passing the owner's
 * path along; without a current application it does nothing.
 */
#include "engine/ui/input_trigger.h"

#include "engine/app/application.h"
#include "engine/input/virtual_input.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(InputTrigger);

void InputTrigger::Describe(Type<InputTrigger>& type) {
    type.Field("button", &InputTrigger::button, Required).Field("onPress", &InputTrigger::onPress);
}

void InputTrigger::OnFrame() {
    Application* application = Application::Current();
    if (!application || !application->Controls().GetButtonDown(button)) return;
    InvokeCalls(onPress, Owner().Path());
}

}  // namespace kelto
