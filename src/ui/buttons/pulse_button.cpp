/*
 * A routine steps one uniform scale up and down each frame, and the `pulse` flag both bars a
 * second routine and ends the running one.
 */
#include "ui/buttons/pulse_button.h"

#include "engine/scene/time.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(PulseButton);

void PulseButton::Describe(Type<PulseButton>& type) {
    type.Field("max", &PulseButton::max)
        .Field("min", &PulseButton::min)
        .Field("stepSize", &PulseButton::stepSize)
        .Field("DoOnEnable", &PulseButton::DoOnEnable)
        .Operation("Pulse", &PulseButton::Pulse);
}

void PulseButton::OnStart() {
    origVector = Owner().LocalScale();
    started = true;
    if (DoOnEnable) Pulse();
}

void PulseButton::OnEnable() {
    // The first enable is left to `OnStart`, because the scale to restore has not been read before
    // that.
    if (started && DoOnEnable) Pulse();
}

void PulseButton::OnDisable() {
    if (started) Owner().SetLocalScale(origVector);
    pulse = false;
}

void PulseButton::Pulse() {
    if (pulse) return;
    pulse = true;
    stepVector = Vec3{1, 1, 1} * stepSize;
    Start(Pulsing());
}

Routine PulseButton::Pulsing() {
    while (pulse) {
        if (grow) {
            scale = scale + stepVector * Time::Delta();
            // The turn comes after the step, so the scale may pass a limit by one step. From 1 to
            // 1.5 at 0.2 a second takes about 2.5 seconds.
            if (scale.x > max) grow = false;
        } else {
            scale = scale - stepVector * Time::Delta();
            if (scale.x < min) grow = true;
        }
        Owner().SetLocalScale(scale);
        co_await NextFrame();
    }
}

}  // namespace kelto
