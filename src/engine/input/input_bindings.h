#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/input/gamepad_controls.h"

namespace kelto {

/// What drives a named axis, as a data file writes it:
/// `Horizontal1: {negative: [a], positive: [d], gamepad: {index: 0, axis: leftx}}`.
struct AxisBinding {
    struct Pad {
        int index = 0;  // the player's pad
        std::optional<GamepadAxis> axis;
        bool invert = false;
        std::optional<GamepadButton> negative, positive;
    };

    std::vector<std::string> negative, positive;  // key names
    std::vector<Pad> gamepad;
    float sensitivity = 3;  // per second, towards a key's full value
    float gravity = 3;      // per second, back to 0 once the keys are let go
    bool snap = true;       // a key against the motion jumps to 0 first
};

/// `Jump1: {keys: [w, space], gamepad: {index: 0, button: a}}`.
struct ButtonBinding {
    struct Pad {
        int index = 0;
        GamepadButton button = GamepadButton::A;
    };

    std::vector<std::string> keys;
    std::vector<Pad> gamepad;
};

}  // namespace kelto
