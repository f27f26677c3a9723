/*
 * Ties a component's settings to a Box2D body and keeps the two in step. Enabling creates the body
 * from the object's pose and gathers the colliders whose nearest body this is; disabling undoes
 * that and hands the colliders on if only the component goes. Setters store a field and then push
 * it through ApplySettings or ApplyMass, which do nothing without a body, so values set earlier
 * take effect on enabling. SyncBody carries over edited fields and moved transforms, while
 * SetPosition and SetRotation go the other way and write bodies back to objects. Public values are
 * in world units and degrees; Box2D's are in metres and radians.
 */
#include "engine/physics/rigidbody2d.h"

#include "engine/physics/internal/physics_world.h"
#include "engine/physics/physics2d.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/time.h"

namespace kelto {

KELTO_ENUM(RigidbodyType2D, Dynamic, Kinematic, Static);
KELTO_ENUM(ForceMode2D, Force, Impulse);
KELTO_ENUM(CollisionDetection2D, Discrete, Continuous);
KELTO_COMPONENT(Rigidbody2D);

namespace {

// Dynamic, and any value outside the enum, falls to the default case.
b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
        default: return b2_dynamicBody;
    }
}

/// A body with a mass but no solid shape still needs to turn; it turns like a disc a metre across.
constexpr float BareInertiaPerMass = 0.125f;  // m^2
/// Box2D takes a dynamic body of no mass for one of 1 kg; the game's "nothing" is better served by a feather.
constexpr float LeastMass = 1e-4f;

}  // namespace

// Registers the settings only; _physics is live state and stays out.
void Rigidbody2D::Describe(Type<Rigidbody2D>& type) {
    type.Field("bodyType", &Rigidbody2D::bodyType)
        .Field("mass", &Rigidbody2D::mass)
        .Field("useAutoMass", &Rigidbody2D::useAutoMass)
        .Field("gravityScale", &Rigidbody2D::gravityScale)
        .Field("linearDrag", &Rigidbody2D::linearDrag)
        .Field("angularDrag", &Rigidbody2D::angularDrag)
        .Field("freezeRotation", &Rigidbody2D::freezeRotation)
        .Field("freezePositionX", &Rigidbody2D::freezePositionX)
        .Field("freezePositionY", &Rigidbody2D::freezePositionY)
        .Field("collisionDetection", &Rigidbody2D::collisionDetection)
        .Field("simulated", &Rigidbody2D::simulated);
}

// BodyState exists from construction on, so the methods dereference _physics unchecked. What may
// be null is the body inside it, which exists only between OnEnable and OnDisable.
Rigidbody2D::Rigidbody2D() : _physics(std::make_unique<BodyState>()) {}

// The world always disables a component before freeing it, which takes the body out.
Rigidbody2D::~Rigidbody2D() = default;

void Rigidbody2D::OnEnable() {
    BodyState& state = *_physics;
    if (state.body) return;
    const Pose2D pose = physics::PoseOf(Owner());
    b2BodyDef def;
    def.type = ToB2(bodyType);
    def.position = units::Metres(pose.position);
    def.angle = pose.angle * DegToRad;
    // Leads from a b2Body back to its component.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    state.body = physics::NewBody(def);
    // With both poses equal, DrawPose has nothing to blend from until the pose changes.
    state.previous = state.current = pose;
    state.seenVersion = Owner().TransformVersion();
    physics::W().bodies.push_back(this);
    ++physics::W().bodyChanges;
    ApplySettings();
    // Colliders at and below this object that stood on their own, or on a body further up, come over.
    for (Collider* collider : std::vector(physics::W().colliders))
        if (physics::NearestBody(collider->Owner()) == this) PhysicsAccess::Attach(*collider);
    // Comes after the colliders are attached, since the mass is spread over the fixtures they
    // bring.
    ApplyMass();
}

