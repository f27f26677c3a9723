/*
 * Formats text with fmt and passes a rotation on to the vector's own method.
 */
#include "core/utilities/nb_extensions.h"

#include <fmt/format.h>

#include <cmath>

namespace kelto::NBExtensions {

std::string ToColored(std::string_view msg, std::string_view color) {
    return fmt::format("<color={}>{}</color>", color, msg);
}

std::string ToSimpleTimeString(int timeInSeconds) {
    const int hours = timeInSeconds / 3600;
    // Whole minutes without the full hours: 3725 seconds give 62 minutes, and 62 % 60 leaves 2.
    const int minutes = timeInSeconds / 60 % 60;
    const int seconds = timeInSeconds % 60;
    return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
}

std::string ToSimpleTimeString(float timeInSeconds) {
    return ToSimpleTimeString(static_cast<int>(std::floor(timeInSeconds)));
}

Vec2 Rotate(Vec2 v, float degrees) {
    return v.Rotated(degrees);
}

}  // namespace kelto::NBExtensions
