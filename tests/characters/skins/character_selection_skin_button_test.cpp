/*
 * Opens the versus screen and the skin dialogs in the loaded menus and checks which characters can
 * be dressed, and for which player. The skin button follows the car chosen in the match settings,
 * and pressing it opens the dialog for player one. The dialog for player two is opened directly
 * with a character. Dialogs are given a second to open or close before they are checked.
 */
#include "characters/skins/character_selection_skin_button.h"

#include <gtest/gtest.h>

#include "characters/skins/custom_skin_menu_controller.h"
#include "characters/skins/customize_skin_dialog.h"
#include "characters/skins/skin_manager.h"
#include "core/game/game_manager.h"
#include "core/game_phase.h"
#include "engine/ui/button.h"
#include "menus/menu_boot.h"
#include "menus/modes/game_modes_menu.h"
#include "save/player_data_object.h"

namespace kelto {
namespace {

using testing::MenuBoot;

/// The versus screen shown, with player 1's skin button and the part of the side that hides for a locked car.
struct VersusScreen : MenuBoot {
    SceneObject* skin = nullptr;

    // The profile is opened up before the versus button is pressed, so that the first-time flow
    // does not stand in the way. Settle lets the change of screen finish before the skin button is
    // looked up.
    VersusScreen() {
        game.PlayerData().gamePhase = GamePhase::EverythingOpen;
        game.PlayerData().FirstTimeFlowDone = true;
        handler->GetMenu(Menus::GameModesMenu)->Get<GameModesMenu>()->OnClickVersus();
        Settle();
        skin = handler->GetMenu(Menus::CarSelection)->Find("Blue/Skin");
    }
    // Writes the choice straight into the match settings, as no card is clicked. The button picks
    // it up while frames run, so a check needs the two frames.
    void Choose(int car) {
        game.matchSettings.p1Car = car;
        Frames(2);
    }
};

TEST(ChangeSkinCharacterSelectionButton, OnlyAnOwnedRealCharacterCanBeDressed) {
    VersusScreen versus;
    ASSERT_NE(versus.skin, nullptr);
    auto& owned = *versus.game.PlayerData().openCarIds;
    // The cases rest on a new profile owning the formula and not the monster. Asserting it here
    // makes a change to the starting cars fail at this point and not in the table.
    ASSERT_TRUE(owned.Contains(static_cast<int>(CarID::formula)));
    ASSERT_FALSE(owned.Contains(static_cast<int>(CarID::monster)));
    struct Case {
        int car;
        bool shown, usable;
    };
    // Car 0 is the random choice: the button shows but cannot be pressed. A locked car hides it.
    // The formula comes after the monster, so the button also has to come back after being hidden.
    for (auto [car, shown, usable] : {Case{0, true, false}, Case{static_cast<int>(CarID::monster), false, false},
                                      Case{static_cast<int>(CarID::formula), true, true}}) {
        versus.Choose(car);
        EXPECT_EQ(versus.skin->ActiveSelf(), shown) << "car " << car;
        EXPECT_EQ(versus.skin->Get<Button>()->interactable, usable) << "car " << car;
    }
}

TEST(ChangeSkinCharacterSelectionButton, OpensTheDialogForPlayerOnesCharacterAndNothingForRandom) {
    VersusScreen versus;
    auto* button = versus.skin->Get<ChangeSkinCharacterSelectionButton>();
    versus.Choose(0);
    // The handler is called directly, past the button's interactable flag, so it has to turn down
    // the random choice itself.
    button->OnChangeSkinButtonOnClick();
    versus.Seconds(1);
    EXPECT_EQ(MenuBoot::Dialogs().ActiveDialog(), nullptr);
    versus.Choose(static_cast<int>(CarID::formula));
    button->OnChangeSkinButtonOnClick();
    versus.Seconds(1);
    // The cast gives null both when no dialog is open and when another kind is, so one assertion
    // covers both.
    auto* dialog = dynamic_cast<CustomizeSkinDialog*>(MenuBoot::Dialogs().ActiveDialog());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Character(), CarID::formula);
    EXPECT_TRUE(dialog->IsPlayer1());
}

TEST(CustomizeSkinP2Dialog, DressesPlayerTwoOfTheGivenCharacterAndClosesByTheBackKey) {
    MenuBoot menus;
    auto* dialog = DialogManager::GetDialog<CustomizeSkinP2Dialog>();
    ASSERT_NE(dialog, nullptr);
    dialog->Show(CarID::monster);
    menus.Seconds(1);
    ASSERT_EQ(MenuBoot::Dialogs().ActiveDialog(), dialog);
    EXPECT_EQ(dialog->Character(), CarID::monster);
    EXPECT_FALSE(dialog->IsPlayer1());
    auto* screen = dialog->Owner().GetInChildren<CustomSkinMenuController>(true);
    EXPECT_FALSE(screen->Thumbnails().empty());
    auto* preview = dialog->Owner().GetInChildren<CustomSkinPreviewWindow>(true);
    EXPECT_TRUE(
        SkinManager::OutfitIsSame(preview->OutFit(), SkinManager::Instance()->GetCustomOufit(CarID::monster, false)));
    // The second comparison gives the first its meaning: it shows that the two players' outfits
    // differ, so a preview that took player one's by mistake would be caught.
    EXPECT_FALSE(
        SkinManager::OutfitIsSame(preview->OutFit(), SkinManager::Instance()->GetCustomOufit(CarID::monster, true)));
    MenuBoot::BackKey();
    menus.Seconds(1);
    EXPECT_EQ(MenuBoot::Dialogs().ActiveDialog(), nullptr);
}

}  // namespace
}  // namespace kelto