void Rigidbody2D::OnDisable() {
    BodyState& state = *_physics;
    if (!state.body) return;
    std::erase(physics::W().bodies, this);
    ++physics::W().bodyChanges;
    // Gathered before anything is dropped, because the recorded rigidbody link is what identifies
    // them.
    std::vector<Collider*> carried;
    for (Collider* collider : physics::W().colliders)
        if (PhysicsAccess::State(*collider).rigidbody == this) carried.push_back(collider);
    // When the whole object goes, its colliders leave the world with it, and what they touched hears so now. When
    // only this component goes, they move to whatever carries them next.
    const bool objectGoes = !Owner().ActiveInHierarchy() || Owner().IsDestroying();
    {
        // The optional makes the guard conditional, and the block keeps it alive until the body
        // has been deleted.
        std::optional<physics::ExitsAtOnce> atOnce;
        if (objectGoes) atOnce.emplace();
        for (Collider* collider : carried) PhysicsAccess::DropFixtures(*collider);
        // The pointer is cleared before the deletion, so code that runs during it finds this
        // component without a body.
        b2Body* body = std::exchange(state.body, nullptr);
        physics::DeleteBody(body);
    }
    // Waits until this body is out of the world's list and its pointer is null, so the colliders
    // are not attached while it still stands.
    if (!objectGoes)
        for (Collider* collider : carried) PhysicsAccess::Attach(*collider);
}

void Rigidbody2D::ApplySettings() {
    b2Body* body = _physics->body;
    if (!body) return;
    // Records which edits the body reflects, so SyncBody skips the work until the fields change
    // again.
    _physics->appliedAt = FieldEdits();
    // Box2D recomputes the mass from the fixtures when the type changes, so a mass that was set
    // has to be put back.
    if (body->GetType() != ToB2(bodyType)) {
        body->SetType(ToB2(bodyType));
        ApplyMass();
    }
    body->SetGravityScale(gravityScale);
    body->SetLinearDamping(linearDrag);
    body->SetAngularDamping(angularDrag);
    body->SetBullet(collisionDetection == CollisionDetection2D::Continuous);
    if (body->IsFixedRotation() != freezeRotation) body->SetFixedRotation(freezeRotation);
    if (freezeRotation) body->SetAngularVelocity(0);
    if (body->IsEnabled() != simulated) {
        // Disabling a body destroys its contacts, so the guard has to span the SetEnabled call.
        physics::ExitsAtOnce atOnce;
        body->SetEnabled(simulated);
    }
}

// Starts from Box2D's own sum of fixture densities and areas. With automatic mass that result
// stands; otherwise it is replaced by the set mass. Bodies that are not dynamic are left alone.
void Rigidbody2D::ApplyMass() {
    b2Body* body = _physics->body;
    if (!body || body->GetType() != b2_dynamicBody) return;
    body->ResetMassData();
    if (useAutoMass) return;
    // The mass that was set, spread over the solid shapes as their areas share it.
    float area = 0, inertia = 0;
    b2Vec2 center(0, 0);
    for (const b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        if (fixture->IsSensor()) continue;
        b2MassData shapeMass;
        // At density 1 a shape's mass equals its area in square metres, so the fixture's own
        // density plays no part in the shares.
        fixture->GetShape()->ComputeMass(&shapeMass, 1);
        area += shapeMass.mass;
        center += shapeMass.mass * shapeMass.center;
        inertia += shapeMass.I;
    }
    b2MassData data;
    data.mass = std::max(mass, LeastMass);
    // Area stays zero when there are no fixtures, only sensors, or only shapes without area such
    // as edges; dividing by it would then fail.
    if (area > 0) {
        data.center = (1 / area) * center;
        // Inertia about the centre, then back about the body's origin, which Box2D wants.
        const float aboutCenter = inertia - area * b2Dot(data.center, data.center);
        // A 1 by 1 m square centred at (2, 0) with mass 3 has area 1 and inertia 1/6 + 4 about the
        // origin. Taking off 4 leaves 1/6 about the centre; times 3 is 0.5, plus 3 * 4 gives 12.5.
        data.I = aboutCenter * data.mass / area + data.mass * b2Dot(data.center, data.center);
    } else {
        data.center.SetZero();
        data.I = data.mass * BareInertiaPerMass;
    }
    body->SetMassData(&data);
}

