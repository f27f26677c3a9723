/*
 * Checks the achievement table and how progress towards it is found. Progress has two sources, the
 * counts in the player's profile and the values reported through SetAchievementValue, and an
 * achievement is achieved once its type's progress reaches its required amount. Several entries
 * can share a type, so one progress value may achieve some of them and not the others.
 */
#include "progression/statistics/kelto_achievement_manager.h"

#include <gtest/gtest.h>

#include <map>

#include "save/player_data_object.h"
#include "support/game_boot.h"

namespace kelto {
namespace {

TEST(KeltoAchievementManager, TheGameManagerMakesTheTableOfTwelveAndAskingForThemStartsNoSignInWithoutAService) {
    testing::GameBoot boot;
    GameManager& game = boot.ToMenu();
    KeltoAchievementManager& achievements = KeltoAchievementManager::Of(game);
    ASSERT_EQ(achievements.Achievements().size(), 12u);
    // Filled in table order, so the comparisons below fix the order of the amounts within a type
    // as well as their values.
    std::map<AchievementType, std::vector<int>> amounts;
    for (const auto& achievement : achievements.Achievements()) {
        EXPECT_FALSE(achievement.achievementKey.empty());
        amounts[achievement.type].push_back(achievement.requiredAmount);
    }
    EXPECT_EQ(amounts[AchievementType::WinSoccerGames], (std::vector<int>{10, 200}));
    EXPECT_EQ(amounts[AchievementType::UnlockCharacters], std::vector<int>{4});
    EXPECT_EQ(amounts[AchievementType::LeagueReached], (std::vector<int>{4, 5, 6}));

    // The service is this machine: ready at once, and no sign-in to wait for.
    game.loadingSocial = false;
    // False here does not mean failure: it says that no sign-in is under way, while Initialized
    // answers true straight after.
    EXPECT_FALSE(achievements.Initialize());
    EXPECT_FALSE(game.loadingSocial) << "a sign-in that nothing answers would show as loading for ever";
    EXPECT_TRUE(achievements.Initialized());
}

TEST(KeltoAchievementManager, ProgressComesFromThePlayersRecordsOrTheBestReportedAndAchievesAtItsAmount) {
    testing::GameBoot boot;
    GameManager& game = boot.ToMenu();
    KeltoAchievementManager& achievements = KeltoAchievementManager::Of(game);
    PlayerDataObject& p = game.PlayerData();
    p.statistics->footballMatchesWon = 12;
    p.statistics->football2PMatchesPlayed = 3;
    p.statistics->upgradePointsUsed = 20;
    // The map is optional and has to exist before records can be added to it.
    p.MissionStates.emplace();
    using State = MissionDataObject::MissionStateEnum;
    // Played and starred missions both count as complete and Unplayed does not, so these three
    // records give a progress of 2.
    for (auto [id, state] : {std::pair{1, State::Played}, {2, State::Star3}, {3, State::Unplayed}})
        p.MissionStates->Add(id, Box<MissionDataObject>(MissionDataObject(state)));
    // Reported progress keeps its best, and what the records count wins over a smaller report.
    achievements.SetAchievementValue(AchievementType::LeagueReached, 5);
    achievements.SetAchievementValue(AchievementType::LeagueReached, 4);
    achievements.SetAchievementValue(AchievementType::WinSoccerGames, 2);
    struct Case {
        AchievementType type;
        int progress;
    };
    // Multiplayer progress is read from the two-player matches played, and clips, with neither a
    // record nor a report, stand at 0.
    for (const Case& c : {Case{AchievementType::WinSoccerGames, 12}, Case{AchievementType::PlayMultiplayerMatches, 3},
                          Case{AchievementType::CompleteMissions, 2}, Case{AchievementType::UseUpgradePoints, 20},
                          Case{AchievementType::LeagueReached, 5}, Case{AchievementType::ShareClips, 0}})
        EXPECT_EQ(achievements.Progress(c.type), c.progress) << static_cast<int>(c.type);
    // 12 wins reach 10 but not 200, a league of 5 reaches 4 and 5 but not 6, and 20 points used
    // meet their amount exactly. The keys are collected in table order, which the expected list
    // follows.
    std::vector<std::string> achieved;
    for (const auto& achievement : achievements.Achievements())
        if (achievements.Achieved(achievement)) achieved.push_back(achievement.achievementKey);
    EXPECT_EQ(achieved, (std::vector<std::string>{"win_10_football_games", "use_20_upgrade_points", "reach_league_4",
                                                  "reach_league_5"}));
}

}  // namespace
}  // namespace kelto
