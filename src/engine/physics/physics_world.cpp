#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <tuple>
#include <utility>

#include "engine/physics/collision.h"
#include "engine/physics/internal/physics_world.h"
#include "engine/physics/physics2d.h"
#include "engine/scene/internal/world_internal.h"
#include "engine/scene/internal/world_state.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace kelto::physics {
namespace {

/// Box2D slows a body that would travel more than 2 m or turn more than 90 degrees in one solve; a step is split
/// into this many solves at most, keeping each well under both caps.
constexpr int MaxSubSteps = 16;
constexpr float TravelPerSolve = 0.8f * b2_maxTranslation;
constexpr float TurnPerSolve = 0.8f * b2_maxRotation;
constexpr int VelocityIterations = 8;
/// Degrees; a turn smaller than this is the quaternion's rounding, not a turn.
constexpr float TurnNoise = 1e-4f;
/// Degrees. An object left at an angle lies there to some 1e-5 degrees; a body that has turned further than this
/// from it has turned past the noise whatever the object's own angle works out at, so that is not worked out.
/// Below `PreciseAngle` a float keeps angles to a hundredth of a degree.
constexpr float SureTurn = 1, PreciseAngle = 1e6f;
constexpr int PositionIterations = 3;

Collider* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

/// Box2D calls back from inside the step; this only takes notes, which are told after it.
class Listener final : public b2ContactListener, public b2ContactFilter, public b2DestructionListener {
public:
    bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
        Collider* a = ColliderOf(fa);
        Collider* b = ColliderOf(fb);
        if (!a || !b) return true;
        if (a == b) return false;
        if (!Physics2D::LayersCollide(a->Owner().Layer(), b->Owner().Layer())) return false;
        return !W().ignored.contains(KeyOf(*a, *b));
    }

    void BeginContact(b2Contact* contact) override {
        Collider* a = ColliderOf(contact->GetFixtureA());
        Collider* b = ColliderOf(contact->GetFixtureB());
        if (!a || !b) return;
        const PairKey key = KeyOf(*a, *b);
        auto [at, made] = W().pairs.try_emplace(key);
        TouchPair& pair = at->second;
        if (++pair.touching > 1 || !made)
            return;  // a further fixture of the pair, or a touch that ended and began again
        const bool swapped = a->Serial() > b->Serial();
        b2Fixture* fa = swapped ? contact->GetFixtureB() : contact->GetFixtureA();
        b2Fixture* fb = swapped ? contact->GetFixtureA() : contact->GetFixtureB();
        pair.a = swapped ? b : a;
        pair.b = swapped ? a : b;
        pair.trigger = fa->IsSensor() || fb->IsSensor();
        if (pair.trigger) return;
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        const int count = contact->GetManifold()->pointCount;
        b2Vec2 where = count > 0 ? manifold.points[0] : fa->GetBody()->GetWorldCenter();
        for (int i = 0; i < count; ++i) pair.points.push_back(units::Units(manifold.points[i]));
        pair.normal = Vec2{manifold.normal.x, manifold.normal.y} * (swapped ? -1.f : 1.f);
        pair.velocityA = units::Units(fa->GetBody()->GetLinearVelocityFromWorldPoint(where));
        pair.velocityB = units::Units(fb->GetBody()->GetLinearVelocityFromWorldPoint(where));
    }

    void EndContact(b2Contact* contact) override {
        Collider* a = ColliderOf(contact->GetFixtureA());
        Collider* b = ColliderOf(contact->GetFixtureB());
        if (!a || !b) return;
        auto at = W().pairs.find(KeyOf(*a, *b));
        if (at == W().pairs.end() || --at->second.touching > 0) return;
        if (W().exitsAtOnce == 0) return;  // told after the step, unless it begins again first
        if (at->second.told) W().exitsWaiting.push_back(std::move(at->second));
        W().pairs.erase(at);
    }

    void SayGoodbye(b2Joint* joint) override {
        if (auto* owner = reinterpret_cast<Joint2D*>(joint->GetUserData().pointer))
            PhysicsAccess::State(*owner).joint = nullptr;
    }

