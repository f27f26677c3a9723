/*
 * A latch, `speedUp`, stands between the pointer events and the animator, so a trigger fires when
 * the speed changes and not on each event.
 */
#include "ui/buttons/effect_button.h"

#include "engine/animation/animator.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(EffectButton);

void EffectButton::Describe(Type<EffectButton>& type) {
    type.Field("spinningCore", &EffectButton::spinningCore).Operation("StartSpin", &EffectButton::StartSpin);
}

void EffectButton::Trigger(const char* name) {
    if (Animator* animator = Get<Animator>()) animator->SetTrigger(name);
}

void EffectButton::StartSpin() {
    if (speedUp) Trigger("Begin");
}

void EffectButton::SlowDown() {
    if (!speedUp) return;
    Trigger("SlowDown");
    speedUp = false;
}

void EffectButton::SpeedUp() {
    if (speedUp) return;
    Trigger("SpeedUp");
    speedUp = true;
}

void EffectButton::OnPointerDown(const PointerEvent&) {
    if (spinningCore) SlowDown();
    heldDown = true;
}

void EffectButton::OnPointerUp(const PointerEvent&) {
    heldDown = false;
}

void EffectButton::OnPointerEnter(const PointerEvent&) {
    // A pointer that merely passes over leaves the core spinning; one that was pressed here, left
    // and came back still held slows it again.
    if (spinningCore && heldDown) SlowDown();
}

void EffectButton::OnPointerExit(const PointerEvent&) {
    if (spinningCore) SpeedUp();
}

}  // namespace kelto
