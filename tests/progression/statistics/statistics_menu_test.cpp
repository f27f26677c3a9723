/*
 * Opens the statistics screen in a booted game and checks the texts of its tiles and the rows of
 * its achievements tab against values written into the profile. The tiles must exist before they
 * can be read, so the screen is activated and given a frame first.
 */
#include "progression/statistics/statistics_menu.h"

#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "menus/screens/menu_handler.h"
#include "progression/statistics/achievements_list.h"
#include "save/player_data_object.h"
#include "support/game_boot.h"

namespace kelto {
namespace {

// The screen as the handler holds it, made active: its tiles are made when it first is.
StatisticsMenu* Screen() {
    // The result is null when there is no handler or it holds no such screen, and callers check
    // for it or rely on the screen being there.
    MenuHandler* handler = World::FindObjectOfType<MenuHandler>();
    SceneObject* screen = handler ? handler->GetMenu(Menus::Statistics) : nullptr;
    if (!screen) return nullptr;
    screen->SetActive(true);
    World::Frame(testing::GameBoot::Frame);
    return screen->Get<StatisticsMenu>();
}

TEST(StatisticsMenu, TheEighteenTilesShowTheProfileAsItIsWhenTheScreenOpens) {
    testing::GameBoot boot;
    PlayerDataObject& p = boot.ToMenu().PlayerData();
    StatisticsMenu* screen = Screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->EntriesCount(), 18);
    EXPECT_EQ(screen->Tiles().size(), 18u);

    // The profile changes after the screen is already active, so the new values are shown only
    // once WillEnterMenu has run again.
    p.openCarIds->Clear();
    // 7 of 14 characters gives the 50.0% of tile 0.
    for (int car = 1; car <= 7; ++car) p.openCarIds->Add(car);
    p.statistics->gamesWon1PScore = 12;
    p.statistics->kotAverageScore = 3.456f;
    p.statistics->totalPlayTimeHours = 1.5f;
    // Helmets are the skin sets' heads beyond each character's two defaults: three sets for each of 14.
    p.UnlockedParts->Add("NightformulaSkinHelmet");
    p.UnlockedParts->Add("UpgradedtankSkinCar");  // a body, not a helmet
    screen->WillEnterMenu();
    // Looks the text up by tile index and child name on each call, so it reads what the tile shows
    // at that moment.
    auto value = [&](int tile) { return screen->Tiles()[tile]->Find("Value")->Get<Text>()->text; };
    EXPECT_EQ(value(0), "7/14    50.0%");
    // One helmet of 3 × 14 = 42 is 2.38%, shown as 2.4%; had the car body been counted too, this
    // would read 2/42.
    EXPECT_EQ(value(1), "1/42    2.4%");
    EXPECT_EQ(value(5), "12");
    EXPECT_EQ(value(7), "3.46");
    EXPECT_EQ(value(15), "1.50");
}

TEST(AchievementsList, CountsWhatTheProfileKeepsAndNothingWhereItKeepsNothing) {
    testing::GameBoot boot;
    PlayerDataObject& p = boot.ToMenu().PlayerData();
    p.statistics->footballMatchesWon = 11;
    p.statistics->upgradePointsUsed = 3;
    EXPECT_EQ(AchievementsList::Progress(AchievementType::WinSoccerGames), 11);
    EXPECT_EQ(AchievementsList::Progress(AchievementType::UseUpgradePoints), 3);
    EXPECT_EQ(AchievementsList::Progress(AchievementType::UnlockCharacters), static_cast<int>(p.openCarIds->Count()));
    // -1 marks a type for which the profile keeps no count, which 0 would not tell apart from no
    // progress yet.
    EXPECT_EQ(AchievementsList::Progress(AchievementType::ShareClips), -1);
    Screen()->OpenTab(2);
    // The rows are looked up after a frame has run on the newly opened tab.
    World::Frame(testing::GameBoot::Frame);
    SceneObject* rows = World::FindByPathEnding("Panel/Achievements/Content", true);
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->Children().size(), 12u);
    EXPECT_TRUE(rows->Children()[0]->Find("Done")->ActiveSelf());    // 10 wins
    EXPECT_FALSE(rows->Children()[1]->Find("Done")->ActiveSelf());   // 200 wins
    // The profile has 11 wins, but the row shows no more than the amount required.
    EXPECT_EQ(rows->Children()[0]->Find("Count")->Get<Text>()->text, "10/10");
}

}  // namespace
}  // namespace kelto
