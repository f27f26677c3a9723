/*
 * Writes a booster's length and start into the saved profile of a booted game, runs frames and
 * checks what BoosterManager makes of them. The end is measured by server time, so the timed test
 * needs an online boot. When a booster runs out, its entry is cleared, the price of a round goes
 * back and observers are told. The last test stands apart and sums the tournament rounds won by
 * tier.
 */
#include "economy/boosters/booster_manager.h"

#include <gtest/gtest.h>

#include "core/events/nb_kelto_event_manager.h"
#include "core/game/resource_manager.h"
#include "progression/statistics/statistics_manager.h"
#include "save/player_data_object.h"
#include "support/game_boot.h"

namespace kelto {
namespace {

// In ticks, so that minutes can be taken straight from GetServerTime.
constexpr DateTicks Minute = 60 * TicksPerSecond;

TEST(BoosterManager, ANewPlayerHasAnEntryOfEachKindWithPointsTheOldestAndNoneRunning) {
    testing::GameBoot boot(true);
    GameManager& game = boot.ToMenu();
    const PlayerDataObject& p = game.PlayerData();
    // All three are dereferenced below, so the test must stop here if one is not set.
    ASSERT_TRUE(p.BoosterTimes && p.ActiveBoosters && p.KeltoStatistics);
    for (const char* kind : {"None", "Energy", "Points"}) {
        EXPECT_EQ(p.ActiveBoosters->At(kind), 0) << kind;
        EXPECT_EQ(p.KeltoStatistics->BoostersGained->At(kind), 0) << kind;
    }
    // The kind activated longest ago is offered first, so the older seed puts Points ahead of
    // Energy.
    EXPECT_LT(p.BoosterTimes->At("Points").ticks, p.BoosterTimes->At("Energy").ticks);
    const BoosterManager& boosters = *BoosterManager::Instance();
    EXPECT_EQ(boosters.GetActiveBooster(), Boosters::None);
    EXPECT_TRUE(boosters.IsBoosterActive(Boosters::None));
    // -1 means that none is running, which keeps it apart from 0 seconds left.
    EXPECT_EQ(boosters.SecondsToActiveBoosterEnd(), -1);
    EXPECT_FALSE(game.AnyBoosterActive());
    EXPECT_EQ(BoosterManager::GetTournamentEnergyCost(), ResourceManager::TournamentEnergyCost);
}

// A booster runs for its saved minutes from its saved start by the trusted time; then it is cleared and its end told.
TEST(BoosterManager, TheEnergyBoosterLowersTheRoundsPriceUntilItsMinutesHaveRun) {
    testing::GameBoot boot(true);
    GameManager& game = boot.ToMenu();
    ASSERT_TRUE(game.IsOnline());
    PlayerDataObject& p = game.PlayerData();
    int ended = 0;
    auto listener =
        NBKeltoEventManager::AddObserver([] { return std::string("test"); },
                                         [&](const NBEvent& event) {
                                             ++ended;
                                             // The event carries None, not the kind that has run
                                             // out.
                                             EXPECT_EQ(std::any_cast<Boosters>(event.EventObject), Boosters::None);
                                         },
                                         NBKeltoAdEvents::BoosterEnded);

    // The value is the length in minutes: 10 makes the 600 seconds below. With the start set 4
    // minutes back, 600 - 240 leaves 360, give or take the time the test itself takes.
    p.ActiveBoosters->Set("Energy", 10);
    p.BoosterTimes->Set("Energy", DateTime{game.GetServerTime() - 4 * Minute, DateTime::Kind::Utc});
    World::Frame(testing::GameBoot::Frame);
    const BoosterManager& boosters = *BoosterManager::Instance();
    EXPECT_EQ(boosters.GetActiveBooster(), Boosters::Energy);
    EXPECT_TRUE(game.AnyBoosterActive());
    EXPECT_EQ(boosters.GetActiveBoosterMaxTimeInSeconds(), 600);
    EXPECT_NEAR(boosters.SecondsToActiveBoosterEnd(), 360, 2);
    EXPECT_EQ(BoosterManager::GetTournamentEnergyCost(), 7);

    // Exactly its length ago: run out.
    p.BoosterTimes->Set("Energy", DateTime{game.GetServerTime() - 10 * Minute, DateTime::Kind::Utc});
    World::Frame(testing::GameBoot::Frame);
    World::Frame(testing::GameBoot::Frame);
    EXPECT_EQ(boosters.GetActiveBooster(), Boosters::None);
    EXPECT_EQ(p.ActiveBoosters->At("Energy"), 0);
    // Two frames have run since the booster was due to end, yet it is told once: the cleared entry
    // leaves nothing to end again.
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(BoosterManager::GetTournamentEnergyCost(), ResourceManager::TournamentEnergyCost);
    // The callback writes to a local of this test, so it must be removed before that variable
    // goes.
    NBKeltoEventManager::RemoveObserver(*listener, NBKeltoAdEvents::BoosterEnded);
}

TEST(StatisticsManager, TheSeasonsRoundsAreTheTiersOneToFive) {
    testing::GameBoot boot;
    GameManager& game = boot.ToMenu();
    auto& won = game.PlayerData().KeltoStatistics->CurrentTournamentRoundsWon;
    // Starts from an empty dictionary, so only the tiers added next can count.
    won.emplace();
    // Tier 1 gives 2 and tier 5 gives 1, which makes 3. The 4 rounds of tier 6 are left out; with
    // them it would be 7.
    for (auto [tier, rounds] : {std::pair{1, 2}, {5, 1}, {6, 4}}) won->Add(tier, rounds);
    EXPECT_EQ(StatisticsManager::GetCurrentSeasonRoundsWon(), 3);
    EXPECT_EQ(game.CurrentSeasonRoundsWon(), 3);
}

}  // namespace
}  // namespace kelto
