/*
 * Defines both strings once, so all users of the header share them.
 */
#include "core/current_bundle_version.h"

namespace kelto {

const std::string_view CurrentBundleVersion::version = "2.19.0";
const std::string_view CurrentBundleVersion::build = "";

}  // namespace kelto
