/*
 * Checks how energy, coins and tickets are refilled, spent and capped, by booting the game to its
 * menu, writing balances straight into the profile and calling the resource manager on them.
 * Refills need an online boot, as they are counted from server time. The manager also holds
 * generic balances loaded from the profile, which then change and are announced apart from it.
 */
#include "core/game/resource_manager.h"

#include <gtest/gtest.h>

#include "economy/boosters/booster_manager.h"
#include "save/player_data_object.h"
#include "support/game_boot.h"

namespace kelto {
namespace {

// Each whole 300 seconds gives 5 points: 1000 s holds three, so 90 + 15 = 105 is capped at 100.
// The same cap brings 120 down to 100. A stamp of 0, or one an hour ahead of server time, ends at
// the maximum as well.
TEST(ResourceManager, EnergyRefillsByFiveForEveryFullIntervalOfTrustedTimeUpToTheMaximum) {
    struct Case {
        int energy;
        int64_t secondsAgo;  // -1: never refilled, counting from year 1
        int expected;
    };
    testing::GameBoot boot(true);
    boot.ToMenu();
    GameManager& game = *GameManager::Instance();
    ASSERT_TRUE(game.IsOnline());
    ResourceManager& resources = *ResourceManager::Instance();
    PlayerDataObject& p = game.PlayerData();
    p.maxEnergy = 100;
    for (const Case c :
         {Case{50, 299, 50}, {50, 300, 55}, {90, 1000, 100}, {120, 300, 100}, {0, -1, 100}, {40, -3600, 100}}) {
        p.energy = c.energy;
        // Read anew for each case, so the time spent on earlier cases cannot push 299 s over the
        // interval.
        const DateTicks now = game.GetServerTime();
        p.lastEnergyGiven.ticks = c.secondsAgo == -1 ? 0 : now - c.secondsAgo * TicksPerSecond;
        resources.CheckEnergy();
        EXPECT_EQ(p.energy, c.expected) << c.energy << " energy, " << c.secondsAgo << " s ago";
    }
    // Right after a refill the countdown starts over.
    EXPECT_EQ(resources.NextEnergyAddition(), "00:05:00");
}

TEST(ResourceManager, WithoutTrustedTimeNothingRefillsAndTheCountdownSaysOffline) {
    testing::GameBoot boot;
    boot.ToMenu();
    GameManager& game = *GameManager::Instance();
    ASSERT_FALSE(game.IsOnline());
    PlayerDataObject& p = game.PlayerData();
    p.energy = 10;
    // Online, a stamp of 0 fills the energy to the maximum; here it must stay at 10.
    p.lastEnergyGiven.ticks = 0;
    ResourceManager::Instance()->CheckEnergy();
    EXPECT_EQ(p.energy, 10);
    EXPECT_FALSE(ResourceManager::Instance()->NextEnergyAddition().starts_with("00:"));
}

TEST(ResourceManager, SpendingNeedsTheWholeAmountAndRewardsStopAtTheMaximum) {
    testing::GameBoot boot;
    boot.ToMenu();
    PlayerDataObject& p = GameManager::Instance()->PlayerData();
    ResourceManager& resources = *ResourceManager::Instance();
    p.maxEnergy = 100;
    // The cost is 15: 14 is refused and left whole, while 15 goes down to exactly 0.
    for (auto [energy, used] : {std::pair{14, false}, {15, true}}) {
        p.energy = energy;
        EXPECT_EQ(resources.TryToUseEnergy(BoosterManager::GetTournamentEnergyCost()), used) << energy;
        EXPECT_EQ(p.energy, used ? 0 : energy);
    }
    p.energy = 14;
    EXPECT_TRUE(resources.HasLowEnergy());
    p.energy = 95;
    resources.GiveRawEnergy(10, "Video");
    EXPECT_EQ(p.energy, 100);
    EXPECT_TRUE(resources.HasMaxEnergy());
    p.energy = 37;
    // 63 points are missing, and 5 points per 5 minutes make one minute a point.
    EXPECT_EQ(resources.MinutesUntilEnergyIsFull(), 63);
    p.SetCoins(30);
    EXPECT_FALSE(resources.TryToUseCoins(31));
    EXPECT_TRUE(resources.TryToUseCoins(30));
    EXPECT_EQ(p.coins(), 0);
    // A negative price would be a payment.
    EXPECT_FALSE(ResourceManager::SpendCoins(-50));
    EXPECT_EQ(p.coins(), 0);
    // Rewards may take the tickets past their limit; nothing is taken away.
    p.tickets = p.MaxTickets;
    ResourceManager::AddTickets(2, "Video");
    ResourceManager::AddTickets(-3, "Video");
    EXPECT_EQ(p.tickets, p.MaxTickets + 2);
}

}  // namespace
}  // namespace kelto

namespace kelto {
namespace {

TEST(ResourceManager, TheGenericBalancesKeepWithinTheirCeilingAndTellEachChange) {
    testing::GameBoot boot;
    boot.ToMenu();
    PlayerDataObject& p = GameManager::Instance()->PlayerData();
    p.SetCoins(50);
    p.energy = 120;
    ResourceManager& resources = *ResourceManager::Instance();
    resources.LoadPlayerResources();
    // The load capped the profile's 120 at 100, so 100 is enough and 101 is not.
    EXPECT_TRUE(resources.HasEnoughPlayerResource(PlayerResourceType::Energy, 100));
    EXPECT_FALSE(resources.HasEnoughPlayerResource(PlayerResourceType::Energy, 101));
    EXPECT_FALSE(resources.HasEnoughPlayerResource(PlayerResourceType::Tickets, 0));
    std::vector<std::pair<PlayerResourceType, int>> told;
    ResourceManager::OnPlayerResourceChange.Add(
        &told, [&](PlayerResourceType type, int value) { told.emplace_back(type, value); });
    resources.SubstractPlayerResource(PlayerResourceType::Coins, 30);
    resources.SubstractPlayerResource(PlayerResourceType::Coins, 30);  // not enough left
    EXPECT_TRUE(resources.TryUsingPlayerResource(PlayerResourceType::Energy, 100));
    // 50 - 30 leaves 20, the one change told. The second 30 exceeds that and is dropped silently,
    // and the energy use succeeds without an entry.
    EXPECT_EQ(told, (std::vector<std::pair<PlayerResourceType, int>>{{PlayerResourceType::Coins, 20}}));
    // The profile keeps its own balances.
    EXPECT_EQ(p.coins(), 50);
    // The event is static and its handler writes to a local list, so it has to come off before the
    // list goes out of scope.
    ResourceManager::OnPlayerResourceChange.Remove(&told);
}

}  // namespace
}  // namespace kelto
