/*
 * Keeps each enabled joint component matched by a Box2D joint. SyncJoint does the work: it finds
 * the two bodies, makes a key of the numbers the joint is built from, and rebuilds through the
 * subclass's Make only when the key or the bodies changed. Otherwise the live joint stays and only
 * Tune runs. JointKeyHolds lets an unchanged joint skip making the key, and CarryJointKey keeps
 * that shortcut valid after physics itself has moved the objects.
 */
#include "engine/physics/joint2d.h"

#include "engine/physics/internal/physics_world.h"
#include "engine/scene/field_codecs.h"

namespace kelto {

KELTO_STRUCT(JointMotor2D);
KELTO_STRUCT(JointSuspension2D);
KELTO_STRUCT(JointAngleLimits2D);
KELTO_ABSTRACT(Joint2D);

void JointMotor2D::Describe(Type<JointMotor2D>& type) {
    type.Field("motorSpeed", &JointMotor2D::motorSpeed).Field("maxMotorTorque", &JointMotor2D::maxMotorTorque);
}

void JointSuspension2D::Describe(Type<JointSuspension2D>& type) {
    type.Field("dampingRatio", &JointSuspension2D::dampingRatio)
        .Field("frequency", &JointSuspension2D::frequency)
        .Field("angle", &JointSuspension2D::angle);
}

void JointAngleLimits2D::Describe(Type<JointAngleLimits2D>& type) {
    type.Field("min", &JointAngleLimits2D::min).Field("max", &JointAngleLimits2D::max);
}

void Joint2D::Describe(Type<Joint2D>& type) {
    type.Field("connectedBody", &Joint2D::connectedBody)
        .Field("anchor", &Joint2D::anchor)
        .Field("connectedAnchor", &Joint2D::connectedAnchor)
        .Field("autoConfigureConnectedAnchor", &Joint2D::autoConfigureConnectedAnchor)
        .Field("enableCollision", &Joint2D::enableCollision);
}

// Overwrites the bodies and the collide flag in `def`, so a Make sets only what is particular to
// its type. The result stays in `joint`, where SyncJoint looks for it.
b2Joint* JointBuild::Create(b2JointDef& def) {
    def.bodyA = bodyA;
    def.bodyB = bodyB;
    def.collideConnected = collideConnected;
    joint = world->CreateJoint(&def);
    return joint;
}

b2Vec2 JointBuild::LocalAxisA(float degrees) const {
    // Normalized after the matrix, so scale changes the direction but not the length. A scale that
    // squashes it to zero falls back to (0, 1).
    const Vec2 axis = objectToBodyA.Vector(Vec3(Vec2::FromAngle(degrees))).XY().Normalized();
    return axis == Vec2{} ? b2Vec2(0, 1) : b2Vec2(axis.x, axis.y);
}

Joint2D::Joint2D() : _physics(std::make_unique<JointState>()) {}

Joint2D::~Joint2D() = default;

// A type whose Make reads more than the anchors adds those numbers here; otherwise editing them
// would not rebuild the joint.
void Joint2D::AddKey(std::vector<float>&) const {}

void Joint2D::OnEnable() {
    if (_physics->registered) return;
    // Set before the sync, which returns at once for an unregistered joint.
    _physics->registered = true;
    physics::W().joints.push_back(this);
    PhysicsAccess::SyncJoint(*this);
}

void Joint2D::OnDisable() {
    if (!_physics->registered) return;
    PhysicsAccess::DropJoint(*this);
    _physics->registered = false;
    std::erase(physics::W().joints, this);
}

void PhysicsAccess::DropJoint(Joint2D& joint) {
    JointState& state = *joint._physics;
    // The pointer is cleared first, so a second drop does nothing. The reference angle stays in
    // the state for the next build.
    if (b2Joint* live = std::exchange(state.joint, nullptr)) physics::B2().DestroyJoint(live);
}

void PhysicsAccess::SyncJoint(Joint2D& joint) {
    JointState& state = *joint._physics;
    if (!state.registered) return;
    Rigidbody2D* ours = physics::NearestBody(joint.Owner());
    Rigidbody2D* theirs = joint.connectedBody.Get();
    // Anchors are read from the transforms, so the bodies must stand where their objects are.
    if (ours) SyncBody(*ours);
    if (theirs) SyncBody(*theirs);
    b2Body* bodyA = ours ? ours->_physics->body : nullptr;
    if (!bodyA) return DropJoint(joint);
    // A connected body that is gone leaves ours tied to the world; one that is only switched off holds nothing.
    b2Body* bodyB = theirs ? theirs->_physics->body : physics::Ground();
    // Box2D cannot join a body to itself, as happens when the connected body is also the nearest
    // one above this object.
    if (!bodyB || bodyA == bodyB) return DropJoint(joint);

    JointBuild build;
    build.world = &physics::B2();
    build.bodyA = bodyA;
    build.bodyB = bodyB;
    build.collideConnected = joint.enableCollision;
    // The short way: the numbers are known to be unchanged, but Tune still runs because its
    // settings need not be in the key.
    if (state.joint && state.bodyA == bodyA && state.bodyB == bodyB && JointKeyHolds(joint)) {
        build.joint = state.joint;
        joint.Tune(build);
        return;
    }
    const Vec2 worldA = joint.Owner().TransformPoint(Vec3(joint.anchor)).XY();
    build.worldAnchorA = units::Metres(worldA);
    build.localAnchorA = bodyA->GetLocalPoint(build.worldAnchorA);
    // Made for every joint every physics step, into one kept buffer: nothing below calls back into the game.
    static std::vector<float> key;
    key.clear();
    // Taken in the body's frame, so an object that moves along with its body gives the same
    // numbers again.
    key.push_back(build.localAnchorA.x);
    key.push_back(build.localAnchorA.y);
    key.push_back(joint.autoConfigureConnectedAnchor ? 1.f : 0.f);
    key.push_back(joint.enableCollision ? 1.f : 0.f);
    // When auto-configured, the connected anchor is a result of the build, not an input, so it
    // stays out of the key.
    if (!joint.autoConfigureConnectedAnchor) {
        const Vec2 worldB =
            theirs ? theirs->Owner().TransformPoint(Vec3(joint.connectedAnchor)).XY() : joint.connectedAnchor;
        build.worldAnchorB = units::Metres(worldB);
        build.localAnchorB = bodyB->GetLocalPoint(build.worldAnchorB);
        key.push_back(build.localAnchorB.x);
        key.push_back(build.localAnchorB.y);
    }
    joint.AddKey(key);

    // The key's objects as it was made: while only the write-back moves them, it stands (`CarryJointKey`).
    const bool connected = !joint.autoConfigureConnectedAnchor && theirs;
    // Recorded before the comparison because either way `state.key` ends up agreeing: it matches
    // already, or the build below stores this key. If Make yields no joint, `state.joint` stays
    // null and the short way is not taken.
    state.agreed = {true, joint.FieldEdits(), joint._setterEdits, joint.Owner().TransformVersion(),
                    connected ? theirs->Owner().TransformVersion() : 0, connected};
    const bool same = state.joint && state.bodyA == bodyA && state.bodyB == bodyB && physics::SameKey(key, state.key);
    if (same) {
        build.joint = state.joint;
        joint.Tune(build);
        return;
    }

    DropJoint(joint);
    if (joint.autoConfigureConnectedAnchor) {
        // The connected anchor goes where ours is now, and the field says where that is.
        build.worldAnchorB = build.worldAnchorA;
        build.localAnchorB = bodyB->GetLocalPoint(build.worldAnchorB);
        joint.connectedAnchor = theirs ? theirs->Owner().InverseTransformPoint(Vec3(worldA)).XY() : worldA;
    }
    const Handle a = ours->GetHandle(), b = theirs ? theirs->GetHandle() : Handle{};
    // A rebuild between the same two bodies keeps the first angle, so a joint that has given way
    // under load does not take its bent pose as the new rest. With A at 0.2 and B at 0.7 radians
    // the angle is 0.5; another body on either side measures afresh.
    if (!state.referenceAngle || state.referenceA != a || state.referenceB != b) {
        state.referenceAngle = bodyB->GetAngle() - bodyA->GetAngle();
        state.referenceA = a;
        state.referenceB = b;
    }
    build.referenceAngle = *state.referenceAngle;
    // Undoes body A's pose after applying the object's own transform, which carries the object's
    // scale and mirroring into LocalAxisA.
    build.objectToBodyA = physics::FrameOf(physics::PoseOf(*bodyA)).Inverse() * joint.Owner().LocalToWorld();
    joint.Make(build);
    if (!build.joint) return;
    build.joint->GetUserData().pointer = reinterpret_cast<uintptr_t>(&joint);
    state.joint = build.joint;
    state.bodyA = bodyA;
    state.bodyB = bodyB;
    state.key = key;
    joint.Tune(build);
}

bool PhysicsAccess::JointKeyHolds(const Joint2D& joint) {
    // True only if no field edit, setter call or transform change has happened since the key was
    // made. The connected object's version counts only when the anchor is read from it.
    const JointState::Agreed& agreed = joint._physics->agreed;
    if (!agreed.valid || agreed.edits != joint.FieldEdits() || agreed.setterEdits != joint._setterEdits ||
        agreed.versionA != joint.Owner().TransformVersion())
        return false;
    const Rigidbody2D* theirs = joint.connectedBody.Get();
    const bool connected = !joint.autoConfigureConnectedAnchor && theirs;
    return connected == agreed.connected && (!connected || agreed.versionB == theirs->Owner().TransformVersion());
}

void PhysicsAccess::CarryJointKey(Joint2D& joint) {
    // Takes over the new versions without checking them, so call it only when the write-back alone
    // moved the objects; a move by game code would go unnoticed.
    JointState::Agreed& agreed = joint._physics->agreed;
    agreed.versionA = joint.Owner().TransformVersion();
    if (agreed.connected)
        if (const Rigidbody2D* theirs = joint.connectedBody.Get()) agreed.versionB = theirs->Owner().TransformVersion();
}

Rigidbody2D* Joint2D::ConnectedBody() const {
    return connectedBody.Get();
}

void Joint2D::SetConnectedBody(Rigidbody2D* body) {
    connectedBody = body;
    // Takes effect at once on an enabled joint; on a disabled one the sync returns early and
    // OnEnable picks the body up.
    PhysicsAccess::SyncJoint(*this);
}

Vec2 Joint2D::ReactionForce() const {
    const JointState& state = *_physics;
    // Box2D keeps impulses, so the last sub-step's inverse time turns them into a force; zero
    // without a live joint.
    return state.joint ? units::Units(state.joint->GetReactionForce(state.invDt)) : Vec2{};
}

float Joint2D::ReactionTorque() const {
    const JointState& state = *_physics;
    // Scaled by length twice, so 2 in Box2D reads as 800 here.
    return state.joint ? state.joint->GetReactionTorque(state.invDt) * units::Squared : 0;
}

bool Joint2D::IsLive() const {
    // Can be false on an enabled joint, for instance when no body is found at or above its object.
    return _physics->joint != nullptr;
}

}  // namespace kelto
