/*
 * Tests the older store screens: the text and end of an offer's countdown, the single like reward,
 * the pause between clicks on the list, and the start of the promotions. The tests write start
 * dates and flags into the profile, let the components act, and then read labels, coins and dates
 * back. The countdown test also swaps the global clock and has to put it back.
 */
#include "economy/store/iap_shop_menu.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/game/game_manager.h"
#include "core/localization/localization_manager.h"
#include "engine/platform/clock.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "menus/menu_boot.h"
#include "save/date_time.h"
#include "save/player_data_object.h"

namespace kelto {
namespace {

using testing::MenuBoot;

constexpr DateTicks Second = DateTime::TicksPerSecond, Minute = 60 * Second, Hour = 60 * Minute;

// Expected texts go through the localization table, so the tests hold in whichever language is
// active. The name hides the Text component in this namespace, which is why the code below writes
// kelto::Text.
std::string Text(const char* key) {
    return LocalizationManager::Instance()->GetString(key);
}

// Covers each unit at one and at more than one, since singular and plural are separate keys.
TEST(IAPButtonHandler, TimeLeftNamesItsLargestPartOnlyAndNothingOnceItIsGone) {
    MenuBoot boot;
    struct Case {
        DateTicks span;
        std::string shown;
    };
    // The span is cut down, never rounded: 1 hour 59 minutes shows as 1 hour, and 30 minutes 59
    // seconds as 30 minutes. One tick less than a second already gives the empty text, as do zero
    // and a negative span.
    for (const Case& c : {Case{2 * 24 * Hour + 5 * Hour, "2 " + Text("days")}, Case{24 * Hour, "1 " + Text("day")},
                          Case{Hour + 59 * Minute, "1 " + Text("hour")}, Case{23 * Hour, "23 " + Text("hours")},
                          Case{Minute, "1 " + Text("minute")}, Case{30 * Minute + 59 * Second, "30 " + Text("minutes")},
                          Case{Second, "1 " + Text("second")}, Case{59 * Second, "59 " + Text("seconds")},
                          Case{Second - 1, ""}, Case{0, ""}, Case{-5 * Minute, ""}})
        EXPECT_EQ(IAPButtonHandler::TimeLeftInStringFormat(c.span), c.shown) << c.span;
}

// The starter pack's offer runs 48 hours from its promotion's start; the text counts down what is left of it.
TEST(IAPButtonHandler, AnEntrysCountdownShowsWhatIsLeftOfItsPacksOffer) {
    const DateTicks now = *ParseDateTime("2026-06-01T12:00:00");
    // A simulated clock set to now keeps the 30 minutes exact. On the system clock the time spent
    // booting would already take the text down to 29.
    Clock::Use(std::make_unique<SimulatedClock>(now, 5'000'000));
    {
        MenuBoot boot;
        PlayerDataObject& p = GameManager::Instance()->PlayerData();
        // 47 hours 30 minutes of the 48 are gone, so 30 minutes are left.
        p.starterPackStartDate = DateTime{now - 47 * Hour - 30 * Minute};
        SceneObject& entry = SceneObject::Create("Entry");
        auto& label = entry.Add<kelto::Text>();
        auto& handler = entry.Add<IAPButtonHandler>();
        // The handler writes into a label it is given. Here the label sits on the same object,
        // where in a screen it may be elsewhere.
        handler.offerEndsInText = Ref<kelto::Text>(&label);
        handler.isStarterPack = true;
        handler.isZenko = true;  // the first flag set decides
        MenuBoot::Frames(2);
        const std::string left = label.GetText();
        // Looks for the time alone first, so that a failure tells a wrong time from a wrong
        // sentence around it, which the next line checks.
        EXPECT_NE(left.find("30 " + Text("minutes")), std::string::npos) << left;
        EXPECT_EQ(left, LocalizationManager::Instance()->GetFormattedString("offer_ends_in", {"30 " + Text("minutes")}));
        // Past its end the countdown goes on as an empty text, not as "ends in" and no time.
        p.starterPackStartDate = DateTime{now - 49 * Hour};
        // One frame is enough for the label to follow the changed date, so the handler reads the
        // profile again while it runs.
        MenuBoot::Frames(1);
        EXPECT_EQ(label.GetText(), "");
        // No flag set: nothing to count down to.
        handler.isStarterPack = handler.isZenko = false;
        // Without a flag there is no end at all, which is an empty optional and not a date in the
        // past.
        EXPECT_FALSE(handler.OfferEnd().has_value());
        SceneObject::Destroy(entry);
    }
    // Put back after the inner block has taken the menu down, so later tests do not run on the
    // simulated clock.
    Clock::Use(std::make_unique<SystemClock>());
}

// The reward is guarded by a flag in the profile, the list by a lock that runs out with time.
TEST(IAPShopMenu, TheLikeRewardPaysOnceAProfileAndTheListTakesOneClickASecond) {
    MenuBoot boot;
    boot.PastTheFirstTimeFlow();
    PlayerDataObject& p = GameManager::Instance()->PlayerData();
    SceneObject& shop = SceneObject::Create("Shop");
    SceneObject& like = SceneObject::Create("Like", &shop);
    SceneObject& entry = SceneObject::Create("Entry", &shop);
    entry.Add<Button>();
    auto& menu = shop.Add<IAPShopMenu>();
    // Wired by hand because the screen is built in code here. Claiming the reward hides this
    // object.
    menu._fbButton = Ref<SceneObject>(&like);
    const int coins = p.coins();
    menu.LikeOnFBClicked();
    // The second click finds fbLikeRewardReclaimed set and pays nothing, so the coins rise by 200
    // and not by 400.
    menu.LikeOnFBClicked();
    EXPECT_EQ(p.coins(), coins + 200);
    EXPECT_TRUE(p.fbLikeRewardReclaimed);
    EXPECT_FALSE(like.ActiveSelf());

    EXPECT_TRUE(menu.OnButtonClick(1));
    // The return value says whether the click was taken. The index differs from the first, so the
    // lock is on the whole list and not on one entry.
    EXPECT_FALSE(menu.OnButtonClick(2)) << "within the second";
    // 1.2 seconds leave a margin over the one second for the last frame.
    MenuBoot::Seconds(1.2f);
    EXPECT_TRUE(menu.OnButtonClick(3));

    // Called on the menu but checked on a child's button: the switch reaches the buttons below the
    // menu's object.
    menu.MakeButtonsInteractable(false);
    EXPECT_FALSE(entry.Get<Button>()->interactable);
    menu.MakeButtonsInteractable(true);
    EXPECT_TRUE(entry.Get<Button>()->interactable);
    SceneObject::Destroy(shop);
}

// A promotion that has not started (its date is 1 January 2017) starts on the first creation of the screen, and
// only then.
TEST(MainIAPMenu, ThePromotionsStartOnceAProfile) {
    MenuBoot boot;
    PlayerDataObject& p = GameManager::Instance()->PlayerData();
    // LongPast is the marker for a promotion that has not begun.
    p.starterPackStartDate = DateTime::LongPast();
    p.basketballPackStartDate = DateTime::LongPast();
    const DateTime started = DateTime::FromDate(2026, 5, 30);
    // A real date marks this third promotion as running. It must come through untouched while the
    // two beside it start.
    p.characterPack1StartDate = started;
    SceneObject& screen = SceneObject::Create("OlderStore");
    // Adding the component is enough to start them; the checks follow without a frame in between.
    screen.Add<MainIAPMenu>();
    EXPECT_NE(p.starterPackStartDate, DateTime::LongPast());
    EXPECT_NE(p.basketballPackStartDate, DateTime::LongPast());
    EXPECT_EQ(p.characterPack1StartDate, started) << "already running";
    ASSERT_TRUE(p.seenGuideItems.has_value());
    // Starting a promotion also adds its key to the seen guide items. The one that was running
    // already gets no key, so the two are written together.
    EXPECT_TRUE(p.seenGuideItems->Contains("starter_pack_promo"));
    EXPECT_TRUE(p.seenGuideItems->Contains("basketball_pack_promo"));
    EXPECT_FALSE(p.seenGuideItems->Contains("character_pack1_promo"));
    const DateTime first = p.starterPackStartDate;
    // The second call finds real dates in place of the marker and leaves them. Starting anew would
    // give a player a fresh offer on each visit.
    MainIAPMenu::StartPromotions();
    EXPECT_EQ(p.starterPackStartDate, first);
    SceneObject::Destroy(screen);
}

}  // namespace
}  // namespace kelto
