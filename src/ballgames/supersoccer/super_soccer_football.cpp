/*
 * Shows a ball's speed and its super charge. A fast ball is stretched along its flight with a full
 * trail; a slower one returns to round while the trail shrinks. Super-charging starts a blast
 * whose timer OnFrame counts down, fading the shadow and then hiding the effects. OnCreate has to
 * read the trail's length before OnFrame first overwrites it.
 */
#include "ballgames/supersoccer/super_soccer_football.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/physics/rigidbody2d.h"
#include "engine/render/components/line_renderer.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(SuperSoccerFootball);

namespace {
constexpr Color ShadowColour{0.1320755f, 0, 0, 0.3f};
constexpr float ShadowFadeEarly = 1.5f;  // seconds before the blast's end that its shadow is gone
constexpr Vec3 Stretched{0.6f, 1.4f, 1};
}  // namespace

void SuperSoccerFootball::Describe(Type<SuperSoccerFootball>& type) {
    type.Field("_useStretching", &SuperSoccerFootball::_useStretching)
        .Field("_stretchingVelocityThreshold", &SuperSoccerFootball::_stretchingVelocityThreshold)
        .Field("_footballSpriteTransform", &SuperSoccerFootball::_footballSpriteTransform)
        .Field("_trail", &SuperSoccerFootball::_trail)
        .Field("_trailFadeTime", &SuperSoccerFootball::_trailFadeTime)
        .Field("_explosionParticleEffects", &SuperSoccerFootball::_explosionParticleEffects)
        .Field("_explosionShadow", &SuperSoccerFootball::_explosionShadow)
        .Field("maxExplosionTimer", &SuperSoccerFootball::maxExplosionTimer);
}

void SuperSoccerFootball::OnCreate() {
    if (TrailRenderer* trail = _trail.Get()) _trailTargetLength = trail->time;
    _trailScalar = _trailTargetLength;
}

// A ball enabled again starts without the charge or blast it had before.
void SuperSoccerFootball::OnEnable() {
    Football::OnEnable();
    explosionTimer = 0;
    _isSuperCharged = false;
    if (SceneObject* effects = _explosionParticleEffects.Get()) effects->SetActive(false);
}

void SuperSoccerFootball::SetSuperCharged(bool charged) {
    _isSuperCharged = charged;
    ShowExplosion();
}

void SuperSoccerFootball::ShowExplosion() {
    // A running blast is not restarted by another charge, and taking the charge away does not cut
    // it short: the timer alone ends it.
    if (explosionTimer > 0 || !_isSuperCharged) return;
    if (SceneObject* effects = _explosionParticleEffects.Get()) effects->SetActive(true);
    explosionTimer = maxExplosionTimer;
    if (SpriteRenderer* shadow = _explosionShadow.Get()) shadow->color = ShadowColour;
}

void SuperSoccerFootball::OnFrame() {
    Football::OnFrame();
    const float dt = Time::Delta();
    const Rigidbody2D* body = Body();
    const Vec2 velocity = body ? body->Velocity() : Vec2{};
    SceneObject* sprite = _footballSpriteTransform.Get();
    SpriteRenderer* shadow = _explosionShadow.Get();
    if (_useStretching && velocity.Length() >= _stretchingVelocityThreshold) {
        // The sprite's up axis along the flight.
        const float angle = std::atan2(velocity.y, velocity.x) * 180 / std::numbers::pi_v<float> - 90;
        if (sprite) {
            sprite->SetAngle(angle);
            sprite->SetLocalScale(Stretched);
        }
        if (shadow) {
            shadow->Owner().SetAngle(angle);
            shadow->Owner().SetLocalScale(Stretched);
        }
        _trailScalar = _trailTargetLength;
    } else {
        if (sprite) sprite->SetLocalScale({1, 1, 1});
        if (shadow) shadow->Owner().SetLocalScale({1, 1, 1});
        // Despite its name, _trailFadeTime acts as a rate: at 2, a trail of 0.5 seconds is gone
        // after 0.25. Regaining speed restores the full length at once.
        _trailScalar = std::clamp(_trailScalar - dt * _trailFadeTime, 0.f, _trailTargetLength);
    }
    if (TrailRenderer* trail = _trail.Get()) trail->time = _trailScalar;
    explosionTimer -= dt;
    // The timer goes on falling below zero once the blast is over, which ShowExplosion treats as
    // ready for the next one.
    if (explosionTimer < 0) {
        if (SceneObject* effects = _explosionParticleEffects.Get()) effects->SetActive(false);
    } else if (shadow) {
        Color faded = ShadowColour;
        // The alpha falls evenly from 0.3 to 0: with a blast of 3 seconds it is 0.15 at 2.25
        // seconds left and 0 at 1.5. This needs maxExplosionTimer above ShadowFadeEarly, and the
        // 0.3 has to match ShadowColour's alpha.
        faded.a = 0.3f * (explosionTimer - ShadowFadeEarly) / (maxExplosionTimer - ShadowFadeEarly);
        shadow->color = faded;
    }
}

}  // namespace kelto
