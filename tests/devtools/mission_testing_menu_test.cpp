/*
 * Presses the mission testing page's commands and checks the game's debug date, the challenge
 * strength and a label. The fixture turns the debug flag on, boots to the menu and adds a page.
 * Press and SetDate change the state and then call Refresh by hand, which makes the date from the
 * three counters. In a debug build the game's clock takes that date once the counters have left
 * their first values.
 */
#include "devtools/menus/mission_testing_menu.h"

#include <gtest/gtest.h>

#include "core/game/game_manager.h"
#include "engine/assets/assets.h"
#include "engine/assets/content_node.h"
#include "engine/base/build_flags.h"
#include "engine/platform/clock.h"
#include "engine/ui/text.h"
#include "save/player_data_object.h"
#include "support/game_boot.h"

namespace kelto {
namespace {

struct DebugClock : ::testing::Test {
    void SetUp() override {
        was = IsDebugBuild();
        // The debug flag belongs to the whole program, so its earlier value is kept and put back
        // in TearDown.
        SetDebugBuild(true);
        game = &boot.ToMenu();
        panel = &SceneObject::Create("MissionTesting").Add<MissionTestingMenu>();
    }
    void TearDown() override { SetDebugBuild(was); }
    /// Presses a command `times` times, each followed by the page's frame.
    void Press(int code, int times = 1) {
        for (int i = 0; i < times; ++i) {
            panel->OnClick(code);
            panel->Refresh();
        }
    }
    void SetDate(int year, int month, int day) {
        game->currentYear = year;
        game->currentMonth = month;
        game->currentDay = day;
        panel->Refresh();
    }
    bool was = false;
    testing::GameBoot boot;
    GameManager* game = nullptr;
    MissionTestingMenu* panel = nullptr;
};

TEST_F(DebugClock, TheCountersWrapAndTheChallengeStrengthStartsOver) {
    // Twelve presses for the month and 31 for the day end on 1 again. Further down, three presses
    // take the year to 2020, and command 9 brings back 2017.
    Press(7, 12);
    EXPECT_EQ(game->currentMonth, 1);
    Press(8, 31);
    EXPECT_EQ(game->currentDay, 1);
    game->PlayerData().AIDifficultyChallenges = 30;
    Press(12);
    EXPECT_EQ(game->PlayerData().AIDifficultyChallenges, 0);
    Press(6, 3);
    EXPECT_EQ(game->currentYear, 2020);
    Press(9);
    EXPECT_EQ(game->currentYear, 2017);
}

TEST_F(DebugClock, TheComposedDateIsTheClockOnceAllThreeCountersHaveMoved) {
    const DateTicks march15 = *TicksFromCalendar({2019, 3, 15});
    struct Case {
        int year, month, day;
        bool overrides;
    };
    // Each false case leaves one counter at its first value, month 1, year 2017 or day 1, and the
    // date is then not used.
    for (const Case& c : {Case{2019, 3, 15, true}, Case{2019, 1, 15, false}, Case{2017, 3, 15, false}, Case{2019, 3, 1, false}}) {
        SetDate(c.year, c.month, c.day);
        const DateTicks composed = *TicksFromCalendar({c.year, c.month, c.day});
        EXPECT_EQ(game->GetServerOrDeviceTime() == composed, c.overrides) << c.year << "-" << c.month << "-" << c.day;
    }
    // A day that the month lacks keeps the last whole date, rather than none.
    SetDate(2019, 3, 15);
    // February 31 does not exist, so March 15 from the call before stays in force.
    SetDate(2019, 2, 31);
    EXPECT_EQ(game->currentTime, march15);
    EXPECT_EQ(game->GetServerOrDeviceTime(), march15);
    // A release build never takes the date.
    SetDebugBuild(false);
    EXPECT_NE(game->GetServerOrDeviceTime(), march15);
}

TEST_F(DebugClock, TheLabelsShowTheProfilesState) {
    SceneObject& rewardLabel = SceneObject::Create("Unclaimed");
    Text& reward = rewardLabel.Add<Text>();
    // The page's labels are content; here one is handed to it as content names it.
    game->PlayerData().unclaimedReward = -1;
    // The content names the label by its path, so the label object is made before the page.
    SceneObject& page = Assets::Build(ContentNode::Parse("MissionTestingMenu: {UnclaimedRewardText: /Unclaimed}\n",
                                                         "debug/templates/Test.yaml"),
                                      "Page");
    auto* labelled = page.Get<MissionTestingMenu>();
    labelled->Refresh();
    EXPECT_EQ(reward.text, "No rewards");
    // 0 counts as a reward and is written as a number; -1 stands for none.
    game->PlayerData().unclaimedReward = 0;
    labelled->Refresh();
    EXPECT_EQ(reward.text, "0");
}

}  // namespace
}  // namespace kelto
