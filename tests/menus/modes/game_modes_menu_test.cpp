/*
 * Drives the game modes hub through the onboarding phases and checks what entering it does to the
 * profile and its cards. The first test sets a phase while another screen is up, goes back to the
 * hub, and reads the phase left behind, the cards that can be pressed and the unclaimed tickets.
 * The second enters the hub directly, twice, to show that the starter pack offer belongs to one
 * phase.
 */
#include "menus/modes/game_modes_menu.h"

#include <gtest/gtest.h>

#include "core/game/game_manager.h"
#include "core/game_phase.h"
#include "engine/ui/selectable.h"
#include "menus/menu_boot.h"
#include "menus/tutorial/first_time_flow_highlighter.h"
#include "save/player_data_object.h"

namespace kelto {
namespace {

using testing::MenuBoot;

// The card is a path below the hub, such as "Cards/Versus", and must exist with a Selectable on
// it, as neither result is checked for null.
bool Pressable(SceneObject& hub, const char* card) {
    return hub.Find(card)->Get<Selectable>()->interactable;
}

TEST(GameModesMenu, TheOnboardingPhaseOpensTheModesOneByOneAndMovesOnWhereTheHubLeadsOn) {
    struct Case {
        int phase;
        bool done;
        int after;  // the phase the hub leaves
        bool missions, versus;
        int tickets;
    };
    // With ModesTab, for example, entering the hub moves the phase on to VersusOffered, leaves
    // Missions locked, opens Versus and gives no tickets. LeaveVersus moves on to MoreTickets and
    // leaves three tickets to claim.
    for (const Case& c : {Case{GamePhase::NewProfile, false, GamePhase::NewProfile, true, false, 0},
                          Case{GamePhase::TicketsWaiting, false, GamePhase::CasinoTab, false, false, 0},
                          Case{GamePhase::ModesTab, false, GamePhase::VersusOffered, false, true, 0},
                          Case{GamePhase::LeaveVersus, false, GamePhase::MoreTickets, false, true, 3},
                          Case{GamePhase::FlowDone, true, GamePhase::FlowDone, false, false, 0},
                          Case{GamePhase::EverythingOpen, true, GamePhase::EverythingOpen, true, true, 0}}) {
        // Booted anew for each row, so that tickets and phases from one row do not reach the next.
        MenuBoot boot;
        GameManager& game = *GameManager::Instance();
        MenuHandler& menus = *boot.handler;
        // The phase changes while the player is on the sport cards; the hub meets it when it is entered again.
        ASSERT_TRUE(menus.TransitionToNextScreen(Menus::Main));
        boot.Settle();
        game.PlayerData().gamePhase = c.phase;
        game.PlayerData().FirstTimeFlowDone = c.done;
        menus.TransitionToPreviousScreen();
        boot.Settle();
        MenuBoot::Frames(3);
        SceneObject& hub = *menus.GetMenu(Menus::GameModesMenu);
        EXPECT_EQ(game.PlayerData().gamePhase, c.after) << c.phase;
        EXPECT_EQ(Pressable(hub, "Cards/Missions"), c.missions) << c.phase;
        EXPECT_EQ(Pressable(hub, "Cards/Versus"), c.versus) << c.phase;
        EXPECT_EQ(game.PlayerData().UnclaimedTickets, c.tickets) << c.phase;
        // The flow points at the versus card when it opens.
        if (c.after == 18) {
            EXPECT_FALSE(FirstTimeFlowHighlighter::Instance()->Highlights().empty());
        }
    }
}

TEST(GameModesMenu, ThePhaseOfTheStarterPackOffersItOnce) {
    MenuBoot boot;
    GameManager& game = *GameManager::Instance();
    PlayerDataObject& profile = game.PlayerData();
    profile.gamePhase = GamePhase::SuperSoccerSeen;
    profile.FirstTimeFlowDone = true;
    auto* hub = boot.handler->GetMenu(Menus::GameModesMenu)->Get<GameModesMenu>();
    // Called without a screen switch, so the checks see the effect of this one entry.
    hub->DidEnterMenu();
    EXPECT_EQ(profile.gamePhase, GamePhase::StarterPackOffered);
    EXPECT_TRUE(profile.starterPackSpecialOfferShown);
    // Cleared by hand so that a second offer would show: it would set the flag again.
    profile.starterPackSpecialOfferShown = false;
    hub->DidEnterMenu();
    // Past its phase the offer does not come again.
    EXPECT_FALSE(profile.starterPackSpecialOfferShown);
}

}  // namespace
}  // namespace kelto
