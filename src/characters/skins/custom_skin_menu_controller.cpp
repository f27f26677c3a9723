/*
 * Fills a grid with one button per skin set of the character, dresses a working outfit in the
 * preview as sets are chosen, and shows how to get a set that is not owned. Initialize comes first
 * and ends by filling the grid through RefreshScrollView. Clicks come back from the buttons
 * through ChangeGroup for a tab and SetSkinPartToggleActive for a set. Both raise an event with
 * the active index, and the buttons redraw themselves from it. A set button's id is its index in
 * the sorted thumbnail list, so ids hold only until the next rebuild.
 */
#include "characters/skins/custom_skin_menu_controller.h"

#include <algorithm>

#include "characters/skins/customization_action_buttons.h"
#include "characters/skins/skin_buttons.h"
#include "characters/skins/skin_manager.h"
#include "characters/skins/skin_set.h"
#include "core/game/game_manager.h"
#include "core/game/thumbnail_request.h"
#include "core/localization/localization_manager.h"
#include "engine/assets/asset_codecs.h"
#include "engine/assets/assets.h"
#include "engine/scene/type.h"
#include "engine/ui/text.h"
#include "menus/versus/car_selection_scroll_view_item.h"

namespace kelto {

KELTO_COMPONENT(CustomSkinPreviewWindow);
KELTO_COMPONENT(CustomSkinMenuController);

namespace {
constexpr float GroupChangePause = 0.1f;  // seconds between the old sets going and the new ones coming

// Shows the character in an outfit as screen images in the holder.
void Picture(SceneObject& holder, CarID character, const KeltoCustomOutfit& outfit, float scale) {
    GameManager* game = GameManager::Instance();
    if (!game) return;
    ThumbnailRequest request;
    request.id = static_cast<int>(character);
    request.blue = true;  // never mirrored, also for player 2
    request.outfitToLoad = outfit;
    request.sortingOrder = 101;
    // When no thumbnail model comes back, the holder is left as it was.
    if (SceneObject* model = game->GetThumbnail(request))
        CarSelectionScrollViewItem::ShowModelIn(holder, *model, scale);
}

// Takes the outfit by value and returns the changed one, so the grid can reuse the same defaults
// for every thumbnail.
KeltoCustomOutfit WithSet(KeltoCustomOutfit outfit, SkinGroups group, const std::string& setId) {
    if (!outfit.SkinsetGroupToSkinsetID) outfit.SkinsetGroupToSkinsetID.emplace();
    outfit.SkinsetGroupToSkinsetID->Set(group, setId);
    return outfit;
}

// Gives an empty string when the outfit has no set map, no entry for the group, or an entry
// without a string.
std::string SetOf(const KeltoCustomOutfit& outfit, SkinGroups group) {
    if (!outfit.SkinsetGroupToSkinsetID) return {};
    const String* set = outfit.SkinsetGroupToSkinsetID->Find(group);
    return set && *set ? **set : std::string();
}
}  // namespace

void CustomSkinPreviewWindow::Describe(Type<CustomSkinPreviewWindow>& type) {
    type.Field("_previewImage", &CustomSkinPreviewWindow::_previewImage, Required)
        .Field("scale", &CustomSkinPreviewWindow::scale);
}

void CustomSkinPreviewWindow::Initialise(CarID character, bool isPlayer1) {
    _character = character;
    _isPlayer1 = isPlayer1;
    // Without a skin manager the working outfit keeps its former value and is still drawn.
    if (SkinManager* skins = SkinManager::Instance()) _outfit = skins->GetCustomOufit(character, isPlayer1);
    ShowOutfit();
}

void CustomSkinPreviewWindow::UpdatePreviewObject(SkinGroups group, const std::string& setId) {
    if (SkinManager* skins = SkinManager::Instance()) skins->UpdateOutfit(_outfit, group, setId, _isPlayer1);
    ShowOutfit();
}

void CustomSkinPreviewWindow::ShowOutfit() {
    if (_previewImage) Picture(*_previewImage, _character, _outfit, scale);
}

// Destroys only the images; the holder stays, so a later Initialise can draw into it again.
void CustomSkinPreviewWindow::Release() {
    if (!_previewImage) return;
    for (SceneObject* image : _previewImage->Children()) SceneObject::Destroy(*image);
}

void CustomSkinMenuController::Describe(Type<CustomSkinMenuController>& type) {
    type.Field("_buttonPrefab", &CustomSkinMenuController::_buttonPrefab, Required)
        .Field("_content", &CustomSkinMenuController::_content, Required)
        .Field("_preview", &CustomSkinMenuController::_preview, Required)
        .Field("_actionButtonController", &CustomSkinMenuController::_actionButtonController, Required)
        .Field("_playerLabel", &CustomSkinMenuController::_playerLabel)
        .Field("thumbnailScale", &CustomSkinMenuController::thumbnailScale);
}

void CustomSkinMenuController::Initialize(CarID character, bool isPlayer1) {
    _character = character;
    _isPlayer1 = isPlayer1;
    if (_playerLabel)
        if (auto* texts = LocalizationManager::Instance())
            _playerLabel->text = texts->GetString(isPlayer1 ? "P1" : "P2");
    SetupSkinGroupToggles();
    // The preview has to hold its outfit before the grid is filled, since RefreshScrollView asks
    // it which set is worn. The action area must have collected its buttons by then too, because
    // selecting the worn set may show one of them.
    if (_preview) _preview->Initialise(character, isPlayer1);
    if (_actionButtonController) _actionButtonController->Initialise();
    RefreshScrollView(SkinGroups::Helmet);
}

void CustomSkinMenuController::SetupSkinGroupToggles() {
    int id = 0;
    // Ids count from 0 in the order the tabs are found, so three tabs get 0, 1 and 2. SetToggleId
    // also subscribes a tab to the event, which is why the raise comes after the loop.
    for (SkinGroupButton* tab : Owner().GetAllInChildren<SkinGroupButton>(true)) tab->SetToggleId(id++);
    OnSkinGroupToggleOnClick.Raise(_activeSkinGroupToggle);
}

void CustomSkinMenuController::Release() {
    for (auto& button : _buttons)
        if (button) SceneObject::Destroy(button->Owner());
    _buttons.clear();
    if (_preview) _preview->Release();
}

void CustomSkinMenuController::SortThumbnails(std::vector<Thumbnail>& thumbnails) {
    // Ownership outranks the id: B not owned, C owned and A owned come out as A, C, B.
    std::stable_sort(thumbnails.begin(), thumbnails.end(), [](const Thumbnail& a, const Thumbnail& b) {
        if (a.owned != b.owned) return a.owned;
        return a.id < b.id;
    });
}

// The thumbnails wear the player-1 defaults on the other groups, whichever side is edited.
void CustomSkinMenuController::RefreshScrollView(SkinGroups group) {
    _currentSkinGroup = group;
    // The old buttons go before the checks below, so a missing manager, prefab or content holder
    // leaves an empty grid rather than the sets of another group.
    for (auto& button : _buttons)
        if (button) SceneObject::Destroy(button->Owner());
    _buttons.clear();
    _thumbnails.clear();
    SkinManager* skins = SkinManager::Instance();
    if (!skins || !_buttonPrefab || !_content) return;
    // Ownership is read once per rebuild and copied into the thumbnail; the lock shown on a button
    // does not change until the grid is built again.
    for (const SkinSet* set : skins->SetsOf(_character))
        _thumbnails.push_back({set->id, group, set->UnlockType(), skins->HasSkinPart(set->id, group)});
    // Sorting has to come before the buttons are made, because the loop index becomes both the
    // button's id and its place in the grid.
    SortThumbnails(_thumbnails);
    const KeltoCustomOutfit defaults = skins->GetDefaultOutfit(_character, true);
    // The worn set is taken from the working outfit and not from the saved one, so a set that is
    // only being previewed is selected again when its group comes back.
    const std::string worn = _preview ? SetOf(_preview->OutFit(), group) : std::string();
    for (int i = 0; i < static_cast<int>(_thumbnails.size()); ++i) {
        const Thumbnail& thumbnail = _thumbnails[i];
        SceneObject& made = Assets::Instantiate(*_buttonPrefab, {}, _content.Get());
        made.SetName(thumbnail.id);
        auto* button = made.Get<SkinPartToggleButton>();
        if (!button) continue;
        _buttons.emplace_back(button);
        button->Initialise(i, thumbnail, *this);
        if (SceneObject* picture = button->Picture())
            Picture(*picture, _character, WithSet(defaults, group, thumbnail.id), thumbnailScale);
        // Selecting the worn set here also brings the preview and the action area in line with the
        // new group.
        if (thumbnail.id == worn) {
            _activeSkinPartToggleButton = i;
            SetSkinPartToggleActive(i, group, thumbnail.id, thumbnail.unlockType);
        }
    }
    // The raise made for the worn set reached only the buttons built so far. With the worn set at
    // index 1 of 4, buttons 2 and 3 were not yet subscribed; this one reaches the whole grid.
    OnSkinPartToggleButtonOnClick.Raise(_activeSkinPartToggleButton);
}

void CustomSkinMenuController::SetSkinPartToggleActive(int buttonIndex, SkinGroups group, const std::string& setId,
                                                       SkinUnlockType unlockType) {
    _activeSkinPartToggleButton = buttonIndex;
    OnSkinPartToggleButtonOnClick.Raise(buttonIndex);
    if (_preview) _preview->UpdatePreviewObject(group, setId);
    SkinManager* skins = SkinManager::Instance();
    if (!_actionButtonController) return;
    // Ownership is asked afresh rather than taken from the thumbnail. An owned set needs no
    // action; without a skin manager the set counts as not owned and its way of unlocking is
    // shown.
    if (skins && skins->HasSkinPart(setId, group)) return _actionButtonController->HideActionButtons();
    _actionButtonController->ShowButton(unlockType, group, setId);
}

void CustomSkinMenuController::ChangeGroup(SkinGroups group, int toggleId) {
    // A tap during a change is dropped, not queued, and leaves both the group and the pressed tab
    // as they are.
    if (!_canChangeGroup) return;
    _currentSkinGroup = group;
    _activeSkinGroupToggle = toggleId;
    OnSkinGroupToggleOnClick.Raise(toggleId);
    Start(GroupChange());
}

// The new grid comes after a short pause; with no set showing there is nothing to wait for, so a change always ends.
Routine CustomSkinMenuController::GroupChange() {
    _canChangeGroup = false;
    // The rebuild runs before the pause: it destroys the old buttons, and the new ones are hidden
    // straight away, so neither grid shows while the pause lasts.
    RefreshScrollView(_currentSkinGroup);
    for (auto& button : _buttons)
        if (button) button->Owner().SetActive(false);
    co_await RealSeconds(GroupChangePause);
    // The list is read again after the pause, and each reference is checked, because Release may
    // have emptied it in the meantime.
    for (auto& button : _buttons)
        if (button) button->Owner().SetActive(true);
    _canChangeGroup = true;
}

}  // namespace kelto
