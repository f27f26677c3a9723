#include "engine/physics/internal/physics_world.h"
#include "engine/physics/joint2d.h"
#include "engine/scene/field_codecs.h"

namespace kelto {

KELTO_COMPONENT(SpringJoint2D);

namespace {
/// Longer than any arena, in metres: a spring that is never stopped by a length limit.
constexpr float Unbounded = 1e5f;
}  // namespace

void SpringJoint2D::Describe(Type<SpringJoint2D>& type) {
    type.Field("distance", &SpringJoint2D::distance)
        .Field("autoConfigureDistance", &SpringJoint2D::autoConfigureDistance)
        .Field("frequency", &SpringJoint2D::frequency)
        .Field("dampingRatio", &SpringJoint2D::dampingRatio);
}

void SpringJoint2D::Make(JointBuild& build) {
    b2DistanceJointDef def;
    def.localAnchorA = build.localAnchorA;
    def.localAnchorB = build.localAnchorB;
    if (autoConfigureDistance)
        distance = units::Units(b2Distance(build.worldAnchorA, build.bodyB->GetWorldPoint(build.localAnchorB)));
    def.length = units::Metres(distance);
    def.minLength = def.maxLength = def.length;
    build.Create(def);
}

void SpringJoint2D::Tune(JointBuild& build) {
    auto* spring = static_cast<b2DistanceJoint*>(build.joint);
    spring->SetLength(units::Metres(distance));
    float stiffness = 0, damping = 0;
    if (frequency > 0) {
        b2LinearStiffness(stiffness, damping, frequency, dampingRatio, build.bodyA, build.bodyB);
        // A spring both pushes and pulls; only a rod holds the length exactly.
        spring->SetMaxLength(Unbounded);
        spring->SetMinLength(0);
    } else {
        spring->SetMinLength(spring->GetLength());
        spring->SetMaxLength(spring->GetLength());
    }
    spring->SetStiffness(stiffness);
    spring->SetDamping(damping);
}

}  // namespace kelto
