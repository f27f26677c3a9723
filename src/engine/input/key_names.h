#pragma once
#include <string>
#include <string_view>

namespace kelto {

/// Keys go by the name of their place on a US keyboard, in lower case: "a", "space", "left", "escape",
/// "left shift", "keypad 4". A place, not a letter, so that the same keys drive a car on every layout.
bool IsKeyName(std::string_view name);
/// Lower case; "Space" and "space" are one key.
std::string NormalizedKeyName(std::string_view name);

namespace keys {
inline constexpr std::string_view Escape = "escape";
/// The back button of phones.
inline constexpr std::string_view Back = "ac back";
}  // namespace keys

}  // namespace kelto
