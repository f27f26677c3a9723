#include "engine/physics/collider.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/physics/internal/physics_world.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/physics_material2d.h"
#include "engine/scene/field_codecs.h"

namespace kelto {

KELTO_ABSTRACT(Collider);

namespace {

constexpr float DefaultFriction = 0.4f;
/// Points closer than this are one point to Box2D (half its linear slop, in metres).
constexpr float WeldDistance = 0.5f * b2_linearSlop;

/// Writes a shape down as numbers, to tell whether it changed.
class KeySink final : public ShapeSink {
public:
    explicit KeySink(std::vector<float>& key) : _key(key) {}
    void Circle(Vec2 center, float radius) override { Put({1, center.x, center.y, radius}); }
    void Polygon(std::span<const Vec2> points, float radius) override {
        Put({2, static_cast<float>(points.size()), radius});
        for (Vec2 p : points) Put({p.x, p.y});
    }
    void Edge(Vec2 a, Vec2 b, float radius) override { Put({3, a.x, a.y, b.x, b.y, radius}); }

private:
    void Put(std::initializer_list<float> words) { _key.insert(_key.end(), words); }
    std::vector<float>& _key;
};

/// Makes fixtures on a body from a shape in the collider's object space.
class FixtureSink final : public ShapeSink {
public:
    FixtureSink(b2Body& body, const Matrix& toBody, b2FixtureDef def, std::vector<b2Fixture*>& made)
        : _body(body), _toBody(toBody), _def(def), _made(made) {
        _scale = std::max(toBody.x.XY().Length(), toBody.y.XY().Length());
    }

    void Circle(Vec2 center, float radius) override {
        b2CircleShape shape;
        shape.m_p = Place(center);
        shape.m_radius = units::Metres(radius * _scale);
        if (shape.m_radius > b2_linearSlop) Make(shape);
    }

    void Polygon(std::span<const Vec2> points, float radius) override {
        std::vector<b2Vec2> placed;
        for (Vec2 p : points) {
            const b2Vec2 at = Place(p);
            const bool welded = std::any_of(placed.begin(), placed.end(), [&](b2Vec2 q) {
                return b2DistanceSquared(q, at) < WeldDistance * WeldDistance;
            });
            if (!welded) placed.push_back(at);
        }
        // Box2D gives up on a sliver; so does the game, quietly, as a zero-size box is allowed content.
        float area = 0;
        for (size_t i = 0; i < placed.size(); ++i) area += b2Cross(placed[i], placed[(i + 1) % placed.size()]);
        if (placed.size() < 3 || placed.size() > b2_maxPolygonVertices ||
            std::abs(area) / 2 < b2_linearSlop * b2_linearSlop)
            return;
        b2PolygonShape shape;
        shape.Set(placed.data(), static_cast<int32>(placed.size()));
        shape.m_radius = b2_polygonRadius + units::Metres(radius * _scale);
        Make(shape);
    }

    void Edge(Vec2 a, Vec2 b, float radius) override {
        b2EdgeShape shape;
        const b2Vec2 from = Place(a), to = Place(b);
        if (b2DistanceSquared(from, to) < WeldDistance * WeldDistance) return;
        shape.SetTwoSided(from, to);
        shape.m_radius = b2_polygonRadius + units::Metres(radius * _scale);
        Make(shape);
    }

private:
    b2Vec2 Place(Vec2 local) const { return units::Metres(_toBody.Point(local).XY()); }
    void Make(const b2Shape& shape) {
        _def.shape = &shape;
        _made.push_back(_body.CreateFixture(&_def));
    }

