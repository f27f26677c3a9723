#include "progression/leaderboards/kelto_leaderboard_manager.h"

#include <string>

#include "core/game/game_manager.h"
#include "engine/base/build_flags.h"
#include "engine/base/log.h"
#include "engine/scene/type.h"
#include "save/player_data_object.h"

namespace kelto {

KELTO_COMPONENT(KeltoLeaderboardManager);

void KeltoLeaderboardManager::Describe(Type<KeltoLeaderboardManager>&) {}

Routine KeltoLeaderboardManager::Init() {
    AuthenticateToGameCenter();
    co_await NextFrame();
}

void KeltoLeaderboardManager::AuthenticateToGameCenter() {
    GameManager* game = GameManager::Instance();
    // This version has no game service, so no sign-in is under way whatever the profile asks: showing one would
    // leave the game-services button turning for ever.
    if (game) game->loadingSocial = false;
}

void KeltoLeaderboardManager::ReportScore(long long score, const std::string& leaderboardId) {
    Log::Info("Reporting score " + std::to_string(score) + " on leaderboard " + leaderboardId);
    if (IsDebugBuild()) Log::Info("DEBUG BUILD - NOT POSTING SCORE!");
}

}  // namespace kelto
