/*
 * Hosts the skin screen in a queued dialog and saves the profile on closing if the outfit changed.
 * Open notes the outfit and builds the screen, ShowRoutine brings the dialog in, and DestroyDialog
 * compares the outfit with the one noted. The skin button starts this from the versus screen by
 * asking the selection menu above it.
 */
#include "characters/skins/customize_skin_dialog.h"

#include "characters/skins/custom_skin_menu_controller.h"
#include "characters/skins/skin_manager.h"
#include "core/events/nb_kelto_event_manager.h"
#include "core/game/game_manager.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "menus/versus/car_selection_menu.h"

namespace kelto {

using SkinButtonPlayer = ChangeSkinButton::Player;
KELTO_ENUM(SkinButtonPlayer, Blue, Red);
KELTO_ABSTRACT(OutfitDialog);
KELTO_COMPONENT(CustomizeSkinDialog);
KELTO_COMPONENT(CustomizeSkinP2Dialog);
KELTO_COMPONENT(ChangeSkinButton);

void OutfitDialog::Describe(Type<OutfitDialog>& type) {
    type.Field("_closeButton", &OutfitDialog::_closeButton);
}

void OutfitDialog::Open(CarID character, bool isPlayer1, std::function<void()> onCloseCallback) {
    // The outfit is noted before the screen is built, because building it already puts the worn
    // set through the skin manager.
    if (SkinManager* skins = SkinManager::Instance()) _originalOutfit = skins->GetCustomOufit(character, isPlayer1);
    _onCloseCallback = std::move(onCloseCallback);
    _isPlayer1 = isPlayer1;
    _character = character;
    if (auto* screen = Owner().GetInChildren<CustomSkinMenuController>(true)) screen->Initialize(character, isPlayer1);
    Queue();
}

// The close button waits for the entrance, so a tap cannot close a dialog that is still arriving.
Routine OutfitDialog::ShowRoutine() {
    if (_closeButton) _closeButton->interactable = false;
    co_await Dialog::ShowRoutine();
    if (_closeButton) _closeButton->interactable = true;
}

void OutfitDialog::DestroyDialog() {
    // Keeps the callback, the save and the event from running again for a dialog already
    // destroyed.
    if (IsDestroyed()) return;
    if (auto* screen = Owner().GetInChildren<CustomSkinMenuController>(true)) screen->Release();
    if (_onCloseCallback) _onCloseCallback();
    SkinManager* skins = SkinManager::Instance();
    GameManager* game = GameManager::Instance();
    // Only the outfits at opening and closing are compared, so changing from set A to B and back
    // to A causes no write.
    if (skins && game && !SkinManager::OutfitIsSame(_originalOutfit, skins->GetCustomOufit(_character, _isPlayer1)))
        game->SaveGameNow();
    NBKeltoEventManager::AddKeltoEvent(NBKeltoTournamentEvents::SkinCustomizationClosed);
    // The base class goes last, since the steps above still use the owner and the members.
    Dialog::DestroyDialog();
}

void ChangeSkinButton::Describe(Type<ChangeSkinButton>& type) {
    type.Field("_player", &ChangeSkinButton::_player)
        .Operation("OnChangeSkinButtonOnClick", &ChangeSkinButton::OnChangeSkinButtonOnClick);
}

void ChangeSkinButton::OnEnable() {
    if (auto* button = Get<Button>()) {
        // Removing first leaves one handler after repeated enabling, so one tap opens one popup.
        button->onClick.Remove(*this);
        button->onClick.Add(*this, [this] { OnChangeSkinButtonOnClick(); });
    }
}

void ChangeSkinButton::OnDisable() {
    if (auto* button = Get<Button>()) button->onClick.Remove(*this);
}

void ChangeSkinButton::OnChangeSkinButtonOnClick() {
    // The nearest selection menu among the parents opens the popup, with true for Blue, which is
    // player 1. Without such a menu the tap does nothing.
    for (SceneObject* at = Owner().Parent(); at; at = at->Parent())
        if (auto* menu = at->Get<CarSelectionMenu>()) return menu->ShowCustomSkinPopup(_player == Player::Blue);
}

void ChangeSkinButton::SetChangeSkinButtonInteractable(bool isInteractable) {
    if (auto* button = Get<Button>()) button->interactable = isInteractable;
}

}  // namespace kelto
