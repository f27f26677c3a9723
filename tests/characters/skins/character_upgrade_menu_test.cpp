/*
 * Opens the character upgrade screen on a prepared profile and checks how upgrade points are
 * granted and spent and what spending them unlocks. Opening the screen can itself change the
 * profile during the first-time flow, so phase and points are set before the transition. The
 * formula is the character under test throughout. The last test loads the menus from a saved phase
 * instead of moving to the screen.
 */
#include "characters/skins/character_upgrade_menu.h"

#include <gtest/gtest.h>

#include "core/game/game_manager.h"
#include "engine/scene/world.h"
#include "menus/menu_boot.h"
#include "menus/screens/menu_handler.h"
#include "save/player_data_object.h"

namespace kelto {
namespace {

using testing::MenuBoot;
using Stat = CharacterUpgradeMenu::Stat;

struct Upgrades : MenuBoot {
    CharacterUpgradeMenu* screen = nullptr;
    // Phase and points go in first because the screen acts on them when it opens. From phase 30 on
    // the profile counts as past the first-time flow; the points table may be missing and is
    // created before it is written.
    explicit Upgrades(int phase, int formulaPoints) {
        profile.gamePhase = phase;
        profile.FirstTimeFlowDone = phase >= 30;
        if (!profile.characterUpgradePoints) profile.characterUpgradePoints.emplace();
        profile.characterUpgradePoints->Set(CharacterUpgradeMenu::FormulaKey, formulaPoints);
        handler->TransitionToNextScreen(Menus::CharacterUpgrade);
        Settle();
        Frames(2);
        screen = handler->GetMenu(Menus::CharacterUpgrade)->Get<CharacterUpgradeMenu>();
    }
    int Points() { return *profile.characterUpgradePoints->Find(CharacterUpgradeMenu::FormulaKey); }
};

// Opening the screen raises 1 point to 3 but leaves 5 alone, and moves the phase on by one. The
// first upgrade spends a point, leaving 2 or 4, and moves the phase on once more.
TEST(CharacterUpgradeMenu, TheFlowsStepGivesTheFormulaThreePointsUnlessItHasMore) {
    for (const auto& [before, after] : {std::pair{1, 3}, {5, 5}}) {
        Upgrades upgrades(CharacterUpgradeMenu::UpgradePhase, before);
        EXPECT_EQ(upgrades.profile.gamePhase, CharacterUpgradeMenu::UpgradePhase + 1);
        EXPECT_EQ(upgrades.Points(), after) << before;
        upgrades.screen->OnClickIncreseMass();
        EXPECT_EQ(upgrades.profile.gamePhase, CharacterUpgradeMenu::UpgradePhase + 2);
        EXPECT_EQ(upgrades.Points(), after - 1);
        // The next pass boots menus of its own, so the objects of this one are cleared first.
        World::Clear();
    }
}

TEST(CharacterUpgradeMenu, HalfWayUpAStatItsSkinPartIsUnlockedOnceForBothSides) {
    Upgrades upgrades(40, 3);
    PlayerDataObject& p = upgrades.profile;
    p.massLevels->Set(CharacterUpgradeMenu::FormulaKey, 49);
    MenuBoot::Frames(2);
    // The screen read the level when it showed the formula: a new pick of the character reads it again.
    GameManager::Instance()->activeCharacter = 1;
    // The frame between the two writes is needed: without it the screen would see 5 before and
    // after, notice no new pick and keep the old level.
    MenuBoot::Frames(1);
    GameManager::Instance()->activeCharacter = 5;
    MenuBoot::Frames(1);
    ASSERT_EQ(upgrades.screen->Level(Stat::Mass), 49);
    // This step takes mass from 49 to 50, where the part is unlocked for both the normal and the
    // red side. The step to 51 must add no part again. Two of the 3 points are spent, which leaves
    // 1.
    upgrades.screen->OnClickIncreseMass();
    EXPECT_EQ(upgrades.screen->Level(Stat::Mass), 50);
    EXPECT_TRUE(p.UnlockedParts->Contains("UpgradedformulaSkinCar"));
    EXPECT_TRUE(p.UnlockedParts->Contains("UpgradedRedformulaSkinCar"));
    const size_t parts = p.UnlockedParts->Count();
    upgrades.screen->OnClickIncreseMass();
    EXPECT_EQ(p.UnlockedParts->Count(), parts);
    EXPECT_EQ(upgrades.Points(), 1);
    EXPECT_EQ(p.statistics->upgradePointsUsed, 2);
}

// Without points the level stays at 0. Phase 40 is past the first-time flow, so the press opens a
// popup as well.
TEST(CharacterUpgradeMenu, WithoutPointsAPlusChangesNothingAndLateInTheGameOffersTheStore) {
    Upgrades upgrades(40, 0);
    upgrades.screen->OnClickIncreseHandling();
    EXPECT_EQ(upgrades.screen->Level(Stat::Handling), 0);
    MenuBoot::Frames(2);
    EXPECT_NE(upgrades.handler->TopMostPopup(), nullptr);
}

}  // namespace
}  // namespace kelto

namespace kelto {
namespace {

TEST(CharacterUpgradeMenu, AProfileSavedAtTheUpgradeStepOpensTheMenusOnTheUpgradeScreen) {
    MenuBoot boot;
    PlayerDataObject& p = GameManager::Instance()->PlayerData();
    p.FirstTimeFlowDone = false;
    // This is the phase the profile holds once the screen has been opened but no point spent, so a
    // player who stopped there must land on the same screen.
    p.gamePhase = CharacterUpgradeMenu::UpgradePhase + 1;
    // As at a start of the game: no screen order handed over by a match.
    GameManager::Instance()->initialMenuOrder.clear();
    World::LoadSceneNow("Menu");
    MenuBoot::Frames(3);
    // The load has replaced the menu objects, so the handler must be found again before Settle and
    // the checks use it.
    boot.handler = World::FindObjectOfType<MenuHandler>();
    ASSERT_TRUE(boot.Settle());
    EXPECT_EQ(boot.handler->CurrentMenu(), Menus::CharacterUpgrade);
    SceneObject* screen = boot.handler->GetCurrentMenu();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->ActiveSelf());
}

}  // namespace
}  // namespace kelto
