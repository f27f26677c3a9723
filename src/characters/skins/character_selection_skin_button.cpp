/*
 * Each frame, sets parts of the character screen by player 1's chosen car in matchSettings and the
 * cars the profile lists as open. One component enables its button and opens the skin dialog on a
 * tap; the other shows or hides an object. Both poll instead of listening for changes, so a new
 * choice or a newly opened car takes effect the next time OnFrame runs.
 */
#include "characters/skins/character_selection_skin_button.h"

#include "characters/skins/customize_skin_dialog.h"
#include "core/game/game_manager.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "save/player_data_object.h"
#include "ui/dialogs/dialog_manager.h"

namespace kelto {

KELTO_COMPONENT(ChangeSkinCharacterSelectionButton);
KELTO_COMPONENT(CanSelectCharacter);

namespace {

bool Owned(const GameManager& game, int car) {
    // Without a profile nothing counts as owned; the test comes first because PlayerData is read
    // right after.
    if (!game.HasProfile()) return false;
    const auto& owned = game.PlayerData().openCarIds;
    return owned && owned->Contains(car);
}

}  // namespace

void ChangeSkinCharacterSelectionButton::Describe(Type<ChangeSkinCharacterSelectionButton>& type) {
    type.Field("_isPlayer1", &ChangeSkinCharacterSelectionButton::_isPlayer1)
        .Operation("OnChangeSkinButtonOnClick", &ChangeSkinCharacterSelectionButton::OnChangeSkinButtonOnClick);
}

bool ChangeSkinCharacterSelectionButton::CanDress(const GameManager& game) {
    const int car = game.matchSettings.p1Car;
    return car != 0 && Owned(game, car);
}

void ChangeSkinCharacterSelectionButton::OnEnable() {
    _button = Ref<Button>(Get<Button>());
    _gman = Ref<GameManager>(GameManager::Instance());
    if (_button) {
        // Removing first keeps a single handler even if one is still registered, so a tap opens
        // the dialog once.
        _button->onClick.Remove(*this);
        _button->onClick.Add(*this, [this] { OnChangeSkinButtonOnClick(); });
    }
}

void ChangeSkinCharacterSelectionButton::OnDisable() {
    if (_button) _button->onClick.Remove(*this);
}

void ChangeSkinCharacterSelectionButton::OnFrame() {
    // The game manager may not exist yet at OnEnable, so the lookup repeats until it finds one.
    if (!_gman) _gman = Ref<GameManager>(GameManager::Instance());
    if (!_button || !_gman) return;
    const bool usable = CanDress(*_gman);
    if (_button->interactable != usable) _button->interactable = usable;
}

void ChangeSkinCharacterSelectionButton::OnChangeSkinButtonOnClick() {
    // The button can be disabled after the tap reached it in the same frame: the rule holds for the tap too.
    if (!_gman || !CanDress(*_gman)) return;
    if (auto* dialog = DialogManager::GetDialog<CustomizeSkinDialog>())
        dialog->Show(static_cast<CarID>(_gman->matchSettings.p1Car), _isPlayer1, {});
}

void CanSelectCharacter::Describe(Type<CanSelectCharacter>& type) {
    type.Field("objectToHide", &CanSelectCharacter::objectToHide, Required);
}

void CanSelectCharacter::OnFrame() {
    const GameManager* game = GameManager::Instance();
    if (!game || !objectToHide) return;
    const int car = game->matchSettings.p1Car;
    // Car 0, the random choice, keeps the object shown, though CanDress refuses it.
    const bool show = car == 0 || Owned(*game, car);
    if (objectToHide->ActiveSelf() != show) objectToHide->SetActive(show);
}

}  // namespace kelto
