/*
 * Runs the main menu's debug commands from a small component that mixes them in, and checks their
 * effect on the profile. The fixture boots to the menus, waits for the scene change to finish and
 * adds that component to an object of its own. Commands are called directly or pressed through the
 * testing panel, which exists only after it was created in a debug build. The debug flag is
 * global, so the fixture restores it after each test.
 */
#include "menus/screens/main_menu_debug_commands.h"

#include <gtest/gtest.h>

#include "core/game/game_manager.h"
#include "core/scenes/scene_controller.h"
#include "engine/base/build_flags.h"
#include "engine/ui/button.h"
#include "menus/screens/menu_handler.h"
#include "save/player_data_object.h"
#include "support/game_boot.h"

namespace kelto {

/// A screen with the main menu's debug commands, as the classic main menu has them.
struct CommandsScreen : Component, MainMenuDebugCommands {
    // Passes on to the mixin's own description, so that its fields are set up for this component
    // too.
    static void Describe(Type<CommandsScreen>& type) { DescribeDebugCommands(type); }
};
KELTO_COMPONENT(CommandsScreen);

namespace {

struct MainMenuCommands : ::testing::Test {
    void SetUp() override {
        // Remembered before a test can change it; TearDown puts it back for the tests that follow.
        was = IsDebugBuild();
        game = &boot.ToMenu();
        // The cover of the scene change into the menus has lifted.
        boot.RunUntil([] { return !SceneController::Instance()->IsTransitioning(); });
        screen = &SceneObject::Create("Screen").Add<CommandsScreen>();
    }
    void TearDown() override { SetDebugBuild(was); }
    /// Whether the menus were loaded again within two seconds of the command.
    bool Reloaded() {
        // The Ref goes empty when the handler it points to is destroyed, so an empty one means the
        // menu scene was replaced. The condition below is never true, which makes the wait last
        // its full two seconds.
        const Ref<MenuHandler> before(World::FindObjectOfType<MenuHandler>());
        boot.RunUntil([] { return false; }, 2);
        return !before;
    }
    bool was = false;
    testing::GameBoot boot;
    GameManager* game = nullptr;
    CommandsScreen* screen = nullptr;
};

TEST_F(MainMenuCommands, OnboardingUpReloadsTheMenusOnlyOnTheWayIntoPhaseOne) {
    PlayerDataObject& p = game->PlayerData();
    // From 5 to 6 the phase moves on and a save is requested, but the menus stay. From 0 to 1 they
    // are loaded again.
    p.gamePhase = 5;
    screen->IncreaseOnBoarding();
    EXPECT_EQ(p.gamePhase, 6);
    EXPECT_TRUE(game->SaveRequested());
    EXPECT_FALSE(Reloaded());
    p.gamePhase = 0;
    screen->IncreaseOnBoarding();
    EXPECT_EQ(p.gamePhase, 1);
    EXPECT_TRUE(Reloaded());
}

TEST_F(MainMenuCommands, TheDebugOnlyCommandsAndThePanelWaitForADebugBuild) {
    PlayerDataObject& p = game->PlayerData();
    SetDebugBuild(false);
    // Kept to measure against: the refused AddCoins must leave this number, and the later press
    // must add 1001 to it.
    const int coins = p.coins();
    screen->AddCoins();
    screen->OpenBasicCarsLevelsHelmets();
    screen->CreateTestingPanel(screen->Owner(), *screen);
    EXPECT_EQ(p.coins(), coins);
    EXPECT_EQ(screen->TestingPanel(), nullptr);
    screen->ResetAllCharactersToMin();  // the others work in any build
    EXPECT_EQ(*p.massLevels->Find(0), 0);

    SetDebugBuild(true);
    screen->CreateTestingPanel(screen->Owner(), *screen);
    ASSERT_NE(screen->TestingPanel(), nullptr);
    // Each button runs the command it is named after.
    auto press = [&](const char* path) { screen->TestingPanel()->Find(path)->Get<Button>()->Press(); };
    press("AllContainer/Buttons/AddCoins");
    EXPECT_EQ(p.coins(), coins + 1001);
    press("AllContainer/Buttons/UpgradeAllCharactersToMax");
    EXPECT_EQ(*p.massLevels->Find(0), game->CarView().MaxLevelsOf(0).density + 20);
    press("AllContainer/Buttons/ResetAllCharactersToMin");
    EXPECT_EQ(*p.massLevels->Find(0), 0);
    // The buttons sit in a container that starts folded away. They can still be pressed by path,
    // and ToggleDebugMenu unfolds the container, while HideDebugMenu switches off the whole panel.
    SceneObject* all = screen->TestingPanel()->Find("AllContainer");
    EXPECT_FALSE(all->ActiveSelf());
    press("ToggleDebugMenu");
    EXPECT_TRUE(all->ActiveSelf());
    press("AllContainer/Buttons/HideDebugMenu");
    EXPECT_FALSE(screen->TestingPanel()->ActiveSelf());
}

TEST_F(MainMenuCommands, DailyChallengesCountUpAndResetTogetherWithTheirHistory) {
    PlayerDataObject& p = game->PlayerData();
    p.previousDailyChallengesWithId = std::vector<int32_t>{3, 4};
    screen->GetNextMission();
    // The argument does not change the count: a call with 9 adds one, just like the call without.
    screen->GetNextMission(9);
    EXPECT_EQ(p.statistics->dailyKeltoChallengesCompleted, 2);
    screen->ResetMissions();
    EXPECT_EQ(p.statistics->dailyKeltoChallengesCompleted, 0);
    EXPECT_TRUE(p.previousDailyChallengesWithId->empty());
}

}  // namespace
}  // namespace kelto
