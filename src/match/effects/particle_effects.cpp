/*
 * Controls particle systems by three triggers: slowed time, a request to play once, and
 * collisions. The first steps the simulation by hand, the second plays an effect and deactivates
 * its object when the particles are gone, and the third plays on contact and stops when its
 * collider touches nothing more.
 */
#include "match/effects/particle_effects.h"

#include "engine/physics/collider.h"
#include "engine/render/components/particle_system.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(UnscaledParticleTime);
KELTO_COMPONENT(ImpactSmokeBehaviour);
KELTO_COMPONENT(CollidingParticleEffect);

void UnscaledParticleTime::Describe(Type<UnscaledParticleTime>&) {}

void UnscaledParticleTime::OnStart() {
    _particleSystem = Ref<ParticleSystem>(Get<ParticleSystem>());
}

void UnscaledParticleTime::OnFrame() {
    // At a scale of 0.95 or more no manual step is added; at 0.5, each frame adds one of its full
    // real length.
    if (Time::Scale() >= SlowScale) return;
    const float seconds = Time::UnscaledDelta();
    for (ParticleSystem* system : Owner().GetAllInChildren<ParticleSystem>(false)) system->Simulate(seconds);
}

void ImpactSmokeBehaviour::Describe(Type<ImpactSmokeBehaviour>& type) {
    type.Operation("PlayImpactSmokeAnimation", &ImpactSmokeBehaviour::PlayImpactSmokeAnimation);
}

void ImpactSmokeBehaviour::OnCreate() {
    _particleSystem = Ref<ParticleSystem>(Get<ParticleSystem>());
}

void ImpactSmokeBehaviour::PlayImpactSmokeAnimation() {
    Start(PlayThenHide());
}

Routine ImpactSmokeBehaviour::PlayThenHide() {
    // Without a particle system the wait below ends at once and the object is hidden straight
    // away.
    if (_particleSystem) _particleSystem->Play();
    while (_particleSystem && _particleSystem->IsAlive()) co_await EndOfFrame();
    Owner().SetActive(false);
}

void CollidingParticleEffect::Describe(Type<CollidingParticleEffect>&) {}

void CollidingParticleEffect::OnCreate() {
    _particleSystem = Ref<ParticleSystem>(Get<ParticleSystem>());
    _collider = Ref<Collider>(Get<Collider>());
}

void CollidingParticleEffect::OnCollisionEnter(const Collision&) {
    if (_particleSystem) _particleSystem->Play();
}

void CollidingParticleEffect::OnCollisionExit(const Collision&) {
    // One contact ending does not mean that all have: a collider that leaves a wall but still
    // rests on the floor keeps its effect.
    if (_particleSystem && _collider && !_collider->IsTouchingAny()) _particleSystem->Stop();
}

}  // namespace kelto