    void SayGoodbye(b2Fixture* fixture) override {
        if (Collider* owner = ColliderOf(fixture)) std::erase(PhysicsAccess::State(*owner).fixtures, fixture);
    }
};

Listener& TheListener() {
    static Listener listener;
    return listener;
}

void Solve();
void Dispatch();

void Install() {
    if (W().installed) return;
    W().installed = true;
    kelto::World::AddSystem(FramePhase::PhysicsSolve, 0, Solve);
    kelto::World::AddSystem(FramePhase::Contacts, 0, Dispatch);
}

// The step.

/// How many solves this step needs so that no body runs into Box2D's caps.
int SubSteps(float dt) {
    float need = 1;
    const float fall = W().gravity.Length() / units::PerMetre * dt;
    for (Rigidbody2D* rigidbody : W().bodies) {
        const b2Body* body = PhysicsAccess::State(*rigidbody).body;
        if (!body || body->GetType() == b2_staticBody || !body->IsAwake() || !body->IsEnabled()) continue;
        const float travel = (body->GetLinearVelocity().Length() + fall * std::abs(body->GetGravityScale())) * dt;
        float turn = std::abs(body->GetAngularVelocity());
        // A motor may spin the body up within this very step.
        for (const b2JointEdge* edge = body->GetJointList(); edge; edge = edge->next) {
            const b2Joint* joint = edge->joint;
            if (joint->GetType() == b2JointType::e_wheelJoint) {
                auto* wheel = static_cast<const b2WheelJoint*>(joint);
                if (wheel->IsMotorEnabled()) turn += std::abs(wheel->GetMotorSpeed());
            } else if (joint->GetType() == b2JointType::e_revoluteJoint) {
                auto* hinge = static_cast<const b2RevoluteJoint*>(joint);
                if (hinge->IsMotorEnabled()) turn += std::abs(hinge->GetMotorSpeed());
            }
        }
        need = std::max({need, std::ceil(travel / TravelPerSolve), std::ceil(turn * dt / TurnPerSolve)});
    }
    return static_cast<int>(std::min(need, static_cast<float>(MaxSubSteps)));
}

struct Pinned {
    b2Body* body;
    b2Vec2 at;
    bool x, y;
};

