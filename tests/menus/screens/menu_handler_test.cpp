/*
 * Drives the menu handler in a booted menu scene, from the choice of the opening screen to screen
 * switches, popups and the back key. InitMenuStack picks the current screen and the stack beneath
 * it; a switch then pushes the screen it leaves, and going back pops it. A switch runs over
 * several frames, so the tests call Settle before they look at its outcome. Popups are held
 * through a Ref, which turns false once the object is destroyed. The back key ties these together,
 * since dialog, popup and screen each get it in turn.
 */
#include "menus/screens/menu_handler.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/game/game_manager.h"
#include "core/game_phase.h"
#include "engine/platform/analytics_sink.h"
#include "menus/dialogs/generic_dialogs.h"
#include "menus/dialogs/popup.h"
#include "menus/menu_boot.h"
#include "save/player_data_object.h"

namespace kelto {
namespace {

using testing::MenuBoot;

TEST(MenuHandler, WithoutAnOrderTheOnboardingPhaseChoosesTheScreensAndTheNextLoadStartsAtTheHub) {
    MenuBoot boot;
    GameManager& game = *GameManager::Instance();
    struct Case {
        int phase;
        Menus current;
        std::vector<Menus> stack;
    };
    // The stack lists the bottom screen first. FirstMissionWon opens NewProgressionMenu over
    // {GameModesMenu, Main}, so going back leads to Main and then to the hub. A phase that opens
    // the hub itself has an empty stack.
    for (const Case& c :
         {Case{GamePhase::FirstMissionWon, Menus::NewProgressionMenu, {Menus::GameModesMenu, Menus::Main}},
          Case{GamePhase::TreeMatchPlayed, Menus::GameModesMenu, {}},
          Case{GamePhase::TicketsWaiting, Menus::Main, {Menus::GameModesMenu}},
          Case{GamePhase::CasinoSpin, Menus::Casino, {Menus::GameModesMenu}},
          Case{GamePhase::UpgradeButtons, Menus::CharacterUpgrade, {Menus::GameModesMenu}},
          Case{GamePhase::VersusEntered, Menus::CarSelection, {Menus::GameModesMenu}},
          Case{GamePhase::SkippedFlow, Menus::GameModesMenu, {}}}) {
        game.PlayerData().gamePhase = c.phase;
        // The handler is shared by the whole loop, and the InitMenuStack of the case before left
        // {GameModesMenu} in the order. Without the clear, the second case would follow that order
        // and never reach its phase.
        game.initialMenuOrder.clear();
        boot.handler->InitMenuStack();
        EXPECT_EQ(boot.handler->CurrentMenu(), c.current) << c.phase;
        EXPECT_EQ(boot.handler->MenuStack(), c.stack) << c.phase;
        EXPECT_EQ(game.initialMenuOrder, std::vector<Menus>{Menus::GameModesMenu}) << c.phase;
    }
    // An order from a match wins over the phase.
    game.initialMenuOrder = {Menus::GameModesMenu, Menus::SuperSoccerMenu, Menus::SuperSoccer1PTournament};
    // The last entry of the order becomes the current screen and the entries before it become the
    // stack, in the same sequence.
    boot.handler->InitMenuStack();
    EXPECT_EQ(boot.handler->CurrentMenu(), Menus::SuperSoccer1PTournament);
    EXPECT_EQ(boot.handler->MenuStack(), (std::vector<Menus>{Menus::GameModesMenu, Menus::SuperSoccerMenu}));
}

TEST(MenuHandler, AFreshProfileStartsWithAnEmptyOrderSoThePhaseDecides) {
    testing::GameBoot boot;
    GameManager& game = boot.ToMenu();
    // The order is consumed by the first menu load; it was empty before, so the phase chose the screen.
    EXPECT_EQ(game.initialMenuOrder, std::vector<Menus>{Menus::GameModesMenu});
    EXPECT_EQ(World::FindObjectOfType<MenuHandler>()->CurrentMenu(), Menus::GameModesMenu);
}

TEST(MenuHandler, ASwitchIsRefusedUntilBothItsAnimationsHaveEndedAndTheWayBackPopsTheStack) {
    MenuBoot boot;
    MenuHandler& menus = *boot.handler;
    ASSERT_EQ(menus.CurrentMenu(), Menus::GameModesMenu);
    // The screen already shown and Null are both refused, and neither call may start a switch, or
    // the one to Main below would be turned down.
    EXPECT_FALSE(menus.TransitionToNextScreen(Menus::GameModesMenu));
    EXPECT_FALSE(menus.TransitionToNextScreen(Menus::Null));

    ASSERT_TRUE(menus.TransitionToNextScreen(Menus::Main));
    // The new screen is active as soon as the switch is accepted, before a single frame has run;
    // the old one stays on until the switch ends.
    EXPECT_TRUE(menus.GetMenu(Menus::Main)->ActiveSelf());
    std::ifstream sink(boot.data.Path() / std::string(AnalyticsSink::FileName));
    const std::string sent{std::istreambuf_iterator<char>(sink), {}};
    // The sink may already hold transitions from the start of the menus, so the search takes the
    // last one and looks for the two names only after it.
    const auto transition = sent.rfind("MenuTransition");
    ASSERT_NE(transition, std::string::npos);
    EXPECT_NE(sent.find("\"Enter\":\"Main\"", transition), std::string::npos) << sent.substr(transition);
    EXPECT_NE(sent.find("\"Exit\":\"GameModesMenu\"", transition), std::string::npos) << sent.substr(transition);
    // Mid-switch: nothing else goes, and the stack already holds the screen left.
    MenuBoot::Frames(3);
    EXPECT_FALSE(menus.TransitionToNextScreen(Menus::Settings));
    // This call returns nothing, so a refusal shows only in what stays the same: the stack still
    // holds the hub and the target is still Main.
    menus.TransitionToPreviousScreen();
    EXPECT_EQ(menus.MenuStack(), std::vector<Menus>{Menus::GameModesMenu});
    EXPECT_EQ(menus.TransitioningTo(), Menus::Main);

    ASSERT_TRUE(boot.Settle());
    EXPECT_EQ(menus.CurrentMenu(), Menus::Main);
    EXPECT_TRUE(menus.IsAnimationFinished());
    EXPECT_FALSE(menus.GetMenu(Menus::GameModesMenu)->ActiveSelf());

    menus.TransitionToPreviousScreen();
    ASSERT_TRUE(boot.Settle());
    EXPECT_EQ(menus.CurrentMenu(), Menus::GameModesMenu);
    EXPECT_TRUE(menus.MenuStack().empty());
    EXPECT_FALSE(menus.GetMenu(Menus::Main)->ActiveSelf());
    // Popping an empty stack changes nothing.
    menus.TransitionToPreviousScreen();
    // Null as the target means that no switch is under way.
    EXPECT_EQ(menus.TransitioningTo(), Menus::Null);
    EXPECT_EQ(menus.CurrentMenu(), Menus::GameModesMenu);
}

TEST(MenuHandler, PopupsQueueOneAtATimeAndOneShownAtOnceStandsAboveThem) {
    MenuBoot boot;
    MenuHandler& menus = *boot.handler;
    // Makes a popup that is set up but not yet shown. The -1 at the end gives it no time limit, so
    // it stays until Hide; the timed test passes 3 there.
    auto make = [&] {
        Popup* popup = menus.GetPopup(Popups::OutOfCoins);
        popup->Init("t", "d", "", "", "", std::nullopt, {0, 0}, nullptr, nullptr, -1);
        return Ref<Popup>(popup);
    };
    Ref<Popup> first = make(), second = make();
    menus.ShowPopup(*first, false);
    menus.ShowPopup(*second, false);
    EXPECT_TRUE(first->Owner().ActiveSelf());
    EXPECT_FALSE(second->Owner().ActiveSelf());
    // A popup shown from the queue gets sorting order 1001, and the one shown at once gets 1002
    // and so is drawn above it.
    EXPECT_EQ(first->SortingOrder(), 1001);

    Ref<Popup> over = make();
    menus.ShowPopup(*over, true);
    EXPECT_EQ(over->SortingOrder(), 1002);
    over->Hide();
    // The first popup has not been hidden yet, but the topmost is null: a popup that came through
    // the queue does not count here.
    EXPECT_EQ(menus.TopMostPopup(), nullptr);
    // Closing the popup on top must not move the queue on, because the first one still holds its
    // turn.
    EXPECT_FALSE(second->Owner().ActiveSelf());

    // Hiding the front of the queue shows the next popup within the same call, with no frame
    // between, and it takes over order 1001.
    first->Hide();
    EXPECT_TRUE(second->Owner().ActiveSelf());
    EXPECT_EQ(second->SortingOrder(), 1001);
    second->Hide();
    EXPECT_EQ(menus.QueuedPopups(), 0);
    // Hide only switches the popup off at first; the object is gone after the next frame, so the
    // Ref is checked after one.
    MenuBoot::Frames(1);
    EXPECT_FALSE(first) << "a dismissed popup is destroyed";
}

TEST(MenuHandler, ATimedPopupIgnoresHideAndGoesByItselfOnGameTime) {
    MenuBoot boot;
    Popup* popup = boot.handler->GetPopup(Popups::Info);
    popup->Init("t", "d", "", "", "", std::nullopt, {0, 0}, nullptr, nullptr, 3);
    Ref<Popup> timed(popup);
    boot.handler->ShowPopup(*popup, false);
    timed->Hide();
    // With a limit of 3 seconds the popup must still stand at 2.5, despite the Hide, and be gone
    // at 3.5.
    MenuBoot::Seconds(2.5f);
    EXPECT_TRUE(timed->Owner().ActiveSelf());
    MenuBoot::Seconds(1);
    EXPECT_FALSE(timed);
}

TEST(MenuHandler, TheBackKeyGoesToTheDialogThenThePopupThenTheScreenThenAsksWhetherToQuit) {
    MenuBoot boot;
    MenuHandler& menus = *boot.handler;
    // Past the first-time flow, whose mascot speaks on the hub and takes the back key first.
    boot.PastTheFirstTimeFlow();
    ASSERT_TRUE(menus.TransitionToNextScreen(Menus::Main));
    ASSERT_TRUE(boot.Settle());

    DialogManager::GetDialog<OkDialog>()->Show("hello");
    MenuBoot::Seconds(0.5f);
    // If the dialog were not up yet, the key would go to the screen and the checks below would
    // fail for the wrong reason, so the test stops here.
    ASSERT_NE(MenuBoot::Dialogs().ActiveDialog(), nullptr);
    MenuBoot::BackKey();
    MenuBoot::Seconds(1);
    EXPECT_EQ(MenuBoot::Dialogs().ActiveDialog(), nullptr);
    EXPECT_FALSE(MenuBoot::Dialogs().IsShowingDialog());
    EXPECT_EQ(menus.CurrentMenu(), Menus::Main) << "the dialog took the key";

    MenuBoot::BackKey();
    ASSERT_TRUE(boot.Settle());
    EXPECT_EQ(menus.CurrentMenu(), Menus::GameModesMenu);

    // The hub is no screen to go back from: the key asks whether to quit, and again hides the question.
    MenuBoot::BackKey();
    PopupBase* prompt = menus.TopMostPopup();
    ASSERT_NE(prompt, nullptr);
    // The quit question is an instance of the NoCoins popup, so the object's name tells which
    // popup was built and not what it asks.
    EXPECT_EQ(prompt->Owner().Name(), "NoCoins(Clone)");
    Ref<Popup> question(dynamic_cast<Popup*>(prompt));
    MenuBoot::BackKey();
    EXPECT_EQ(menus.TopMostPopup(), nullptr);
    MenuBoot::Frames(1);
    EXPECT_FALSE(question);
    EXPECT_EQ(menus.CurrentMenu(), Menus::GameModesMenu);
}

TEST(MenuHandler, TheBackKeyIsIgnoredWhileAScreenShows) {
    MenuBoot boot;
    // There is no Settle before the key, so it arrives in the middle of the switch. It must
    // neither bring up the quit question nor turn the switch round.
    ASSERT_TRUE(boot.handler->TransitionToNextScreen(Menus::Main));
    MenuBoot::BackKey();
    EXPECT_EQ(boot.handler->TopMostPopup(), nullptr);
    ASSERT_TRUE(boot.Settle());
    EXPECT_EQ(boot.handler->CurrentMenu(), Menus::Main);
}

}  // namespace
}  // namespace kelto
