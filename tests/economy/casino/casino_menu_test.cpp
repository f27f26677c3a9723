/*
 * Plays the slot machine inside the booted menus: a test sets the purse and the phase, opens the
 * casino screen, starts a spin and lets frames or seconds pass. A paid spin takes the bet in the
 * click itself, draws a tenth of a second later and grants the prize at that moment, while the
 * reels, the pop-up and the upgrade-point event follow. What a check may expect therefore depends
 * on the time stepped before it. The later tests change one condition: leaving in mid-spin, a free
 * spin, too small a purse, or no menu handler.
 */
#include "economy/casino/casino_menu.h"

#include <gtest/gtest.h>

#include <any>
#include <array>
#include <vector>

#include "core/events/nb_kelto_event_manager.h"
#include "core/game/game_manager.h"
#include "core/game_phase.h"
#include "engine/assets/assets.h"
#include "engine/ui/button.h"
#include "menus/dialogs/generic_dialogs.h"
#include "menus/dialogs/popup.h"
#include "menus/menu_boot.h"
#include "save/player_data_object.h"
#include "ui/counters/count_updater.h"

namespace kelto {
namespace {

using testing::MenuBoot;

/// The menus of a player past the first-time flow, on the slot-machine screen.
struct Casino : MenuBoot {
    CasinoMenu* machine = nullptr;

    explicit Casino(int coins, int phase = 40) {
        // The profile is filled in before the transition, so the screen opens on the purse and
        // phase the test asked for.
        profile.gamePhase = phase;
        profile.FirstTimeFlowDone = phase >= GamePhase::FlowDone;
        profile.SetCoins(coins);
        handler->TransitionToNextScreen(Menus::Casino);
        Settle();
        Frames(2);
        machine = handler->GetMenu(Menus::Casino)->GetInChildren<CasinoMenu>(true);
    }
    // Sums over the characters because the draw picks who gets the points; the difference of two
    // totals shows the gain without knowing the pick.
    int Points() const {
        int sum = 0;
        for (const auto& [index, points] : *profile.characterUpgradePoints) sum += points;
        return sum;
    }
    SceneObject& Blocker() const { return *machine->Owner().Find("Blocker"); }
    SceneObject& WinPopup() const { return *machine->Owner().Find("WinPopup"); }
};

TEST(CasinoMenu, APaidSpinTakesTheBetGrantsThePrizeAtOnceAndEndsIdle) {
    Casino casino(150);
    ASSERT_NE(casino.machine, nullptr);
    ASSERT_EQ(casino.handler->CurrentMenu(), Menus::Casino);
    const int points = casino.Points();
    std::vector<std::array<int, 2>> told;
    // The callback writes to told by reference, so told is declared first and outlives the
    // observer. The any_cast throws if the event carries anything but an array of two ints, which
    // checks the payload's type as well.
    auto observer = NBKeltoEventManager::AddObserver(
        [] { return std::string("test"); },
        [&](const NBEvent& event) { told.push_back(std::any_cast<std::array<int, 2>>(event.EventObject)); },
        NBKeltoEvents::Upgrade_Points_Gained);

    casino.machine->OnStartButtonClick();
    EXPECT_EQ(casino.profile.coins(), 50);
    EXPECT_TRUE(casino.machine->IsSpinning());
    EXPECT_TRUE(casino.Blocker().ActiveSelf());
    EXPECT_FALSE(casino.machine->isStartButtonInteractable());

    // A new profile's first prize: three points to a character it owns, granted before the reels stop.
    MenuBoot::Seconds(0.2f);
    EXPECT_EQ(casino.machine->LastPrize(), SlotPrize::UpgradePoint3);
    EXPECT_EQ(casino.Points(), points + 3);
    EXPECT_TRUE(casino.profile.firstUpgradePointWon);
    // For an upgrade-point prize the item id is the character that got the points, so it must be
    // an owned one; the event at the end carries the same id.
    EXPECT_TRUE(casino.profile.openCarIds->Contains(casino.machine->PrizeItemId()));
    EXPECT_TRUE(told.empty()) << "the upgrade-point dialog waits for the reels and the pop-up";
    EXPECT_FALSE(CountUpdater::Updating()) << "the counters wait for the reels";

    // A second press during the spin neither bets nor draws.
    casino.machine->OnStartButtonClick();
    EXPECT_EQ(casino.profile.coins(), 50);

    ASSERT_TRUE(casino.RunUntil([&] { return casino.WinPopup().ActiveSelf(); }, 10));
    EXPECT_TRUE(CountUpdater::Updating());
    // IsSpinning covers the pop-up as well as the reels: once it turns false, the pop-up and the
    // blocker are already gone and the button works again.
    ASSERT_TRUE(casino.RunUntil([&] { return !casino.machine->IsSpinning(); }, 10));
    EXPECT_FALSE(casino.WinPopup().ActiveSelf());
    EXPECT_FALSE(casino.Blocker().ActiveSelf());
    EXPECT_TRUE(casino.machine->isStartButtonInteractable());
    EXPECT_EQ(casino.Points(), points + 3) << "paid once";
    // Told once the pop-up has gone, with the character and the points, for the upgrade-point dialog.
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], (std::array<int, 2>{casino.machine->PrizeItemId(), 3}));
}

