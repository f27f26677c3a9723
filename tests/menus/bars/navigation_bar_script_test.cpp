#include "menus/bars/navigation_bar_script.h"

#include <gtest/gtest.h>

#include "core/game_phase.h"
#include "engine/ui/button.h"
#include "menus/menu_boot.h"
#include "save/player_data_object.h"

namespace kelto {
namespace {

using testing::MenuBoot;

TEST(NavigationBarScript, TheHubsTabIsSelectedAndTheFlowsGatesNeverLeaveTheSelectedTabDead) {
    MenuBoot boot;
    NavigationBarScript* bar = NavigationBarScript::Instance();
    ASSERT_NE(bar, nullptr);
    ASSERT_FALSE(bar->Tabs().empty());
    EXPECT_EQ(bar->Tabs()[bar->Selected()].menu, Menus::GameModesMenu);
    // A tab greyed out by the flow before it became the selected one opens with the others once the flow ends.
    bar->Tabs()[bar->Selected()].button->Get<Button>()->interactable = false;
    bar->SetAllUninteractable();
    EXPECT_FALSE(bar->TabInteractable(bar->Selected()));
    bar->SetAllInteractable();
    EXPECT_TRUE(bar->TabInteractable(bar->Selected()));
}

TEST(NavigationBarScript, TheBarHidesOnTheScreensThatStandWithoutIt) {
    MenuBoot boot;
    SceneObject* shown = NavigationBarScript::Instance()->Owner().Children().front();
    EXPECT_TRUE(shown->ActiveSelf());
    GameManager::Instance()->PlayerData().gamePhase = GamePhase::EverythingOpen;
    ASSERT_TRUE(boot.handler->TransitionToNextScreen(Menus::CarSelection));
    boot.Settle();
    EXPECT_FALSE(shown->ActiveSelf());
    boot.handler->TransitionToPreviousScreen();
    boot.Settle();
    EXPECT_TRUE(shown->ActiveSelf());
}

// A screen the bar shows over without a tab of its own (the statistics, opened from the hub) leaves no tab looking
// selected, and the hub's tab leads back to the hub from it.
TEST(NavigationBarScript, AScreenWithoutATabLeavesNoneSelectedAndEveryTabLeadsOn) {
    MenuBoot boot;
    GameManager::Instance()->PlayerData().gamePhase = GamePhase::EverythingOpen;
    boot.Settle();
    NavigationBarScript* bar = NavigationBarScript::Instance();
    const int hub = bar->Selected();
    ASSERT_GE(hub, 0);
    SceneObject* mark = bar->Tabs()[hub].button->Find("Selected");
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->ActiveSelf());
    ASSERT_TRUE(boot.handler->TransitionToNextScreen(Menus::Statistics));
    boot.Settle();
    EXPECT_EQ(bar->Selected(), -1);
    EXPECT_FALSE(mark->ActiveSelf());
    bar->Tabs()[hub].button->Get<Button>()->onClick.Raise();
    boot.Settle();
    EXPECT_EQ(boot.handler->CurrentMenu(), Menus::GameModesMenu);
    EXPECT_EQ(bar->Selected(), hub);
    EXPECT_TRUE(mark->ActiveSelf());
}

}  // namespace
}  // namespace kelto
