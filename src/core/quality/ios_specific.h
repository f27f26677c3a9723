#pragma once
#include <string_view>

namespace kelto {

/// What the game reads of a phone system's version.
class IosSpecific {
public:
    /// The first piece of the system's description, split at dots and spaces, that is all digits; -1 for none.
    static int GetIosVersion(std::string_view operatingSystem);
};

}  // namespace kelto