TEST(CasinoMenu, LeavingInMidSpinStillGrantsThePrizeAndFreezesNothing) {
    // Before the draw (the bet is taken, the draw waits its tenth of a second) and while the reels roll.
    for (const float leaveAfter : {0.f, 0.5f}) {
        // 100 coins are exactly one bet, so the purse is at 0 afterwards and the later press meets
        // the too-few-coins path. Both rounds start on a new profile and so expect its first prize
        // of three points.
        Casino casino(100);
        const int points = casino.Points();
        casino.machine->OnStartButtonClick();
        MenuBoot::Seconds(leaveAfter);
        casino.handler->TransitionToNextScreen(Menus::GameModesMenu);
        casino.Settle();
        EXPECT_FALSE(casino.machine->Owner().ActiveInHierarchy());
        EXPECT_EQ(casino.profile.coins(), 0) << leaveAfter;
        EXPECT_EQ(casino.Points(), points + 3) << leaveAfter;
        // The counters wait for the reels during a spin, so leaving has to release them, or the
        // balance on the other screens would stand still.
        EXPECT_TRUE(CountUpdater::Updating()) << leaveAfter;
        EXPECT_FALSE(casino.machine->IsSpinning()) << leaveAfter;
        EXPECT_FALSE(casino.Blocker().ActiveSelf()) << leaveAfter;

        // Back again, the machine takes the next spin; with no coins left it offers more.
        casino.handler->TransitionToNextScreen(Menus::Casino);
        casino.Settle();
        EXPECT_TRUE(casino.machine->isStartButtonInteractable()) << leaveAfter;
        casino.machine->OnStartButtonClick();
        MenuBoot::Frames(2);
        EXPECT_FALSE(casino.machine->IsSpinning());
        // The null check turns a missing pop-up into a failed comparison instead of a crash.
        EXPECT_EQ(casino.handler->TopMostPopup() ? casino.handler->TopMostPopup()->Name() : "", "OutOfCoins(Clone)");
    }
}

TEST(CasinoMenu, TheFreeSpinTakesNoCoinsAndNotesItsDay) {
    Casino casino(0);
    casino.machine->FreeSpin();
    EXPECT_TRUE(casino.machine->IsSpinning());
    EXPECT_FALSE(casino.Blocker().ActiveSelf()) << "only a paid spin blocks the panel";
    // Unlike the paid spin, this one draws within the call, so the prize is known with no time
    // stepped.
    EXPECT_EQ(casino.machine->LastPrize(), SlotPrize::UpgradePoint3) << "drawn at once";
    EXPECT_EQ(casino.profile.coins(), 0);
    // The noted day is the server time cut down to the day's start: a clock at two and a half days
    // notes exactly two.
    const DateTicks day = casino.profile.lastFreePrizeGiven.ticks;
    EXPECT_EQ(day % TicksPerDay, 0);
    EXPECT_EQ(day, casino.game.GetServerTime() - casino.game.GetServerTime() % TicksPerDay);
    ASSERT_TRUE(casino.RunUntil([&] { return !casino.machine->IsSpinning(); }, 10));
}

TEST(CasinoMenu, TooFewCoinsOffersMoreOnlyAfterTheOnboarding) {
    for (const int phase : {GamePhase::ModesOnly, GamePhase::ModesSecondMessage}) {
        // 99 is one coin short of the bet, the largest purse that must still be refused.
        Casino casino(99, phase);
        casino.machine->OnStartButtonClick();
        MenuBoot::Frames(3);
        EXPECT_EQ(casino.profile.coins(), 99);
        EXPECT_FALSE(casino.machine->IsSpinning());
        EXPECT_TRUE(casino.machine->isStartButtonInteractable());
        // The comparison is the expected answer for each round: false for ModesOnly, where the
        // press stays silent, and true for ModesSecondMessage, where the offer comes up.
        EXPECT_EQ(casino.handler->TopMostPopup() != nullptr, phase > GamePhase::ModesOnly) << phase;
    }
}

TEST(CasinoMenu, WithoutTheMenusTooFewCoinsSaysSoInADialog) {
    // After a match the machine hangs from a drone and no menu handler is there.
    Casino casino(20);
    // From here on casino.handler points at a destroyed object, so the rest of the test uses only
    // the new machine, the profile and the dialogs.
    SceneObject::Destroy(casino.handler->Owner());
    MenuBoot::Frames(2);
    SceneObject* drone = Assets::Instantiate("Casino/SlotMachine");
    ASSERT_NE(drone, nullptr);
    MenuBoot::Frames(2);
    drone->Get<CasinoMenu>()->OnStartButtonClick();
    MenuBoot::Seconds(0.5f);
    // The cast gives null both when no dialog is up and when another kind is, so one assertion
    // covers the two.
    auto* dialog = dynamic_cast<OkDialog*>(MenuBoot::Dialogs().ActiveDialog());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(casino.profile.coins(), 20);
    EXPECT_TRUE(drone->Get<CasinoMenu>()->isStartButtonInteractable());
}

}  // namespace
}  // namespace kelto
