#pragma once
#include "engine/scene/component.h"

namespace kelto {

class Collider;
class ParticleSystem;

/// Keeps a particle effect moving in slow motion and pause, where game time crawls or stands.
class UnscaledParticleTime : public Component {
public:
    static void Describe(Type<UnscaledParticleTime>& type);
    static constexpr float SlowScale = 0.95f;

private:
    void OnStart() override;
    void OnFrame() override;
    Ref<ParticleSystem> _particleSystem;
};

/// A turret bullet's smoke: plays once, then hides, which hands it back to the turret's pool.
class ImpactSmokeBehaviour : public Component {
public:
    static void Describe(Type<ImpactSmokeBehaviour>& type);
    void PlayImpactSmokeAnimation();

private:
    void OnCreate() override;
    Routine PlayThenHide();
    Ref<ParticleSystem> _particleSystem;
};

/// Dust while its collider touches something: it starts at the first contact and stops when the last ends.
class CollidingParticleEffect : public Component {
public:
    static void Describe(Type<CollidingParticleEffect>& type);

private:
    void OnCreate() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;
    Ref<ParticleSystem> _particleSystem;
    Ref<Collider> _collider;
};

}  // namespace kelto
