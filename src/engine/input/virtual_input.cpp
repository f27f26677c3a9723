/*
 * Answers for named axes and buttons by joining bound keys, gamepads and values set from code.
 * Update moves each axis's smoothed key value by the frame's time, so it should run once a frame,
 * after the frame's events have been fed to Input. Gamepad sticks and values from code skip the
 * smoothing and are added on reading. Buttons keep no smoothed state and are worked out from
 * Input's control states when asked.
 */
#include "engine/input/virtual_input.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/input/input.h"

namespace kelto {
namespace {

/// Less than this from 0 points nowhere.
constexpr float Rest = 1e-4f;

// FindAxis and FindButton call this for a name neither bound, registered nor set from code.
void Unknown(std::string_view what, std::string_view name) {
    Log::Fault(fmt::format("There is no input {} named {}", what, name));
}

}  // namespace

void VirtualInput::Bind(std::string_view axis, AxisBinding binding) {
    // Binding an existing name again replaces the binding but keeps its smoothed value and the
    // value from code. `bound` tells RemoveAxis to keep the entry.
    Axis& entry = _axes[std::string(axis)];
    entry.binding = std::move(binding);
    entry.bound = true;
}

void VirtualInput::Bind(std::string_view button, ButtonBinding binding) {
    Button& entry = _buttons[std::string(button)];
    entry.binding = std::move(binding);
    entry.bound = true;
}

// Axes

float VirtualInput::DigitalTarget(const AxisBinding& binding) const {
    // Most frames nothing is held at all, and every key and button asked after would say so.
    if (_input.NothingHeld()) return 0;
    bool negative = false, positive = false;
    // Sources on one side are joined by or, so two keys for the same direction still give 1, and
    // opposite directions cancel to 0.
    for (const std::string& key : binding.negative) negative |= _input.GetKey(key);
    for (const std::string& key : binding.positive) positive |= _input.GetKey(key);
    for (const AxisBinding::Pad& pad : binding.gamepad) {
        if (pad.negative) negative |= _input.GetGamepadButton(pad.index, *pad.negative);
        if (pad.positive) positive |= _input.GetGamepadButton(pad.index, *pad.positive);
    }
    return static_cast<float>(positive) - static_cast<float>(negative);
}

float VirtualInput::Analog(const AxisBinding& binding) const {
    float sum = 0;
    for (const AxisBinding::Pad& pad : binding.gamepad) {
        if (!pad.axis) continue;
        const float value = _input.GetGamepadAxis(pad.index, *pad.axis);
        sum += pad.invert ? -value : value;
    }
    // Not clamped: two pads on one axis can exceed 1, and the readers limit or reduce the total.
    return sum;
}

void VirtualInput::Update() {
    const float seconds = _input.DeltaTime();
    for (auto& [name, axis] : _axes) {
        const AxisBinding& binding = axis.binding;
        const float target = DigitalTarget(binding);
        // Reached with no key held and also with opposite keys held: in both cases the value falls
        // back to 0 at the speed of `gravity`.
        if (target == 0) {
            axis.smoothed = MoveTowards(axis.smoothed, 0, binding.gravity * seconds);
            continue;
        }
        // At 0.6 with the target -1 the product is negative, so the value restarts from 0 and
        // moves towards -1 in the same frame. Without snap it would first have to travel back
        // through 0.6.
        if (binding.snap && axis.smoothed * target < 0) axis.smoothed = 0;
        // With sensitivity 3, a frame of 0.1 seconds takes the value from 0 to 0.3, and full value
        // needs a third of a second.
        axis.smoothed = MoveTowards(axis.smoothed, target, binding.sensitivity * seconds);
    }
}

void VirtualInput::RegisterAxis(std::string_view name) {
    // An existing axis is left as it is, with its binding and values.
    _axes.try_emplace(std::string(name));
}

void VirtualInput::RemoveAxis(std::string_view name) {
    const auto found = _axes.find(name);
    if (found == _axes.end()) return;
    // A bound axis outlives its removal and loses just the value set from code, so its keys and
    // pads go on working. An unbound one disappears, and reading it is then reported as unknown.
    if (found->second.bound) {
        found->second.code = 0;
    } else {
        _axes.erase(found);
    }
}

void VirtualInput::SetAxis(std::string_view name, float value) {
    // Creates the axis if there is none. The value stays until it is set again or the axis is
    // removed.
    _axes[std::string(name)].code = Clamp(value, -1.f, 1.f);
}

bool VirtualInput::HasAxis(std::string_view name) const {
    return _axes.find(name) != _axes.end();
}

const VirtualInput::Axis* VirtualInput::FindAxis(std::string_view name) const {
    const auto found = _axes.find(name);
    if (found != _axes.end()) return &found->second;
    Unknown("axis", name);
    return nullptr;
}

float VirtualInput::GetAxis(std::string_view name) const {
    const Axis* axis = FindAxis(name);
    if (!axis) return 0;
    // The parts are added and then limited: 0.8 from keys and 0.5 from a stick give 1.
    return Clamp(axis->smoothed + Analog(axis->binding) + axis->code, -1.f, 1.f);
}

float VirtualInput::GetAxisRaw(std::string_view name) const {
    const Axis* axis = FindAxis(name);
    if (!axis) return 0;
    // Takes the keys' target in place of the smoothed value, so a press shows at once and does not
    // wait for Update.
    const float sum = DigitalTarget(axis->binding) + Analog(axis->binding) + axis->code;
    // Small remainders, as when a stick and a value from code nearly cancel, count as 0 and do not
    // become a full -1 or 1.
    return std::abs(sum) < Rest ? 0.f : Sign(sum);
}

// Buttons

void VirtualInput::RegisterButton(std::string_view name) {
    _buttons.try_emplace(std::string(name));
}

void VirtualInput::RemoveButton(std::string_view name) {
    const auto found = _buttons.find(name);
    if (found == _buttons.end()) return;
    if (found->second.bound) {
        // Released and not erased, so the binding stays and the release is stamped with this
        // frame.
        found->second.code.Set(false, _input.Frame());
    } else {
        _buttons.erase(found);
    }
}

void VirtualInput::PressButton(std::string_view name) {
    // Creates the button if there is none; it is held until ReleaseButton or RemoveButton.
    _buttons[std::string(name)].code.Set(true, _input.Frame());
}

void VirtualInput::ReleaseButton(std::string_view name) {
    if (auto found = _buttons.find(name); found != _buttons.end()) found->second.code.Set(false, _input.Frame());
}

bool VirtualInput::HasButton(std::string_view name) const {
    return _buttons.find(name) != _buttons.end();
}

const VirtualInput::Button* VirtualInput::FindButton(std::string_view name) const {
    const auto found = _buttons.find(name);
    if (found != _buttons.end()) return &found->second;
    Unknown("button", name);
    return nullptr;
}

// Joins the code's state, the keys and the pad buttons into one virtual button: each flag is true
// if it is true for at least one source. The frame is read once so that all sources are judged
// against the same one.
VirtualInput::Sum VirtualInput::Combine(const Button& button) const {
    const uint64_t frame = _input.Frame();
    Sum sum;
    const auto add = [&](const ControlState& state) {
        sum.held |= state.Held();
        sum.heldAtStart |= state.HeldAtStart(frame);
        sum.pressed |= state.Pressed(frame);
    };
    add(button.code);
    for (const std::string& name : button.binding.keys) {
        // Null means the key has not been pressed so far, and it adds nothing.
        if (const ControlState* key = _input.Key(name)) add(*key);
    }
    for (const ButtonBinding::Pad& pad : button.binding.gamepad) {
        if (const ControlState* state = _input.GamepadButtonState(pad.index, pad.button)) add(*state);
    }
    return sum;
}

bool VirtualInput::GetButton(std::string_view name) const {
    const Button* button = FindButton(name);
    return button && Combine(*button).held;
}

// A second key pressed while the first is held makes no new press.
bool VirtualInput::GetButtonDown(std::string_view name) const {
    const Button* button = FindButton(name);
    if (!button) return false;
    const Sum sum = Combine(*button);
    // Letting go and pressing again within one frame is no new press either, as the button was
    // held when the frame began.
    return !sum.heldAtStart && sum.pressed;
}

bool VirtualInput::GetButtonUp(std::string_view name) const {
    const Button* button = FindButton(name);
    if (!button) return false;
    const Sum sum = Combine(*button);
    // Lifting one of two held keys leaves `held` true and gives no release. `pressed` covers a tap
    // that starts and ends within one frame: it was not held at the start, yet both down and up
    // are reported.
    return !sum.held && (sum.heldAtStart || sum.pressed);
}

}  // namespace kelto
