#include "tournament/seasons/league_manager.h"

#include <gtest/gtest.h>

#include "save/player_data_object.h"
#include "support/game_boot.h"
#include "tournament/prizes/tournament_prize_manager.h"
#include "tournament/seasons/tournament_rank_manager.h"

namespace kelto {
namespace {

// The league applies the knockout's rules to its own run of rounds: a win moves on, a loss or a won final starts
// again, and every result draws a new rival.
TEST(LeagueManager, ResultsMoveTheRunOnOrStartItAgainWithTheKnockoutsPoints) {
    testing::GameBoot boot;
    GameManager& game = boot.ToMenu();
    PlayerDataObject& p = game.PlayerData();
    TournamentPrizeManager& prizes = *TournamentPrizeManager::Instance();
    TournamentRankManager& ranks = *TournamentRankManager::Instance();
    ASSERT_EQ(LeagueManager::MaxRounds(), 5);
    struct Case {
        int round, result;
        int prizeGained, rankGained, nextRound, trophies;
    };
    for (const Case& c : std::vector<Case>{{2, 1, 210, 40, 3, 0}, {3, 2, 40, 0, 1, 0}, {5, 1, 1000, 200, 1, 1}}) {
        p.tournamentRound = c.round;
        p.pendingTournamentMatchResult = c.result;
        const int points = prizes.GetPrizePoints(), rank = ranks.GetSeasonRankPoints();
        const int trophies = ranks.GetSeasonTrophies();
        SceneObject& screen = SceneObject::Create("League");
        screen.Add<LeagueManager>();
        EXPECT_EQ(prizes.GetPrizePoints() - points, c.prizeGained) << c.round;
        EXPECT_EQ(ranks.GetSeasonRankPoints() - rank, c.rankGained) << c.round;
        EXPECT_EQ(ranks.GetSeasonTrophies() - trophies, c.trophies) << c.round;
        EXPECT_EQ(p.tournamentRound, c.nextRound) << c.round;
        EXPECT_EQ(p.pendingTournamentMatchResult, 0) << c.round;
        EXPECT_FALSE(game.GetString(DatabaseVariables::VariableString::OpponentName).value_or("").empty());
        EXPECT_EQ(game.GetInt("oldPrizeAmount"), points);
        SceneObject::Destroy(screen);
        World::Frame(testing::GameBoot::Frame);
    }
    // Nothing pending: nothing applied.
    SceneObject& screen = SceneObject::Create("League");
    EXPECT_FALSE(screen.Add<LeagueManager>().HandleLastMatchResult());
}

}  // namespace
}  // namespace kelto