void Solve() {
    WorldState& w = W();
    // Over copies of the lists, which a sync may change; kept from step to step, so that none is allocated.
    static std::vector<Rigidbody2D*> bodies;
    static std::vector<Collider*> colliders;
    static std::vector<Joint2D*> joints;
    bodies.assign(w.bodies.begin(), w.bodies.end());
    for (Rigidbody2D* body : bodies) PhysicsAccess::SyncBody(*body);
    colliders.assign(w.colliders.begin(), w.colliders.end());
    for (Collider* collider : colliders) PhysicsAccess::SyncCollider(*collider);
    joints.assign(w.joints.begin(), w.joints.end());
    for (Joint2D* joint : joints) PhysicsAccess::SyncJoint(*joint);
    if (!w.b2) return;

    const float dt = Time::FixedDelta();
    const int steps = SubSteps(dt);
    const float solve = dt / static_cast<float>(steps);

    // Moves asked for are driven by velocity, so that what is in the way gets pushed.
    std::vector<std::pair<b2Body*, std::pair<b2Vec2, float>>> restore;
    std::vector<Pinned> pinned;
    for (Rigidbody2D* rigidbody : w.bodies) {
        BodyState& state = PhysicsAccess::State(*rigidbody);
        b2Body* body = state.body;
        if (!body) continue;
        if (state.moveTo || state.turnTo) {
            restore.push_back({body, {body->GetLinearVelocity(), body->GetAngularVelocity()}});
            if (state.moveTo) body->SetLinearVelocity((1 / dt) * (units::Metres(*state.moveTo) - body->GetPosition()));
            if (state.turnTo)
                body->SetAngularVelocity(DeltaAngle(body->GetAngle() * RadToDeg, *state.turnTo) * DegToRad / dt);
            body->SetAwake(true);
            state.moveTo.reset();
            state.turnTo.reset();
        }
        const bool x = PhysicsAccess::FrozenX(*rigidbody), y = PhysicsAccess::FrozenY(*rigidbody);
        if ((x || y) && body->GetType() == b2_dynamicBody) pinned.push_back({body, body->GetPosition(), x, y});
    }
    for (int i = 0; i < steps; ++i) {
        w.b2->Step(solve, VelocityIterations, PositionIterations);
        for (const Pinned& pin : pinned) {
            b2Vec2 position = pin.body->GetPosition();
            b2Vec2 velocity = pin.body->GetLinearVelocity();
            if (pin.x) position.x = pin.at.x, velocity.x = 0;
            if (pin.y) position.y = pin.at.y, velocity.y = 0;
            pin.body->SetTransform(position, pin.body->GetAngle());
            pin.body->SetLinearVelocity(velocity);
        }
    }
    w.b2->ClearForces();
    for (auto& [body, velocity] : restore) {
        body->SetLinearVelocity(velocity.first);
        body->SetAngularVelocity(velocity.second);
    }
    for (Joint2D* joint : w.joints) PhysicsAccess::State(*joint).invDt = 1 / solve;
    for (Rigidbody2D* rigidbody : w.bodies) {
        BodyState& state = PhysicsAccess::State(*rigidbody);
        if (!state.body) continue;
        state.previous = state.current;
        state.current = PoseOf(*state.body);
    }
    // The write-back moves each collider's object together with the body that carries it: where a collider lies
    // on its body stays as the sync before the step found it, unless something else moved it since.
    std::vector<Collider*>& carried = w.carried;
    carried.clear();
    for (Collider* collider : w.colliders) {
        const ColliderState& state = PhysicsAccess::State(*collider);
        if (state.rigidbody && state.body && state.placement.body == state.body &&
            state.placement.version == collider->Owner().TransformVersion())
            carried.push_back(collider);
    }
    // Joints likewise: a joint's anchors lie on its bodies as when its key was made, unless something else moved
    // their objects since.
    std::vector<Joint2D*>& carriedJoints = w.carriedJoints;
    carriedJoints.clear();
    for (Joint2D* joint : w.joints)
        if (PhysicsAccess::State(*joint).joint && PhysicsAccess::JointKeyHolds(*joint)) carriedJoints.push_back(joint);
    WriteBack(w.bodies);
    for (Joint2D* joint : carriedJoints) PhysicsAccess::CarryJointKey(*joint);
    for (Collider* collider : carried) {
        ColliderState& state = PhysicsAccess::State(*collider);
        ColliderState::Placement& placement = state.placement;
        const uint64_t was = placement.version;
        placement.version = collider->Owner().TransformVersion();
        if (state.nearest.version == was) state.nearest.version = placement.version;
        placement.x = std::bit_cast<uint32_t>(state.body->GetPosition().x);
        placement.y = std::bit_cast<uint32_t>(state.body->GetPosition().y);
        placement.angle = std::bit_cast<uint32_t>(state.body->GetAngle());
    }
}

// Contacts, told after the step.

Collision CollisionFor(const TouchPair& pair, bool sideA, bool entering) {
    Collision hit;
    hit.collider = sideA ? pair.a : pair.b;
    hit.other = sideA ? pair.b : pair.a;
    hit.body = hit.collider ? hit.collider->AttachedBody() : nullptr;
    hit.otherBody = hit.other ? hit.other->AttachedBody() : nullptr;
    if (entering) {
        const Vec2 normal = sideA ? -pair.normal : pair.normal;  // from the other into ours
        hit.normal = normal;
        for (Vec2 point : pair.points) hit.contacts.push_back({point, normal});
        hit.relativeVelocity = sideA ? pair.velocityB - pair.velocityA : pair.velocityA - pair.velocityB;
    } else {
        const Vec2 ours = hit.body ? hit.body->Velocity() : Vec2{};
        const Vec2 theirs = hit.otherBody ? hit.otherBody->Velocity() : Vec2{};
        hit.relativeVelocity = theirs - ours;
    }
    return hit;
}

