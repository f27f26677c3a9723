/*
 * Checks how a gain of coins reaches the counter on the bar: first the arithmetic that splits it
 * into flying coins of four values, then the counter itself in the booted menus. Without a source
 * the number jumps to the new balance; with one, the gain sits in a buffer and the number lags
 * behind until the coins land.
 */
#include "economy/coins/coin_count_updater.h"

#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "menus/menu_boot.h"
#include "save/player_data_object.h"

namespace kelto {
namespace {

TEST(CoinCountUpdater, AGainFliesAsFewBigCoinsAndManySmallOnesThatAddUpToIt) {
    struct Case {
        int gain;
        std::array<int, 4> split;  // ones, tens, hundreds, thousands
    };
    // The split must lose nothing: 250 is 40 ones and 21 tens, and 1000 is 70 ones, 63 tens and 3
    // hundreds, or 70 + 630 + 300.
    for (const Case& c : {Case{10, {10, 0, 0, 0}}, Case{250, {40, 21, 0, 0}}, Case{1000, {70, 63, 3, 0}},
                          Case{123456, {16, 24, 22, 121}}, Case{7, {7, 0, 0, 0}}}) {
        const std::array<int, 4> split = CoinCountUpdater::ParticleSplit(c.gain);
        EXPECT_EQ(split, c.split) << c.gain;
        EXPECT_EQ(split[0] + split[1] * 10 + split[2] * 100 + split[3] * 1000, c.gain) << c.gain;
    }
}

TEST(CoinCountUpdater, TheBarsCounterShowsTheBalanceAndAGainWithoutASourceAtOnce) {
    testing::MenuBoot boot;
    auto* counter = World::FindObjectOfType<CoinCountUpdater>();
    ASSERT_NE(counter, nullptr);
    const Text* count = counter->Owner().Find("Count")->Get<Text>();
    PlayerDataObject& profile = GameManager::Instance()->PlayerData();
    testing::MenuBoot::Frames(2);
    EXPECT_EQ(count->text, std::to_string(profile.coins()));
    // Guards the next step, since a source still set here would make the gain fly.
    ASSERT_FALSE(CoinCountUpdater::HasSource());
    profile.SetCoins(profile.coins() + 250);
    testing::MenuBoot::Frames(2);
    EXPECT_EQ(count->text, std::to_string(profile.coins()));
    EXPECT_EQ(counter->ItemBuffer(), 0);
    // With a source the gain flies, and the number counts up as the coins land.
    CoinCountUpdater::CoinsAddedFrom({0, 0, 0});
    profile.SetCoins(profile.coins() + 100);
    testing::MenuBoot::Frames(2);
    // The buffer holds what has not landed yet, so the number shown is the balance less the
    // buffer: here 100 behind, and level again once the buffer is 0.
    EXPECT_EQ(counter->ItemBuffer(), 100);
    EXPECT_EQ(count->text, std::to_string(profile.coins() - 100));
    testing::MenuBoot::Seconds(3);
    EXPECT_EQ(counter->ItemBuffer(), 0);
    EXPECT_EQ(count->text, std::to_string(profile.coins()));
    EXPECT_FALSE(CoinCountUpdater::HasSource());
}

}  // namespace
}  // namespace kelto
