/*
 * Draws live particles to a point by reading them from the particle system each frame, changing
 * them and writing them back. `OnFrame` does nothing until `Init` has run, which `UpdatePosition`
 * sees to. The goal is worked out when the emitter is placed, not each frame, so a target that
 * moves later needs another `CalculateTargetPosition`.
 */
#include "ui/counters/particle_attraction.h"

#include <algorithm>

#include "engine/render/components/particle_system.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/ui/rect_transform.h"

namespace kelto {

KELTO_COMPONENT(ParticleAttraction);

void ParticleAttraction::Describe(Type<ParticleAttraction>& type) {
    type.Field("target", &ParticleAttraction::target)
        .Field("useRemoveDistance", &ParticleAttraction::useRemoveDistance)
        .Field("particleRemoveDistance", &ParticleAttraction::particleRemoveDistance);
}

void ParticleAttraction::Init() {
    isInit = true;
    // Taken before `UpdatePosition` moves the object, so that `RestoreDefaultPosition` has the
    // original place to return to.
    _defaultPosition = Owner().Position();
    _particleSystem = Get<ParticleSystem>();
    CalculateTargetPosition();
}

void ParticleAttraction::UpdatePosition(Vec3 position) {
    if (!isInit) Init();
    Owner().SetPosition(position);
    CalculateTargetPosition();
}

void ParticleAttraction::RestoreDefaultPosition() {
    Owner().SetPosition(_defaultPosition);
    CalculateTargetPosition();
}

void ParticleAttraction::CalculateTargetPosition() {
    if (!target && Owner().Parent()) target = Owner().Parent()->Get<RectTransform>();
    if (const RectTransform* rect = target.Get())
        _targetPosition = rect->Owner().TransformPoint(Vec3(rect->GetRect().Center()));
}

bool ParticleAttraction::Arrives(const Particle& particle, Vec3 movement, float distance, float dt) const {
    // Without a fixed distance, a particle arrives once its next step is longer than the way left,
    // so it does not shoot past the goal and swing back.
    if (useRemoveDistance ? distance < particleRemoveDistance : distance < movement.Length()) return true;
    // It would die in this frame's step: it counts as arrived, so that no share of a gain is lost on the way.
    return particle.remainingLifetime <= dt;
}

void ParticleAttraction::OnFrame() {
    ParticleSystem* system = _particleSystem.Get();
    if (!isInit || !system) return;
    const float dt = Time::Delta();
    // Particles of a locally simulated system are in the object's space.
    const bool local = system->simulationSpace == SimulationSpace::Local;
    const Vec3 goal = local ? Owner().InverseTransformPoint(_targetPosition) : _targetPosition;
    _particles = system->GetParticles();
    for (Particle& particle : _particles) {
        // The step grows with the particle's age, in seconds.
        const Vec3 toGoal = goal - particle.position;
        // At 60 frames a second a particle 0.5 s old moves 70 × 1/60 × 0.5, about 0.58. In a long
        // frame of 0.1 s one of age 2 s would move 14 and is held to 12.
        const float step =
            std::clamp(_speed * dt * (particle.startLifetime - particle.remainingLifetime), 0.f, _maxSpeed);
        const Vec3 movement = toGoal.Normalized() * step;
        if (Arrives(particle, movement, toGoal.Length(), dt)) {
            particle.position = goal;
            particle.velocity = {};
            // Takes the lifetime far below zero, which marks the particle as expired.
            particle.remainingLifetime -= 999;
            if (targetReachedDelegate) targetReachedDelegate();
        } else {
            particle.position += movement;
        }
    }
    system->SetParticles(std::move(_particles));
    // A vector that was moved from has unspecified contents; this leaves it empty.
    _particles.clear();
}

}  // namespace kelto
