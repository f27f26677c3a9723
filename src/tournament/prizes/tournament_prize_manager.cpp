#include "tournament/prizes/tournament_prize_manager.h"

#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(TournamentPrizeManager);

void TournamentPrizeManager::Describe(Type<TournamentPrizeManager>&) {}

Routine TournamentPrizeManager::Init() {
    co_await NextFrame();
}

}  // namespace kelto
