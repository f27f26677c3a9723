#include "economy/casino/slot_prize_draw.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>

namespace kelto {
namespace {

/// A player past the early game: three characters and three arenas, one character with room for upgrades.
SlotDrawState Settled() {
    SlotDrawState state;
    state.ownedCars = 3;
    state.ownedLevels = 9;
    state.lockedCarExists = true;
    state.lockedLevelExists = true;
    state.upgradableCars = {5};
    state.firstUpgradePointWon = true;
    state.firstCarWon = true;
    return state;
}

/// Answers the draws in order; the pick among upgradable characters takes the first.
SlotRandom Draws(std::deque<int> draws, int* asked = nullptr) {
    return [draws, asked](int low, int high) mutable {
        if (low == 0) return 0;
        if (asked) ++*asked;
        EXPECT_FALSE(draws.empty()) << "more draws than the test gave, in " << low << ".." << high;
        const int r = draws.empty() ? high : draws.front();
        if (!draws.empty()) draws.pop_front();
        EXPECT_GE(r, low);
        EXPECT_LE(r, high);
        return r;
    };
}

TEST(SlotPrizeDraw, EachBucketOfTheTableGivesItsPrize) {
    // With three characters and arenas owned: 3 for a character, 12 for an arena, then the 65 common values.
    struct Case {
        int r;
        SlotPrize prize;
        int coins;
    };
    for (const Case& c : {Case{1, SlotPrize::Car, 0},
                          {3, SlotPrize::Car, 0},
                          {4, SlotPrize::Level, 0},
                          {15, SlotPrize::Level, 0},
                          {16, SlotPrize::UpgradePoint1, 0},
                          {50, SlotPrize::UpgradePoint1, 0},
                          {51, SlotPrize::UpgradePoint2, 0},
                          {65, SlotPrize::UpgradePoint2, 0},
                          {66, SlotPrize::UpgradePoint3, 0},
                          {70, SlotPrize::UpgradePoint3, 0},
                          {71, SlotPrize::UpgradePoint10, 0},
                          {72, SlotPrize::UpgradePoint10, 0},
                          {73, SlotPrize::Coins125, 50},
                          {78, SlotPrize::Coins125, 50},
                          {79, SlotPrize::Coins250, 75},
                          {80, SlotPrize::Coins250, 75}}) {
        const SlotDrawResult result = DrawSlotPrize(Settled(), Draws({c.r}));
        EXPECT_EQ(result.prize, c.prize) << "r = " << c.r;
        EXPECT_EQ(result.coins, c.coins) << "r = " << c.r;
        EXPECT_EQ(result.upgradeCarId, UpgradePointsOf(c.prize) > 0 ? 5 : 0) << "r = " << c.r;
        EXPECT_FALSE(result.firstUpgradePointSpent);
    }
}

TEST(SlotPrizeDraw, EarlyOnCharactersAndArenasWeighMore) {
    // Two characters and two arenas: 35 character values, 30 arena values, 65 others, out of 130.
    SlotDrawState early = Settled();
    early.ownedCars = 2;
    early.ownedLevels = 2;
    EXPECT_EQ(DrawSlotPrize(early, Draws({35})).prize, SlotPrize::Car);
    EXPECT_EQ(DrawSlotPrize(early, Draws({36})).prize, SlotPrize::Level);
    EXPECT_EQ(DrawSlotPrize(early, Draws({65})).prize, SlotPrize::Level);
    EXPECT_EQ(DrawSlotPrize(early, Draws({66})).prize, SlotPrize::UpgradePoint1);
    EXPECT_EQ(DrawSlotPrize(early, Draws({130})).prize, SlotPrize::Coins250);
}

TEST(SlotPrizeDraw, TheFirstDrawOfAProfileIsAlwaysThreeUpgradePoints) {
    SlotDrawState fresh = Settled();
    fresh.ownedCars = 1;
    fresh.firstUpgradePointWon = false;
    fresh.firstCarWon = false;
    // Whatever the number drawn, even a character's.
    const SlotDrawResult result = DrawSlotPrize(fresh, Draws({1}));
    EXPECT_EQ(result.prize, SlotPrize::UpgradePoint3);
    EXPECT_EQ(result.upgradeCarId, 5);
    EXPECT_TRUE(result.firstUpgradePointSpent);

    // With nothing to upgrade the same draw pays 50 coins, and the first prize is used up all the same.
    fresh.upgradableCars.clear();
    const SlotDrawResult coins = DrawSlotPrize(fresh, Draws({80}));
    EXPECT_EQ(coins.prize, SlotPrize::Coins125);
    EXPECT_EQ(coins.coins, 50);
    EXPECT_TRUE(coins.firstUpgradePointSpent);
}

TEST(SlotPrizeDraw, UntilTheFirstCharacterIsWonEveryDrawLandsOnOne) {
    SlotDrawState one = Settled();
    one.ownedCars = 1;
    one.firstCarWon = false;
    for (int r : {1, 40, 100}) EXPECT_EQ(DrawSlotPrize(one, Draws({r})).prize, SlotPrize::Car) << r;

    // With no character left to win, the forced draw repeats its 1000 times and pays 50 coins.
    one.lockedCarExists = false;
    int asked = 0;
    const SlotDrawResult result = DrawSlotPrize(one, Draws(std::deque<int>(1000, 50), &asked));
    EXPECT_EQ(asked, 1000);
    EXPECT_EQ(result.prize, SlotPrize::Coins125);
    EXPECT_EQ(result.coins, 50);
}

TEST(SlotPrizeDraw, AnEmptyCharacterOrArenaBucketDrawsAgain) {
    SlotDrawState state = Settled();
    state.lockedCarExists = false;
    state.lockedLevelExists = false;
    // A character, then an arena, then 2 upgrade points.
    EXPECT_EQ(DrawSlotPrize(state, Draws({2, 10, 60})).prize, SlotPrize::UpgradePoint2);
}

TEST(SlotPrizeDraw, WithEverythingOwnedAndUpgradedOnlyCoinsRemain) {
    SlotDrawState done = Settled();
    done.lockedCarExists = false;
    done.lockedLevelExists = false;
    done.upgradableCars.clear();
    std::map<int, int> paid;
    for (int r = 16; r <= 80; ++r) ++paid[DrawSlotPrize(done, Draws({r})).coins];
    EXPECT_EQ(paid[50], 63);
    EXPECT_EQ(paid[75], 2);
    EXPECT_EQ(paid.size(), 2u);
}

}  // namespace
}  // namespace kelto
