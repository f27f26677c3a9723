/*
 * Reads a driver's steering and jump from named virtual controls whenever the car asks, keeping no
 * input state between calls. Injected controls take precedence over the match's, which are looked
 * up on each read.
 */
#include "match/input/human_controller.h"

#include <stdexcept>
#include <string>

#include "engine/input/virtual_input.h"
#include "match/input/virtual_controls.h"

namespace kelto {

// The second set is honoured for player 1 only; player 2 already reads that set as its own.
HumanController::HumanController(int player, bool alsoSecondControls, const VirtualInput* controls)
    : _player(player), _alsoSecondControls(alsoSecondControls && player == 1), _controls(controls) {}

const VirtualInput* HumanController::Controls() const {
    return _controls ? _controls : VirtualControls();
}

float HumanController::ControlOf(int player) const {
    const VirtualInput* controls = Controls();
    if (!controls || (player != 1 && player != 2)) return 0;
    const std::string p = "P" + std::to_string(player);
    const float axis = controls->HasAxis("Horizontal" + p) ? controls->GetAxis("Horizontal" + p) : 0;
    // A held shoulder button overrides the axis, and the left one is tested first, so holding both
    // gives 1.
    if (controls->HasButton("L1L2" + p) && controls->GetButton("L1L2" + p)) return 1;
    if (controls->HasButton("R1R2" + p) && controls->GetButton("R1R2" + p)) return -1;
    // The car's sign is opposite to the axis: 1, pushed right, becomes -1, which drives right.
    return -axis;
}

float HumanController::JumpOf(int player) const {
    const VirtualInput* controls = Controls();
    if (!controls || (player != 1 && player != 2)) return 0;
    const std::string axis = "VerticalP" + std::to_string(player);
    return controls->HasAxis(axis) ? controls->GetAxis(axis) : 0;
}

float HumanController::GetControl() {
    const float own = ControlOf(_player);
    // The second set counts only while the player's own value is exactly 0; the two are never
    // added.
    if (own != 0 || !_alsoSecondControls) return own;
    return ControlOf(2);
}

float HumanController::GetJump(GameUI*) {
    const float own = JumpOf(_player == 1 ? 1 : 2);
    if (own != 0 || !_alsoSecondControls) return own;
    return JumpOf(2);
}

bool HumanController::ControlsOn() const {
    throw std::logic_error("a human driver has no controls to switch");
}

void HumanController::SetControlsOn(bool) {
    throw std::logic_error("a human driver has no controls to switch");
}

}  // namespace kelto
