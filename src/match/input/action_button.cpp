/*
 * Forwards a UI button's press and release to the virtual controls under a name from the input
 * settings. OnStart resolves that name once from the configured type, so it has to run before the
 * two handlers can address the right button. The controls are fetched anew at each call, and
 * without them a press or release does nothing.
 */
#include "match/input/action_button.h"

#include "core/utilities/debug.h"
#include "engine/assets/asset_codecs.h"
#include "engine/input/virtual_input.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/type.h"
#include "match/input/input_settings.h"
#include "match/input/virtual_controls.h"

namespace kelto {

KELTO_ENUM_AS(ActionButtonType, ActionButton::ActionButtonType, P1Jump, P2Jump);
KELTO_COMPONENT(ActionButton);

void ActionButton::Describe(Type<ActionButton>& type) {
    type.Field("inputSettings", &ActionButton::_inputSettings, Required)
        .Field("actionButtonType", &ActionButton::_actionButtonType)
        .Operation("OnActionButtonDown", &ActionButton::OnActionButtonDown)
        .Operation("OnActionButtonUp", &ActionButton::OnActionButtonUp);
}

void ActionButton::OnStart() {
    if (!_inputSettings) return;
    switch (_actionButtonType) {
        case ActionButtonType::P1Jump: _buttonName = _inputSettings->P1JumpButtonName(); break;
        case ActionButtonType::P2Jump: _buttonName = _inputSettings->P2JumpButtonName(); break;
        // The type is a described field, so its number need not match an enumerator; such a value
        // is logged and leaves the button name empty.
        default:
            Debug::LogError("couldn't find button name for action button type: " +
                                std::to_string(static_cast<int>(_actionButtonType)),
                            &Owner());
    }
}

void ActionButton::OnActionButtonDown() {
    if (VirtualInput* controls = VirtualControls()) controls->PressButton(_buttonName);
}

void ActionButton::OnActionButtonUp() {
    if (VirtualInput* controls = VirtualControls()) controls->ReleaseButton(_buttonName);
}

}  // namespace kelto
