/*
 * Polls the virtual controls once per update and republishes them as static events, player 1's
 * before player 2's. The update event drives Step while the component is enabled, and RaiseFor
 * does the same work for each player with that player's names and events.
 */
#include "match/input/kelto_input_manager.h"

#include "core/time/update_manager.h"
#include "engine/assets/asset_codecs.h"
#include "engine/input/virtual_input.h"
#include "engine/scene/type.h"
#include "match/input/input_settings.h"
#include "match/input/virtual_controls.h"

namespace kelto {

KELTO_COMPONENT(KeltoInputManager);

Event<float> KeltoInputManager::OnP1Horizontal, KeltoInputManager::OnP1HorizontalRaw;
Event<> KeltoInputManager::OnP1JumpButtonDown, KeltoInputManager::OnP1JumpButtonUp;
Event<bool> KeltoInputManager::OnP1JumpButtonPressed;
Event<float> KeltoInputManager::OnP2Horizontal, KeltoInputManager::OnP2HorizontalRaw;
Event<> KeltoInputManager::OnP2JumpButtonDown, KeltoInputManager::OnP2JumpButtonUp;
Event<bool> KeltoInputManager::OnP2JumpButtonPressed;

namespace {
// Holds references, so that raising goes to the static events with their listeners and not to
// copies.
struct PlayerEvents {
    Event<float>& horizontal;
    Event<float>& raw;
    Event<>& down;
    Event<>& up;
    Event<bool>& pressed;
};

void RaiseFor(const VirtualInput& controls, const std::string& axis, const std::string& button,
              const PlayerEvents& events) {
    // An axis that does not exist is reported as 0, and a button that does not exist raises
    // nothing.
    const bool hasAxis = controls.HasAxis(axis), hasButton = controls.HasButton(button);
    events.horizontal.Raise(hasAxis ? controls.GetAxis(axis) : 0);
    events.raw.Raise(hasAxis ? controls.GetAxisRaw(axis) : 0);
    // Both edges are read before a button event goes out, so a handler that changes the controls
    // cannot alter this player's button events for the frame. A press and release in one frame
    // raise down, up, pressed true, pressed false, so the last state told is released.
    const bool wentDown = hasButton && controls.GetButtonDown(button);
    const bool cameUp = hasButton && controls.GetButtonUp(button);
    if (wentDown) events.down.Raise();
    if (cameUp) events.up.Raise();
    if (wentDown) events.pressed.Raise(true);
    if (cameUp) events.pressed.Raise(false);
}
}  // namespace

void KeltoInputManager::Describe(Type<KeltoInputManager>& type) {
    type.Field("inputSettings", &KeltoInputManager::_inputSettings);
}

void KeltoInputManager::OnEnable() {
    UpdateManager::OnUpdate.Remove(*this);
    UpdateManager::OnUpdate.Add(*this, [this] { Step(); });
}

void KeltoInputManager::OnDisable() {
    UpdateManager::OnUpdate.Remove(*this);
}

void KeltoInputManager::Step(const VirtualInput* controls) {
    if (!controls) controls = VirtualControls();
    if (!controls) return;
    // Built on first use and shared from then on, so the built-in names serve when no settings are
    // assigned.
    static const InputSettings defaults;
    const InputSettings& names = _inputSettings ? *_inputSettings : defaults;
    RaiseFor(*controls, names.P1HorizontalAxisName(), names.P1JumpButtonName(),
             {OnP1Horizontal, OnP1HorizontalRaw, OnP1JumpButtonDown, OnP1JumpButtonUp, OnP1JumpButtonPressed});
    RaiseFor(*controls, names.P2HorizontalAxisName(), names.P2JumpButtonName(),
             {OnP2Horizontal, OnP2HorizontalRaw, OnP2JumpButtonDown, OnP2JumpButtonUp, OnP2JumpButtonPressed});
}

}  // namespace kelto
