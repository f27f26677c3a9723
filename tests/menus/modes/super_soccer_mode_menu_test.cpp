/*
 * Tests the super-soccer screen: what its first entry changes, what a launch costs and sets up,
 * and how the technique list is laid out. The fixture puts a profile past the first-time flow at a
 * chosen phase, moves to the screen and hands out its launch cards by name. Launch results are
 * read from the shared game manager, the profile and the stored player settings. The first entry
 * also opens an info dialog, which two of the tests look for.
 */
#include "menus/modes/super_soccer_mode_menu.h"

#include <gtest/gtest.h>

#include "core/game/game_manager.h"
#include "core/game/player_settings.h"
#include "core/game_phase.h"
#include "economy/store/store_dialogs.h"
#include "engine/platform/stored_settings.h"
#include "engine/ui/rect_transform.h"
#include "menus/menu_boot.h"
#include "menus/modes/secret_soccer_dialogs.h"
#include "save/player_data_object.h"

namespace kelto {
namespace {

using testing::MenuBoot;

/// A player past the first-time flow on the super-soccer screen.
struct SuperSoccer : MenuBoot {
    SceneObject* screen = nullptr;

    // The profile is set before the switch because entering the screen acts on the phase. With the
    // default of 30 the entry moves it to SuperSoccerSeen.
    explicit SuperSoccer(int phase = 30) {
        profile.gamePhase = phase;
        profile.FirstTimeFlowDone = true;
        handler->TransitionToNextScreen(Menus::SuperSoccerMenu);
        Settle();
        screen = handler->GetMenu(Menus::SuperSoccerMenu);
    }
    // Takes the name below "Cards/", such as "OnePlayer". The card must exist, as the lookups are
    // dereferenced unchecked.
    LaunchSecretSoccer& Card(const char* name) const {
        return *screen->Find(std::string("Cards/") + name)->Get<LaunchSecretSoccer>();
    }
};

TEST(SuperSoccerModeMenu, TheFirstEntryAdvancesThePhaseAndExplainsTheTechniquesOnce) {
    SuperSoccer menu;
    EXPECT_EQ(menu.profile.gamePhase, GamePhase::SuperSoccerSeen);
    EXPECT_TRUE(menu.profile.seenGuideItems->Contains("super_soccer_info"));
    menu.Seconds(1);
    ASSERT_NE(dynamic_cast<SecretSoccerInfoDialog*>(MenuBoot::Dialogs().ActiveDialog()), nullptr);
    MenuBoot::Dialogs().CloseDialog();
    menu.Seconds(1);
    MenuBoot::BackKey();
    menu.Settle();
    // Back on the game modes at phase 31 the starter pack is offered once.
    menu.Seconds(1);
    ASSERT_NE(dynamic_cast<StarterPackSpecialOfferDialog*>(MenuBoot::Dialogs().ActiveDialog()), nullptr);
    MenuBoot::Dialogs().CloseDialog();
    menu.Seconds(1);
    menu.handler->TransitionToNextScreen(Menus::SuperSoccerMenu);
    menu.Settle();
    menu.Seconds(1);
    // On the second visit "super_soccer_info" is already among the seen guide items and the
    // starter pack has been offered, so neither dialog may return.
    EXPECT_EQ(MenuBoot::Dialogs().ActiveDialog(), nullptr);
}

TEST(LaunchSecretSoccer, ALaunchPaysCountsAndSetsUpTheMatch) {
    struct Case {
        const char* card;
        int coins, streak;
        bool launches;
        int streakAfter;
    };
    // A launch costs 100 coins. The first row pays its last 100 and its streak goes from 0 to 1;
    // the second goes from 250 to 150 coins and its streak stays at 10. The third is one coin
    // short, so coins, streak and game mode must stay as they were.
    for (const Case& c : {Case{"OnePlayer", 100, 0, true, 1}, Case{"TwoPlayers", 250, 10, true, 10},
                          Case{"OnePlayer", 99, 3, false, 3}}) {
        SuperSoccer menu;
        menu.profile.SetCoins(c.coins);
        menu.profile.superSoccerStreak = c.streak;
        // Emptied first, so that the match values read below come from the launch and not from the
        // boot.
        menu.game.matchSettings = {};
        menu.Card(c.card).OnSecretSoccerButtonOnClick();
        EXPECT_EQ(menu.profile.superSoccerStreak, c.streakAfter) << c.card << " " << c.coins;
        EXPECT_EQ(menu.profile.coins(), c.launches ? c.coins - 100 : c.coins) << c.card;
        if (!c.launches) {
            EXPECT_NE(menu.game.matchSettings.gameMode, GameMode::SecretSoccer);
            continue;
        }
        // One player means the second side is played by the AI, and the level and tournament
        // difficulty differ with it.
        const bool one = std::string(c.card) == "OnePlayer";
        const MatchSettings& match = menu.game.matchSettings;
        EXPECT_EQ(match.gameMode, GameMode::SecretSoccer);
        EXPECT_EQ(match.p1Car, 5);
        EXPECT_EQ(match.p2Car, 5);
        EXPECT_EQ(match.p2AIOn, one);
        EXPECT_EQ(match.level, one ? 51 : -2);
        EXPECT_EQ(menu.profile.AIDifficultyTournament, one ? 2000 : 800);
        EXPECT_EQ(PlayerSettings().GetInt("RandomObjectsEnabled"), -1);
        EXPECT_EQ(PlayerSettings().GetInt("SpecialBallsEnabled"), -1);
        EXPECT_EQ(PlayerSettings().GetInt("ContinousMatchesEnabled"), 1);
    }
}

TEST(SecretSoccerSpecialTechniqueContent, TheItemsShareTwiceAnItemsHeightInBandsFromTheTop) {
    SuperSoccer menu;
    // Long enough for the info dialog of the first entry to open by itself.
    menu.Seconds(1.5f);
    auto* dialog = dynamic_cast<SecretSoccerInfoDialog*>(MenuBoot::Dialogs().ActiveDialog());
    ASSERT_NE(dialog, nullptr);
    SceneObject* list = dialog->Owner().Find("Frame/Techniques");
    auto* rect = list->Get<RectTransform>();
    ASSERT_EQ(list->ChildCount(), 3);
    const float item = list->Get<SecretSoccerSpecialTechniqueContent>()->ItemHeight();
    EXPECT_FLOAT_EQ(rect->GetRect().Size().y, 2 * item);
    // Anchors count from the bottom, so the first item has the highest band. For k = 0 it runs
    // from 2/3 to 1, for k = 2 from 0 to 1/3. Each band is a third of a list two items high, so it
    // is 2/3 of an item's height.
    for (int k = 0; k < 3; ++k) {
        auto* band = list->Child(k)->Get<RectTransform>();
        EXPECT_FLOAT_EQ(band->anchorMax.y, 1 - k / 3.f) << k;
        EXPECT_FLOAT_EQ(band->anchorMin.y, 1 - (k + 1) / 3.f) << k;
        EXPECT_NEAR(band->GetRect().Size().y, 2 * item / 3.f, 1e-3) << k;
    }
}

}  // namespace
}  // namespace kelto