/// Calls `call` on every running component of the collider's object and of its body's object whose type has the
/// hook. A component that has never been told may have it: the engine learns which types lack a hook by calling it.
template <class F>
void TellSide(const Ref<Collider>& side, Hook hook, F&& call) {
    Collider* collider = side.Get();
    if (!collider) return;
    SceneObject* objects[2] = {&collider->Owner(), nullptr};
    if (Rigidbody2D* body = collider->AttachedBody(); body && &body->Owner() != objects[0]) objects[1] = &body->Owner();
    // Kept by reference: a listener may destroy what comes after it.
    std::vector<Ref<Component>>& listeners = W().listeners;
    const size_t from = listeners.size();
    for (SceneObject* object : objects)
        if (object)
            for (const auto& component : object->Components())
                if (UsesHook(*component, hook)) listeners.emplace_back(component.get());
    for (size_t i = from; i < listeners.size(); ++i) {
        Component* c = listeners[i].Get();
        if (!c || !c->Started() || !c->ActiveAndEnabled() || c->Owner().IsDestroying()) continue;
        Guarded(c, [&] { call(*c); });
    }
    listeners.resize(from);
}

enum class Told { Enter, Stay, Exit };

void Tell(const TouchPair& pair, Told what) {
    // Both colliders must still exist for either side to be told about the other.
    if (!pair.a || !pair.b) return;
    for (bool sideA : {true, false}) {
        const Ref<Collider>& self = sideA ? pair.a : pair.b;
        const Ref<Collider>& other = sideA ? pair.b : pair.a;
        if (pair.trigger) {
            const Hook hook = what == Told::Enter  ? Hook::TriggerEnter
                              : what == Told::Stay ? Hook::TriggerStay
                                                   : Hook::TriggerExit;
            TellSide(self, hook, [&](Component& c) {
                Collider* them = other.Get();
                if (!them) return;
                if (what == Told::Enter)
                    c.OnTriggerEnter(*them);
                else if (what == Told::Stay)
                    c.OnTriggerStay(*them);
                else
                    c.OnTriggerExit(*them);
            });
        } else {
            const Hook hook = what == Told::Enter ? Hook::CollisionEnter : Hook::CollisionExit;
            std::optional<Collision> hit;
            TellSide(self, hook, [&](Component& c) {
                if (!hit) hit = CollisionFor(pair, sideA, what == Told::Enter);
                if (what == Told::Enter)
                    c.OnCollisionEnter(*hit);
                else
                    c.OnCollisionExit(*hit);
            });
        }
    }
}

/// Whether any component of the collider's object or of its body's object has the hook, as `TellSide` would find.
bool Listens(const Collider& collider, Hook hook) {
    const SceneObject* objects[2] = {&collider.Owner(), nullptr};
    if (const Rigidbody2D* body = collider.AttachedBody(); body && &body->Owner() != objects[0])
        objects[1] = &body->Owner();
    for (const SceneObject* object : objects)
        if (object)
            for (const auto& component : object->Components())
                if (UsesHook(*component, hook)) return true;
    return false;
}

/// A trigger touch that goes on with nobody on either side to tell: most of them, once each type has shown that it
/// lacks the hook. Looked at again only when components are added or a collider hangs on another body.
bool QuietStay(TouchPair& pair) {
    const Collider* a = pair.a.Get();
    const Collider* b = pair.b.Get();
    if (!a || !b) return true;  // nothing is told without both
    const TouchPair::Quiet now{kelto::world::ComponentsAdded(), a->AttachedBody(), b->AttachedBody()};
    if (pair.quiet && pair.quiet->componentsAdded == now.componentsAdded && pair.quiet->bodyA == now.bodyA &&
        pair.quiet->bodyB == now.bodyB)
        return true;
    if (Listens(*a, Hook::TriggerStay) || Listens(*b, Hook::TriggerStay)) {
        pair.quiet.reset();
        return false;
    }
    pair.quiet = now;
    return true;
}

