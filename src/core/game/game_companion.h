#pragma once
#include <cstdint>
#include <memory>

#include "core/game/game_manager.h"

namespace kelto {

/// The one `T` that goes with the running game manager, for the parts of the game above the core that keep state
/// beside it (the mascot's promotions, the achievements). It is made with the game manager at its first use, and
/// made anew for a later game manager: the serial, never reused, tells one from another made at the same address.
template <class T>
T& CompanionOf(GameManager& game) {
    static uint64_t owner = 0;
    static std::unique_ptr<T> companion;
    if (!companion || owner != game.Serial()) {
        companion = std::make_unique<T>(game);
        owner = game.Serial();
    }
    return *companion;
}

}  // namespace kelto
