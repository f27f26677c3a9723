#pragma once
#include <string>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace kelto {

class Rigidbody2D;
class SpriteRenderer;
class TrailRenderer;
template <class T>
class Type;

/// The practice ball: it stretches along its flight and trails while fast, reports every hit by the other object's
/// tag, and after a charged shot flies without gravity until it touches something, with a blast shown once.
class Ball : public Component {
public:
    static void Describe(Type<Ball>& type);

    /// Every ball's hits, by the tag of what it hit.
    static Event<std::string> OnBallHit;

    /// A charged shot: no gravity until the next contact, and the blast.
    void SuperShot();
    /// Shows the blast, at most once in `_minTimeBetweenExplosions`, while a super shot flies.
    void Explode();

    bool SuperShotActive() const { return superShotActive; }
    float RealGravity() const { return RealGravityScale; }

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    Ref<SceneObject> _ballExplosion;
    Ref<SpriteRenderer> _shadow;
    float _minTimeBetweenExplosions = 2;
    Ref<SceneObject> _sprite;
    Ref<TrailRenderer> _trail;
    bool _useStretching = false;
    float _stretchingVelocityThreshold = 400;
    float _trailFadeTime = 5;

    float trailScalar = 0;
    float trailTargetLength = 0;
    bool superShotActive = false;
    float explosionTimer = 0;
    float RealGravityScale = 0;  // while 0 or less, the body's own is taken
    Ref<Rigidbody2D> body;
};

}  // namespace kelto
