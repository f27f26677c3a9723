#pragma once
#include "ballgames/balls/football.h"

namespace kelto {

class SceneObject;
class SpriteRenderer;
class TrailRenderer;

/// The ball of super soccer: above a speed it stretches along its flight and draws its full trail, which shrinks
/// quickly once it slows; a kick at a high shot charge super-charges it, showing a blast for a few seconds.
class SuperSoccerFootball : public Football {
public:
    using DescribedBase = Football;
    static void Describe(Type<SuperSoccerFootball>& type);

    bool IsSuperCharged() const { return _isSuperCharged; }
    /// Stores the state, then starts the blast unless one is still running.
    void SetSuperCharged(bool charged);
    /// The blast, for a charged ball whose last blast is over.
    void ShowExplosion();
    float ExplosionTimer() const { return explosionTimer; }
    float TrailTime() const { return _trailScalar; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    bool _isSuperCharged = false;
    bool _useStretching = false;
    float _stretchingVelocityThreshold = 400;  // units/s, included
    Ref<SceneObject> _footballSpriteTransform;
    Ref<TrailRenderer> _trail;
    float _trailFadeTime = 5;  // seconds of trail lost per second once slow
    float _trailScalar = 0;
    float _trailTargetLength = 0;
    Ref<SceneObject> _explosionParticleEffects;
    Ref<SpriteRenderer> _explosionShadow;
    float explosionTimer = 0;
    float maxExplosionTimer = 4;  // seconds
};

}  // namespace kelto
