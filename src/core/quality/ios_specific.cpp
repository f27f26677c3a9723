/*
 * Finds the major version number in a system description by testing its pieces from left to right.
 */
#include "core/quality/ios_specific.h"

#include <string>

namespace kelto {

int IosSpecific::GetIosVersion(std::string_view operatingSystem) {
    size_t start = 0;
    while (start <= operatingSystem.size()) {
        // "iPhone OS 10.3.1" is tried as "iPhone", "OS", then "10", which is returned. The last
        // piece has no separator after it, so it ends at the end of the text, and the next start
        // then lies past the size and stops the loop.
        size_t end = operatingSystem.find_first_of(". ", start);
        if (end == std::string_view::npos) end = operatingSystem.size();
        const std::string_view piece = operatingSystem.substr(start, end - start);
        const bool digits = !piece.empty() && piece.find_first_not_of("0123456789") == std::string_view::npos;
        // A piece too long for an int is no version.
        if (digits && piece.size() < 10) return std::stoi(std::string(piece));
        start = end + 1;
    }
    return -1;
}

}  // namespace kelto
