#include "core/remote/ab_test_manager.h"

#include <gtest/gtest.h>

#include "engine/platform/remote_settings.h"
#include "save/player_data_object.h"
#include "support/game_boot.h"

namespace kelto {
namespace {

// The earlier experiment on a new player: the remote group "a" takes the new onboarding, anything else the control.
TEST(ABTestManager, TheEarlierExperimentStartsGroupAInPracticeWithFullTicketsAndOthersInTheControl) {
    struct Case {
        const char* remote;  // none: the service has no such key
        const char* variant;
        TestGroup group;
    };
    for (const Case& c :
         {Case{"a", "a", TestGroup::A}, Case{"b", "control", TestGroup::B}, Case{nullptr, "control", TestGroup::B}}) {
        testing::GameBoot boot;
        if (c.remote) RemoteSettings::OverrideString("ABTestGroup", c.remote);
        GameManager& game = boot.ToMenu();
        ASSERT_TRUE(game.FirstRun());
        PlayerDataObject& profile = game.PlayerData();
        profile.tickets = 0;
        ABTestManager::Instance()->FTUEExperiment201902();

        const bool newFlow = c.group == TestGroup::A;
        EXPECT_EQ(game.GetString("ABTestGroup"), c.variant) << c.variant;
        EXPECT_EQ(game.GetFlag("show_new_ftue"), newFlow);
        EXPECT_EQ(game.GetTestGroup(), c.group);
        EXPECT_EQ(profile.tickets, newFlow ? profile.MaxTickets : 0);
        EXPECT_EQ(ABTestManager::Instance()->InitialMenu() == "Practice", newFlow);
        RemoteSettings::ClearOverrides();
    }
}

}  // namespace
}  // namespace kelto
