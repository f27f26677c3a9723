/*
 * Compares version strings number by number. Split() cuts at the dots, Part() reads one piece
 * strictly, and Numbers() joins them into three integers on which the comparisons rest. A piece
 * that does not parse travels up as an empty optional, and each public function decides what that
 * means.
 */
#include "save/save_versions.h"

#include <array>
#include <charconv>
#include <vector>

#include "engine/base/log.h"

namespace kelto::SaveVersions {
namespace {

// Yields at least one part: "" gives one empty part and "1." gives "1" and an empty one, which
// Part() then refuses.
std::vector<std::string_view> Split(std::string_view version) {
    std::vector<std::string_view> parts;
    while (true) {
        auto dot = version.find('.');
        parts.push_back(version.substr(0, dot));
        if (dot == std::string_view::npos) return parts;
        version.remove_prefix(dot + 1);
    }
}

std::optional<int> Part(std::string_view text) {
    // std::from_chars accepts a minus sign but no plus, so a leading plus is dropped first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole piece must be consumed: "5a" stops at the "a" and is refused.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// Major, minor and patch; nothing when one of them does not parse.
std::optional<std::array<int, 3>> Numbers(std::string_view version) {
    auto parts = Split(version);
    // Starting from zeros makes "1.6" equal to "1.6.0".
    std::array<int, 3> numbers{0, 0, 0};
    for (std::size_t i = 0; i < 3 && i < parts.size(); ++i) {
        auto number = Part(parts[i]);
        if (!number) return std::nullopt;
        numbers[i] = *number;
    }
    return numbers;
}

}  // namespace

std::optional<int> CompareVersion(std::string_view myVersion, std::string_view versionToCompare) {
    auto mine = Numbers(myVersion);
    auto other = Numbers(versionToCompare);
    if (!mine || !other) return std::nullopt;
    for (std::size_t i = 0; i < 3; ++i) {
        // The first difference decides, as numbers and not as text: 1.10.0 is higher than 1.9.0.
        if ((*mine)[i] != (*other)[i]) return (*mine)[i] < (*other)[i] ? -1 : 1;
    }
    return 0;
}

bool VersionIsOlderThan(const std::optional<std::string_view>& testVersion,
                        const std::optional<std::string_view>& olderThanVersion) {
    if (!testVersion) return true;
    if (!olderThanVersion) return false;
    return CompareVersion(*testVersion, *olderThanVersion).value_or(-1) < 0;
}

bool IsVersionStringValid(std::string_view version) {
    auto parts = Split(version);
    bool valid = parts.size() <= 3;
    for (auto part : parts) valid = valid && Part(part).has_value();
    if (!valid) Log::Error("Invalid version string");
    return valid;
}

bool IsComparable(std::string_view version) {
    return Numbers(version).has_value();
}

}  // namespace kelto::SaveVersions
