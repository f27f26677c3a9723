/*
 * Plays the burst and the sound at the owner's position, then walks the colliders inside
 * `explosionRadius` and pushes those whose own object carries a Rigidbody2D. The strength comes
 * from the shared BallForceExplosion::Impulse, fed with the offset, the mass and the fixed time
 * step.
 */
#include "ballgames/balls/ball_explosion.h"

#include "core/audio/audio_manager.h"
#include "engine/assets/assets.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "match/hazards/ball_force_explosion.h"

namespace kelto {
namespace {

// It also bounds the wheel break: with the default radius of 80, a tyre 60 units away is pushed
// but keeps its joint.
constexpr float NearDistance = 50;  // units; closer than this the push no longer grows
constexpr int WheelBreakOneIn = 10;

}  // namespace

KELTO_COMPONENT(BallExplosion);

void BallExplosion::Describe(Type<BallExplosion>& type) {
    type.Field("explosionPrefab", &BallExplosion::explosionPrefab)
        .Field("explosionRadius", &BallExplosion::explosionRadius);
}

void BallExplosion::Explode(float force) {
    const Vec2 at = Owner().Position().XY();
    if (!explosionPrefab.empty()) Assets::Instantiate(explosionPrefab, Owner().Position());
    if (auto* audio = AudioManager::Instance()) audio->FXPlayOneShot("BallExplo", 0.7f, 1, 0, false);
    for (Collider* collider : Physics2D::OverlapCircleAll(at, explosionRadius)) {
        auto* body = collider->Owner().Get<Rigidbody2D>();
        // The ball lies at the centre of its own circle, so it has to be left out.
        if (!body || &collider->Owner() == &Owner()) continue;
        const Vec2 offset = body->Position() - at;
        const float distance = offset.Length();
        body->AddForce(BallForceExplosion::Impulse(offset, body->Mass(), force, Time::FixedDelta()),
                       ForceMode2D::Impulse);
        // Knocking a wheel off belongs to the car's tyre; one blast in ten near a wheel does it.
        if (collider->Owner().Name().starts_with("Tyre") && distance < NearDistance &&
            Random::Range(0, WheelBreakOneIn) == 0)
            for (const auto& part : collider->Owner().Components())
                if (part->Call("BreakJoint")) break;
    }
}

}  // namespace kelto
