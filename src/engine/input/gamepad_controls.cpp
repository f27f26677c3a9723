/*
 * Maps gamepad buttons and axes to the lower-case names used in data files, and back. Both
 * directions read the same two tables, whose position is the enumerator's value, so a name that
 * can be written can also be read back. An unknown name gives an empty optional.
 */
#include "engine/input/gamepad_controls.h"

#include <array>

namespace kelto {
namespace {

// The order must follow GamepadButton exactly, since the enumerator's value is the index. A
// surplus name does not compile, but a missing one leaves an empty string at the end.
constexpr std::array<std::string_view, static_cast<size_t>(GamepadButton::Count)> ButtonNames{"a",
                                                                                              "b",
                                                                                              "x",
                                                                                              "y",
                                                                                              "back",
                                                                                              "guide",
                                                                                              "start",
                                                                                              "leftstick",
                                                                                              "rightstick",
                                                                                              "leftshoulder",
                                                                                              "rightshoulder",
                                                                                              "dpup",
                                                                                              "dpdown",
                                                                                              "dpleft",
                                                                                              "dpright"};
// Same rule as above, with GamepadAxis giving the order.
constexpr std::array<std::string_view, static_cast<size_t>(GamepadAxis::Count)> AxisNames{
    "leftx", "lefty", "rightx", "righty", "lefttrigger", "righttrigger"};

// Exact, case-sensitive search; the index found is cast to the enumerator, so "x" at index 2
// becomes GamepadButton::X.
template <class Enum, class Names>
std::optional<Enum> Named(const Names& names, std::string_view name) {
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return static_cast<Enum>(i);
    }
    return std::nullopt;
}

}  // namespace

std::string_view NameOf(GamepadButton button) {
    // at() throws std::out_of_range for Count, which lies one past the last name.
    return ButtonNames.at(static_cast<size_t>(button));
}
std::string_view NameOf(GamepadAxis axis) {
    return AxisNames.at(static_cast<size_t>(axis));
}
std::optional<GamepadButton> GamepadButtonNamed(std::string_view name) {
    return Named<GamepadButton>(ButtonNames, name);
}
std::optional<GamepadAxis> GamepadAxisNamed(std::string_view name) {
    return Named<GamepadAxis>(AxisNames, name);
}

}  // namespace kelto
