/*
 * Checks rewarded videos at two levels. The adapter holds one waiting action until the host
 * answers, and its test plays the host by hand through Frame and OnReward. The helper pays coins
 * or tickets and has run the caller's action by the time its call returns, so its tests look at
 * the results straight after the call.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/game/game_manager.h"
#include "engine/platform/video_host.h"
#include "engine/scene/world.h"
#include "match/scene/match_state.h"
#include "save/player_data_object.h"
#include "services/ads/ads_helper.h"
#include "services/ads/ostwin_adapter.h"
#include "support/game_boot.h"

namespace kelto {
namespace {

TEST(OstwinAdapter, TheHostsWatchedAnswerRunsTheLatestActionOnceInALaterFrame) {
    int first = 0, second = 0;
    OstwinAdapter::ShowRewardVideoAd([&first] { ++first; });
    // The second request replaces the first while it waits, so one answer runs one action.
    OstwinAdapter::ShowRewardVideoAd([&second] { ++second; });
    EXPECT_EQ(first + second, 0) << "never in the asking frame";
    VideoHost::Current().Frame();
    EXPECT_EQ(first, 0) << "a replaced request is not paid";
    EXPECT_EQ(second, 1);
    // The action was used up by the answer before, so this one finds nothing to run.
    OstwinAdapter::OnReward("1");
    VideoHost::Current().Frame();
    EXPECT_EQ(second, 1) << "a second answer for the same video pays nothing";

    int third = 0;
    OstwinAdapter::ShowRewardVideoAd([&third] { ++third; });
    OstwinAdapter::OnReward("0");
    EXPECT_EQ(third, 0);
    EXPECT_TRUE(OstwinAdapter::Waiting()) << "a video not watched leaves the action waiting";
}

TEST(AdsHelper, PaysCoinsAndTicketsOnceAndRunsTheWatchedActionBeforeReturning) {
    testing::GameBoot boot;
    GameManager& game = boot.ToMenu();
    AdsHelper* ads = AdsHelper::Instance();
    ASSERT_NE(ads, nullptr);
    ASSERT_TRUE(ads->IsAdReady());
    PlayerDataObject& profile = game.PlayerData();

    struct Case {
        const char* from;
        int coins;
    };
    for (const Case& row : {Case{"IAP Menu", 40}, {"Big reward 1p", 120}}) {
        // Read again for each row, so the difference is the pay of one ad. With a multiplier of 2,
        // the row of 40 would have to add 80.
        const int before = profile.coins();
        int watched = 0;
        ads->ShowRewardedAd("coins", AdRewardType::Coins, row.from, row.coins, [&watched] { ++watched; });
        EXPECT_EQ(watched, 1) << row.from;
        EXPECT_EQ(profile.coins() - before, row.coins * GameManager::GetRewardMultiplier()) << row.from;
        EXPECT_TRUE(game.SaveRequested());
    }
    const int tickets = profile.tickets;
    // The amount is 0 and a ticket is still paid, so the ticket count does not come from that
    // argument.
    ads->ShowRewardedAd("tickets", AdRewardType::Tickets, "DailyTicketExtra", 0);
    EXPECT_EQ(profile.tickets, tickets + 1);
    // A type the caller pays pays nothing here.
    const int coins = profile.coins();
    ads->ShowRewardedAd("LastChance", AdRewardType::LastChance, "LastChance", 500);
    EXPECT_EQ(profile.coins(), coins);
}

TEST(AdsHelper, BeforeItsStartUpARequestTakesTheSkippedOrElseTheNotAvailableAction) {
    World::Clear();
    SceneObject& holder = SceneObject::Create("Ads");
    // The helper is added by hand and no frame runs, so it has not started when the requests come.
    AdsHelper& ads = holder.Add<AdsHelper>();
    int skipped = 0, unavailable = 0, watched = 0;
    // Both fallbacks are given here and only the skipped one runs. The next call passes null for
    // it and so falls to the not available one, which leaves each counter at 1.
    ads.ShowRewardedAd(
        "coins", AdRewardType::Coins, "Big reward 1p", 45, [&] { ++watched; }, [&] { ++skipped; }, "",
        [&] { ++unavailable; });
    ads.ShowRewardedAd(
        "coins", AdRewardType::Coins, "Big reward 1p", 45, [&] { ++watched; }, nullptr, "", [&] { ++unavailable; });
    EXPECT_EQ(watched, 0);
    EXPECT_EQ(skipped, 1);
    EXPECT_EQ(unavailable, 1);
    World::Clear();
}

}  // namespace
}  // namespace kelto