// Settings go first, then the pose. Edited fields are noticed by comparing FieldEdits with the
// recorded count, a moved object by its transform version.
void PhysicsAccess::SyncBody(Rigidbody2D& rigidbody) {
    BodyState& state = *rigidbody._physics;
    if (state.appliedAt != rigidbody.FieldEdits())
        rigidbody.ApplySettings();
    else if (rigidbody.freezeRotation && state.body)
        state.body->SetAngularVelocity(0);
    SceneObject& object = rigidbody.Owner();
    if (!state.body || object.TransformVersion() == state.seenVersion) return;
    // Game code moved the object, or a parent of it: the body goes there, with nothing to draw between.
    const Pose2D was = physics::PoseOf(*state.body);
    Pose2D now = physics::PoseOf(object);
    // A body at 725 degrees whose object now reads 10 differs by 5, so it goes to 730 rather than
    // back to 10.
    now.angle = was.angle + DeltaAngle(was.angle, now.angle);  // keeps the count of turns
    // A new version with an unchanged pose neither moves nor wakes the body.
    if (now.position != was.position || now.angle != was.angle) {
        state.body->SetTransform(units::Metres(now.position), now.angle * DegToRad);
        state.body->SetAwake(true);
    }
    state.previous = state.current = physics::PoseOf(*state.body);
    state.seenVersion = object.TransformVersion();
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    bodyType = type;
    ApplySettings();
}

// For a dynamic body this is what Box2D holds, which can differ from the field: a mass set to 0
// reads back as LeastMass.
float Rigidbody2D::Mass() const {
    const b2Body* body = _physics->body;
    if (body && body->GetType() == b2_dynamicBody) return body->GetMass();
    return mass;
}

// Under automatic mass the value is only stored, and counts once that is switched off.
void Rigidbody2D::SetMass(float value) {
    mass = value;
    ApplyMass();
}

void Rigidbody2D::SetUseAutoMass(bool value) {
    useAutoMass = value;
    ApplyMass();
}

void Rigidbody2D::SetGravityScale(float value) {
    gravityScale = value;
    ApplySettings();
}

void Rigidbody2D::SetLinearDrag(float value) {
    linearDrag = value;
    ApplySettings();
}

void Rigidbody2D::SetAngularDrag(float value) {
    angularDrag = value;
    ApplySettings();
}

void Rigidbody2D::SetFreezeRotation(bool value) {
    freezeRotation = value;
    ApplySettings();
    // Switching fixed rotation makes Box2D recompute the mass from the fixtures, which would
    // otherwise replace a set mass.
    ApplyMass();
}

// Only stores the flags: a Box2D body has no lock per axis to pass them to.
void Rigidbody2D::SetFreezePosition(bool x, bool y) {
    freezePositionX = x;
    freezePositionY = y;
}

void Rigidbody2D::SetCollisionDetection(CollisionDetection2D mode) {
    collisionDetection = mode;
    ApplySettings();
}

void Rigidbody2D::SetSimulated(bool value) {
    simulated = value;
    ApplySettings();
}

Vec2 Rigidbody2D::Velocity() const {
    return _physics->body ? units::Units(_physics->body->GetLinearVelocity()) : Vec2{};
}

// Without a body the velocity is dropped, not kept for the next enabling.
void Rigidbody2D::SetVelocity(Vec2 velocity) {
    if (_physics->body) _physics->body->SetLinearVelocity(units::Metres(velocity));
}

float Rigidbody2D::AngularVelocity() const {
    return _physics->body ? _physics->body->GetAngularVelocity() * RadToDeg : 0;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    // Box2D lets a body without inertia keep a spin it was given; a frozen rotation means none.
    if (_physics->body && !freezeRotation) _physics->body->SetAngularVelocity(degreesPerSecond * DegToRad);
}

Vec2 Rigidbody2D::PointVelocity(Vec2 worldPoint) const {
    if (!_physics->body) return {};
    return units::Units(_physics->body->GetLinearVelocityFromWorldPoint(units::Metres(worldPoint)));
}

