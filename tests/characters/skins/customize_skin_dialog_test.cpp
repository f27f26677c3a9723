/*
 * Opens the skin dialog on the booted menus and works it as a player would, by clicking set
 * thumbnails, the buy button and the back key. A helper struct boots the menus, shows the dialog
 * and keeps its screen at hand. The tests then compare what the dialog shows with what the skin
 * manager owns and has saved, which are separate states. Dialog and group changes take simulated
 * time, so the tests let it pass before reading a result.
 */
#include "characters/skins/customize_skin_dialog.h"

#include <gtest/gtest.h>

#include <any>
#include <array>

#include "characters/skins/custom_skin_menu_controller.h"
#include "characters/skins/customization_action_buttons.h"
#include "characters/skins/skin_buttons.h"
#include "characters/skins/skin_manager.h"
#include "characters/skins/skin_set.h"
#include "core/events/nb_kelto_event_manager.h"
#include "core/game/game_manager.h"
#include "core/game_phase.h"
#include "menus/menu_boot.h"
#include "menus/modes/game_modes_menu.h"
#include "menus/versus/car_scroll_view.h"
#include "menus/versus/car_selection_menu.h"
#include "save/player_data_object.h"

namespace kelto {
namespace {

using testing::MenuBoot;

/// The skin dialog of one character and side, opened on the menus and shown.
struct SkinDialog : MenuBoot {
    SkinManager& skins = *SkinManager::Instance();
    CustomizeSkinDialog* dialog = nullptr;
    CustomSkinMenuController* screen = nullptr;
    int closed = 0;

