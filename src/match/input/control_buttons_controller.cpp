/*
 * Turns two held buttons into one axis value of -1, 0 or 1 for the virtual controls. Each handler
 * records its own button's state before it writes the axis, and a release looks at the other
 * button's flag to decide what remains. OnEnable must have chosen the player's axis name before
 * the first write.
 */
#include "match/input/control_buttons_controller.h"

#include "engine/assets/asset_codecs.h"
#include "engine/input/virtual_input.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/type.h"
#include "match/input/input_settings.h"
#include "match/input/virtual_controls.h"

namespace kelto {

KELTO_ENUM(PlayerType, Player1, Player2);
KELTO_COMPONENT(ControlButtonsController);

void ControlButtonsController::Describe(Type<ControlButtonsController>& type) {
    type.Field("inputSettings", &ControlButtonsController::_inputSettings, Required)
        .Field("player", &ControlButtonsController::_player)
        .Operation("OnLeftControlButtonDown", &ControlButtonsController::OnLeftControlButtonDown)
        .Operation("OnLeftControlButtonUp", &ControlButtonsController::OnLeftControlButtonUp)
        .Operation("OnRightControlButtonDown", &ControlButtonsController::OnRightControlButtonDown)
        .Operation("OnRightControlButtonUp", &ControlButtonsController::OnRightControlButtonUp);
}

void ControlButtonsController::OnEnable() {
    if (!_inputSettings) return;
    _axisName = _player == PlayerType::Player2 ? _inputSettings->P2HorizontalAxisName()
                                               : _inputSettings->P1HorizontalAxisName();
}

void ControlButtonsController::SetAxis(float value) const {
    if (VirtualInput* controls = VirtualControls()) controls->SetAxis(_axisName, value);
}

void ControlButtonsController::OnLeftControlButtonDown() {
    _isLeftDown = true;
    SetAxis(-1);
}

// Falls back to the button still held. Left down gives -1, right down then gives 1, left up keeps
// 1, and right up ends at 0.
void ControlButtonsController::OnLeftControlButtonUp() {
    _isLeftDown = false;
    SetAxis(_isRightDown ? 1 : 0);
}

void ControlButtonsController::OnRightControlButtonDown() {
    _isRightDown = true;
    SetAxis(1);
}

void ControlButtonsController::OnRightControlButtonUp() {
    _isRightDown = false;
    SetAxis(_isLeftDown ? -1 : 0);
}

}  // namespace kelto
