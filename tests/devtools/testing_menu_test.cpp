/*
 * Boots the menus as a debug or a release build, drives the developers' testing panel and reads
 * the effect in the profile, the game manager or the labels. The build flag has to be set before
 * the boot, since a release boot makes no panel. Commands are given either by Tap, which accepts
 * only controls that are active, so the door and then the right page must be opened first, or by
 * calling the panel directly. After a command that reloads the menus, Reopen waits, finds the new
 * menu and opens the door again.
 */
#include "devtools/menus/testing_menu_buttons.h"

#include <gtest/gtest.h>

#include "core/game/game_manager.h"
#include "core/game/koth_challenge_manager.h"
#include "core/game_phase.h"
#include "devtools/menus/testing_tab_button.h"
#include "devtools/menus/testing_tab_controller.h"
#include "engine/base/build_flags.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "menus/menu_boot.h"
#include "save/player_data_object.h"

namespace kelto {
namespace {

/// The debug flag as the build would set it, for the whole of a boot.
struct BuildKind {
    // The old flag is read before the body changes it, so the destructor can put it back even when
    // a test leaves early on a failed assertion.
    explicit BuildKind(bool debug) : was(IsDebugBuild()) { SetDebugBuild(debug); }
    ~BuildKind() { SetDebugBuild(was); }
    bool was;
};

// The order of the bases matters: BuildKind comes first, so the flag is set before MenuBoot starts
// the game and is restored only after MenuBoot has been torn down.
struct DebugMenus : BuildKind, testing::MenuBoot {
    DebugMenus() : BuildKind(true) {}
    // Looked up on each call and not kept, so it finds the new panel after a reload. The result is
    // dereferenced, so this is only for a boot that has a panel.
    TestingMenuButtons& Panel() { return *World::FindObjectOfType<TestingMenuButtons>(true); }
    SceneObject& Root() { return Panel().Owner(); }
    /// A control of the panel by its path, tapped as a player taps it.
    void Tap(std::string_view path) {
        SceneObject* control = Root().Find(path);
        // A failed assertion leaves only Tap: the calling test runs on with the failure recorded.
        ASSERT_NE(control, nullptr) << path;
        // A control on a closed page or behind the closed door is refused, as a player could not
        // reach it either.
        ASSERT_TRUE(control->ActiveInHierarchy()) << path;
        control->Get<Button>()->Press();
        Frames(1);
    }
    /// After a command that reloads the menus: the new scene's menu, opened.
    void Reopen() {
        Seconds(3);
        // The reload replaced the menu, so the handler must be the new scene's before the menus
        // are settled.
        handler = World::FindObjectOfType<MenuHandler>();
        ASSERT_NE(handler, nullptr);
        ASSERT_TRUE(Settle());
        Tap("Door");
    }
    // Takes the path of the control, not of its text: the label is the Text found at or below it.
    std::string LabelOf(std::string_view path) { return Root().Find(path)->GetInChildren<Text>(true)->text; }
    PlayerDataObject& Profile() { return GameManager::Instance()->PlayerData(); }
};

TEST(TestingMenu, OnlyADebugBuildHasItAndItsDebugCommandsDoNothingInARelease) {
    {
        // Declared ahead of the boot, so the flag is already down while the menus are made. The
        // enclosing block ends both before the debug boot below.
        BuildKind release(false);
        testing::MenuBoot boot;
        EXPECT_EQ(World::FindObjectOfType<TestingMenuButtons>(true), nullptr);
        EXPECT_EQ(Assets::FindTemplate(MenuHandler::TestingMenuTemplate), nullptr);
        // A panel reached anyway: its debug-only commands change nothing.
        SceneObject& stray = SceneObject::Create("Stray");
        // The release boot made no panel, so one is put on a bare object to get at its commands.
        TestingMenuButtons& panel = stray.Add<TestingMenuButtons>();
        PlayerDataObject& p = GameManager::Instance()->PlayerData();
        const int coins = p.coins();
        const auto cars = p.openCarIds;
        panel.addCoins();
        panel.openBasicCarsLevelsHelmets();
        panel.decreaseCoins();
        EXPECT_EQ(p.coins(), coins);
        EXPECT_EQ(p.openCarIds, cars);
    }
    // The stray panel must be gone before the debug half, or it could satisfy the last check by
    // itself.
    World::Clear();
    DebugMenus debug;
    EXPECT_NE(World::FindObjectOfType<TestingMenuButtons>(true), nullptr);
}

TEST(TestingMenu, TheDoorOpensThePagesOneAtATimeAndFoldsThemAway) {
    DebugMenus menus;
    SceneObject* all = menus.Root().Find("AllContainer");
    ASSERT_NE(all, nullptr);
    EXPECT_FALSE(all->ActiveSelf());  // folded away until asked for
    menus.Tap("Door");
    ASSERT_TRUE(all->ActiveSelf());
    auto* tabs = all->Get<TestingTabController>();
    ASSERT_NE(tabs, nullptr);
    // Asks for the page's own switch, so the answer does not depend on whether the container
    // around it is open.
    auto shown = [&](const char* page) { return all->Find(std::string("Pages/") + page)->ActiveSelf(); };
    EXPECT_TRUE(shown("general"));
    EXPECT_FALSE(shown("economy"));
    EXPECT_TRUE(tabs->TabButton("general")->IsTabButtonActive());
    menus.Tap("AllContainer/Bar/economy");
    EXPECT_TRUE(shown("economy"));
    EXPECT_FALSE(shown("general"));
    EXPECT_FALSE(tabs->TabButton("general")->IsTabButtonActive());
    tabs->OnTabButtonOnClick("nowhere");  // an unknown page changes nothing
    EXPECT_TRUE(shown("economy"));
    // The league page is the mission testing panel, loaded into it.
    menus.Tap("AllContainer/Bar/league");
    EXPECT_NE(all->Find("Pages/league")->GetInChildren<Component>(), nullptr);
    menus.Tap("AllContainer/Bar/Close");
    EXPECT_FALSE(all->ActiveSelf());
}

TEST(TestingMenu, StarterContentLeavesOneCarFiveArenasAndTheFreeSkins) {
    DebugMenus menus;
    menus.Tap("Door");
    menus.Tap("AllContainer/Pages/general/OpenBasic");
    PlayerDataObject& p = menus.Profile();
    // Count and lookup belong together: one entry in all, and that entry is 5, so no other car is
    // open. The levels are checked in the same way.
    EXPECT_EQ(p.openCarIds->Count(), 1u);
    EXPECT_TRUE(p.openCarIds->Contains(5));
    EXPECT_EQ(p.openLevelIds->Count(), 5u);
    for (int level : {51, 95, 113, 116, 121}) EXPECT_TRUE(p.openLevelIds->Contains(level)) << level;
    EXPECT_EQ(p.UnlockedParts->Count(), 84u);
    EXPECT_TRUE(p.UnlockedParts->Contains("RedzenkoSkinEffects"));
    EXPECT_EQ(p.MaxTickets, 10);
    EXPECT_FALSE(p.firstCarWon);
    EXPECT_TRUE(GameManager::Instance()->SaveRequested());
    const int cars = GameManager::Instance()->CarView().CarCount();
    // With no cars the loop below would check nothing and still pass.
    ASSERT_GT(cars, 0);
    for (int i = 0; i < cars; ++i) EXPECT_EQ(*p.characterUpgradePoints->Find(i), 100) << i;

    // OpenBasic reloads the menus, and a new panel starts folded away, so OpenAll cannot be tapped
    // until the door has been opened again.
    menus.Reopen();
    menus.Tap("AllContainer/Pages/general/OpenAll");
    EXPECT_GT(p.openCarIds->Count(), 1u);
    EXPECT_TRUE(p.FirstTimeFlowDone);
    EXPECT_EQ(p.gamePhase, GamePhase::FlowDone);
    EXPECT_EQ(*p.FirstTimeFlowTimes->Find("MotorSports"), 6);
    // Every tree of the progression screen played through: its missions are marked played.
    ASSERT_TRUE(p.MissionStates);
    EXPECT_GT(p.MissionStates->Count(), 10u);
}

TEST(TestingMenu, UpgradesWalkTheCarCatalogueWhateverTheProfileHolds) {
    DebugMenus menus;
    PlayerDataObject& p = menus.Profile();
    const CarCatalogueView& catalogue = GameManager::Instance()->CarView();
    const int cars = catalogue.CarCount();
    // A sparse dictionary and an empty one: every character is still reached, and none beyond the catalogue.
    p.handlingLevels.emplace();
    // Only character 3 has an entry. Ten more points make it 17, while the others start from
    // nothing and get 10.
    p.handlingLevels->Set(3, 7);
    p.massLevels.emplace();
    p.accelerationLevels.reset();
    // Called on the panel itself: the door stays closed in this test, so Tap would refuse the
    // control.
    menus.Panel().addTenUpgradePointsToAll();
    for (int i = 0; i < cars; ++i) {
        EXPECT_EQ(*p.handlingLevels->Find(i), i == 3 ? 17 : 10) << i;
        EXPECT_EQ(*p.massLevels->Find(i), 10) << i;
        EXPECT_EQ(*p.accelerationLevels->Find(i), 10) << i;
    }
    EXPECT_EQ(p.handlingLevels->Count(), static_cast<size_t>(cars));
    // Mass goes from 10 to 0 by the reset and then to -10. Without the reset the subtraction would
    // end at 0.
    menus.Panel().resetAllCharactersToMin();
    menus.Panel().decreaseTenUpgradePointsToAll();
    EXPECT_EQ(*p.massLevels->Find(0), -10);  // no lower bound
    // The maximum is set, not added: mass stands at -10 here and still ends at the catalogue's
    // value plus 20. Mass is matched with the catalogue's density and acceleration with its
    // velocity.
    menus.Panel().upgradeAllCharactersToMax();
    for (int i = 0; i < cars; ++i) {
        EXPECT_EQ(*p.handlingLevels->Find(i), catalogue.MaxLevelsOf(i).handling + 20) << i;
        EXPECT_EQ(*p.massLevels->Find(i), catalogue.MaxLevelsOf(i).density + 20) << i;
        EXPECT_EQ(*p.accelerationLevels->Find(i), catalogue.MaxLevelsOf(i).velocity + 20) << i;
    }
    // With the dictionary gone, the command has to make it and an entry for each car. The last
    // index is the one a loop that stops too early would miss.
    p.characterUpgradePoints.reset();
    menus.Panel().addMaxUpgradePoints();
    EXPECT_EQ(p.characterUpgradePoints->Count(), static_cast<size_t>(cars));
    EXPECT_EQ(*p.characterUpgradePoints->Find(cars - 1), 300);
}

TEST(TestingMenu, CountersCycleAndTheLabelsSayWhatTheyHold) {
    DebugMenus menus;
    PlayerDataObject& p = menus.Profile();
    menus.Tap("Door");
    // A fixed start makes the sequence known: four presses from 1 give four different names in the
    // order below.
    p.adNetworkId = 1;
    std::vector<std::string> names;
    for (int i = 0; i < 4; ++i) {
        menus.Panel().AdNetwork();
        // A frame passes before the label is read, so that it can take up the new value.
        menus.Frames(1);
        names.push_back(menus.LabelOf("AllContainer/Pages/general/AdNetwork"));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"AdNetwork: Vungle", "AdNetwork: Chartboost", "AdNetwork: AdMob",
                                               "AdNetwork: OrvaneAds"}));
    // The day's king-of-the-hill challenge is forced on to the next.
    const int koth = GameManager::Instance()->kothChallengeManager().GetKothChallenge()->id;
    menus.Tap("AllContainer/Bar/matches");
    menus.Tap("AllContainer/Pages/matches/StartTestLevel");
    EXPECT_EQ(p.currentKoth, (koth + 1) % 14);
    EXPECT_EQ(menus.LabelOf("AllContainer/Pages/matches/StartTestLevel"), "KotH-ID: " + std::to_string(p.currentKoth));
    // A known start makes the step visible: one tap adds 25.
    p.AIDifficultyTournament = 2000;
    menus.Tap("AllContainer/Pages/matches/IncreaseAI");
    EXPECT_EQ(menus.LabelOf("AllContainer/Pages/matches/IncreaseAI"), "Increase Tournament AI: 2025");
    menus.Tap("AllContainer/Pages/matches/TestLevel");
    EXPECT_EQ(menus.LabelOf("AllContainer/Pages/matches/TestLevel"), "Use Test Level: True");
    // The override label comes from the value itself.
    menus.Tap("AllContainer/Pages/matches/IncreaseOverride");
    EXPECT_EQ(GameManager::Instance()->overrideMatchLength, 1);
    // The value is shown on a control of its own, not on the button that was tapped.
    EXPECT_EQ(menus.LabelOf("AllContainer/Pages/matches/OverrideShown"), "Match length override 1");
}

