#pragma once
#include <functional>
#include <string_view>

namespace kelto {

/// How buttons play their sounds: as one-shot effects that are heard over the menus' background match too. The
/// audio manager fills this in when it starts; until then buttons are silent.
struct ButtonSounds {
    static std::function<void(std::string_view sound, bool playInMenu)> play;
};

}  // namespace kelto
