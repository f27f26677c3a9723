#pragma once
#include <cstdint>

#include "save/saved_types.h"

namespace kelto {

/// What kind of match is played. Matches use Football to Tournament (the ball games); Classic, Koth and
/// Multiplayer are the older head-hit modes, kept for the numbering that saves and content use.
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

/// The ball games: Football to Tournament.
constexpr bool IsBallGame(GameMode mode) { return mode >= GameMode::Football && mode <= GameMode::Tournament; }
/// The same for a mode held as its number (a saved value or the services' view of the match).
constexpr bool IsBallGame(int mode) { return IsBallGame(static_cast<GameMode>(mode)); }

}  // namespace kelto
