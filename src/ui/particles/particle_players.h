#pragma once
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace kelto {

class ParticleSystem;

/// Plays its object's effect at the first frame, and may remove the object once the effect has died out.
class PlayEffectOnStart : public Component {
public:
    static void Describe(Type<PlayEffectOnStart>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    bool destroyWhenFinished = false;
    Ref<ParticleSystem> _system;
};

/// Lets go one particle for each listed tag that a touching object has: sparks where a car hits.
class PlayParticleEffectOnCollision : public Component {
public:
    static void Describe(Type<PlayParticleEffectOnCollision>& type);

private:
    void OnCreate() override;
    void OnCollisionEnter(const Collision& collision) override;

    std::vector<std::string> collidingTags;
    Ref<ParticleSystem> _system;
};

/// The red variant of a blue effect on a mirrored object: the particle sprite named with "Red" for "Blue".
class ChangeParticleEffect : public Component {
public:
    static void Describe(Type<ChangeParticleEffect>& type);

private:
    void OnStart() override;
};

}  // namespace kelto