TEST(TestingMenu, TheDailyChallengeCountTakesAnIdOrNone) {
    DebugMenus menus;
    PlayerDataObject& p = menus.Profile();
    menus.Tap("Door");
    menus.Tap("AllContainer/Bar/matches");
    auto* id = menus.Root().Find("AllContainer/Pages/matches/ChallengeID")->Get<TextField>();
    // The profile may already hold completed challenges, so only the difference is compared.
    const int before = p.statistics->dailyKeltoChallengesCompleted;
    for (const char* text : {"-1", "7", "abc", "7x", ""}) {
        id->SetValue(text);
        menus.Tap("AllContainer/Pages/matches/GetNextMission");
    }
    // Two of the five texts count, -1 and 7. The whole text has to be a number: 7x adds nothing
    // although it begins with one.
    EXPECT_EQ(p.statistics->dailyKeltoChallengesCompleted, before + 2);
}

TEST(TestingMenu, ATournamentResultOpensTheTournamentScreenToApplyIt) {
    DebugMenus menus;
    menus.Tap("Door");
    menus.Tap("AllContainer/Bar/matches");
    menus.Tap("AllContainer/Pages/matches/WinTournamentMatchButton");
    // The tap only stores the result in the profile, where it still waits a frame later.
    EXPECT_EQ(menus.Profile().pendingTournamentMatchResult, 1);
    menus.Seconds(5);
    // Looked up after the wait, not before it, so that it is the menu now on show.
    auto* handler = World::FindObjectOfType<MenuHandler>();
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(handler->CurrentMenu(), Menus::SuperSoccer1PTournament);
    EXPECT_EQ(menus.Profile().pendingTournamentMatchResult, 0);  // taken by the tournament
}

}  // namespace
}  // namespace kelto
