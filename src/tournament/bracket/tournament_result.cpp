/*
 * Stores the outcome of a finished tournament match in the profile and saves it at once.
 */
#include "tournament/bracket/tournament_result.h"

#include "core/game/game_manager.h"
#include "core/game/match_result.h"
#include "save/player_data_object.h"
#include "tournament/bracket/tournament_match.h"

namespace kelto {

void RecordTournamentResult(const MatchResult& result) {
    if (result.mode != GameMode::Tournament) return;
    GameManager* game = GameManager::Instance();
    if (!game || !game->HasProfile()) return;
    // Anything but a win for player 1 is stored as P2Won, so None never comes from here.
    game->PlayerData().pendingTournamentMatchResult =
        static_cast<int>(result.player1Won ? TournamentMatchResult::P1Won : TournamentMatchResult::P2Won);
    game->SaveGame();
}

}  // namespace kelto
