#pragma once
#include <functional>
#include <string_view>

namespace kelto {

/// How buttons play their sounds: the audio manager's one-shot effects, heard over the menus' background match too.
/// Silent while no audio manager exists. Tests listen in by putting their own in its place.
struct ButtonSounds {
    static std::function<void(std::string_view sound, bool playInMenu)> play;
    /// The audio manager's way.
    static void PlayEffect(std::string_view sound, bool playInMenu);
};

}  // namespace kelto
