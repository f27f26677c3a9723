/*
 * Shows how a set that is not owned can be got, and carries that out when the button is pressed.
 * The controller's Initialise collects and hides the buttons, so it has to run before ShowButton.
 * ShowButton picks the button for the set's unlock type and hands it the set id and group, which
 * OnClick later works from. A click either buys the set with coins or leads to another screen, and
 * it asks for the dialog to be closed in both cases.
 */
#include "characters/skins/customization_action_buttons.h"

#include <array>

#include "characters/skins/customize_skin_dialog.h"
#include "characters/skins/skin_set.h"
#include "core/data/nb_database.h"
#include "core/events/nb_kelto_event_manager.h"
#include "core/game/game_manager.h"
#include "core/game/resource_manager.h"
#include "core/localization/localization_manager.h"
#include "economy/store/iap_data.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "menus/dialogs/generic_dialogs.h"
#include "menus/screens/menu_handler.h"
#include "save/player_data_object.h"
#include "services/analytics/analytics_manager.h"
#include "ui/dialogs/dialog_manager.h"

namespace kelto {

KELTO_COMPONENT(CustomizationMenuActionButton);
KELTO_COMPONENT(CustomizationMenuActionButtonsController);

namespace {

void CloseDialog() {
    if (auto* dialogs = DialogManager::Instance()) dialogs->CloseDialog();
}

// The screen an unlock type leads to; Null where the way is in the dialog itself.
Menus ScreenFor(SkinUnlockType type) {
    switch (type) {
        case SkinUnlockType::IAP: return Menus::IAPShop;
        case SkinUnlockType::PrizeMachine: return Menus::Casino;
        case SkinUnlockType::Achievement: return Menus::CharacterUpgrade;
        case SkinUnlockType::Tournament: return Menus::SuperSoccer1PTournament;
        default: return Menus::Null;
    }
}
}  // namespace

void CustomizationMenuActionButton::Describe(Type<CustomizationMenuActionButton>& type) {
    type.Field("_skinUnlockType", &CustomizationMenuActionButton::_skinUnlockType)
        .Operation("OnClick", &CustomizationMenuActionButton::OnClick);
}

void CustomizationMenuActionButton::OnEnable() {
    if (auto* button = Get<Button>()) {
        // Removing first keeps a single handler however often the button is enabled; with two, one
        // tap would run the purchase twice.
        button->onClick.Remove(*this);
        button->onClick.Add(*this, [this] { OnClick(); });
    }
}

void CustomizationMenuActionButton::OnDisable() {
    if (auto* button = Get<Button>()) button->onClick.Remove(*this);
}

// The price depends on the group alone, so all sets of a group cost the same. Groups other than
// Car and Effects use the helmet price, and the result is 0 when no prices can be read.
int CustomizationMenuActionButton::PriceOf(SkinGroups group) {
    const NBDatabase* database = NBDatabase::Instance();
    const IAPData* prices = database ? database->IAPData() : nullptr;
    if (!prices) return 0;
    if (group == SkinGroups::Car) return prices->BodySkinCost();
    if (group == SkinGroups::Effects) return prices->TyreSkinCost();
    return prices->HelmetSkinCost();
}

void CustomizationMenuActionButton::OnClick() {
    // A direct purchase is settled here and leads to no other screen.
    if (_skinUnlockType == SkinUnlockType::DirectPurchase) return Buy();
    const Menus screen = ScreenFor(_skinUnlockType);
    if (screen != Menus::Null) {
        if (SceneObject* canvas = World::Find("Canvas"))
            if (auto* handler = canvas->Get<MenuHandler>()) handler->TransitionToNextScreen(screen);
        // The tournament's sets are logged as the prize machine's, as the reports have always read.
        using Skin = AnalyticsManager::SkinAnalytics;
        // The click is logged even when no canvas or menu handler was found to make the
        // transition.
        AnalyticsManager::LogEventSkinAnalytics(_skinUnlockType == SkinUnlockType::IAP ? Skin::OnClickUnlockSkinIAP
                                                : _skinUnlockType == SkinUnlockType::Achievement
                                                    ? Skin::OnClickUnlockSkinUpgrade
                                                    : Skin::OnClickUnlockSkinPrizeMachine,
                                                GroupName(CurrentSkinGroup), CurrentSkinId);
    }
    // An unlock type without a screen gets here directly: nothing is logged and the dialog just
    // closes.
    CloseDialog();
}

// A bought set is owned but not put on: the player chooses it in the grid.
void CustomizationMenuActionButton::Buy() {
    ResourceManager* resources = ResourceManager::Instance();
    GameManager* game = GameManager::Instance();
    // All that the purchase needs is checked before any coins are taken, so the player cannot pay
    // when there is no profile to record the set in.
    if (!resources || !game || !game->HasProfile()) return CloseDialog();
    // A refusal ends the purchase here, with the profile unchanged and nothing saved.
    if (!resources->TryToUseCoins(PriceOf(CurrentSkinGroup))) {
        CloseDialog();
        if (auto* dialog = DialogManager::GetDialog<OkDialog>())
            dialog->Show(LocalizationManager::Text("not_enough_coins"));
        return;
    }
    PlayerDataObject& profile = game->PlayerData();
    // The list of unlocked parts may not exist yet, and is created on the first purchase.
    if (!profile.UnlockedParts) profile.UnlockedParts.emplace();
    // The entry is the set id followed directly by the group name: set "A" in a group named "Car"
    // is stored as "ACar". Whatever looks a part up in this list has to build the same key, and a
    // changed form would no longer match entries already saved.
    profile.UnlockedParts->Add(CurrentSkinId + GroupName(CurrentSkinGroup));
    // The purchase is saved before the event goes out, so listeners hear of a set that the profile
    // already holds.
    game->SaveGame();
    CarID character{};
    // The button knows the set but not the character, so the search climbs its parents and stops
    // at the first skin dialog.
    for (SceneObject* at = Owner().Parent(); at; at = at->Parent())
        if (auto* dialog = at->Get<CustomizeSkinDialog>()) {
            character = dialog->Character();
            break;
        }
    // The values are told apart by position: the character's number, the set id, then the group
    // name, all as strings.
    NBKeltoEventManager::AddKeltoEvent(NBKeltoEvents::Car_Skin_Gained,
                                       std::array<std::string, 3>{std::to_string(static_cast<int>(character)),
                                                                  CurrentSkinId, GroupName(CurrentSkinGroup)});
    CloseDialog();
}

void CustomizationMenuActionButtonsController::Describe(Type<CustomizationMenuActionButtonsController>& type) {
    type.Field("_infoLabel", &CustomizationMenuActionButtonsController::_infoLabel)
        .Field("_directPurchaseText", &CustomizationMenuActionButtonsController::_directPurchaseText);
}

void CustomizationMenuActionButtonsController::Initialise() {
    // A label given by the description is kept; otherwise a text found among the children serves
    // as the label.
    if (!_infoLabel) _infoLabel = Ref<Text>(Owner().GetInChildren<Text>(true));
    // Clearing first keeps a second Initialise from listing the same buttons twice.
    _actionButtons.clear();
    for (auto* button : Owner().GetAllInChildren<CustomizationMenuActionButton>(true)) {
        _actionButtons.emplace_back(button);
        button->Owner().SetActive(false);
    }
}

void CustomizationMenuActionButtonsController::HideActionButtons() {
    if (_activeButton) _activeButton->Owner().SetActive(false);
    // Dropping the reference means that the next ShowButton has no earlier button to hide.
    _activeButton = {};
    if (_infoLabel) _infoLabel->text.clear();
}

void CustomizationMenuActionButtonsController::ShowButton(SkinUnlockType unlockType, SkinGroups group,
                                                          const std::string& setId) {
    // Hiding comes before showing because two sets in a row may share an unlock type and so the
    // same button. In the other order that button would end up hidden.
    if (_activeButton) _activeButton->Owner().SetActive(false);
    for (auto& button : _actionButtons)
        if (button && button->UnlockType() == unlockType) {
            _activeButton = button;
            // The set and group are filled in before the button becomes active, so it cannot be
            // pressed with the values of an earlier set. The first button of a matching type wins.
            button->CurrentSkinId = setId;
            button->CurrentSkinGroup = group;
            button->Owner().SetActive(true);
            break;
        }
    std::string info;
    switch (unlockType) {
        case SkinUnlockType::IAP: info = LocalizationManager::Text("get_guide_shop"); break;
        case SkinUnlockType::PrizeMachine: info = LocalizationManager::Text("get_guide_prize_machine"); break;
        case SkinUnlockType::Achievement: info = LocalizationManager::Text("get_guide_upgrade"); break;
        case SkinUnlockType::Tournament: info = LocalizationManager::Text("unlock_from_tournament"); break;
        case SkinUnlockType::DirectPurchase:
            // The price shown comes from the same function that Buy charges by, so the two agree.
            if (_directPurchaseText)
                _directPurchaseText->text = std::to_string(CustomizationMenuActionButton::PriceOf(group));
            return;
        // Types without a guide leave the text empty, which clears a hint left from the set chosen
        // before.
        default: break;
    }
    if (_infoLabel) _infoLabel->text = info;
}

}  // namespace kelto
