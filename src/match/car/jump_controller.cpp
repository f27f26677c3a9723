/*
 * Handles the visuals of a jump: it fires the animation, shows a flame object for a short time,
 * colours its particles and places this object next to it. The flame is the scene object held in
 * _particleSystem, and the steps that use it are skipped when it is gone.
 */
#include "match/car/jump_controller.h"

#include "engine/animation/animator.h"
#include "engine/render/components/draw_values.h"
#include "engine/render/components/particle_system.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(JumpController);

namespace {
constexpr float FlameSeconds = 1.5f;
constexpr float FlameTick = 0.2f;  // the flame shows while ticks of this length are left
}  // namespace

void JumpController::Describe(Type<JumpController>& type) {
    type.Field("particleSystem", &JumpController::_particleSystem)
        .Field("redColor", &JumpController::redColor)
        .Field("blueColor", &JumpController::blueColor)
        .Field("body", &JumpController::body)
        .Operation("ShowJumpAnimation", &JumpController::ShowJumpAnimation)
        .Operation("OnJump", &JumpController::OnJump);
}

void JumpController::OnStart() {
    // OnJump does nothing without a body, so an unset one falls back to the flame's parent.
    if (!body && _particleSystem && _particleSystem->Parent()) body = Ref<SceneObject>(_particleSystem->Parent());
}

void JumpController::ShowJumpAnimation() {
    if (auto* animator = Get<Animator>()) animator->SetTrigger("Jump");
    Start(ShowFlame(FlameSeconds));
}

Routine JumpController::ShowFlame(float seconds) {
    if (SceneObject* flame = _particleSystem.Get()) flame->SetActive(true);
    // Time runs in whole ticks: 1.5 s at 0.2 a tick takes eight of them, so the flame shows for
    // about 1.6 s.
    while (seconds > 0) {
        seconds -= FlameTick;
        co_await Seconds(FlameTick);
    }
    // The flame may have been destroyed during the waits, so it is resolved again.
    if (SceneObject* flame = _particleSystem.Get()) flame->SetActive(false);
}

void JumpController::SetRedStream(bool red) {
    SceneObject* flame = _particleSystem.Get();
    if (!flame) return;
    for (auto* particles : flame->GetAllInChildren<ParticleSystem>(true)) {
        const Color color = red ? redColor : blueColor;
        particles->startColor = {color, color};
    }
}

void JumpController::OnJump() {
    SceneObject* flame = _particleSystem.Get();
    if (!body || !flame) return;
    // The flame's rotation is taken over first because Up() below depends on it. With up at (0, 1)
    // and the flame at (10, 20), this object lands at (10, 17); the half turn comes last so that
    // it does not flip that offset.
    Owner().SetRotation(flame->Rotation());
    const Vec3 up = Owner().Up();
    const Vec3 at = flame->Position();
    Owner().SetPosition({at.x - up.x * 3, at.y - up.y * 3, at.z});
    Owner().SetRotation(Owner().Rotation() * Quat::FromAngle(180));
}

}  // namespace kelto
