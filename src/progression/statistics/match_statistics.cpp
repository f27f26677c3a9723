/*
 * Adds one decided match to the profile's counters, then asks for a save. Without a profile or its
 * statistics nothing is counted or saved. Outside the ball games, a match with the computer as
 * player 1 adds to no counter, though the save is still asked for.
 */
#include "progression/statistics/match_statistics.h"

#include "core/game/game_manager.h"
#include "engine/base/log.h"
#include "core/game/match_result.h"
#include "save/player_data_object.h"
#include "save/records/statistics.h"

namespace kelto {

void CountMatchStatistics(const MatchResult& result) {
    GameManager* game = GameManager::Instance();
    Statistics* stats = game && game->HasProfile() ? game->PlayerData().statistics.get() : nullptr;
    if (!stats) return;
    if (IsBallGame(result.mode)) {
        // A challenge run ends as player 1's.
        const int winner = result.mode == GameMode::FootballKoth ? 1 : result.winner;
        if (winner == 1) ++stats->footballMatchesWon;
        if (!result.p2Computer) ++stats->football2PMatchesPlayed;
    } else if (!result.p1Computer && result.p2Computer) {
        stats->gamesPlayed1PScore += 1;
        // A draw counts as played only. A 3:1 also counts as won, and a 3:0 as won and flawless.
        if (result.score1 > result.score2) {
            stats->gamesWon1PScore += 1;
            if (result.score2 == 0) {
                stats->flawlessVictories += 1;
                Log::Info("flawless victory");
            }
        }
    } else if (!result.p1Computer && !result.p2Computer) {
        stats->gamesPlayed2PScore += 1;
    }
    game->SaveGame();
}

}  // namespace kelto
