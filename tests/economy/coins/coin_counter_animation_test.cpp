/*
 * Covers the coin displays: a counter that runs up to a new balance, the width of the bar, the
 * number of flying coins and the floating text of a gain or loss. The two animated ones are built
 * on bare objects under the booted menus' canvas and checked by stepping time, while the two size
 * rules are checked as plain functions on tables of values.
 */
#include "economy/coins/coin_counter_animation.h"

#include <gtest/gtest.h>

#include "economy/coins/coin_bar.h"
#include "economy/coins/coin_updater.h"
#include "economy/coins/show_coin_update.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "menus/menu_boot.h"
#include "save/player_data_object.h"

namespace kelto {
namespace {

using testing::MenuBoot;

TEST(CoinCounterAnimation, AGainWaitsForItsCoinsToFlyThenClosesInByATwentySixthAFrame) {
    MenuBoot boot;
    SceneObject& bar = SceneObject::Create("Bar", World::Find("Canvas"));
    bar.Add<RectTransform>();
    const Text& text = bar.Add<Text>();
    auto& counter = bar.Add<CoinCounterAnimation>();
    MenuBoot::Frames(1);
    PlayerDataObject& profile = GameManager::Instance()->PlayerData();
    // Set without PlayCoins, the balance appears on the next frame, which gives the count a known
    // start of 5000.
    profile.SetCoins(5000);
    MenuBoot::Frames(1);
    EXPECT_EQ(text.text, "5000");
    profile.SetCoins(6001);
    counter.PlayCoins(1001, true);
    MenuBoot::Seconds(0.5f);
    EXPECT_EQ(text.text, "5000") << "the coins are still flying";
    MenuBoot::Seconds(0.25f);
    // The count has begun: each frame closes a 26th of what is left, and the last coins go one a frame.
    std::vector<int> shown{counter.Shown()};
    for (int i = 0; i < 3; ++i) {
        MenuBoot::Frames(1);
        shown.push_back(counter.Shown());
    }
    // Integer division makes the steps shrink: from 5000 the first is 1001 / 26 = 38, giving 5038,
    // and the next 963 / 26 = 37. With fewer than 26 left the quotient is 0, so the floor of 1 is
    // what lets the count arrive.
    for (size_t i = 1; i < shown.size(); ++i)
        EXPECT_EQ(shown[i] - shown[i - 1], std::max((6001 - shown[i - 1]) / 26, 1)) << i;
    MenuBoot::Seconds(3);
    EXPECT_EQ(text.text, "6001");
    EXPECT_EQ(counter.State(), CoinCounterAnimation::CounterState::NotStarted);
}

TEST(CoinCounterAnimation, TheBarWidensWithEachDigitPastThree) {
    // Ten units for each digit past the third: 999 needs none, and 1000000 with its seven digits
    // needs 40.
    for (auto [balance, extra] : {std::pair{999, 0}, {1000, 10}, {99999, 20}, {100000, 30}, {1000000, 40}})
        EXPECT_EQ(CoinBar::ExtraWidth(balance), extra) << balance;
}

TEST(CoinUpdater, ItsFlyingCoinsGrowWithTheGainAndEverSlowerForBigOnes) {
    // From 200 to 100000 the gain grows 500 times but the particles only double, which keeps big
    // gains drawable.
    for (auto [gain, particles] : {std::pair{1, 5}, {10, 25}, {200, 200}, {100000, 400}})
        EXPECT_EQ(CoinUpdater::ParticlesFor(gain), particles) << gain;
}

TEST(ShowCoinUpdate, AGainShowsWithAPlusALossBareAndNothingShowsNothing) {
    MenuBoot boot;
    SceneObject& pop = SceneObject::Create("Pop", World::Find("Canvas"));
    pop.Add<RectTransform>();
    Text& text = pop.Add<Text>();
    // A text that Show would not write itself, so finding it unchanged proves that a zero returns
    // before touching it.
    text.text = "unchanged";
    auto& update = pop.Add<ShowCoinUpdate>();
    MenuBoot::Frames(1);
    update.Show(0);
    EXPECT_EQ(text.text, "unchanged");
    update.Show(-5);
    EXPECT_EQ(text.text, "-5");
    update.Show(25);
    EXPECT_EQ(text.text, "+25");
    // It grows to twice its size in two seconds, fading out in the second.
    MenuBoot::Seconds(1);
    // Halfway through the two seconds the scale is 1 + 1/2; the tolerance allows for whole frames.
    // After 2.2 seconds it must be exactly 2, so the growth stops at its end.
    EXPECT_NEAR(pop.LocalScale().x, 1.5f, 0.05f);
    EXPECT_GT(text.color.a, 0.9f);
    MenuBoot::Seconds(1.2f);
    EXPECT_FLOAT_EQ(pop.LocalScale().x, 2);
    EXPECT_FLOAT_EQ(text.color.a, 0);
}

}  // namespace
}  // namespace kelto
