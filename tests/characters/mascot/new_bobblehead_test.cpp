/*
 * Checks the message mascot in two layers: first the manager, which picks messages from lists made
 * by hand, then the script that shows them as bubbles in the loaded menus. The two share the
 * profile, which holds the place in the rotation, how often a message was shown and the phase of
 * the first-time flow. The manager needs its lists before it is started, and the menus need the
 * profile's phase before they are loaded.
 */
#include "characters/mascot/new_bobblehead_manager.h"

#include <gtest/gtest.h>

#include <memory>

#include "characters/mascot/new_bobblehead_ui_script.h"
#include "core/events/event_enums.h"
#include "core/events/nb_kelto_event_manager.h"
#include "core/game/game_manager.h"
#include "core/game_phase.h"
#include "engine/scene/world.h"
#include "menus/menu_boot.h"
#include "save/player_data_object.h"

namespace kelto {
namespace {

using testing::MenuBoot;
using MessageType = NewBobbleheadManager::BobbleheadMessageType;

// Keeps the messages alive while the manager works with plain pointers to them. Each message has
// its own heap allocation, so the pointers in list stay valid when the vectors grow.
struct Messages {
    std::vector<std::unique_ptr<BobbleheadMessage>> owned;
    std::vector<const BobbleheadMessage*> list;
    BobbleheadMessage& Add(int id, BobbleheadParameterType type = BobbleheadParameterType::none, int limit = 0) {
        auto message = std::make_unique<BobbleheadMessage>();
        message->id = id;
        message->parameterType = type;
        message->showNTimes = limit;
        message->description = "mascot_welcome";
        // The plain pointer has to be taken before the move below, which leaves message empty. For
        // the same reason the return value comes from owned.
        list.push_back(message.get());
        owned.push_back(std::move(message));
        return *owned.back();
    }
};

// Stands in -1 for no message, so that a missing one fails the comparison instead of being
// dereferenced.
int IdOf(const BobbleheadMessage* message) {
    return message ? message->Id() : -1;
}

// The saved index is the place of the message last handed out. Starting from 1 (id 11), the next
// are index 2 (id 12) and index 3 (id 13), and the index ends at 3. A request that gives nothing
// must not move it, or a message would be passed over unseen.
TEST(NewBobbleheadManager, TheRotationResumesAfterTheSavedPositionAndSkipsWhatItMayNotShow) {
    MenuBoot boot;
    NewBobbleheadManager& manager = *NewBobbleheadManager::Instance();
    PlayerDataObject& p = GameManager::Instance()->PlayerData();
    Messages messages;
    messages.Add(10);
    messages.Add(11, BobbleheadParameterType::VKCrosspromo);
    messages.Add(12, BobbleheadParameterType::none, 2);
    messages.Add(13);
    manager.SetMessages(messages.list, {});
    p.CurrentBobbleheadIndex = 1;
    manager.Start(manager.Init());
    EXPECT_EQ(IdOf(manager.GetBobbleMessage()), 12);
    EXPECT_EQ(IdOf(manager.GetBobbleMessage()), 13);
    EXPECT_EQ(p.CurrentBobbleheadIndex, 3);
    // The two of the run are used: the next waits five minutes and leaves the position.
    EXPECT_EQ(manager.GetBobbleMessage(), nullptr);
    EXPECT_EQ(p.CurrentBobbleheadIndex, 3);

    // A message closed as often as its limit is skipped from then on.
    manager.UpdateShownMessage(12);
    // Message 12 has a limit of 2, so the second close uses it up. Message 10 has a limit of 0 and
    // may still be shown, so 0 does not mean that it is never shown.
    manager.UpdateShownMessage(12);
    EXPECT_FALSE(manager.CanShowMessage(*messages.list[2]));
    EXPECT_TRUE(manager.CanShowMessage(*messages.list[0]));
    // A count never asked for is added as 0.
    EXPECT_EQ(manager.TimesShown(99), 0);
    // TimesShown reads like a plain query but writes to the profile: asking about an unknown id
    // leaves an entry behind.
    EXPECT_TRUE(p.ShownBobbleheadMessages->ContainsKey(99));
}

TEST(NewBobbleheadManager, ASavedPositionPastTheEndOrAnEmptyListGivesNoMessageAndNoFault) {
    MenuBoot boot;
    NewBobbleheadManager& manager = *NewBobbleheadManager::Instance();
    PlayerDataObject& p = GameManager::Instance()->PlayerData();
    Messages messages;
    messages.Add(20);
    messages.Add(21);
    manager.SetMessages(messages.list, {});
    // The list grew shorter since the position was saved: it starts again from the first message.
    p.CurrentBobbleheadIndex = 7;
    // Index 7 lies outside a list of two, so the rotation falls back to index 0, which is id 20.
    manager.Start(manager.Init());
    EXPECT_EQ(IdOf(manager.GetBobbleMessage()), 20);

    // With both lists empty, index 3 has nothing to point at. The ordinary and the flow lookup
    // both have to answer null instead of reading past the end.
    manager.SetMessages({}, {});
    p.CurrentBobbleheadIndex = 3;
    manager.MakeReadyToShow();
    EXPECT_EQ(manager.GetBobbleMessage(), nullptr);
    EXPECT_EQ(manager.GetFTFBobbleMessage(0), nullptr);
}

TEST(NewBobbleheadManager, NavigateButtonsNameTheUpgradesOrSuperSoccerAndNothingElse) {
    MenuBoot boot;
    // Declared before the observer, whose callback writes to it by reference, so that it is
    // destroyed after the observer.
    std::vector<Menus> heard;
    auto observer = NBKeltoEventManager::AddObserver([] { return std::string("Test"); },
                                                     [&heard](const NBEvent& e) {
                                                         // The pointer form of any_cast gives null for
                                                         // another type, so a Navigate event that carries
                                                         // something else is passed over instead of throwing.
                                                         if (auto* menu = std::any_cast<Menus>(&e.EventObject))
                                                             heard.push_back(*menu);
                                                     },
                                                     NBKeltoEvents::Navigate);
    NewBobbleheadManager& manager = *NewBobbleheadManager::Instance();
    // Three names go in and two menus come out, in the same order: "shop" raises no event that
    // carries a menu.
    for (const char* where : {"upgrade", "supersoccer", "shop"}) manager.OnClickNavigate(where);
    EXPECT_EQ(heard, (std::vector<Menus>{Menus::CharacterUpgrade, Menus::SuperSoccerMenu}));
}

/// The menus loaded again on a profile at a step of the first-time flow.
struct Mascot : MenuBoot {
    // The profile is set before the scene is loaded, so that the menus start at the wanted step.
    // Loading replaces the menu objects, so the handler found by the base class is looked up again
    // before Settle uses it.
    explicit Mascot(int phase) {
        profile.gamePhase = phase;
        profile.FirstTimeFlowDone = phase >= NewBobbleheadUIScript::FlowEnds;
        World::LoadSceneNow("Menu");
        Frames(3);
        handler = World::FindObjectOfType<MenuHandler>();
        Settle();
    }
    // Looks the script up on every call instead of keeping a pointer. The result is dereferenced
    // unchecked, so the loaded menus must contain the script.
    NewBobbleheadUIScript& view() { return *NewBobbleheadUIScript::Find(); }
};

TEST(NewBobbleheadUIScript, AnOrdinaryBubbleStaysCurrentWhenNoNewMessageFollowsAndTheBackKeyDismissesIt) {
    Mascot mascot(40);
    MenuBoot::Seconds(2);
    ASSERT_TRUE(mascot.view().Visible());
    const int shown = mascot.view().Current()->Id();
    // The run's two immediate messages are used up: no message follows, and the bubble on screen stays current.
    mascot.view().ShowMessage();
    MenuBoot::Seconds(1.5f);
    ASSERT_TRUE(mascot.view().Visible());
    EXPECT_FALSE(mascot.view().ShowMessage());
    EXPECT_TRUE(mascot.view().Visible());
    // Read again here because the second message has replaced the first, and closing counts for
    // the bubble on screen at that time.
    const int current = mascot.view().Current()->Id();
    const int before = NewBobbleheadManager::Instance()->TimesShown(current);
    MenuBoot::BackKey();
    MenuBoot::Seconds(1);
    EXPECT_FALSE(mascot.view().Visible());
    // A message is counted when it is closed, which is why the count is taken just before the back
    // key.
    EXPECT_EQ(NewBobbleheadManager::Instance()->TimesShown(current), before + 1);
    EXPECT_NE(shown, -1);
}

TEST(NewBobbleheadUIScript, TheFlowsBubbleComesBackWhenTheHubIsEnteredAgainAndItsButtonMovesTheFlowOn) {
    Mascot mascot(21);
    MenuBoot::Seconds(2);
    ASSERT_TRUE(mascot.view().Visible());
    EXPECT_TRUE(mascot.view().IsFTFMessage());
    EXPECT_EQ(mascot.view().Current()->Id(), 21);
    // The back key leaves a flow bubble where it is.
    EXPECT_TRUE(mascot.view().OnAndroidClose());
    // Leaving the hub hides it; coming back shows the same step again, without a change of phase.
    mascot.handler->TransitionToNextScreen(Menus::Settings);
    mascot.Settle();
    MenuBoot::Seconds(1);
    EXPECT_FALSE(mascot.view().Visible());
    MenuBoot::BackKey();
    mascot.Settle();
    MenuBoot::Seconds(1.5f);
    ASSERT_TRUE(mascot.view().Visible());
    EXPECT_EQ(mascot.view().Current()->Id(), 21);
    // The click moves the phase on, and the bubble for the new phase follows by itself, going from
    // message 21 to 22.
    mascot.view().MessageClickedFTF();
    MenuBoot::Seconds(1.5f);
    EXPECT_EQ(mascot.profile.gamePhase, GamePhase::SecondMessage);
    ASSERT_TRUE(mascot.view().Visible());
    EXPECT_EQ(mascot.view().Current()->Id(), 22);
}

TEST(NewBobbleheadUIScript, TheTicketsBubbleGivesFourAndTheLastOneEndsTheFlow) {
    Mascot mascot(4);
    // Set after the menus have loaded and before the click: 1 + 4 gives the 5 checked below.
    mascot.profile.tickets = 1;
    MenuBoot::Seconds(2);
    ASSERT_TRUE(mascot.view().Visible());
    mascot.view().MessageClickedFTF();
    EXPECT_EQ(mascot.profile.tickets, 5);
    EXPECT_EQ(mascot.profile.gamePhase, GamePhase::UnlockANode);

    // Jumps over the steps between without loading the menus again. The running script notices the
    // new phase by itself and shows message 29.
    mascot.profile.gamePhase = GamePhase::LastMessage;
    MenuBoot::Seconds(2);
    ASSERT_TRUE(mascot.view().Visible());
    EXPECT_EQ(mascot.view().Current()->Id(), 29);
    mascot.view().MessageClickedFTF();
    EXPECT_EQ(mascot.profile.gamePhase, GamePhase::FlowDone);
    EXPECT_TRUE(mascot.profile.FirstTimeFlowDone);
    MenuBoot::Seconds(2);
    // The flow over, the mascot goes on with its ordinary messages.
    ASSERT_TRUE(mascot.view().Visible());
    EXPECT_FALSE(mascot.view().IsFTFMessage());
}

}  // namespace
}  // namespace kelto
