/*
 * Draws the tabs and set buttons of the skin screen and passes their clicks on. A click only
 * reports the button's own id to the controller; the controller then raises the active id, and
 * each subscribed button compares it with its own to choose a sprite. No button marks itself as
 * pressed, so a click that the controller ignores changes nothing on screen.
 */
#include "characters/skins/skin_buttons.h"

#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace kelto {

KELTO_COMPONENT(SkinGroupButton);
KELTO_COMPONENT(SkinPartToggleButton);

void SkinGroupButton::Describe(Type<SkinGroupButton>& type) {
    type.Field("_toggleUP", &SkinGroupButton::_toggleUP)
        .Field("_toggleDown", &SkinGroupButton::_toggleDown)
        .Field("_customSkinScrollView", &SkinGroupButton::_customSkinScrollView)
        .Field("_skinGroupType", &SkinGroupButton::_skinGroupType)
        .Operation("OnClick", &SkinGroupButton::OnClick);
}

void SkinGroupButton::OnEnable() {
    // Without a screen named, the tab serves the one it stands in.
    for (SceneObject* at = Owner().Parent(); at && !_customSkinScrollView; at = at->Parent())
        if (auto* screen = at->Get<CustomSkinMenuController>())
            _customSkinScrollView = Ref<CustomSkinMenuController>(screen);
    if (auto* button = Get<Button>()) {
        button->onClick.Remove(*this);
        button->onClick.Add(*this, [this] { OnClick(); });
    }
    if (_customSkinScrollView) {
        // Clears an earlier subscription, such as the one made by SetToggleId, so that each raise
        // draws the tab once.
        _customSkinScrollView->OnSkinGroupToggleOnClick.Remove(*this);
        _customSkinScrollView->OnSkinGroupToggleOnClick.Add(*this, [this](int id) { Show(id); });
    }
}

void SkinGroupButton::OnDisable() {
    if (auto* button = Get<Button>()) button->onClick.Remove(*this);
    if (_customSkinScrollView) _customSkinScrollView->OnSkinGroupToggleOnClick.Remove(*this);
}

void SkinGroupButton::SetToggleId(int id) {
    _toggleID = id;
    // Subscribing here as well lets a tab that knows its screen but is not yet enabled hear the
    // raise that follows in SetupSkinGroupToggles.
    if (_customSkinScrollView) {
        _customSkinScrollView->OnSkinGroupToggleOnClick.Remove(*this);
        _customSkinScrollView->OnSkinGroupToggleOnClick.Add(*this, [this](int active) { Show(active); });
    }
}

void SkinGroupButton::Show(int activeId) {
    // With active id 1, tab 1 takes the down sprite and tab 0 the up sprite.
    if (auto* image = Get<UiImage>()) image->sprite = activeId == _toggleID ? _toggleDown : _toggleUP;
}

void SkinGroupButton::OnClick() {
    if (_customSkinScrollView) _customSkinScrollView->ChangeGroup(_skinGroupType, _toggleID);
}

void SkinPartToggleButton::Describe(Type<SkinPartToggleButton>& type) {
    type.Field("_toggleUpSprite", &SkinPartToggleButton::_toggleUpSprite)
        .Field("_toggleDownSprite", &SkinPartToggleButton::_toggleDownSprite)
        .Field("_toggleLockedSpriteUp", &SkinPartToggleButton::_toggleLockedSpriteUp)
        .Field("_toggleLockedSpriteDown", &SkinPartToggleButton::_toggleLockedSpriteDown)
        .Field("Lock", &SkinPartToggleButton::Lock)
        .Field("_picture", &SkinPartToggleButton::_picture, Required)
        .Operation("OnClick", &SkinPartToggleButton::OnClick);
}

void SkinPartToggleButton::Initialise(int id, const CustomSkinMenuController::Thumbnail& thumbnail,
                                      CustomSkinMenuController& controller) {
    _toggleButtonID = id;
    _thumbnail = thumbnail;
    _customSkinMenuController = Ref<CustomSkinMenuController>(&controller);
    // The lock is fixed when the button is built and also decides which pair of sprites Show uses.
    locked = !thumbnail.owned;
    if (Lock) Lock->SetActive(locked);
    controller.OnSkinPartToggleButtonOnClick.Remove(*this);
    controller.OnSkinPartToggleButtonOnClick.Add(*this, [this](int active) { Show(active); });
    // Ids start at 0, so -1 matches none and draws the button unpressed. This comes after the id
    // and the lock are set because Show reads both.
    Show(-1);
}

void SkinPartToggleButton::OnEnable() {
    if (auto* button = Get<Button>()) {
        button->onClick.Remove(*this);
        button->onClick.Add(*this, [this] { OnClick(); });
    }
}

void SkinPartToggleButton::OnDisable() {
    // Only the click is dropped here. The subscription to the controller stays, so a button hidden
    // during a group change still follows the active index.
    if (auto* button = Get<Button>()) button->onClick.Remove(*this);
}

void SkinPartToggleButton::Show(int activeId) {
    const bool pressed = activeId == _toggleButtonID;
    auto* image = Get<UiImage>();
    if (!image) return;
    // Lock and press combine into four looks: a locked button with id 2 shows the locked down
    // sprite while 2 is active, and the locked up sprite otherwise.
    if (locked)
        image->sprite = pressed ? _toggleLockedSpriteDown : _toggleLockedSpriteUp;
    else
        image->sprite = pressed ? _toggleDownSprite : _toggleUpSprite;
}

void SkinPartToggleButton::OnClick() {
    // A locked button reports its click too, which is how a set not owned reaches the preview and
    // the action area.
    if (_customSkinMenuController)
        _customSkinMenuController->SetSkinPartToggleActive(_toggleButtonID, _thumbnail.group, _thumbnail.id,
                                                           _thumbnail.unlockType);
}

}  // namespace kelto
