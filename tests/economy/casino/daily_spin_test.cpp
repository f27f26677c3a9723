/*
 * Raises the daily-spin overlay over the menus and presses its buttons as a player would. The
 * first press on the machine is the free spin: it notes the day in the profile and locks the
 * overlay's two buttons until the reels have ended, after which the same button starts paid spins.
 * Closing the overlay without a spin must leave the noted day untouched, since that day is what
 * uses up the offer.
 */
#include "economy/casino/daily_spin_script.h"

#include <gtest/gtest.h>

#include "economy/casino/casino_menu.h"
#include "engine/ui/button.h"
#include "menus/dialogs/popup.h"
#include "menus/menu_boot.h"

namespace kelto {
namespace {

using testing::MenuBoot;

/// The menus with the daily-spin overlay raised as the main menu raises it: empty texts, button 1 hides it.
struct Overlay : MenuBoot {
    Popup* popup = nullptr;
    DailySpinScript* spin = nullptr;

    Overlay() {
        PastTheFirstTimeFlow();
        profile.SetCoins(300);
        // A last free prize this long ago makes the free spin due; it must be set before the
        // overlay is shown.
        profile.lastFreePrizeGiven = DateTime::LongPast();
        popup = handler->GetPopup(Popups::DailySpin);
        // The action captures this and reads popup when the button is pressed, so the Overlay has
        // to outlive its use.
        popup->Init(
            "", "", "", "", "", std::nullopt, {0, 0}, [this] { popup->Hide(); }, nullptr, -1);
        spin = popup->Get<DailySpinScript>();
        handler->ShowPopup(*popup, false);
        Seconds(1.5f);
    }
    Button& Ok() const { return *popup->Owner().Find("Buttons/OK")->Get<Button>(); }
    Button& Store() const { return *popup->Owner().Find("Buttons/Store")->Get<Button>(); }
    Button& SpinButton() const { return *spin->Machine()->StartButton(); }
    bool Shows(std::string_view path) const { return popup->Owner().Find(path)->ActiveSelf(); }
};

TEST(DailySpin, TheFirstSpinIsFreeLocksTheOverlayUntilItEndsAndLaterSpinsArePaid) {
    Overlay overlay;
    ASSERT_NE(overlay.spin, nullptr);
    ASSERT_NE(overlay.spin->Machine(), nullptr);
    EXPECT_TRUE(overlay.Shows("Text1"));
    EXPECT_FALSE(overlay.Shows("Text2"));

    overlay.SpinButton().Press();
    const DateTicks now = overlay.game.GetServerTime();
    EXPECT_EQ(overlay.profile.lastFreePrizeGiven.ticks, now - now % TicksPerDay);
    EXPECT_GE(overlay.profile.coins(), 300);  // no bet was taken; a coin prize only adds
    EXPECT_FALSE(overlay.Ok().interactable);
    EXPECT_FALSE(overlay.Store().interactable);

    // Eight seconds are enough for a whole spin, its pop-up included.
    MenuBoot::Seconds(8);
    EXPECT_FALSE(overlay.spin->Machine()->IsSpinning());
    EXPECT_TRUE(overlay.spin->FreeSpinDone());
    EXPECT_TRUE(overlay.Ok().interactable);
    EXPECT_TRUE(overlay.Shows("Text2"));
    EXPECT_FALSE(overlay.Shows("Text1"));

    // The button is now the paid spin: it takes the bet, and its end changes nothing more on the overlay.
    const int coins = overlay.profile.coins();
    // The balance is read anew just before this press because the free spin may have paid coins.
    // Starting from 300 leaves enough for the bet whatever that prize was.
    overlay.SpinButton().Press();
    EXPECT_EQ(overlay.profile.coins(), coins - CasinoMenu::Bet);
    MenuBoot::Seconds(8);
    EXPECT_FALSE(overlay.spin->Machine()->IsSpinning());
    EXPECT_TRUE(overlay.Ok().interactable);
    EXPECT_TRUE(overlay.Shows("Text2"));

    overlay.Ok().Press();
    MenuBoot::Seconds(0.5f);
    EXPECT_EQ(overlay.handler->TopMostPopup(), nullptr);
}

TEST(DailySpin, LeavingWithOkBeforeSpinningKeepsTheOfferForTheNextVisit) {
    Overlay overlay;
    overlay.Ok().Press();
    MenuBoot::Seconds(0.5f);
    EXPECT_EQ(overlay.handler->TopMostPopup(), nullptr);
    // An unchanged date shows that neither raising the overlay nor closing it counts as taking the
    // free spin.
    EXPECT_EQ(overlay.profile.lastFreePrizeGiven, DateTime::LongPast());
}

}  // namespace
}  // namespace kelto
