/*
 * Drives the alpha of a light through a small state machine. The triggers only set the state;
 * UpdateColor, one routine stepping once a frame, reads it, changes the alpha in `def` and has
 * Apply copy that to the sprite. A second routine runs the cool-down.
 */
#include "match/props/speed_light_script.h"

#include "engine/physics/collider.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "match/car/car_behavior.h"
#include "match/car/tyre_behaviour.h"

namespace kelto {
namespace {

constexpr float BrightenPerFrame = 0.3f;
constexpr float FadePerFrame = 0.1f;
constexpr float SoundCoolDown = 0.5f;  // game seconds

}  // namespace

KELTO_COMPONENT(SpeedLightScript);

void SpeedLightScript::Describe(Type<SpeedLightScript>& type) {
    type.Field("rend", &SpeedLightScript::rend);
}

float SpeedLightScript::Alpha() const {
    return def.a;
}

void SpeedLightScript::Apply() {
    if (rend) rend->color = def;
}

void SpeedLightScript::OnEnable() {
    if (!rend) rend = Owner().Get<SpriteRenderer>();
    if (rend) {
        rend->SetEnabled(false);
        def = rend->color.WithAlpha(0);
    }
    Apply();
    state = State::Off;
    // Left true, this flag would keep OnTriggerEnter from starting UpdateColor again.
    routineRunning = false;
}

void SpeedLightScript::OnTriggerEnter(Collider& other) {
    if (!other.Owner().HasTag("Tyre")) return;
    if (auto* tyre = other.Owner().Get<TyreBehaviour>()) ++tyre->boostSteps;
    if (soundTimer <= 0) {
        // Set before the start because Timer ends at once on zero; while positive, it also keeps a
        // second Timer from starting.
        soundTimer = SoundCoolDown;
        Start(Timer());
    }
    state = State::Brightening;
    // A running routine picks up the new state on its next step, so a tyre entering during a fade
    // brightens from the current alpha.
    if (!routineRunning) Start(UpdateColor());
}

void SpeedLightScript::OnTriggerExit(Collider& other) {
    if (other.Owner().HasTag("Tyre")) state = State::Fading;
}

Routine SpeedLightScript::Timer() {
    while (soundTimer > 0) {
        soundTimer -= Time::Delta();
        co_await NextFrame();
    }
    soundTimer = 0;
}

void SpeedLightScript::Finish() {
    if (rend) rend->SetEnabled(false);
    routineRunning = false;
}

Routine SpeedLightScript::UpdateColor() {
    routineRunning = true;
    if (rend) rend->SetEnabled(true);
    for (;;) {
        switch (state) {
            case State::Off:
                Finish();
                co_return;
            case State::Brightening:
                // From 0 the alpha goes 0.3, 0.6, 0.9, 1.2, so the light is lit on the fourth
                // step, and the fade starts from that last value.
                def.a += BrightenPerFrame;
                Apply();
                if (def.a >= 1) state = State::Lit;
                break;
            case State::Lit:
                // Keeps the routine alive until an exit sets Fading.
                break;
            case State::Fading:
                def.a -= FadePerFrame;
                Apply();
                if (def.a <= 0) {
                    state = State::Off;
                    Finish();
                    co_return;
                }
                break;
        }
        co_await NextFrame();
    }
}

}  // namespace kelto
