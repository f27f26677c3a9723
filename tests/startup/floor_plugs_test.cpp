#include "startup/floor_plugs.h"

#include <gtest/gtest.h>

#include "core/game/player_settings.h"
#include "economy/rewards/video_reward_dialog.h"
#include "engine/platform/stored_settings.h"
#include "menus/menu_boot.h"
#include "progression/statistics/kelto_achievement_manager.h"
#include "services/ads/commercial_break.h"

namespace kelto {
namespace {

using testing::MenuBoot;

// What the core asks upward reaches the game around it once the start-up has run: a character bought with coins
// counts towards its achievement, and a watched commercial break offers its reward over the menus.
TEST(FloorPlugs, TheStartUpLetsTheCoreReachTheAchievementsAndTheRewardDialog) {
    MenuBoot boot;
    KeltoAchievementManager::Of(boot.game).Initialize();
    boot.profile.SetCoins(GameManager::CharacterPrice);
    ASSERT_TRUE(boot.game.BuyCharacter(9));
    EXPECT_EQ(PlayerSettings().GetInt(KeltoAchievementManager::ProgressSetting(AchievementType::UnlockCharacters), 0),
              boot.profile.statistics->charactersUnlocked);

    SceneObject::Create("Break").Add<CommercialBreak>().EndCommercialBreak();
    MenuBoot::Seconds(1.5f);
    EXPECT_NE(dynamic_cast<VideoRewardDialog*>(MenuBoot::Dialogs().ActiveDialog()), nullptr);
}

}  // namespace
}  // namespace kelto
