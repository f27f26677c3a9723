/*
 * Checks how rivals' scores are worked out from rounds and curves, and how the player is ranked
 * among them. The first two tests call static functions with plain values; the last boots the
 * game, because the table takes the player's score from the rank manager.
 */
#include "progression/leaderboards/leaderboard.h"

#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "save/player_data_object.h"
#include "support/game_boot.h"
#include "tournament/seasons/tournament_rank_manager.h"

namespace kelto {
namespace {

TEST(LeaderboardController, TheRivalsPlayHalfTheRoundsOfTheSeasonAndAtLeastOne) {
    struct Case {
        int started, won, every, rounds;
    };
    // With nothing started or won the answer is still 1, and an interval of 0 is accepted: 9
    // started and 9 won give 4.
    for (const Case& c : {Case{0, 0, 3, 1}, Case{7, 4, 3, 2}, Case{30, 2, 3, 5}, Case{9, 9, 0, 4}})
        EXPECT_EQ(LeaderboardController::RivalRounds(c.started, c.won, c.every), c.rounds)
            << c.started << " started, " << c.won << " won";
}

TEST(LeaderboardController, ARivalScoresItsCurvesBucketForEachRound) {
    TournamentLeaderboardAIOpponents::Opponent rival;
    rival.name = "Rival";
    for (auto [value, perRound] : {std::pair{0.05f, 0}, {0.2f, 20}, {0.6f, 80}, {0.9f, 150}}) {
        // A constant curve gives the same value wherever it is sampled, so the score depends only
        // on the bucket: 0.6 is worth 80 a round, 240 for 3 rounds.
        rival.scoreOverLifetime = AnimationCurve::Constant(0, 1, value);
        EXPECT_EQ(LeaderboardController::SetOpponentData(rival, 3, 100).score, 3 * perRound) << value;
    }
}

// The shipped rivals against the player's season rank points, on the statistics screen's leaderboard.
TEST(LeaderboardUI, ThePlayerStandsAboveARivalOfEqualScoreAndIsLeftOutInLastPlace) {
    testing::GameBoot boot;
    boot.ToMenu();
    LeaderboardUI* table = World::FindObjectOfType<LeaderboardUI>(true);
    ASSERT_NE(table, nullptr);
    const std::vector<LeaderboardItemData> rivals{{"A", 300, false}, {"B", 100, false}, {"C", 40, false}};
    // The update adds to the points, so passing the difference brings them to exactly 100, level
    // with B.
    TournamentRankManager::Instance()->UpdateRankPoints(100 - TournamentRankManager::Instance()->GetSeasonRankPoints());
    table->CreateTop20List(rivals);
    ASSERT_EQ(table->Items().size(), 3u);
    EXPECT_EQ(table->Placement(), "2.");
    // This brings the points to 0, below C's 40.
    TournamentRankManager::Instance()->UpdateRankPoints(-100);
    table->CreateTop20List(rivals);
    EXPECT_EQ(table->Items().size(), 3u);
    EXPECT_EQ(table->Placement(), "-");
}

}  // namespace
}  // namespace kelto
