/*
 * Swaps the sprites of on-screen controls in answer to the input manager's events. Each component
 * subscribes to its own player's events when enabled and unsubscribes when disabled, and both
 * kinds draw through the shared Show helper. The direction picture is set again at each axis
 * event, while the jump picture changes only on a press or release.
 */
#include "match/input/control_button_images.h"

#include "engine/scene/enum_names.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "match/input/kelto_input_manager.h"

namespace kelto {

KELTO_ENUM_AS(ControlDirection, ControlButtonImage::ControlDirection, Left, Right);
KELTO_COMPONENT(ControlButtonImage);
KELTO_COMPONENT(JumpButtonImage);

namespace {

// A dead zone, so that a pad resting slightly off centre does not light a button.
constexpr float PressedAxis = 0.1f;

// An assigned image wins over the one on the component's own object; if neither exists, nothing is
// drawn.
void Show(const Ref<UiImage>& image, const Component& self, const std::string& sprite) {
    if (UiImage* shown = image ? image.Get() : self.Get<UiImage>()) shown->sprite = sprite;
}

}  // namespace

void ControlButtonImage::Describe(Type<ControlButtonImage>& type) {
    type.Field("controlDirection", &ControlButtonImage::_controlDirection)
        .Field("player", &ControlButtonImage::_player)
        .Field("upSprite", &ControlButtonImage::_upSprite)
        .Field("downSprite", &ControlButtonImage::_downSprite)
        .Field("image", &ControlButtonImage::_image);
}

void ControlButtonImage::OnEnable() {
    Event<float>& axis =
        _player == PlayerType::Player2 ? KeltoInputManager::OnP2Horizontal : KeltoInputManager::OnP1Horizontal;
    // Removing first keeps a single subscription even if the component is enabled again without a
    // disable between.
    axis.Remove(*this);
    axis.Add(*this, [this](float value) { OnHorizontal(value); });
}

void ControlButtonImage::OnDisable() {
    // The handlers capture this component and the events are static, so a handler left behind
    // could run on a dead object. Both players' events are cleared, which holds even if the player
    // field changed since OnEnable.
    KeltoInputManager::OnP1Horizontal.Remove(*this);
    KeltoInputManager::OnP2Horizontal.Remove(*this);
}

void ControlButtonImage::OnHorizontal(float value) {
    // The comparison is strict and one-sided: -0.5 lights only the left picture, 0.5 only the
    // right, and 0.05 or exactly 0.1 neither.
    const bool pressed = _controlDirection == ControlDirection::Left ? value < -PressedAxis : value > PressedAxis;
    Show(_image, *this, pressed ? _downSprite : _upSprite);
}

void JumpButtonImage::Describe(Type<JumpButtonImage>& type) {
    type.Field("player", &JumpButtonImage::_player)
        .Field("upSprite", &JumpButtonImage::_upSprite)
        .Field("downSprite", &JumpButtonImage::_downSprite)
        .Field("image", &JumpButtonImage::_image);
}

void JumpButtonImage::OnEnable() {
    const bool second = _player == PlayerType::Player2;
    Event<>& down = second ? KeltoInputManager::OnP2JumpButtonDown : KeltoInputManager::OnP1JumpButtonDown;
    Event<>& up = second ? KeltoInputManager::OnP2JumpButtonUp : KeltoInputManager::OnP1JumpButtonUp;
    // Press and release are separate events, so both need the removal before they are added.
    down.Remove(*this);
    up.Remove(*this);
    down.Add(*this, [this] { OnJumpDown(); });
    up.Add(*this, [this] { OnJumpUp(); });
}

void JumpButtonImage::OnDisable() {
    for (Event<>* event : {&KeltoInputManager::OnP1JumpButtonDown, &KeltoInputManager::OnP1JumpButtonUp,
                           &KeltoInputManager::OnP2JumpButtonDown, &KeltoInputManager::OnP2JumpButtonUp})
        event->Remove(*this);
}

void JumpButtonImage::OnJumpDown() {
    Show(_image, *this, _downSprite);
}

void JumpButtonImage::OnJumpUp() {
    Show(_image, *this, _upSprite);
}

}  // namespace kelto
