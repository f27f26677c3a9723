#pragma once
#include <string_view>

namespace kelto {

/// The version of this build, as stamped into saves and shown in the settings.
struct CurrentBundleVersion {
    static const std::string_view version;
    static const std::string_view build;
};

}  // namespace kelto
