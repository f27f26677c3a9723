/*
 * Opens the buy popup for a locked car, closes it with the back key instead of a button, and
 * checks that no popup remains, the coins are untouched and the picker takes touches again. Both
 * kinds of popup are covered, since the coins decide which one appears.
 */
#include "menus/versus/picker_purchase.h"

#include <gtest/gtest.h>

#include "core/game/game_manager.h"
#include "core/game_phase.h"
#include "menus/dialogs/popup.h"
#include "menus/menu_boot.h"
#include "menus/modes/game_modes_menu.h"
#include "menus/versus/car_scroll_view.h"
#include "menus/versus/car_selection_menu.h"
#include "save/player_data_object.h"

namespace kelto {
namespace {

using testing::MenuBoot;

// However the buy popup goes, by its buttons or by the back key, the picker takes touches again.
TEST(PickerPurchase, ThePickerComesBackWhenTheBackKeyClosesItsPopup) {
    // 5000 coins lead to the question whether to buy, and 10 to the message that there are too
    // few.
    for (int coins : {5000, 10}) {
        MenuBoot menus;
        GameManager& game = *GameManager::Instance();
        game.PlayerData().gamePhase = GamePhase::EverythingOpen;
        game.PlayerData().FirstTimeFlowDone = true;
        game.PlayerData().SetCoins(coins);
        menus.handler->GetMenu(Menus::GameModesMenu)->Get<GameModesMenu>()->OnClickVersus();
        menus.Settle();
        CarScrollView& blue = *menus.handler->GetMenu(Menus::CarSelection)->Get<CarSelectionMenu>()->BluePicker();
        const int last = static_cast<int>(blue.ListedIds().size());
        // The last listed car is a locked one, which the assertion after the loop confirms.
        while (blue.CurrentItem() != last) {
            blue.OnRightClick();
            MenuBoot::Frames(20);
        }
        ASSERT_FALSE(blue.UnlockedItemSelected());
        blue.BuyCurrent();
        MenuBoot::Frames(2);
        ASSERT_NE(dynamic_cast<Popup*>(menus.handler->TopMostPopup()), nullptr) << coins;
        EXPECT_FALSE(blue.touchEnabled);
        MenuBoot::BackKey();
        MenuBoot::Frames(20);
        EXPECT_EQ(menus.handler->TopMostPopup(), nullptr) << coins;
        EXPECT_TRUE(blue.touchEnabled) << coins;
        // Even with enough coins for the car, the back key must not count as a yes.
        EXPECT_EQ(game.PlayerData().coins(), coins);
    }
}

}  // namespace
}  // namespace kelto
