/*
 * Checks the prize, rank and handicap sums through plain static calls, then the saved bracket
 * through a booted game. The bracket tests work on the profile: they change its tournament fields,
 * load the Menu scene again and call ShowTournament, after which a pending result has been applied
 * or a damaged bracket replaced. Each load makes a new screen, so the controller is looked up
 * again after it.
 */
#include "tournament/bracket/tournament_controller.h"

#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "save/player_data_object.h"
#include "support/game_boot.h"
#include "tournament/seasons/tournament_rank_manager.h"

namespace kelto {
namespace {

// The rows are the parts of the prize, and a multiplier adds a last row for its extra. Winning
// round 1 at 1.25 gives 10 + 10 + 90 = 110, and a quarter of that is 27.5, cut to 27, so the prize
// is 137. Checking the sum as well guards against a total rounded apart from its rows.
TEST(TournamentController, PointsOfEachResultAddUpToThePrizePointsGranted) {
    struct Case {
        TournamentMatchResult result;
        int round;
        float multiplier;
        int prize, rank;
        std::vector<int> rows;
    };
    const std::vector<Case> cases{
        {TournamentMatchResult::P1Won, 3, 1.f, 310, 60, {10, 30, 270}},
        {TournamentMatchResult::P1Won, 1, 1.25f, 137, 20, {10, 10, 90, 27}},
        {TournamentMatchResult::P1Won, 5, 1.25f, 1250, 200, {10, 50, 450, 490, 250}},
        {TournamentMatchResult::P2Won, 2, 1.f, 30, 0, {10, 20}},
        {TournamentMatchResult::P2Won, 1, 1.25f, 25, 0, {10, 10, 5}},
    };
    for (const Case& c : cases) {
        const auto points = TournamentController::PointsFor(c.result, c.round, c.multiplier);
        EXPECT_EQ(points.prizePoints, c.prize) << c.round;
        EXPECT_EQ(points.rankPoints, c.rank) << c.round;
        std::vector<int> rows;
        int sum = 0;
        for (const auto& [key, amount] : points.rows) {
            rows.push_back(amount);
            sum += amount;
        }
        EXPECT_EQ(rows, c.rows) << c.round;
        EXPECT_EQ(sum, c.prize) << c.round;
    }
}

// From round 1 to round 5 the value drops by 800, or 200 a round, and three trophies take off 75,
// or 25 each. At that rate 80 trophies would take 2000 from 1800, so the result has to stop at 0.
TEST(TournamentController, TheHandicapFallsByRoundAndSeasonTrophiesAndNeverBelowZero) {
    EXPECT_EQ(TournamentController::Handicap(1, 0), 1800);
    EXPECT_EQ(TournamentController::Handicap(5, 0), 1000);
    EXPECT_EQ(TournamentController::Handicap(5, 3), 925);
    EXPECT_EQ(TournamentController::Handicap(1, 80), 0);
    EXPECT_EQ(TournamentController::ArenaForRound(4), 101);
    // Thirty-two entrants play five rounds, so round 9 lies past the final and must still give an
    // arena.
    EXPECT_EQ(TournamentController::ArenaForRound(9), 51);
}

// The loop returns on its first pass, so this gives the first controller found, or null when the
// scene has none.
TournamentController* ScreenController() {
    for (TournamentController* found : World::FindObjectsOfType<TournamentController>(true)) return found;
    return nullptr;
}

// A new tournament is saved whole; a record the bracket cannot use (an entrant's look beyond the screen's) starts
// a new one, and nothing else of the profile changes.
TEST(TournamentController, ADamagedSavedBracketStartsANewTournamentAndKeepsTheRest) {
    testing::GameBoot boot;
    GameManager& game = boot.ToMenu();
    PlayerDataObject& p = game.PlayerData();
    TournamentController* controller = ScreenController();
    ASSERT_NE(controller, nullptr);
    controller->ShowTournament();
    // A knockout of 32 needs 31 matches, as each match sends one entrant out. Matches 15 to 30 are
    // the sixteen of the first round.
    ASSERT_EQ(p.tournamentMatchData->size(), 31u);
    ASSERT_EQ(p.tournamentPlayerData->size(), 32u);
    EXPECT_EQ((*p.tournamentPlayerData)[0]->TournamentPlayerType, 0);
    EXPECT_EQ((*p.tournamentMatchData)[15]->HomePlayer, 0);
    EXPECT_EQ((*p.tournamentMatchData)[15]->AwayPlayer, 1);
    // A seat of -1 is still empty: match 7 belongs to round 2 and waits for winners.
    EXPECT_EQ((*p.tournamentMatchData)[7]->HomePlayer, -1);

    // Won round 1, applied by a fresh screen: every first-round match decided and round 2 seated.
    p.pendingTournamentMatchResult = 1;
    World::LoadSceneNow("Menu");
    controller = ScreenController();
    ASSERT_NE(controller, nullptr);
    controller->ShowTournament();
    EXPECT_EQ(p.tournamentRound, 2);
    EXPECT_EQ(p.pendingTournamentMatchResult, 0);
    for (int id = 15; id <= 30; ++id) EXPECT_GE((*p.tournamentMatchData)[static_cast<size_t>(id)]->Winner, 0) << id;
    EXPECT_EQ((*p.tournamentMatchData)[7]->HomePlayer, 0);
    // Entrants 0 and 1 met in match 15, so the opponent in round 2 has to come from another match
    // and be numbered 2 or higher.
    EXPECT_GE((*p.tournamentMatchData)[7]->AwayPlayer, 2);
    EXPECT_EQ(TournamentRankManager::Instance()->GetSeasonWins(), 1);
    const auto opponents = *p.tournamentPlayerData;

    // The same bracket comes back from the save.
    World::LoadSceneNow("Menu");
    ScreenController()->ShowTournament();
    EXPECT_EQ(p.tournamentRound, 2);
    EXPECT_EQ(*p.tournamentPlayerData, opponents);

    const int coins = p.coins();
    const int energy = p.energy;
    (*p.tournamentPlayerData)[5]->PlayerIconID = 99;
    World::LoadSceneNow("Menu");
    ScreenController()->ShowTournament();
    EXPECT_EQ(p.tournamentRound, 1);
    EXPECT_EQ((*p.tournamentMatchData)[7]->HomePlayer, -1);
    // The look of 99 is gone, and the new entrant in that place has one the screen can show.
    EXPECT_LT((*p.tournamentPlayerData)[5]->PlayerIconID, 3);
    EXPECT_EQ(p.coins(), coins);
    EXPECT_EQ(p.energy, energy);
    // The count stays at 1 through every later load, so the win was applied once and outlives the
    // bracket it was won in.
    EXPECT_EQ(TournamentRankManager::Instance()->GetSeasonWins(), 1);
}

// Quitting after a round and starting again reads the same bracket, round and opponents from the save file.
TEST(TournamentController, ARestartFindsTheSameBracketRoundAndOpponents) {
    testing::GameBoot boot;
    {
        GameManager& game = boot.ToMenu();
        ScreenController()->ShowTournament();
        game.PlayerData().pendingTournamentMatchResult = 1;
        World::LoadSceneNow("Menu");
        ScreenController()->ShowTournament();
        ASSERT_EQ(game.PlayerData().tournamentRound, 2);
        // The second boot knows only what was saved, so a failed save must end the test here.
        ASSERT_TRUE(game.SaveGameNow());
    }
    // This is a copy because World::Clear ends the first game, and a reference into its profile
    // would not survive that.
    PlayerDataObject before = GameManager::Instance()->PlayerData();
    World::Clear();
    GameManager& game = boot.ToMenu();
    PlayerDataObject& p = game.PlayerData();
    // These checks come before ShowTournament, so they test what loading the save gives. The
    // matches are compared again afterwards to show that opening the screen does not draw a new
    // bracket.
    EXPECT_EQ(p.tournamentRound, 2);
    EXPECT_EQ(p.tournamentMatchData, before.tournamentMatchData);
    EXPECT_EQ(p.tournamentPlayerData, before.tournamentPlayerData);
    TournamentController* controller = ScreenController();
    controller->ShowTournament();
    EXPECT_EQ(controller->RoundNumber(), 2);
    EXPECT_EQ(p.tournamentMatchData, before.tournamentMatchData);
    const TournamentMatch* next = controller->GetMatch(7);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->HomePlayer, 0);
    EXPECT_EQ(controller->GetTournamentPlayer(next->AwayPlayer)->PlayerName,
              *(*before.tournamentPlayerData)[static_cast<size_t>(next->AwayPlayer)]->TournamentPlayerName);
}

}  // namespace
}  // namespace kelto
