#pragma once
#include <optional>
#include <string_view>

namespace kelto {

/// Named by their place on a common pad: A is the lower face button, B the right one.
enum class GamepadButton {
    A,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Count
};

/// Sticks from -1 to 1, y growing downwards; triggers from 0 to 1.
enum class GamepadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

/// The names of the data files: "a", "dpleft", "leftshoulder"; "leftx", "righttrigger".
std::string_view NameOf(GamepadButton button);
std::string_view NameOf(GamepadAxis axis);
std::optional<GamepadButton> GamepadButtonNamed(std::string_view name);
std::optional<GamepadAxis> GamepadAxisNamed(std::string_view name);

}  // namespace kelto
