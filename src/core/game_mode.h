#pragma once
#include <cstdint>

#include "save/saved_types.h"

namespace kelto {

/// Matches use Football to Tournament.
enum class GameMode : int32_t {
    Classic = 0,
    Koth = 1,
    Multiplayer = 2,
    Football = 3,
    FootballMission = 4,
    FootballKoth = 5,
    SecretSoccer = 6,
    Tournament = 7,
};
template <>
struct SavedEnumName<GameMode> {
    static constexpr const char* value = "GameMode";
};

}  // namespace kelto
