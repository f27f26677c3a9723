/*
 * Pins two bodies at a point they turn about, through a Box2D revolute joint. Make fixes the
 * anchors and the zero angle; Tune resends motor and limits to the live joint, so editing those
 * needs no rebuild.
 */
#include <algorithm>

#include "engine/physics/internal/physics_world.h"
#include "engine/physics/joint2d.h"
#include "engine/scene/field_codecs.h"

namespace kelto {

KELTO_COMPONENT(HingeJoint2D);

void HingeJoint2D::Describe(Type<HingeJoint2D>& type) {
    type.Field("useMotor", &HingeJoint2D::useMotor)
        .Field("motor", &HingeJoint2D::motor)
        .Field("useLimits", &HingeJoint2D::useLimits)
        .Field("limits", &HingeJoint2D::limits);
}

void HingeJoint2D::Make(JointBuild& build) {
    b2RevoluteJointDef def;
    def.localAnchorA = build.localAnchorA;
    def.localAnchorB = build.localAnchorB;
    def.referenceAngle = build.referenceAngle;
    build.Create(def);
}

void HingeJoint2D::Tune(JointBuild& build) {
    auto* hinge = static_cast<b2RevoluteJoint*>(build.joint);
    hinge->EnableMotor(useMotor);
    hinge->SetMotorSpeed(motor.motorSpeed * DegToRad);
    // Torque goes by length squared: 800 here is 800 / 400 = 2 in Box2D.
    hinge->SetMaxMotorTorque(motor.maxMotorTorque / units::Squared);
    hinge->EnableLimit(useLimits);
    // Content and older tuning give some limits upside down; either order means the same range.
    const float lower = std::min(limits.min, limits.max), upper = std::max(limits.min, limits.max);
    // Box2D asserts lower <= upper, so a min of 30 and max of -10 go in as -10 to 30.
    if (hinge->GetLowerLimit() != lower * DegToRad || hinge->GetUpperLimit() != upper * DegToRad)
        hinge->SetLimits(lower * DegToRad, upper * DegToRad);
}

// Measured from the reference angle, so 0 is the bodies' turn when first joined; also 0 without a
// live joint.
float HingeJoint2D::JointAngle() const {
    const b2Joint* joint = PhysicsAccess::State(*this).joint;
    return joint ? static_cast<const b2RevoluteJoint*>(joint)->GetJointAngle() * RadToDeg : 0;
}

float HingeJoint2D::JointSpeed() const {
    const b2Joint* joint = PhysicsAccess::State(*this).joint;
    return joint ? static_cast<const b2RevoluteJoint*>(joint)->GetJointSpeed() * RadToDeg : 0;
}

}  // namespace kelto
