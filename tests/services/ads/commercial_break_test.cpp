/*
 * Checks how the settings of the last match become a source label, and how the reward dialog's
 * offer and payout follow from the player's energy. Each dialog test builds a Reward, which boots
 * the menus, sets the balances and shows the dialog. The test reads the offer, closes the dialog,
 * lets the video host run one frame and then gives the menus a second before it looks at the
 * profile.
 */
#include "services/ads/commercial_break.h"

#include <gtest/gtest.h>

#include "core/game/game_manager.h"
#include "economy/rewards/video_reward_dialog.h"
#include "engine/platform/video_host.h"
#include "engine/ui/text.h"
#include "menus/menu_boot.h"
#include "save/player_data_object.h"

namespace kelto {
namespace {

using testing::MenuBoot;

TEST(CommercialBreak, TheSourceNamesTheMatchJustPlayed) {
    MenuBoot boot;
    MatchSettings& match = GameManager::Instance()->matchSettings;
    struct Case {
        GameMode mode;
        bool p2Computer;
        const char* source;
    };
    // The first row spells out Case because a brace list takes its element type from it. Football
    // and SecretSoccer appear with both computer flags, since their label changes with the second
    // player.
    for (const Case& c : {Case{GameMode::Football, true, "Versus1P"},
                          {GameMode::Football, false, "Versus2P"},
                          {GameMode::FootballMission, true, "Missions"},
                          {GameMode::SecretSoccer, true, "SuperSoccer1P"},
                          {GameMode::SecretSoccer, false, "SuperSoccer2P"},
                          {GameMode::Tournament, true, "Tournament"},
                          {GameMode::Classic, true, "undefined"}}) {
        // The settings belong to the shared GameManager, so both fields are set for each row and
        // nothing carries over from the row before.
        match.gameMode = c.mode;
        match.p2AIOn = c.p2Computer;
        EXPECT_EQ(CommercialBreak::SourceLabel(), c.source) << c.source;
    }
}

/// The reward dialog as the break leaves it over the menus.
struct Reward : MenuBoot {
    VideoRewardDialog* dialog = nullptr;

    explicit Reward(bool roomForEnergy) {
        // Twenty below the cap leaves the reward of 10 whole: it ends at the cap minus 10, so no
        // clipping can hide a wrong amount.
        profile.energy = roomForEnergy ? profile.maxEnergy - 20 : profile.maxEnergy;
        profile.tickets = 0;
        profile.SetCoins(100);
        dialog = DialogManager::GetDialog<VideoRewardDialog>();
        dialog->Show(CommercialBreak::RewardCoins, CommercialBreak::RewardEnergy);
        Seconds(1.5f);
    }
    // The path must name an object that has a Text, as neither lookup is checked.
    std::string TextAt(const char* path) const { return dialog->Owner().Find(path)->Get<Text>()->text; }
    bool Shows(const char* path) const { return dialog->Owner().Find(path)->ActiveSelf(); }
};

TEST(VideoRewardDialog, WithRoomItOffersCoinsEnergyAndATicketForOneMoreVideo) {
    Reward reward(true);
    ASSERT_EQ(MenuBoot::Dialogs().ActiveDialog(), reward.dialog);
    EXPECT_TRUE(reward.Shows("Frame/Content"));
    EXPECT_FALSE(reward.Shows("Frame/GoldOnly"));
    EXPECT_EQ(reward.TextAt("Frame/Content/Coins/Amount"), "+10");
    EXPECT_EQ(reward.TextAt("Frame/Content/Energy/Amount"), "+10");
    const int energy = reward.profile.energy;

    // Nothing is paid before the video; the host answers in a later frame.
    reward.dialog->OnClickedClose();
    MenuBoot::Frames(1);
    EXPECT_EQ(reward.profile.coins(), 100);
    VideoHost::Current().Frame();
    MenuBoot::Seconds(1);
    EXPECT_EQ(reward.profile.coins(), 110);
    EXPECT_EQ(reward.profile.tickets, 1);
    EXPECT_EQ(reward.profile.energy, energy + 10);
    EXPECT_EQ(MenuBoot::Dialogs().ActiveDialog(), nullptr);
}

TEST(VideoRewardDialog, AtTheEnergyCapItOffersCoinsAlone) {
    Reward reward(false);
    EXPECT_FALSE(reward.Shows("Frame/Content"));
    EXPECT_TRUE(reward.Shows("Frame/GoldOnly"));
    EXPECT_EQ(reward.TextAt("Frame/GoldOnly/Coins/Amount"), "+10");
    // The back key claims as the button does.
    MenuBoot::BackKey();
    VideoHost::Current().Frame();
    MenuBoot::Seconds(1);
    EXPECT_EQ(reward.profile.coins(), 110);
    EXPECT_EQ(reward.profile.tickets, 0);
}

}  // namespace
}  // namespace kelto
