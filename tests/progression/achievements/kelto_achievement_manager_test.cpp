/*
 * Boots the game to its menu and checks the achievement table that the game manager holds, then
 * that asking to sign in reports false and leaves both the loading flag and the initialised state
 * off.
 */
#include "progression/achievements/kelto_achievement_manager.h"

#include <gtest/gtest.h>

#include <map>

#include "support/game_boot.h"

namespace kelto {
namespace {

TEST(KeltoAchievementManager, TheGameManagerMakesTheTableOfTwelveAndAskingForThemStartsNoSignInWithoutAService) {
    testing::GameBoot boot;
    GameManager& game = boot.ToMenu();
    KeltoAchievementManager& achievements = game.SAM();
    ASSERT_EQ(achievements.Achievements().size(), 12u);
    // Amounts are grouped by type in table order, so the vectors below also fix the order of the
    // steps, such as 10 wins before 200.
    std::map<AchievementType, std::vector<int>> amounts;
    for (const auto& achievement : achievements.Achievements()) {
        EXPECT_FALSE(achievement.achievementKey.empty());
        amounts[achievement.type].push_back(achievement.requiredAmount);
    }
    EXPECT_EQ(amounts[AchievementType::WinSoccerGames], (std::vector<int>{10, 200}));
    EXPECT_EQ(amounts[AchievementType::UnlockCharacters], std::vector<int>{4});
    EXPECT_EQ(amounts[AchievementType::LeagueReached], (std::vector<int>{4, 5, 6}));

    // Cleared first, so that the check after Initialize shows what that call did to it.
    game.loadingSocial = false;
    EXPECT_FALSE(achievements.Initialize()) << "there is no service to sign in to";
    EXPECT_FALSE(game.loadingSocial) << "a sign-in that nothing answers would show as loading for ever";
    EXPECT_FALSE(achievements.Initialized());
}

}  // namespace
}  // namespace kelto