    explicit SkinDialog(CarID character = CarID::formula, bool player1 = true) {
        game.PlayerData().SetCoins(5000);
        Open(character, player1);
    }
    // Can be called again after Close() to open the dialog a second time on the same boot. The
    // callback captures this and adds to closed, which therefore counts closings over all
    // openings.
    void Open(CarID character, bool player1) {
        dialog = DialogManager::GetDialog<CustomizeSkinDialog>();
        dialog->Show(character, player1, [this] { ++closed; });
        screen = dialog->Owner().GetInChildren<CustomSkinMenuController>(true);
        Seconds(1);
    }
    SkinPartToggleButton* Set(const std::string& id) const {
        SceneObject* found = dialog->Owner().Find("Frame/Sets/Content/" + id);
        return found ? found->Get<SkinPartToggleButton>() : nullptr;
    }
    // Reads the saved outfit of the formula car for player one, whatever character the dialog was
    // opened on; the monster test asks the skin manager directly instead.
    std::string Saved(SkinGroups group) const { return skins.GetCharacterSkinId(group, CarID::formula, true); }
    void Close() {
        Dialogs().CloseDialog();
        Seconds(1);
    }
};

TEST(CustomSkinMenuController, OwnedSetsComeFirstEachByIdAndTheWornOneIsChosen) {
    SkinDialog open;
    std::vector<std::string> ids;
    bool ownedPart = true;
    for (const auto& thumbnail : open.screen->Thumbnails()) {
        ids.push_back(thumbnail.id);
        // Here ownedPart still holds the ownership of the previous thumbnail. Owned, then not
        // owned passes; not owned, then owned fails, since ownedPart is false while
        // thumbnail.owned is true.
        EXPECT_TRUE(ownedPart || !thumbnail.owned) << thumbnail.id << " is owned after a set that is not";
        ownedPart = thumbnail.owned;
    }
    ASSERT_EQ(ids.size(), 5u);
    EXPECT_EQ(ids[0], "DefaultformulaSkin");
    EXPECT_EQ(open.screen->SkinGroup(), SkinGroups::Helmet);
    EXPECT_EQ(open.screen->Thumbnails()[open.screen->ActiveSkinPartToggleButton()].id, "DefaultformulaSkin");
    EXPECT_FALSE(open.Set("DefaultformulaSkin")->Locked());
    EXPECT_TRUE(open.Set("NightformulaSkin")->Locked());
}

TEST(CustomizeSkinDialog, ASetNotOwnedDressesOnlyThePreviewAndClosingKeepsTheSavedOutfit) {
    SkinDialog open;
    open.Set("NightformulaSkin")->OnClick();
    SceneObject* buy = open.dialog->Owner().Find("Frame/Action/Buy");
    EXPECT_TRUE(buy->ActiveSelf());
    EXPECT_EQ(open.Saved(SkinGroups::Helmet), "DefaultformulaSkin");
    open.Close();
    EXPECT_EQ(open.closed, 1);
    EXPECT_EQ(open.Saved(SkinGroups::Helmet), "DefaultformulaSkin");
}

TEST(CustomizeSkinDialog, BuyingASetAnnouncesTheEditedCharacterAndDoesNotPutItOn) {
    SkinDialog open(CarID::monster);
    std::optional<std::array<std::string, 3>> announced;
    // The payload is an array of three strings, and the cast throws on another type. Entry 0 is
    // the character's number as text, entry 1 the set's id.
    auto observer = NBKeltoEventManager::AddObserver(
        [] { return std::string("test"); },
        [&](const NBEvent& event) { announced = std::any_cast<std::array<std::string, 3>>(event.EventObject); },
        NBKeltoEvents::Car_Skin_Gained);
    open.Set("NightmonsterSkin")->OnClick();
    open.dialog->Owner().Find("Frame/Action/Buy")->Get<CustomizationMenuActionButton>()->OnClick();
    open.Seconds(1);
    EXPECT_EQ(open.game.PlayerData().coins(), 5000 - CustomizationMenuActionButton::PriceOf(SkinGroups::Helmet));
    EXPECT_TRUE(open.skins.HasSkinPart("NightmonsterSkin", SkinGroups::Helmet));
    ASSERT_TRUE(announced.has_value());
    EXPECT_EQ((*announced)[0], std::to_string(static_cast<int>(CarID::monster)));
    EXPECT_EQ((*announced)[1], "NightmonsterSkin");
    // Owning and wearing are separate: the purchase unlocks the helmet, yet the saved outfit still
    // names the default set.
    EXPECT_EQ(open.skins.GetCharacterSkinId(SkinGroups::Helmet, CarID::monster, true), "DefaultmonsterSkin");
    // Nothing here calls Close(), so the one closing counted comes from the purchase.
    EXPECT_EQ(open.closed, 1);
}

TEST(CustomizeSkinDialog, AnOwnedChoiceIsSavedAtOnceAndKeptForTheNextOpening) {
    SkinDialog open;
    if (!open.game.PlayerData().UnlockedParts) open.game.PlayerData().UnlockedParts.emplace();
    // A part is unlocked under the set's id followed by its group's name, so this grants the set's
    // car part and not its helmet.
    open.game.PlayerData().UnlockedParts->Add("NightformulaSkin" + GroupName(SkinGroups::Car));
    // The dialog opens on the helmet group, so the change to the car group must have ended before
    // the set is clicked.
    open.screen->ChangeGroup(SkinGroups::Car, 1);
    open.Seconds(0.5f);
    ASSERT_TRUE(open.screen->CanChangeGroup());
    open.Set("NightformulaSkin")->OnClick();
    EXPECT_EQ(open.Saved(SkinGroups::Car), "NightformulaSkin");
    open.Close();
    open.Open(CarID::formula, true);
    open.screen->ChangeGroup(SkinGroups::Car, 1);
    open.Seconds(0.5f);
    EXPECT_EQ(open.screen->Thumbnails()[open.screen->ActiveSkinPartToggleButton()].id, "NightformulaSkin");
    EXPECT_FALSE(open.Set("NightformulaSkin")->Locked());
}

// With no set showing there is nothing to wait for, and the change must still end.
TEST(CustomSkinMenuController, AGroupChangeEndsAlsoWithNoSetShowing) {
    SkinDialog open;
    for (SkinPartToggleButton* set : open.dialog->Owner().GetAllInChildren<SkinPartToggleButton>())
        set->Owner().SetActive(false);
    open.screen->ChangeGroup(SkinGroups::Effects, 2);
    EXPECT_FALSE(open.screen->CanChangeGroup());
    // This request comes while the first change is still running and is dropped, not queued: after
    // the wait the group is Effects, not Car.
    open.screen->ChangeGroup(SkinGroups::Car, 1);
    open.Seconds(0.5f);
    EXPECT_TRUE(open.screen->CanChangeGroup());
    EXPECT_EQ(open.screen->SkinGroup(), SkinGroups::Effects);
}

TEST(CarSelectionMenu, TheSkinButtonOfARandomCarOpensNothingAndLeavesThePickersWorking) {
    MenuBoot menus;
    GameManager& game = *GameManager::Instance();
    game.PlayerData().gamePhase = GamePhase::EverythingOpen;
    game.PlayerData().FirstTimeFlowDone = true;
    menus.handler->GetMenu(Menus::GameModesMenu)->Get<GameModesMenu>()->OnClickVersus();
    menus.Settle();
    auto* versus = menus.handler->GetMenu(Menus::CarSelection)->Get<CarSelectionMenu>();
    // Car 0 is the random choice: no dialog opens and the picker keeps its touch. With car 5 the
    // dialog does open, and the picker stays off until the back key closes it.
    game.matchSettings.p1Car = 0;
    versus->ShowCustomSkinPopup(true);
    menus.Seconds(1);
    EXPECT_EQ(MenuBoot::Dialogs().ActiveDialog(), nullptr);
    EXPECT_TRUE(versus->BluePicker()->touchEnabled);
    game.matchSettings.p1Car = 5;
    versus->ShowCustomSkinPopup(true);
    menus.Seconds(1);
    ASSERT_NE(dynamic_cast<CustomizeSkinDialog*>(MenuBoot::Dialogs().ActiveDialog()), nullptr);
    EXPECT_FALSE(versus->BluePicker()->touchEnabled);
    MenuBoot::BackKey();
    menus.Seconds(1);
    EXPECT_TRUE(versus->BluePicker()->touchEnabled);
}

}  // namespace
}  // namespace kelto