    b2Body& _body;
    Matrix _toBody;
    b2FixtureDef _def;
    std::vector<b2Fixture*>& _made;
    float _scale = 1;
};

/// Where the collider's object lies in the frame of the body that carries it, in units.
Matrix ObjectToBody(const Collider& collider, const b2Body& body) {
    return physics::FrameOf(physics::PoseOf(body)).Inverse() * collider.Owner().LocalToWorld();
}

/// Everything the fixtures depend on: placement and scale, the fields, the layer, the shape.
/// Into `key`, which keeps its memory: every physics step makes one for every collider.
void MakeKey(const Collider& collider, const b2Body& body, std::vector<float>& key) {
    key.clear();
    ColliderState::Placement& placement = PhysicsAccess::State(collider).placement;
    const uint64_t version = collider.Owner().TransformVersion();
    const uint32_t x = std::bit_cast<uint32_t>(body.GetPosition().x), y = std::bit_cast<uint32_t>(body.GetPosition().y),
                   angle = std::bit_cast<uint32_t>(body.GetAngle());
    if (placement.version != version || placement.body != &body || placement.x != x || placement.y != y ||
        placement.angle != angle) {
        // The body's frame is a turn and a move: undone by the turn's transpose, in the plane the key keeps.
        const Matrix& world = collider.Owner().LocalToWorld();
        const float c = std::cos(body.GetAngle()), s = std::sin(body.GetAngle());
        const Vec2 at = units::Units(body.GetPosition());
        auto unturn = [c, s](float vx, float vy) { return Vec2{c * vx + s * vy, c * vy - s * vx}; };
        const Vec2 ax = unturn(world.x.x, world.x.y), ay = unturn(world.y.x, world.y.y),
                   origin = unturn(world.origin.x - at.x, world.origin.y - at.y);
        placement = {version, &body, x, y, angle, {ax.x, ax.y, ay.x, ay.y, origin.x, origin.y}};
    }
    for (float value : placement.matrix) key.push_back(value);
    key.push_back(collider.IsTrigger() ? 1.f : 0.f);
    key.push_back(collider.Density());
    key.push_back(collider.Offset().x);
    key.push_back(collider.Offset().y);
    key.push_back(static_cast<float>(collider.Owner().Layer()));
    PhysicsAccess::AddShapeKey(collider, key);
}

/// Whether the placement was worked out for the object and body as they stand: then the key's matrix still holds.
bool PlacementHolds(const Collider& collider, const b2Body& body) {
    const ColliderState::Placement& placement = PhysicsAccess::State(collider).placement;
    return placement.version == collider.Owner().TransformVersion() && placement.body == &body &&
           placement.x == std::bit_cast<uint32_t>(body.GetPosition().x) &&
           placement.y == std::bit_cast<uint32_t>(body.GetPosition().y) &&
           placement.angle == std::bit_cast<uint32_t>(body.GetAngle());
}

/// Notes that the key just made agrees with the fixtures.
void Agree(const Collider& collider) {
    PhysicsAccess::State(collider).agreed = {true, collider.FieldEdits(), collider.Owner().Layer()};
}

std::vector<float> KeyOf(const Collider& collider, const b2Body& body) {
    std::vector<float> key;
    MakeKey(collider, body, key);
    return key;
}

void Rebuild(Collider& collider) {
    ColliderState& state = PhysicsAccess::State(collider);
    // The shape is placed from the transforms, so the body must stand where its object is.
    if (state.rigidbody) PhysicsAccess::SyncBody(*state.rigidbody);
    if (state.ownBody && collider.Owner().TransformVersion() != state.seenVersion) {
        const Pose2D pose = physics::PoseOf(collider.Owner());
        state.ownBody->SetTransform(units::Metres(pose.position), pose.angle * DegToRad);
        state.seenVersion = collider.Owner().TransformVersion();
    }
    for (b2Fixture* fixture : std::exchange(state.fixtures, {})) state.body->DestroyFixture(fixture);
    const PhysicsMaterial2D* material = PhysicsAccess::MaterialOf(collider);
    state.friction = material ? material->Friction() : DefaultFriction;
    state.bounciness = material ? material->Bounciness() : 0;
    b2FixtureDef def;
    def.isSensor = collider.IsTrigger();
    def.density = collider.IsTrigger() ? 0 : collider.Density() * units::Squared;
    def.friction = state.friction;
    def.restitution = state.bounciness;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    FixtureSink sink(*state.body, ObjectToBody(collider, *state.body), def, state.fixtures);
    PhysicsAccess::MakeShape(collider, sink);
    state.key = KeyOf(collider, *state.body);
    Agree(collider);
    if (state.rigidbody) PhysicsAccess::ApplyMass(*state.rigidbody);
}

}  // namespace

void Collider::Describe(Type<Collider>& type) {
    type.Field("isTrigger", &Collider::isTrigger)
        .Field("density", &Collider::density)
        .Field("offset", &Collider::offset)
        .Field("sharedMaterial", &Collider::sharedMaterial);
}

Collider::Collider() : _physics(std::make_unique<ColliderState>()) {}

Collider::~Collider() = default;

void Collider::OnEnable() {
    if (_physics->registered) return;
    _physics->registered = true;
    physics::W().colliders.push_back(this);
    PhysicsAccess::Attach(*this);
}

void Collider::OnDisable() {
    ColliderState& state = *_physics;
    if (!state.registered) return;
    {
        physics::ExitsAtOnce atOnce;
        PhysicsAccess::DropFixtures(*this);
        physics::DeleteBody(std::exchange(state.ownBody, nullptr));
    }
    state.registered = false;
    std::erase(physics::W().colliders, this);
}

void Collider::OnDestroy() {
    // Serials are never reused, so pairs ignored with this collider could never match again.
    const uint64_t serial = Serial();
    std::erase_if(physics::W().ignored,
                  [serial](const physics::PairKey& key) { return key.first == serial || key.second == serial; });
}

void PhysicsAccess::DropFixtures(Collider& collider) {
    ColliderState& state = *collider._physics;
    Rigidbody2D* carrier = state.rigidbody;
    for (b2Fixture* fixture : std::exchange(state.fixtures, {})) state.body->DestroyFixture(fixture);
    state.body = nullptr;
    state.rigidbody = nullptr;
    state.key.clear();
    state.agreed.valid = false;
    if (carrier) carrier->ApplyMass();
}

void PhysicsAccess::Attach(Collider& collider) {
    ColliderState& state = *collider._physics;
    if (!state.registered) return;
    Rigidbody2D* carrier = physics::NearestBody(collider.Owner());
    if (state.body && carrier == state.rigidbody && (carrier || state.body == state.ownBody)) return;
    DropFixtures(collider);
    if (carrier) {
        physics::DeleteBody(std::exchange(state.ownBody, nullptr));
        state.rigidbody = carrier;
        state.body = carrier->_physics->body;
    } else {
        if (!state.ownBody) {
            const Pose2D pose = physics::PoseOf(collider.Owner());
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position = units::Metres(pose.position);
            def.angle = pose.angle * DegToRad;
            state.ownBody = physics::NewBody(def);
            state.seenVersion = collider.Owner().TransformVersion();
        }
        state.body = state.ownBody;
    }
    Rebuild(collider);
}

void PhysicsAccess::SyncCollider(Collider& collider) {
    ColliderState& state = *collider._physics;
    if (!state.registered) return;
    // The walk up for the nearest body is made again only when the object may have moved to other parents or a
    // body came or went; a body being destroyed is passed over as the walk would.
    ColliderState::Nearest& nearest = state.nearest;
    const uint64_t version = collider.Owner().TransformVersion();
    if (nearest.version != version || nearest.bodyChanges != physics::W().bodyChanges ||
        (nearest.body && SceneObject::IsGone(*nearest.body)))
        nearest = {version, physics::W().bodyChanges, physics::NearestBody(collider.Owner())};
    if (nearest.body != state.rigidbody || !state.body) return Attach(collider);
    if (state.ownBody && collider.Owner().TransformVersion() != state.seenVersion) {
        const Pose2D pose = physics::PoseOf(collider.Owner());
        state.ownBody->SetTransform(units::Metres(pose.position), pose.angle * DegToRad);
        state.seenVersion = collider.Owner().TransformVersion();
    }
    // Fields change behind the setters only through their descriptions, which count the edits; so while neither
    // they, the layer nor the placement moved, the key would come out as the same numbers as last time.
    const ColliderState::Agreed& agreed = state.agreed;
    if (!agreed.valid || agreed.edits != collider.FieldEdits() || agreed.layer != collider.Owner().Layer() ||
        !PlacementHolds(collider, *state.body)) {
        static std::vector<float> key;
        MakeKey(collider, *state.body, key);
        if (!physics::SameKey(key, state.key)) return Rebuild(collider);
        Agree(collider);
    }
    const PhysicsMaterial2D* material = PhysicsAccess::MaterialOf(collider);
    const float friction = material ? material->Friction() : DefaultFriction;
    const float bounciness = material ? material->Bounciness() : 0;
    if (friction == state.friction && bounciness == state.bounciness) return;
    // A material was edited: the shapes and the touches they are in now take the new values.
    state.friction = friction;
    state.bounciness = bounciness;
    for (b2Fixture* fixture : state.fixtures) {
        fixture->SetFriction(friction);
        fixture->SetRestitution(bounciness);
    }
    for (b2ContactEdge* edge = state.body->GetContactList(); edge; edge = edge->next) {
        b2Contact* contact = edge->contact;
        if (std::ranges::find(state.fixtures, contact->GetFixtureA()) == state.fixtures.end() &&
            std::ranges::find(state.fixtures, contact->GetFixtureB()) == state.fixtures.end())
            continue;
        contact->ResetFriction();
        contact->ResetRestitution();
    }
}

void Collider::AddShapeKey(std::vector<float>& key) const {
    KeySink sink(key);
    MakeShape(sink);
}

void Collider::Reshape() {
    if (_physics->body) Rebuild(*this);
}

void Collider::SetTrigger(bool value) {
    isTrigger = value;
    if (_physics->body) Rebuild(*this);
}

void Collider::SetDensity(float value) {
    density = value;
    if (_physics->body) Rebuild(*this);
}

void Collider::SetOffset(Vec2 value) {
    offset = value;
    if (_physics->body) Rebuild(*this);
}

PhysicsMaterial2D* Collider::SharedMaterial() const {
    return sharedMaterial.Get();
}

void Collider::SetSharedMaterial(PhysicsMaterial2D* material) {
    _ownMaterial.reset();
    sharedMaterial = material;
}

PhysicsMaterial2D& Collider::Material() {
    if (!_ownMaterial) {
        const PhysicsMaterial2D* shared = sharedMaterial.Get();
        _ownMaterial = shared ? std::make_unique<PhysicsMaterial2D>(shared->Friction(), shared->Bounciness())
                              : std::make_unique<PhysicsMaterial2D>();
    }
    return *_ownMaterial;
}

Rigidbody2D* Collider::AttachedBody() const {
    return _physics->rigidbody;
}

bool Collider::IsTouching(const Collider& other) const {
    return Physics2D::IsTouching(*this, other);
}

bool Collider::IsTouchingAny() const {
    return IsTouchingLayers(Physics2D::AllLayers);
}

bool Collider::IsTouchingLayers(uint32_t layerMask) const {
    for (const auto& [key, pair] : physics::W().pairs) {
        if (pair.touching <= 0) continue;
        const Collider* other = pair.a == this ? pair.b.Get() : pair.b == this ? pair.a.Get() : nullptr;
        if (other && (layerMask >> other->Owner().Layer() & 1u)) return true;
    }
    return false;
}

bool Collider::OverlapPoint(Vec2 worldPoint) const {
    // Box2D's point test leaves out a polygon's rounding; a disc of no size sees it.
    b2CircleShape point;
    point.m_p = units::Metres(worldPoint);
    point.m_radius = 0;
    const b2Transform origin(b2Vec2(0, 0), b2Rot(0));
    for (const b2Fixture* fixture : _physics->fixtures)
        for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child)
            if (b2TestOverlap(&point, 0, fixture->GetShape(), child, origin, fixture->GetBody()->GetTransform()))
                return true;
    return false;
}

std::optional<Rect> Collider::Bounds() const {
    std::optional<Rect> bounds;
    for (const b2Fixture* fixture : _physics->fixtures)
        for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
            b2AABB aabb;
            fixture->GetShape()->ComputeAABB(&aabb, fixture->GetBody()->GetTransform(), child);
            const Rect box{units::Units(aabb.lowerBound), units::Units(aabb.upperBound)};
            if (!bounds)
                bounds = box;
            else
                bounds = Rect{{std::min(bounds->min.x, box.min.x), std::min(bounds->min.y, box.min.y)},
                              {std::max(bounds->max.x, box.max.x), std::max(bounds->max.y, box.max.y)}};
        }
    return bounds;
}

}  // namespace kelto
