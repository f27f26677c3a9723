#include "match/hazards/ball_force_explosion.h"

#include "engine/assets/asset_codecs.h"
#include "engine/assets/assets.h"
#include "engine/base/build_flags.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"

namespace kelto {
namespace {

constexpr float Lift = 40;           // units added upwards to the push's direction
constexpr float NearDistance = 50;   // units; closer than this the push no longer grows
constexpr float NearDivisor = 20;
constexpr float NormalStep = 0.02f;  // seconds; in slow motion the step shrinks and the push grows to match

}  // namespace

KELTO_COMPONENT(BallForceExplosion);

void BallForceExplosion::Describe(Type<BallForceExplosion>& type) {
    type.Field("explosionPrefab", &BallForceExplosion::explosionPrefab)
        .Field("explosionRadius", &BallForceExplosion::explosionRadius)
        .Operation("ForceExplode", &BallForceExplosion::ForceExplode);
}

Vec2 BallForceExplosion::Impulse(Vec2 offset, float mass, float force, float step) {
    const float distance = offset.Length();
    const Vec2 direction = Vec2{offset.x, offset.y + Lift}.Normalized();
    const float divisor = distance >= NearDistance ? distance : NearDivisor;
    return direction * (mass * force / (step / NormalStep) / divisor);
}

void BallForceExplosion::ForceExplode(float explosionForce) {
    const Vec3 at = Owner().Position();
    if (explosionPrefab) Assets::Instantiate(*explosionPrefab, at);
    // A body with several colliders in reach is pushed once for each, as a bigger body should be.
    for (Collider* collider : Physics2D::OverlapCircleAll(at.XY(), explosionRadius)) {
        auto* body = collider->Owner().Get<Rigidbody2D>();
        if (!body || body->BodyType() != RigidbodyType2D::Dynamic) continue;
        body->AddForce(Impulse(body->Position() - at.XY(), body->Mass(), explosionForce, Time::FixedDelta()),
                       ForceMode2D::Impulse);
    }
    if (IsDebugBuild()) Log::Info("Ball force exploded");
}

}  // namespace kelto