// The final argument, true, wakes a sleeping body, which would otherwise ignore the push.
void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    b2Body* body = _physics->body;
    if (!body) return;
    if (mode == ForceMode2D::Impulse)
        body->ApplyLinearImpulseToCenter(units::Metres(force), true);
    else
        body->ApplyForceToCenter(units::Metres(force), true);
}

// Off the centre of mass, the push also turns the body.
void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode) {
    b2Body* body = _physics->body;
    if (!body) return;
    if (mode == ForceMode2D::Impulse)
        body->ApplyLinearImpulse(units::Metres(force), units::Metres(worldPoint), true);
    else
        body->ApplyForce(units::Metres(force), units::Metres(worldPoint), true);
}

// Torque holds length squared, hence the division by units::Squared where a force goes through
// Metres once.
void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    b2Body* body = _physics->body;
    if (!body) return;
    if (mode == ForceMode2D::Impulse)
        body->ApplyAngularImpulse(torque / units::Squared, true);
    else
        body->ApplyTorque(torque / units::Squared, true);
}

Vec2 Rigidbody2D::Position() const {
    return _physics->body ? units::Units(_physics->body->GetPosition()) : Owner().Position().XY();
}

float Rigidbody2D::Rotation() const {
    return _physics->body ? _physics->body->GetAngle() * RadToDeg : Owner().Angle();
}

// Teleports the body. Setting both stored poses keeps DrawPose from sweeping across the gap.
// Without a body the object is moved directly and keeps its z.
void Rigidbody2D::SetPosition(Vec2 position) {
    b2Body* body = _physics->body;
    if (!body) return Owner().SetPosition({position, Owner().Position().z});
    body->SetTransform(units::Metres(position), body->GetAngle());
    body->SetAwake(true);
    _physics->previous = _physics->current = physics::PoseOf(*body);
    // The object follows at once; bodies below it keep their own places.
    std::vector<Rigidbody2D*> below;
    // The list includes this body itself, which is how its own object gets the new place.
    for (Rigidbody2D* other : physics::W().bodies)
        if (&other->Owner() == &Owner() || other->Owner().IsChildOf(Owner())) below.push_back(other);
    physics::WriteBack(below);
}

// Works as SetPosition does, with the position kept. The angle is passed on unwrapped, so 720
// stays two full turns.
void Rigidbody2D::SetRotation(float degrees) {
    b2Body* body = _physics->body;
    if (!body) return Owner().SetAngle(degrees);
    body->SetTransform(body->GetPosition(), degrees * DegToRad);
    body->SetAwake(true);
    _physics->previous = _physics->current = physics::PoseOf(*body);
    std::vector<Rigidbody2D*> below;
    for (Rigidbody2D* other : physics::W().bodies)
        if (&other->Owner() == &Owner() || other->Owner().IsChildOf(Owner())) below.push_back(other);
    physics::WriteBack(below);
}

// Only records a target: Position() does not change here, and a later call replaces an earlier
// one.
void Rigidbody2D::MovePosition(Vec2 position) {
    _physics->moveTo = position;
}

void Rigidbody2D::MoveRotation(float degrees) {
    _physics->turnTo = degrees;
}

bool Rigidbody2D::IsTouching(const Collider& other) const {
    for (Collider* collider : physics::W().colliders)
        if (PhysicsAccess::State(*collider).rigidbody == this && collider->IsTouching(other)) return true;
    return false;
}

// Blends the last two poses. Angles are not wrapped, so going from 350 to 370 passes through 360
// at the halfway point instead of spinning back.
Pose2D Rigidbody2D::DrawPose() const {
    const BodyState& state = *_physics;
    // Moved by game code since the step: drawn where it was put.
    if (!state.body || Owner().TransformVersion() != state.seenVersion) return physics::PoseOf(Owner());
    const float t = Time::Interpolation();
    return {LerpUnclamped(state.previous.position, state.current.position, t),
            LerpUnclamped(state.previous.angle, state.current.angle, t)};
}

}  // namespace kelto
