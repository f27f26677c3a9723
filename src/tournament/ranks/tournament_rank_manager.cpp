/*
 * Registers the component with no fields; its start-up step waits one frame and does nothing else.
 */
#include "tournament/ranks/tournament_rank_manager.h"

#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(TournamentRankManager);

void TournamentRankManager::Describe(Type<TournamentRankManager>&) {}

Routine TournamentRankManager::Init() {
    co_await NextFrame();
}

}  // namespace kelto
