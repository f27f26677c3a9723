/*
 * Looks up the car and the part's horizontal scale once at start, then uses both in each physics
 * step to push the part's own body.
 */
#include "match/car/propulsion_force_behaviour.h"

#include "engine/physics/rigidbody2d.h"
#include "engine/scene/type.h"
#include "match/car/car_behavior.h"

namespace kelto {

KELTO_COMPONENT(PropulsionForceBehaviour);

void PropulsionForceBehaviour::Describe(Type<PropulsionForceBehaviour>& type) {
    type.Field("propulsionForce", &PropulsionForceBehaviour::propulsionForce);
}

void PropulsionForceBehaviour::OnStart() {
    _car = Ref<CarBehavior>(Owner().GetInParent<CarBehavior>());
    // The sign carries the mirroring: with scale -1, force 100 and right (1, 0), the push is
    // (-100, 0). The size of the scale multiplies the force too.
    _scale = Owner().LocalScale().x;
}

void PropulsionForceBehaviour::OnPhysicsStep() {
    CarBehavior* car = _car.Get();
    Rigidbody2D* body = Get<Rigidbody2D>();
    if (!car || !body || !car->DrivesForward()) return;
    const Vec3 right = Owner().Right();
    body->AddForce(Vec2{right.x, right.y} * (_scale * propulsionForce));
}

}  // namespace kelto
