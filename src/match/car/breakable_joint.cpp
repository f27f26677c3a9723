/*
 * Switches off a part's hinge when a body under a "Car" object hits it hard enough for the weight
 * of the car it belongs to.
 */
#include "match/car/breakable_joint.h"

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/joint2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/type.h"
#include "match/car/car_behavior.h"

namespace kelto {

KELTO_COMPONENT(BreakableJoint);

void BreakableJoint::Describe(Type<BreakableJoint>& type) {
    type.Field("breakingForce", &BreakableJoint::breakingForce);
}

void BreakableJoint::OnCollisionEnter(const Collision& hit) {
    SceneObject& other = hit.other->Owner();
    if (!other.Parent() || !other.Parent()->HasTag("Car")) return;
    Rigidbody2D* own = Get<Rigidbody2D>();
    Rigidbody2D* theirs = hit.otherBody.Get();
    const CarBehavior* car = Owner().GetInParent<CarBehavior>();
    if (!own || !theirs || !car) return;
    const Vec2 v = theirs->Velocity() - own->Velocity();
    // Both sides grow with mass, so heavier cars need no other limit. If the two bodies together
    // weigh as much as the whole car, the hinge lets go above about 158 units a second, the square
    // root of 25000.
    if (v.LengthSquared() * (theirs->Mass() + own->Mass()) > breakingForce * car->TotalMass())
        if (auto* hinge = Get<HingeJoint2D>()) hinge->SetEnabled(false);
}

}  // namespace kelto
