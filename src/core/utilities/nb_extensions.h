#pragma once
#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace kelto::NBExtensions {

/// The text between rich-text colour tags: "<color=red>hi</color>".
std::string ToColored(std::string_view msg, std::string_view color);
/// Hours, minutes and seconds, two digits at least each: "01:02:05"; the hours go past 24.
std::string ToSimpleTimeString(int timeInSeconds);
/// The same for a duration that is not whole: its whole seconds.
std::string ToSimpleTimeString(float timeInSeconds);
/// Turned counter-clockwise by `degrees`.
Vec2 Rotate(Vec2 v, float degrees);

}  // namespace kelto::NBExtensions
