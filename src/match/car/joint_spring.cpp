/*
 * On each physics step, measures how far a hinge's angle lies outside its limits and adds a
 * matching torque to the part's body. OnStart caches the hinge, the body and the car, and PushFor
 * turns the overshoot into a signed, capped torque.
 */
#include "match/car/joint_spring.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/joint2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/type.h"
#include "match/car/car_behavior.h"

namespace kelto {

KELTO_COMPONENT(JointSpring);

namespace {
constexpr float Stiffness = 2500;  // torque per square degree past the limit
constexpr float MaxPush = 400000;
}  // namespace

void JointSpring::Describe(Type<JointSpring>&) {}

void JointSpring::OnStart() {
    _joint = Ref<HingeJoint2D>(Get<HingeJoint2D>());
    _body = Ref<Rigidbody2D>(Get<Rigidbody2D>());
    _car = Ref<CarBehavior>(Owner().GetInParent<CarBehavior>());
}

float JointSpring::PushFor(float past, bool mirrored) {
    if (past == 0) return 0;
    // The mirror turns the hinge round, not the player number: a track's player 2 is not mirrored.
    const float d = mirrored ? -past : past;
    // Squaring drops the sign, so it is put back in front: 4 degrees past gives 2500 * 16 = 40000,
    // and from about 12.65 degrees the cap of 400000 holds.
    return (d > 0 ? 1.f : -1.f) * std::min(Stiffness * d * d, MaxPush);
}

void JointSpring::OnPhysicsStep() {
    HingeJoint2D* joint = _joint.Get();
    Rigidbody2D* body = _body.Get();
    if (!joint || !body) return;
    const JointAngleLimits2D limits = joint->Limits();
    const float lo = std::min(limits.min, limits.max), hi = std::max(limits.min, limits.max);
    const float a = joint->JointAngle();
    float d = 0;
    if (a > limits.max)
        d = a - hi;
    else if (a < limits.min)
        d = a - lo;
    const CarBehavior* car = _car.Get();
    // A part with no car above it is treated as unmirrored.
    if (const float torque = PushFor(d, car && car->IsMirrored()); torque != 0) body->AddTorque(torque);
}

}  // namespace kelto
