/*
 * Checks key names against SDL's scancode names and brings them to the lower case under which
 * Input stores keys.
 */
#include "engine/input/key_names.h"

#include <SDL2/SDL_keyboard.h>
#include <SDL2/SDL_scancode.h>

#include <cctype>

namespace kelto {

bool IsKeyName(std::string_view name) {
    return SDL_GetScancodeFromName(std::string(name).c_str()) != SDL_SCANCODE_UNKNOWN;
}

std::string NormalizedKeyName(std::string_view name) {
    std::string lower(name);
    // std::tolower is undefined for negative values other than EOF, hence the unsigned cast.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

}  // namespace kelto
