#include "progression/achievements/kelto_achievement_manager.h"

#include <gtest/gtest.h>

#include <map>

#include "support/game_boot.h"

namespace kelto {
namespace {

TEST(KeltoAchievementManager, TheGameManagerMakesTheTableOfTwelveAndAskingForThemStartsTheSignIn) {
    testing::GameBoot boot;
    GameManager& game = boot.ToMenu();
    KeltoAchievementManager& achievements = game.SAM();
    ASSERT_EQ(achievements.Achievements().size(), 12u);
    std::map<AchievementType, std::vector<int>> amounts;
    for (const auto& achievement : achievements.Achievements()) {
        EXPECT_FALSE(achievement.achievementKey.empty());
        amounts[achievement.type].push_back(achievement.requiredAmount);
    }
    EXPECT_EQ(amounts[AchievementType::WinSoccerGames], (std::vector<int>{10, 200}));
    EXPECT_EQ(amounts[AchievementType::UnlockCharacters], std::vector<int>{4});
    EXPECT_EQ(amounts[AchievementType::LeagueReached], (std::vector<int>{4, 5, 6}));

    game.loadingSocial = false;
    achievements.Initialize();
    EXPECT_TRUE(game.loadingSocial) << "no service is signed in, so the game shows it signing in";
    EXPECT_FALSE(achievements.Initialized());
}

}  // namespace
}  // namespace kelto
