#include "tournament/seasons/tournament_season_manager.h"

#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(TournamentSeasonManager);

void TournamentSeasonManager::Describe(Type<TournamentSeasonManager>&) {}

Routine TournamentSeasonManager::Init() {
    co_await NextFrame();
}

}  // namespace kelto
