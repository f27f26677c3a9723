#pragma once
#include <optional>
#include <string_view>

namespace kelto {

/// Version strings: major.minor.patch of decimal integers, fewer parts allowed, a missing part counting 0.
namespace SaveVersions {

/// -1 when `myVersion` is lower, 0 when equal, 1 when higher. Nothing when a part does not parse.
std::optional<int> CompareVersion(std::string_view myVersion, std::string_view versionToCompare);
/// True for a none `testVersion`; otherwise false for a none `olderThanVersion`; otherwise whether it compares
/// lower. A version that does not parse compares as older, so its steps all run.
bool VersionIsOlderThan(const std::optional<std::string_view>& testVersion,
                        const std::optional<std::string_view>& olderThanVersion);
/// 1 to 3 parts that all parse as integers; logs "Invalid version string" otherwise.
bool IsVersionStringValid(std::string_view version);
/// Whether the comparison can read it: its first three parts parse, whatever follows.
bool IsComparable(std::string_view version);

}  // namespace SaveVersions
}  // namespace kelto
