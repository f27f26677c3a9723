/*
 * Drives a ball's look from its velocity and runs its super-shot state. OnFrame stretches or
 * restores the sprite and shadow, sets the trail length and counts down the blast timer. SuperShot
 * switches gravity off and starts the blast, and OnCollisionEnter restores the gravity scale that
 * OnEnable saved.
 */
#include "practice/ball.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/components/line_renderer.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(Ball);

Event<std::string> Ball::OnBallHit;

namespace {
constexpr Color ShadowTint{0.1320755f, 0, 0, 0.3f};

/// The rotation that turns +y onto `direction`.
float UpAngle(Vec2 direction) {
    // Straight up is an angle of 90 and gives 0, so the sprite is left unturned.
    return direction.Angle() - 90;
}
}  // namespace

void Ball::Describe(Type<Ball>& type) {
    type.Field("ballExplosion", &Ball::_ballExplosion)
        .Field("shadow", &Ball::_shadow)
        .Field("minTimeBetweenExplosions", &Ball::_minTimeBetweenExplosions)
        .Field("sprite", &Ball::_sprite)
        .Field("trail", &Ball::_trail)
        .Field("useStretching", &Ball::_useStretching)
        .Field("stretchingVelocityThreshold", &Ball::_stretchingVelocityThreshold)
        .Field("trailFadeTime", &Ball::_trailFadeTime);
}

void Ball::OnEnable() {
    if (!body) body = Ref<Rigidbody2D>(Owner().Get<Rigidbody2D>());
    Rigidbody2D* rb = body.Get();
    // Read only while no positive value is held. Enabling the ball again during a super shot, when
    // the body's scale is 0, therefore keeps the saved scale.
    if (RealGravityScale <= 0 && rb) RealGravityScale = rb->GravityScale();
    explosionTimer = 0;
    superShotActive = false;
    if (SceneObject* explosion = _ballExplosion.Get()) explosion->SetActive(false);
    if (rb) rb->SetGravityScale(RealGravityScale);
}

void Ball::OnStart() {
    // Saved here because OnFrame overwrites the trail's time.
    if (TrailRenderer* trail = _trail.Get()) trailTargetLength = trail->time;
}

void Ball::OnFrame() {
    Rigidbody2D* rb = body.Get();
    SceneObject* sprite = _sprite.Get();
    SpriteRenderer* shadow = _shadow.Get();
    TrailRenderer* trail = _trail.Get();
    const Vec2 velocity = rb ? rb->Velocity() : Vec2{};
    if (_useStretching && velocity.Length() >= _stretchingVelocityThreshold) {
        if (sprite) {
            sprite->SetAngle(UpAngle(velocity));
            sprite->SetLocalScale({0.6f, 1.4f, 1});
        }
        if (shadow) {
            shadow->Owner().SetAngle(UpAngle(velocity));
            shadow->Owner().SetLocalScale({0.6f, 1.4f, 1});
        }
        if (trail) trail->time = trailTargetLength;
        // Kept at full length while the ball is fast, so the fade below starts from there once it
        // slows.
        trailScalar = trailTargetLength;
    } else {
        if (sprite) sprite->SetLocalScale({1, 1, 1});
        if (shadow) shadow->Owner().SetLocalScale({1, 1, 1});
        // _trailFadeTime acts as a rate: at 5, a trail of length 1 is gone after 0.2 seconds.
        trailScalar = std::clamp(trailScalar - Time::Delta() * _trailFadeTime, 0.f, trailTargetLength);
        if (trail) trail->time = trailScalar;
    }
    // The timer loses 2 per second, so a value of 2 lasts about one second.
    explosionTimer -= 2 * Time::Delta();
    if (explosionTimer < 0) {
        if (SceneObject* explosion = _ballExplosion.Get()) explosion->SetActive(false);
    } else if (shadow && _minTimeBetweenExplosions != 1.5f) {
        // With an interval of 2, alpha is 0.3 at timer 2, 0.15 at 1.75 and 0 at 1.5. The check
        // above keeps an interval of 1.5 from dividing by zero.
        shadow->color = ShadowTint.WithAlpha((explosionTimer - 1.5f) / (_minTimeBetweenExplosions - 1.5f) * 0.3f);
    }
}

void Ball::OnCollisionEnter(const Collision& collision) {
    const Collider* other = collision.other.Get();
    // Raised before the flag is cleared, so a listener run inside Raise can still see that a super
    // shot was flying.
    OnBallHit.Raise(other ? other->Owner().Tag() : std::string("Untagged"));
    superShotActive = false;
    if (Rigidbody2D* rb = body.Get()) rb->SetGravityScale(RealGravityScale);
}

void Ball::SuperShot() {
    // Must be set before Explode, which returns at once without it.
    superShotActive = true;
    if (Rigidbody2D* rb = body.Get()) rb->SetGravityScale(0);
    Explode();
}

void Ball::Explode() {
    if (explosionTimer > 0 || !superShotActive) return;
    if (SceneObject* explosion = _ballExplosion.Get()) explosion->SetActive(true);
    explosionTimer = _minTimeBetweenExplosions;
    if (SpriteRenderer* shadow = _shadow.Get()) shadow->color = ShadowTint;
}

}  // namespace kelto
