/*
 * Pulls bodies inside the trigger towards one point on each stay call, passing over those named as
 * lasers.
 */
#include "match/props/tractor_beam.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/type.h"

namespace kelto {
namespace {

constexpr float MassOffset = 9;  // so light bodies still feel the pull

bool IsBullet(const SceneObject& object) {
    return object.Name().starts_with("BlueLaser") || object.Name().starts_with("RedLaser");
}

}  // namespace

KELTO_COMPONENT(TractorBeam);

void TractorBeam::Describe(Type<TractorBeam>& type) {
    type.Field("origoObj", &TractorBeam::origoObj).Field("pullForce", &TractorBeam::pullForce);
}

void TractorBeam::OnStart() {
    // Without a set object, the beam pulls towards its own.
    _origo = origoObj ? origoObj : Ref<SceneObject>(Owner());
}

void TractorBeam::OnTriggerStay(Collider& other) {
    Rigidbody2D* body = other.AttachedBody();
    if (!body || !_origo || IsBullet(body->Owner())) return;
    const Vec2 towards = (_origo->Position().XY() - body->Position()).Normalized();
    // The direction has unit length, so distance does not change the pull. Mass 1 gets 10 times
    // `pullForce`, mass 91 gets 100 times.
    body->AddForce(towards * (pullForce * (body->Mass() + MassOffset)));
}

}  // namespace kelto