void Dispatch() {
    WorldState& w = W();
    // Triggers that go on touching are most of the pairs: only their colliders are kept to tell them. The lists'
    // room is kept from step to step, so that none is allocated.
    static std::array<std::vector<TouchPair>, 3> kept;
    std::vector<TouchPair> enters = std::move(kept[0]), stays = std::move(kept[1]), exits = std::move(kept[2]);
    auto& pairs = w.pairs;
    for (auto at = pairs.begin(); at != pairs.end();) {
        TouchPair& pair = at->second;
        const bool fresh = !pair.told;
        if (fresh) {
            pair.told = true;
            enters.push_back(pair);
        } else if (pair.trigger && pair.touching > 0 && !QuietStay(pair)) {
            TouchPair& stay = stays.emplace_back();
            stay.a = pair.a;
            stay.b = pair.b;
            stay.trigger = true;
        }
        if (pair.touching <= 0) {
            exits.push_back(std::move(pair));
            at = pairs.erase(at);
        } else {
            ++at;
        }
    }
    for (const TouchPair& pair : enters) Tell(pair, Told::Enter);
    for (const TouchPair& pair : stays) Tell(pair, Told::Stay);
    for (const TouchPair& pair : exits) Tell(pair, Told::Exit);
    for (std::vector<TouchPair>* list : {&enters, &stays, &exits}) list->clear();
    kept = {std::move(enters), std::move(stays), std::move(exits)};
}

}  // namespace

WorldState& W() {
    static WorldState world = [] {
        WorldState made;
        made.matrix.fill(Physics2D::AllLayers);
        return made;
    }();
    return world;
}

b2World& B2() {
    WorldState& w = W();
    if (!w.b2) {
        Install();
        w.b2 = std::make_unique<b2World>(units::Metres(w.gravity));
        w.b2->SetAutoClearForces(false);  // a force lasts the whole step, over all its solves
        w.b2->SetContactListener(&TheListener());
        w.b2->SetContactFilter(&TheListener());
        w.b2->SetDestructionListener(&TheListener());
        w.ground = nullptr;
    }
    return *w.b2;
}

b2Body* NewBody(const b2BodyDef& def) {
    WorldState& w = W();
    const int groundBodies = w.ground ? 1 : 0;
    if (w.b2 && w.b2->GetBodyCount() == groundBodies && w.b2->GetJointCount() == 0) {
        w.ground = nullptr;
        w.b2.reset();
    }
    return B2().CreateBody(&def);
}

void DeleteBody(b2Body* body) {
    if (!body) return;
    // Joints on it go first, so that their components know.
    while (b2JointEdge* edge = body->GetJointList()) {
        auto* owner = reinterpret_cast<Joint2D*>(edge->joint->GetUserData().pointer);
        if (owner)
            PhysicsAccess::DropJoint(*owner);
        else
            B2().DestroyJoint(edge->joint);
    }
    B2().DestroyBody(body);
}

b2Body* Ground() {
    b2World& world = B2();
    if (!W().ground) {
        b2BodyDef def;
        W().ground = world.CreateBody(&def);
    }
    return W().ground;
}

PairKey KeyOf(const Collider& a, const Collider& b) {
    // By serial, not handle: a freed slot is reused, so handles order colliders by what came and went before them,
    // and the touches would be told in another order after other menus.
    const uint64_t x = a.Serial(), y = b.Serial();
    return x < y ? PairKey{x, y} : PairKey{y, x};
}

Rigidbody2D* NearestBody(const SceneObject& object) {
    // Walked every physics step for every collider: no list is made of each object's bodies.
    for (const SceneObject* at = &object; at; at = at->Parent())
        for (const auto& component : at->Components())
            if (auto* body = ComponentCast<Rigidbody2D>(component.get());
                body && !SceneObject::IsGone(*component) && PhysicsAccess::State(*body).body)
                return body;
    return nullptr;
}

Pose2D PoseOf(const SceneObject& object) {
    return {object.Position().XY(), object.Angle()};
}

Pose2D PoseOf(const b2Body& body) {
    return {units::Units(body.GetPosition()), body.GetAngle() * RadToDeg};
}

Matrix FrameOf(Pose2D pose) {
    return Matrix::Compose(Vec3(pose.position), Quat::FromAngle(pose.angle), {1, 1, 1});
}

