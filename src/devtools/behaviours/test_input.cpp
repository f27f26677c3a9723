/*
 * Each frame, writes one control's axis value and button state into the text on the same object,
 * reading both from the application's virtual input.
 */
#include "devtools/behaviours/test_input.h"

#include <fmt/format.h>

#include "engine/app/application.h"
#include "engine/input/virtual_input.h"
#include "engine/scene/type.h"
#include "engine/ui/text.h"

namespace kelto {

KELTO_COMPONENT(TestInput);

void TestInput::Describe(Type<TestInput>& type) {
    type.Field("inputName", &TestInput::inputName).DebugTool();
}

void TestInput::OnFrame() {
    const Application* app = Application::Current();
    auto* label = Owner().Get<Text>();
    if (!app || !label) return;
    // Player 2's horizontal control, as the match names it.
    const VirtualInput& controls = app->Controls();
    const char* axis = "HorizontalP2";
    // A name the input does not know counts as 0 and False, so GetAxis and GetButton are reached
    // for known names only.
    const float value = controls.HasAxis(axis) ? controls.GetAxis(axis) : 0;
    const bool held = controls.HasButton(axis) && controls.GetButton(axis);
    label->SetText(fmt::format("Axis: {}\nButton:{}", value, held ? "True" : "False"));
}

}  // namespace kelto
