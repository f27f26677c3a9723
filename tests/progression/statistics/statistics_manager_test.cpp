/*
 * Sends tournament events over the event bus and reads the counters they change in the player's
 * profile. Rounds are counted twice, for the current season and for good, in maps keyed by the
 * round number that the event carries; the season getters add up over the rounds.
 */
#include "progression/statistics/statistics_manager.h"

#include <gtest/gtest.h>

#include "core/events/nb_kelto_event_manager.h"
#include "save/player_data_object.h"
#include "support/game_boot.h"

namespace kelto {
namespace {

// The tournament's events, as its controller raises them with the round's number.
TEST(StatisticsManager, CountsTheRoundsOfTheSeasonAndForGoodByRoundAndTheTournamentsWon) {
    testing::GameBoot boot;
    KeltoStatistics& s = *boot.ToMenu().PlayerData().KeltoStatistics;
    NBKeltoEventManager::AddKeltoEvent(NBKeltoTournamentEvents::RoundStarted, 3);
    NBKeltoEventManager::AddKeltoEvent(NBKeltoTournamentEvents::RoundWon, 3);
    EXPECT_EQ(s.CurrentTournamentRoundsWon->At(3), 1);
    EXPECT_EQ(s.TotalTournamentRoundsWon->At(3), 1);
    NBKeltoEventManager::AddKeltoEvent(NBKeltoTournamentEvents::RoundWon, 3);
    NBKeltoEventManager::AddKeltoEvent(NBKeltoTournamentEvents::RoundLost, 4);
    EXPECT_EQ(s.CurrentTournamentRoundsWon->At(3), 2);
    EXPECT_EQ(s.TotalTournamentRoundsWon->At(3), 2);
    EXPECT_EQ(s.CurrentTournamentRoundsLost->At(4), 1);
    EXPECT_EQ(s.TotalTournamentRoundsStarted->At(3), 1);
    EXPECT_EQ(StatisticsManager::GetCurrentSeasonRoundsWon(), 2);
    // The two wins do not count as starts: only the single RoundStarted does.
    EXPECT_EQ(StatisticsManager::GetCurrentSeasonRoundsStarted(), 1);
    // The lifetime total is compared with its earlier value, so the test does not depend on what
    // the profile starts with.
    const int won = s.TotalTournamentsWon;
    NBKeltoEventManager::AddKeltoEvent(NBKeltoTournamentEvents::TournamentWon, 1);
    EXPECT_EQ(s.TotalTournamentsWon, won + 1);
    EXPECT_EQ(s.CurrentTournamentsWon, 1);
    // Other events of the tournament count nothing.
    NBKeltoEventManager::AddKeltoEvent(NBKeltoTournamentEvents::RankPointsUpdated, 5);
    // Count is the number of rounds with an entry. Only round 3 was won, so a counted event
    // carrying 5 would have added a second.
    EXPECT_EQ(s.CurrentTournamentRoundsWon->Count(), 1u);
}

}  // namespace
}  // namespace kelto
