/*
 * Picks the record anew at every call, so settings written before a game manager exists stay in
 * the static fallback and are not copied over.
 */
#include "core/game/match_settings.h"

#include "core/game/game_manager.h"
#include "engine/scene/enum_names.h"

namespace kelto {

KELTO_ENUM(GameMode, Classic, Koth, Multiplayer, Football, FootballMission, FootballKoth, SecretSoccer, Tournament);

MatchSettings& MatchSettings::Current() {
    if (GameManager* game = GameManager::Instance()) return game->matchSettings;
    static MatchSettings alone;
    return alone;
}

}  // namespace kelto
