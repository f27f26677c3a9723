/*
 * Tests the ticket dispenser in the running main menu: waiting tickets appear as bubbles over
 * time, and a press turns them into owned tickets and notes where each one came from. Dispenser
 * boots the game, prepares the profile and starts the spawning, so a test begins with nothing
 * claimed and only has to let time pass. The profile holds the counts, the machine the bubbles,
 * and TicketCountUpdater the origins that the flying tickets start from.
 */
#include "economy/tickets/daily_ticket_script.h"

#include <gtest/gtest.h>

#include "core/game/game_manager.h"
#include "core/game_phase.h"
#include "economy/tickets/ticket_count_updater.h"
#include "engine/scene/world.h"
#include "menus/menu_boot.h"
#include "menus/screens/menu_handler.h"
#include "save/player_data_object.h"

namespace kelto {
namespace {

/// The main menu's dispenser, shown and let to spawn, with tickets waiting; with trusted time or without.
struct Dispenser : testing::GameBoot {
    // Set in the constructor and pointing at the profile that GameManager owns, so the tests see
    // changes made by the machine directly.
    PlayerDataObject* profileOf = nullptr;
    DailyTicketScript* machine = nullptr;
    MenuHandler* handler = nullptr;

    // The order matters: the menu has to have come to rest before the next change of screen, and
    // the profile has to be ready before the main screen is entered and the spawning begins.
    // Passing false for online boots without trusted time.
    explicit Dispenser(int waiting, bool online = true) : testing::GameBoot(online) {
        ToMenu();
        handler = World::FindObjectOfType<MenuHandler>();
        Settle();
        PlayerDataObject& profile = GameManager::Instance()->PlayerData();
        profileOf = &profile;
        profile.gamePhase = GamePhase::EverythingOpen;
        profile.FirstTimeFlowDone = true;
        profile.UnclaimedTickets = waiting;
        // No owned tickets leaves room below the maximum, so that the waiting ones can be claimed.
        profile.tickets = 0;
        handler->TransitionToNextScreen(Menus::Main);
        Settle();
        SceneObject* object = handler->GetMenu(Menus::Main)->Find("DailyTickets");
        // Switched on by hand, so the test does not depend on the screen having shown the
        // dispenser by itself.
        object->SetActive(true);
        machine = object->Get<DailyTicketScript>();
        machine->StartTicketSpawning();
    }
    PlayerDataObject& Profile() const { return *profileOf; }
    // Runs frames until no screen is coming or going. The bound of 120 keeps a transition that
    // never ends from hanging the test.
    void Settle() {
        for (int i = 0;
             i < 120 && (handler->TransitioningTo() != Menus::Null || handler->TransitioningFrom() != Menus::Null); ++i)
            World::Frame(Frame);
    }
    std::vector<SceneObject*> BubblesShown() const {
        std::vector<SceneObject*> found;
        // The bubbles are siblings of the machine, not its children. Claimed ones may remain as
        // inactive objects, so only active ones count as shown.
        for (SceneObject* child : machine->Owner().Parent()->Children())
            if (child->Name() == "Bubble(Clone)" && child->ActiveSelf()) found.push_back(child);
        return found;
    }
};

TEST(DailyTicketScript, WaitingTicketsComeOutHalfASecondApartAndThePressClaimsThemAllWithAnOriginEach) {
    Dispenser dispenser(3);
    // At 0.3 seconds only the first is out. After 1.5 seconds in total the ones at half a second
    // and a second have followed.
    testing::MenuBoot::Seconds(0.3f);
    EXPECT_EQ(dispenser.machine->Bubbles(), 1);
    testing::MenuBoot::Seconds(1.2f);
    ASSERT_EQ(dispenser.machine->Bubbles(), 3);
    dispenser.machine->OnClickClaimAll();
    EXPECT_EQ(dispenser.Profile().tickets, 3);
    EXPECT_EQ(dispenser.Profile().UnclaimedTickets, 0);
    // The machine's own count drops at once with the press, while the bubble objects are given
    // time to vanish before they are checked at the end.
    EXPECT_EQ(dispenser.machine->Bubbles(), 0);
    // One origin for each claimed ticket, so that three can fly to the counter.
    EXPECT_EQ(TicketCountUpdater::Origins().size(), 3u);
    testing::MenuBoot::Seconds(1.5f);
    EXPECT_TRUE(dispenser.BubblesShown().empty());
}

TEST(DailyTicketScript, ABubbleWhoseTicketWentSendsNothingFlyingAndTheLastOneOffersTheVideo) {
    Dispenser dispenser(1);
    testing::MenuBoot::Seconds(0.5f);
    std::vector<SceneObject*> bubbles = dispenser.BubblesShown();
    ASSERT_EQ(bubbles.size(), 1u);
    // Tickets gained elsewhere crowd out the waiting one.
    dispenser.Profile().tickets = dispenser.Profile().MaxTickets;
    // A point whose x is not a number. After this and the press the list of origins has to be
    // empty, so neither of them may leave one behind.
    TicketCountUpdater::TicketsAddedFrom({std::nanf(""), 0, 0});
    dispenser.machine->OnClickBubbleTicket(*bubbles[0]);
    EXPECT_TRUE(TicketCountUpdater::Origins().empty());
    // The bubble goes away although its ticket could not be claimed, and the owned tickets stay at
    // the maximum.
    EXPECT_EQ(dispenser.machine->Bubbles(), 0);
    EXPECT_EQ(dispenser.Profile().tickets, dispenser.Profile().MaxTickets);
    // Below the maximum the empty dispenser offers a ticket for a video.
    dispenser.Profile().tickets = 2;
    // The offer is looked at again as frames run, so the new count needs a moment to show.
    testing::MenuBoot::Frames(2);
    EXPECT_TRUE(dispenser.machine->OffersVideo());
}

TEST(DailyTicketScript, OfflineAfterTheFlowItShowsNoCountClaimsNothingAndAPressDoesNoHarm) {
    // No trusted time: the test boot's time server is silent.
    Dispenser dispenser(3, false);
    testing::MenuBoot::Seconds(1.5f);
    EXPECT_TRUE(dispenser.machine->Offline());
    // Three tickets wait in the profile, yet no bubble comes out without trusted time, and the
    // press that follows leaves the owned tickets at 0.
    EXPECT_EQ(dispenser.machine->Bubbles(), 0);
    dispenser.machine->OnClickClaimAll();
    EXPECT_EQ(dispenser.Profile().tickets, 0);
    EXPECT_FALSE(dispenser.machine->Owner().Find("Count")->ActiveSelf());
}

}  // namespace
}  // namespace kelto