void WriteBack(const std::vector<Rigidbody2D*>& bodies) {
    // Parents first: each body's depth is counted once, not at every comparison. Depth, then the place in the
    // list, so that bodies of one depth keep their order. The world's own list keeps its order from step to step
    // until a body comes or goes or an object takes a new parent.
    static std::vector<std::tuple<int, size_t, Rigidbody2D*>> byDepth;
    static std::optional<std::pair<uint64_t, uint64_t>> orderedAt;  // the body changes and the scene's order
    const bool world = &bodies == &W().bodies;
    const std::pair<uint64_t, uint64_t> now{W().bodyChanges, kelto::world::OrderVersion()};
    if (!world || orderedAt != now) {
        byDepth.clear();
        byDepth.reserve(bodies.size());
        for (size_t i = 0; i < bodies.size(); ++i) {
            int depth = 0;
            for (const SceneObject* at = bodies[i]->Owner().Parent(); at; at = at->Parent()) ++depth;
            byDepth.emplace_back(depth, i, bodies[i]);
        }
        if (!std::is_sorted(byDepth.begin(), byDepth.end())) std::sort(byDepth.begin(), byDepth.end());
        orderedAt.reset();
        if (world) orderedAt = now;
    }
    for (const auto& [depth, index, rigidbody] : byDepth) {
        BodyState& state = PhysicsAccess::State(*rigidbody);
        if (!state.body || state.body->GetType() == b2_staticBody) continue;
        SceneObject& object = rigidbody->Owner();
        // A body that has not moved since its object was last written, nor its object since, has nothing to write:
        // most bodies lie still.
        const std::array<uint32_t, 3> bits{std::bit_cast<uint32_t>(state.body->GetPosition().x),
                                           std::bit_cast<uint32_t>(state.body->GetPosition().y),
                                           std::bit_cast<uint32_t>(state.body->GetAngle())};
        if (state.written == bits && object.TransformVersion() == state.seenVersion) continue;
        state.written = bits;
        const Pose2D pose = PoseOf(*state.body);
        const Vec3 was = object.Position();
        const bool moved = was.XY() != pose.position;
        // A wheel turns by degrees every step: the angle of its object, an arc tangent, is worked out only where
        // the turn is small enough to be the noise.
        const std::optional<float> left = object.TransformVersion() == state.leftVersion ? state.leftAt : std::nullopt;
        const bool sure = left && std::abs(*left) < PreciseAngle && std::abs(pose.angle) < PreciseAngle &&
                          std::abs(DeltaAngle(*left, pose.angle)) > SureTurn;
        const float angle = sure ? *left : object.Angle();
        const bool turned = sure || std::abs(DeltaAngle(angle, pose.angle)) > TurnNoise;
        if (moved && turned)
            object.SetPositionAndRotation({pose.position, was.z}, Quat::FromAngle(pose.angle));
        else if (moved)
            object.SetPosition({pose.position, was.z});
        else if (turned)
            object.SetRotation(Quat::FromAngle(pose.angle));
        state.leftAt = turned ? pose.angle : angle;
    }
    // Only once all are written: writing a parent moved its children's transforms too.
    for (Rigidbody2D* rigidbody : bodies) {
        BodyState& state = PhysicsAccess::State(*rigidbody);
        state.seenVersion = state.leftVersion = rigidbody->Owner().TransformVersion();
    }
}

bool SameKey(const std::vector<float>& a, const std::vector<float>& b) {
    // Poses go through quaternions and matrices on their way back from the transforms.
    constexpr float Noise = 1e-4f;
    if (a.size() != b.size()) return false;
    // Most keys are made again from the very same numbers.
    if (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0) return true;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::abs(a[i] - b[i]) > Noise * std::max(1.f, std::abs(a[i]))) return false;
    return true;
}

ExitsAtOnce::ExitsAtOnce() {
    ++W().exitsAtOnce;
}

ExitsAtOnce::~ExitsAtOnce() {
    if (--W().exitsAtOnce > 0) return;
    auto waiting = std::exchange(W().exitsWaiting, {});
    for (const TouchPair& pair : waiting) Tell(pair, Told::Exit);
}

}  // namespace kelto::physics
