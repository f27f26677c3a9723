#include "progression/leaderboards/kelto_leaderboard_manager.h"

#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(KeltoLeaderboardManager);

void KeltoLeaderboardManager::Describe(Type<KeltoLeaderboardManager>&) {}

Routine KeltoLeaderboardManager::Init() {
    co_await NextFrame();
}

}  // namespace kelto
