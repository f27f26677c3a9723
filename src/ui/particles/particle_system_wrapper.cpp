/*
 * Keeps one copy of an effect under its owner and replays it. Init makes the copy and sets its
 * strength, and Emit, which relies on that copy, places it and raises the playing flag. While the
 * flag is up, each late frame copies the live particles out, edits them and writes them back,
 * until the system has stopped and is empty.
 */
#include "ui/particles/particle_system_wrapper.h"

#include <cmath>

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"

namespace kelto {

void ParticleSystemWrapper::Init(const Template& effect, bool rotate, float targetRotation,
                                 bool dieBelowSpecifiedHeight, float dieBelowHeight, float intensity) {
    // Later calls keep the first copy, so a different `effect` passed then has no influence.
    if (!_system) {
        SceneObject& copy = Assets::Instantiate(effect, Owner().Position());
        copy.SetParent(&Owner(), true);
        _system = copy.GetInChildren<ParticleSystem>(true);
        if (!_system) {
            Log::Fault(effect.Name() + " has no particle system to splash with");
            return;
        }
        // Kept unscaled: a rate of 50 gives 100 at intensity 2 and then 25 at 0.5, where scaling
        // the live value would give 50.
        _templateRate = _system->rateOverTime;
        _templateStartSpeed = _system->startSpeed;
    }
    // From the template's values each time: a pooled wrapper is initialised again for every splash.
    _system->rateOverTime = _templateRate * intensity;
    _system->startSpeed = {_templateStartSpeed.min * intensity, _templateStartSpeed.max * intensity};
    _particles.clear();
    _particles.reserve(static_cast<size_t>(_system->maxParticles));
    _rotate = rotate;
    _targetRotation = targetRotation;
    _dieBelowSpecifiedHeight = dieBelowSpecifiedHeight;
    _dieBelowHeight = dieBelowHeight;
}

void ParticleSystemWrapper::Emit(Vec3 position) {
    _system->Owner().SetPosition(position);
    _isPlaying = true;
    _system->Play();
}

float ParticleSystemWrapper::WorldHeight(const Particle& particle) const {
    // Particles simulated in world space already hold world positions; others are relative to the
    // system's object.
    if (_system->simulationSpace == SimulationSpace::World) return particle.position.y;
    return _system->Owner().TransformPoint(particle.position).y;
}

void ParticleSystemWrapper::OnLateFrame() {
    if (!_isPlaying || !_system) return;
    _particles.assign(_system->GetParticles().begin(), _system->GetParticles().end());
    for (Particle& particle : _particles) {
        if (_dieBelowSpecifiedHeight && WorldHeight(particle) < _dieBelowHeight) particle.remainingLifetime = -1;
        // The angle of flight is negated, then offset: a velocity of (1, 1) with a target of 90
        // gives -45 - 90 = -135 degrees.
        if (_rotate)
            particle.rotation =
                std::atan2(particle.velocity.y, particle.velocity.x) * -DegreesPerRadian - _targetRotation;
    }
    // Particles ended in this pass still count here, so the flag stays up for at least one more
    // frame.
    const bool empty = _particles.empty();
    _system->SetParticles(_particles);
    // Both tests are needed: a system that has just begun to play may hold no particle yet.
    if (empty && !_system->IsPlaying()) _isPlaying = false;
}

}  // namespace kelto
