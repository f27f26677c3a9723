/*
 * Drives the versus screen through its pickers and buttons and reads the outcome from the shared
 * match settings and the player data. The fixture boots the menus, sets the player's progress and
 * enters from the modes menu, so each test starts with the random items centred. Steps and presses
 * take effect over frames, which is why the tests run some before they look. The purchase tests
 * follow a locked car from the picker through its popup to the coins, the owned cars and the
 * picker's touch switch.
 */
#include "menus/versus/car_selection_menu.h"

#include <gtest/gtest.h>

#include "core/game/game_manager.h"
#include "core/game_phase.h"
#include "engine/ui/text.h"
#include "menus/dialogs/popup.h"
#include "menus/menu_boot.h"
#include "menus/modes/game_modes_menu.h"
#include "menus/versus/arena_scroll_view.h"
#include "menus/versus/car_scroll_view.h"
#include "save/player_data_object.h"

namespace kelto {
namespace {

using testing::MenuBoot;

/// The menus with a player past the first-time flow, on the versus screen as the hub's versus card opens it.
struct Versus : MenuBoot {
    CarSelectionMenu* screen = nullptr;

    // Progress has to be set before the click that opens the screen. The first-time flag follows
    // from the phase, so a phase below FlowDone gives a player still in the flow. The screen
    // pointer is fetched last, once the menus have settled.
    explicit Versus(int phase = 40) {
        game.PlayerData().gamePhase = phase;
        game.PlayerData().FirstTimeFlowDone = phase >= GamePhase::FlowDone;
        handler->GetMenu(Menus::GameModesMenu)->Get<GameModesMenu>()->OnClickVersus();
        Settle();
        Frames(2);
        screen = handler->GetMenu(Menus::CarSelection)->Get<CarSelectionMenu>();
    }
    CarScrollView& Blue() const { return *screen->BluePicker(); }
    CarScrollView& Red() const { return *screen->RedPicker(); }
    ArenaScrollView& Arenas() const { return *screen->ArenaPicker(); }
    GameManager::MatchSettings& Match() const { return game.matchSettings; }
    /// Centres the item at `position` the way the arrows do, one step at a time.
    static void StepTo(ScrollViewBehavior& picker, int position) {
        // Reaching the position is the only way out of this loop, so callers must pass one that
        // right clicks lead to. The frames after each click let the list scroll before the current
        // item is read again.
        while (picker.CurrentItem() != position) {
            picker.OnRightClick();
            Frames(20);
        }
    }
    // Turns a car or arena id into a picker position. Position 0 is the random item, which the id
    // list leaves out, so the id at index 0 sits at position 1. An id that isn't listed gives -1.
    static int PositionOf(const std::vector<int>& ids, int id) {
        for (int i = 0; i < static_cast<int>(ids.size()); ++i)
            if (ids[i] == id) return i + 1;
        return -1;
    }
};

TEST(CarSelectionMenu, TheHubOpensItAgainstTheComputerAndThePickersWriteTheMatch) {
    Versus versus;
    ASSERT_EQ(versus.handler->CurrentMenu(), Menus::CarSelection);
    EXPECT_FALSE(versus.Match().p1AIOn);
    EXPECT_TRUE(versus.Match().p2AIOn);
    // Against the computer only the blue list shows, and player 2 drives a random car.
    EXPECT_TRUE(versus.screen->Owner().Find("Blue/Picker")->ActiveSelf());
    EXPECT_FALSE(versus.screen->Owner().Find("Red/Picker")->ActiveSelf());
    // A 0 in the match means random, for both cars and for the arena, and all three start that
    // way.
    EXPECT_EQ(versus.Match().p1Car, 0);
    EXPECT_EQ(versus.Match().p2Car, 0);
    EXPECT_EQ(versus.Match().level, 0);

    const int formula = Versus::PositionOf(versus.Blue().ListedIds(), 5);
    // Both the missing id's -1 and the random item's 0 must be ruled out before stepping, or the
    // steps would aim at no real car.
    ASSERT_GT(formula, 0);
    Versus::StepTo(versus.Blue(), formula);
    EXPECT_EQ(versus.Match().p1Car, 5);
    // Blue's steps must write only player 1's car.
    EXPECT_EQ(versus.Match().p2Car, 0);

    // A friend joins and picks; handing the side back to the computer makes it random again.
    versus.screen->OnClickTapToJoin();
    MenuBoot::Frames(2);
    EXPECT_FALSE(versus.Match().p2AIOn);
    Versus::StepTo(versus.Red(), Versus::PositionOf(versus.Red().ListedIds(), 5));
    EXPECT_EQ(versus.Match().p2Car, 5);
    versus.screen->OnClickUseCPU();
    EXPECT_TRUE(versus.Match().p2AIOn);
    EXPECT_EQ(versus.Match().p2Car, 0);

    Versus::StepTo(versus.Arenas(), Versus::PositionOf(versus.Arenas().ListedIds(), 51));
    EXPECT_EQ(versus.Match().level, 51);
}

TEST(CarSelectionMenu, TheThemeButtonStepsThroughTheSportsOnlyWhileTheRandomArenaIsCentred) {
    Versus versus;
    ArenaScrollView& arenas = versus.Arenas();
    std::vector<int> levels;
    // From 0 the first click gives -2, so -1 is never written here. Six clicks walk down to -7,
    // one for each sport, and the seventh returns to 0, plain random.
    for (int i = 0; i < 7; ++i) {
        arenas.OnClickTheme();
        levels.push_back(versus.Match().level);
    }
    EXPECT_EQ(levels, (std::vector<int>{-2, -3, -4, -5, -6, -7, 0}));
    // An eighth click picks a sport again, so that there is one to forget when an arena is centred
    // below.
    arenas.OnClickTheme();
    ASSERT_EQ(versus.Match().level, -2);
    // Centring an arena forgets the sport, and the button then does nothing.
    Versus::StepTo(arenas, 1);
    const int arena = versus.Match().level;
    EXPECT_GT(arena, 0);
    arenas.OnClickTheme();
    EXPECT_EQ(versus.Match().level, arena);
    // The remembered sport is cleared as well, not just hidden behind the arena's level.
    EXPECT_EQ(arenas.RandomTheme(), 0);
}

TEST(CarSelectionMenu, PlayWaitsForTheFlowToEndAndForOwnedChoices) {
    struct Case {
        int phase;
        bool lockedCar;
        bool playable;
    };
    // The third case keeps the random car, which is playable in the first, so only the earlier
    // phase can be what forbids play there.
    for (const Case& c : {Case{GamePhase::EverythingOpen, false, true}, Case{GamePhase::EverythingOpen, true, false},
                          Case{GamePhase::LastMessage, false, false}}) {
        Versus versus(c.phase);
        if (c.lockedCar) {
            // Owned cars come first, so the last one listed is locked while the player owns only the starter.
            const std::vector<int> ids = versus.Blue().ListedIds();
            // With a single listed car the last one would be the owned starter and the locked case
            // would test nothing.
            ASSERT_GT(ids.size(), 1u);
            Versus::StepTo(versus.Blue(), static_cast<int>(ids.size()));
            EXPECT_FALSE(versus.Blue().UnlockedItemSelected());
        }
        MenuBoot::Frames(1);
        EXPECT_EQ(versus.screen->PlayAllowed(), c.playable) << c.phase << " " << c.lockedCar;
    }
}

TEST(CarSelectionMenu, ALockedCarIsBoughtWithItsPriceOrAsksForMoreCoins) {
    // The two amounts sit on either side of the price: 2000 buys the car and leaves exactly 0,
    // while 1999 is one coin short.
    for (auto [coins, bought] : {std::pair{2000, true}, {1999, false}}) {
        Versus versus;
        versus.game.PlayerData().SetCoins(coins);
        const std::vector<int> ids = versus.Blue().ListedIds();
        // Locked cars are listed after the owned ones, so the last id belongs to a car still to be
        // bought. Its position equals the list's size, because positions start at 1 after the
        // random item.
        const int locked = ids.back();
        Versus::StepTo(versus.Blue(), static_cast<int>(ids.size()));
        ASSERT_FALSE(versus.Blue().UnlockedItemSelected());
        versus.Blue().BuyCurrent();
        MenuBoot::Frames(2);
        auto* popup = dynamic_cast<Popup*>(versus.handler->TopMostPopup());
        ASSERT_NE(popup, nullptr);
        // The picker refuses touches while the popup is up, in both the affordable and the
        // unaffordable case.
        EXPECT_FALSE(versus.Blue().touchEnabled);
        if (bought) {
            popup->OnButton2Click();
            // The purchase and the rebuilt list need frames to finish before the coins, the owned
            // cars and the match are read.
            MenuBoot::Frames(20);
            EXPECT_EQ(versus.game.PlayerData().coins(), 0);
            EXPECT_TRUE(versus.game.PlayerData().openCarIds->Contains(locked));
            // The list is rebuilt with the car among the owned ones and centred on it.
            EXPECT_EQ(versus.Match().p1Car, locked);
            EXPECT_TRUE(versus.Blue().UnlockedItemSelected());
            popup->OnButton2Click();
        } else {
            // Too few coins: the way to the store waits for the store, so the popup only closes.
            EXPECT_FALSE(popup->Button2()->ActiveSelf());
            popup->OnButton1Click();
            EXPECT_EQ(versus.game.PlayerData().coins(), coins);
            EXPECT_FALSE(versus.game.PlayerData().openCarIds->Contains(locked));
        }
        EXPECT_TRUE(versus.Blue().touchEnabled);
    }
}

TEST(CarSelectionMenu, APurchaseRefusedAfterTheQuestionBuysNothingAndSaysWhy) {
    Versus versus;
    versus.game.PlayerData().SetCoins(2000);
    const std::vector<int> ids = versus.Blue().ListedIds();
    Versus::StepTo(versus.Blue(), static_cast<int>(ids.size()));
    versus.Blue().BuyCurrent();
    MenuBoot::Frames(2);
    auto* question = dynamic_cast<Popup*>(versus.handler->TopMostPopup());
    ASSERT_NE(question, nullptr);
    // The coins went elsewhere while the question showed.
    versus.game.PlayerData().SetCoins(500);
    // The balance counts again when the answer is given: 2000 was enough to open the question, but
    // 500 no longer covers the car, so nothing is taken and the car stays locked.
    question->OnButton2Click();
    MenuBoot::Frames(20);
    EXPECT_FALSE(versus.game.PlayerData().openCarIds->Contains(ids.back()));
    EXPECT_EQ(versus.game.PlayerData().coins(), 500);
    auto* why = dynamic_cast<Popup*>(versus.handler->TopMostPopup());
    ASSERT_NE(why, nullptr);
    // The refusal comes in a popup of its own, not as new text in the question. Its second button
    // is hidden, as it is when the coins are short from the start.
    EXPECT_NE(why, question);
    EXPECT_FALSE(why->Button2()->ActiveSelf());
    why->OnButton1Click();
    EXPECT_TRUE(versus.Blue().touchEnabled);
}

// Uses the car picker outside the versus screen, found among the popup's children. One step right
// from the random item must write the first listed car to player 1 and leave player 2's car
// random.
TEST(CarSelectionScrollView, ThePickerOfTheCharacterPopupWritesPlayerOnesCar) {
    testing::MenuBoot boot;
    Popup* popup = boot.handler->GetPopup(Popups::CharacterSelect);
    ASSERT_NE(popup, nullptr);
    boot.handler->ShowPopup(*popup, true);
    testing::MenuBoot::Frames(3);
    auto* picker = popup->Owner().GetInChildren<CarScrollView>();
    ASSERT_NE(picker, nullptr);
    GameManager& game = *GameManager::Instance();
    EXPECT_EQ(game.matchSettings.p1Car, 0);
    picker->OnRightClick();
    testing::MenuBoot::Frames(20);
    EXPECT_EQ(game.matchSettings.p1Car, picker->ListedIds().front());
    EXPECT_EQ(game.matchSettings.p2Car, 0);
}

}  // namespace
}  // namespace kelto
