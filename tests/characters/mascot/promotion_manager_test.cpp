#include "characters/mascot/promotion_manager.h"

#include <gtest/gtest.h>

#include <map>

#include "core/game/game_manager.h"
#include "core/game_phase.h"
#include "save/player_data_object.h"
#include "support/game_boot.h"
#include "support/recording_menu_screen.h"

namespace kelto {
namespace {

/// A profile in which only the given promotions can pass their own conditions.
struct Mascot {
    testing::GameBoot boot;
    GameManager& game = boot.ToMenu();
    PlayerDataObject& p = game.PlayerData();
    PromotionManager& promotions = PromotionManager::Of(game);

    Mascot() {
        p.gamePhase = GamePhase::SkippedFlow;
        p.waitingForNewLevel = true;         // 101 off
        p.fbLikeRewardReclaimed = true;      // 102 off
        p.SetCoins(0);                       // 103 off
        p.characterUpgradePoints.emplace();  // 104 off
        p.seenPromotionItems.reset();
        p.seenPromotionItemsCount = 0;
    }
    /// The id the mascot would show next, recorded as shown; 0 when none.
    int Next() {
        promotions.SetupNextPromotionItem();
        const PromotionItem* item = promotions.GetNextPromotionItem();
        promotions.ConsumeNextPromotionItem();
        return item ? item->id : 0;
    }
};

TEST(Promotions, TheOnboardingRewardComesEveryTimeAndNothingIsRecordedWhenNothingPasses) {
    Mascot t;
    EXPECT_EQ(t.Next(), 0);
    EXPECT_EQ(t.p.seenPromotionItemsCount, 0);
    EXPECT_FALSE(t.p.seenPromotionItems);
    t.p.gamePhase = GamePhase::NodeUnlocked;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(t.Next(), PromotionData::TicketsRewardId);
    EXPECT_EQ(t.p.seenPromotionItemsCount, 3);
    EXPECT_EQ((*t.p.seenPromotionItems->Find(PromotionData::TicketsRewardId))->times, 3);
}

TEST(Promotions, AShownPromotionWaitsForItsDelayAndForOthersToBeShown) {
    Mascot t;
    t.p.fbLikeRewardReclaimed = false;  // 102 alone
    EXPECT_EQ(t.Next(), 102);
    EXPECT_EQ(t.Next(), 0);  // within 1800 s
    auto& record = *t.p.seenPromotionItems->Find(102);
    record->lastDateTime.ticks -= 1801 * TicksPerSecond;
    EXPECT_EQ(t.Next(), 0);  // no other promotion shown since
    t.p.seenPromotionItemsCount += 2;
    EXPECT_EQ(t.Next(), 102);
}

TEST(Promotions, TheDrawFollowsThePriorities) {
    Mascot t;
    t.p.characterUpgradePoints->Add(0, 16);  // 104, priority 95
    t.p.fbLikeRewardReclaimed = false;       // 102, priority 85
    std::map<int, int> drawn;
    for (int i = 0; i < 1800; ++i) {
        t.promotions.SetupNextPromotionItem();
        ASSERT_TRUE(t.promotions.IsNextPromotionItemAvailable());
        ++drawn[t.promotions.GetNextPromotionItem()->id];
        t.promotions.ConsumeNextPromotionItem();
        // Shows are forgotten, so that every draw sees the same two candidates.
        t.p.seenPromotionItems.reset();
    }
    EXPECT_EQ(drawn.size(), 2u);
    // 85 of 179 draws for 102: about 855 of 1800.
    EXPECT_NEAR(drawn[102], 855, 90);
}

TEST(Promotions, AFreshProfileMeetsNoPromotionThatWaitsForEarlierOnes) {
    Mascot t;
    t.game.activeCampaigns["Velkora"] = {"ALL"};  // 105 passes its own condition, minIndex 3
    EXPECT_EQ(t.Next(), 0);
    t.p.seenPromotionItemsCount = 3;
    EXPECT_EQ(t.Next(), 105);
}

// The spend-coins promotion's button takes the player to the slot machine.
TEST(Promotions, TheSpendCoinsButtonGoesToTheCasino) {
    testing::RecordingMenuScreen screen;
    for (const PromotionItem& item : PromotionData::PromotionItems()) {
        if (item.id != 103) continue;
        ASSERT_TRUE(item.btn1Delegate);
        item.btn1Delegate(screen);
    }
    EXPECT_EQ(screen.went, std::vector<Menus>{Menus::Casino});
}

}  // namespace
}  // namespace kelto
