/*
 * Drives a Box2D wheel joint: Make fixes the anchors and the axis, then Tune sets the motor and
 * the spring on the finished joint. The two readings come from the live joint, turned from radians
 * and metres into degrees and units, and are 0 while there is none.
 */
#include "engine/physics/internal/physics_world.h"
#include "engine/physics/joint2d.h"
#include "engine/scene/field_codecs.h"

namespace kelto {

KELTO_COMPONENT(WheelJoint2D);

void WheelJoint2D::Describe(Type<WheelJoint2D>& type) {
    type.Field("useMotor", &WheelJoint2D::useMotor)
        .Field("motor", &WheelJoint2D::motor)
        .Field("suspension", &WheelJoint2D::suspension);
}

// The axis is set in Make and not in Tune, so the angle goes into the key.
void WheelJoint2D::AddKey(std::vector<float>& key) const {
    key.push_back(suspension.angle);
}

void WheelJoint2D::Make(JointBuild& build) {
    b2WheelJointDef def;
    def.localAnchorA = build.localAnchorA;
    def.localAnchorB = build.localAnchorB;
    def.localAxisA = build.LocalAxisA(suspension.angle);
    build.Create(def);
}

void WheelJoint2D::Tune(JointBuild& build) {
    auto* wheel = static_cast<b2WheelJoint*>(build.joint);
    wheel->EnableMotor(useMotor);
    wheel->SetMotorSpeed(motor.motorSpeed * DegToRad);
    wheel->SetMaxMotorTorque(motor.maxMotorTorque / units::Squared);
    float stiffness = 0, damping = 0;
    // The frequency becomes a stiffness by way of the two bodies' masses, so one setting sways
    // alike under light and heavy bodies.
    b2LinearStiffness(stiffness, damping, suspension.frequency, suspension.dampingRatio, build.bodyA, build.bodyB);
    wheel->SetStiffness(stiffness);
    wheel->SetDamping(damping);
}

float WheelJoint2D::JointSpeed() const {
    const b2Joint* joint = PhysicsAccess::State(*this).joint;
    return joint ? static_cast<const b2WheelJoint*>(joint)->GetJointAngularSpeed() * RadToDeg : 0;
}

float WheelJoint2D::JointTranslation() const {
    const b2Joint* joint = PhysicsAccess::State(*this).joint;
    return joint ? units::Units(static_cast<const b2WheelJoint*>(joint)->GetJointTranslation()) : 0;
}

}  // namespace kelto
