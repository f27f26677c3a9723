/*
 * Holds two bodies at the turn they had when first joined, through a Box2D weld joint: Make builds
 * it, and Tune sends the spring settings to the live joint.
 */
#include "engine/physics/internal/physics_world.h"
#include "engine/physics/joint2d.h"
#include "engine/scene/field_codecs.h"

namespace kelto {

KELTO_COMPONENT(FixedJoint2D);

void FixedJoint2D::Describe(Type<FixedJoint2D>& type) {
    type.Field("dampingRatio", &FixedJoint2D::dampingRatio).Field("frequency", &FixedJoint2D::frequency);
}

void FixedJoint2D::Make(JointBuild& build) {
    b2WeldJointDef def;
    def.localAnchorA = build.localAnchorA;
    def.localAnchorB = build.localAnchorB;
    def.referenceAngle = build.referenceAngle;
    build.Create(def);
}

void FixedJoint2D::Tune(JointBuild& build) {
    auto* weld = static_cast<b2WeldJoint*>(build.joint);
    float stiffness = 0, damping = 0;
    // At a frequency of 0 or less both values stay 0, which Box2D takes as a rigid weld.
    if (frequency > 0) b2AngularStiffness(stiffness, damping, frequency, dampingRatio, build.bodyA, build.bodyB);
    weld->SetStiffness(stiffness);
    weld->SetDamping(damping);
}

}  // namespace kelto
