#pragma once
// The engine's side of the physics world: Box2D and the state it keeps for the components. Only engine/physics
// includes this.
#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint2d.h"
#include "engine/physics/rigidbody2d.h"

namespace kelto {

/// The game measures in world units, Box2D in metres, and its caps (2 m and 90 degrees a step) are tuned for
/// metres: 20 units to the metre lets a jump rise as high as the game expects.
namespace units {
inline constexpr float PerMetre = 20;
/// Densities go in, rotational inertias come out, by the square.
inline constexpr float Squared = PerMetre * PerMetre;
inline b2Vec2 Metres(Vec2 v) {
    return {v.x / PerMetre, v.y / PerMetre};
}
inline float Metres(float length) {
    return length / PerMetre;
}
inline Vec2 Units(b2Vec2 v) {
    return {v.x * PerMetre, v.y * PerMetre};
}
inline float Units(float length) {
    return length * PerMetre;
}
}  // namespace units

struct BodyState {
    b2Body* body = nullptr;
    /// The transform's version as physics last left it; any other value means game code moved the object.
    uint64_t seenVersion = ~uint64_t{0};
    /// The last two stepped poses, for drawing between them.
    Pose2D previous, current;
    std::optional<Vec2> moveTo;
    std::optional<float> turnTo;
    /// The body's place and turn, bit for bit, as the last write-back left its object at them.
    std::optional<std::array<uint32_t, 3>> written;
    /// The object's world angle as the last write-back left it, to the quaternion's rounding: degrees, good while
    /// the transform's version is still `leftVersion`, which only the write-back sets.
    std::optional<float> leftAt;
    uint64_t leftVersion = ~uint64_t{0};
    /// The settings went to the body at this count of field edits (`Object::FieldEdits`); the setters send theirs.
    std::optional<uint32_t> appliedAt;
};

struct ColliderState {
    bool registered = false;           // enabled and in the world's list
    b2Body* body = nullptr;            // what the fixtures hang on
    Rigidbody2D* rigidbody = nullptr;  // its component; none on the collider's own static body
    b2Body* ownBody = nullptr;
    std::vector<b2Fixture*> fixtures;
    /// What the fixtures were made from, to notice edits to fields, scale, layer and placement.
    std::vector<float> key;
    float friction = 0, bounciness = 0;
    uint64_t seenVersion = ~uint64_t{0};  // of the own body's object
    /// Where the object lay on its body when the key was last made, and from what: the object's transform version
    /// and the body's pose, bit for bit. Most colliders are still, and working it out again is most of a key.
    struct Placement {
        uint64_t version = ~uint64_t{0};
        const b2Body* body = nullptr;
        uint32_t x = 0, y = 0, angle = 0;
        std::array<float, 6> matrix{};
    } placement;
    /// The key last made agreed with `key`, and was made at these field edits and layer: while they and the
    /// placement hold, the next key would be the same numbers, and is not made.
    struct Agreed {
        bool valid = false;
        uint32_t edits = 0;
        int layer = 0;
    } agreed;
    /// The nearest body at or above the object, as found at the object's transform version (which any change of
    /// parents moves on) and the world's count of bodies coming and going.
    struct Nearest {
        uint64_t version = ~uint64_t{0};
        uint64_t bodyChanges = ~uint64_t{0};
        Rigidbody2D* body = nullptr;
    } nearest;
};

struct JointState {
    bool registered = false;
    b2Joint* joint = nullptr;
    std::vector<float> key;
    b2Body* bodyA = nullptr;
    b2Body* bodyB = nullptr;
    /// The bodies' turn against each other when first joined, kept through rebuilds. Radians.
    std::optional<float> referenceAngle;
    Handle referenceA, referenceB;
    float invDt = 50;  // of the last sub-step, for reaction forces
    /// The key last made agreed with `key`, and was made at these edits (through the descriptions and through the
    /// setters) with the anchors' objects at these transform versions. While they hold, and the objects moved only
    /// as the write-back carried them with their bodies, the next key would be the same numbers, and is not made.
    struct Agreed {
        bool valid = false;
        uint32_t edits = 0, setterEdits = 0;
        uint64_t versionA = 0, versionB = 0;
        bool connected = false;  // the connected anchor is read from the connected body's object
    } agreed;
};

/// Receives a collider's shape in its object's space, in units before scale.
class ShapeSink {
public:
    virtual ~ShapeSink() = default;
    virtual void Circle(Vec2 center, float radius) = 0;
    /// A convex polygon of at most 8 points.
    virtual void Polygon(std::span<const Vec2> points, float radius) = 0;
    virtual void Edge(Vec2 a, Vec2 b, float radius) = 0;
};

/// Appends points to a shape's key as x, y pairs.
inline void AddPoints(std::span<const Vec2> points, std::vector<float>& key) {
    static_assert(sizeof(Vec2) == 2 * sizeof(float));
    const auto* first = reinterpret_cast<const float*>(points.data());
    key.insert(key.end(), first, first + 2 * points.size());
}

/// What a joint needs to be made: the two bodies and the anchors in each body's frame, in metres.
class JointBuild {
public:
    b2World* world = nullptr;
    b2Body* bodyA = nullptr;
    b2Body* bodyB = nullptr;
    b2Vec2 localAnchorA, localAnchorB;
    b2Vec2 worldAnchorA, worldAnchorB;
    float referenceAngle = 0;
    /// Maps a direction of the joint's object to body A's frame; mirroring flips it.
    Matrix objectToBodyA;
    bool collideConnected = false;
    b2Joint* joint = nullptr;

    /// Fills the fields that every joint has and makes it.
    b2Joint* Create(b2JointDef& def);
    /// A direction of the joint's object at `degrees`, in body A's frame, of unit length.
    b2Vec2 LocalAxisA(float degrees) const;
};

/// The engine's way into the physics components' private state.
struct PhysicsAccess {
    static BodyState& State(const Rigidbody2D& body) { return *body._physics; }
    static ColliderState& State(const Collider& collider) { return *collider._physics; }
    static JointState& State(const Joint2D& joint) { return *joint._physics; }

    // Bodies (rigidbody2d.cpp).
    static void SyncBody(Rigidbody2D& body);
    static void ApplyMass(Rigidbody2D& body) { body.ApplyMass(); }
    static bool FrozenX(const Rigidbody2D& body) { return body.freezePositionX; }
    static bool FrozenY(const Rigidbody2D& body) { return body.freezePositionY; }

    // Colliders (collider.cpp).
    static void Attach(Collider& collider);
    static void DropFixtures(Collider& collider);
    static void SyncCollider(Collider& collider);
    static void MakeShape(const Collider& collider, ShapeSink& sink) { collider.MakeShape(sink); }
    static void AddShapeKey(const Collider& collider, std::vector<float>& key) { collider.AddShapeKey(key); }
    /// The collider's own material when it has one, else the shared one.
    static const PhysicsMaterial2D* MaterialOf(const Collider& collider) {
        return collider._ownMaterial ? collider._ownMaterial.get() : collider.sharedMaterial.Get();
    }

    // Joints (joint2d.cpp).
    static void SyncJoint(Joint2D& joint);
    static void DropJoint(Joint2D& joint);
    /// Whether the joint's key would be made again from the same numbers: see `JointState::Agreed`.
    static bool JointKeyHolds(const Joint2D& joint);
    /// After the write-back moved the anchors' objects with their bodies, the key still agrees.
    static void CarryJointKey(Joint2D& joint);
};

/// The whole world's state.
namespace physics {

/// The two colliders' serials, the lower first; pairs are told in this order.
using PairKey = std::pair<uint64_t, uint64_t>;

/// Two colliders that touch, with what was seen as the touch began.
struct TouchPair {
    Ref<Collider> a, b;  // `a` was made first (the lower serial)
    int touching = 0;    // fixture contacts between them; 0 means it ended and waits to be told
    bool trigger = false;
    bool told = false;  // the enter has gone out
    std::vector<Vec2> points;
    Vec2 normal;  // from a to b
    Vec2 velocityA, velocityB;
    /// A trigger touch that went on while no component of either side's objects had the stay hook, as they stood
    /// then: the count of components added in the world and the bodies the colliders hung on.
    struct Quiet {
        uint64_t componentsAdded;
        const Rigidbody2D *bodyA, *bodyB;
    };
    std::optional<Quiet> quiet;
};

struct WorldState {
    std::unique_ptr<b2World> b2;
    b2Body* ground = nullptr;
    std::vector<Rigidbody2D*> bodies;  // enabled, in the order they came
    uint64_t bodyChanges = 0;          // bodies enabled and disabled so far
    std::vector<Collider*> colliders;
    std::vector<Joint2D*> joints;
    std::map<PairKey, TouchPair> pairs;
    std::set<PairKey> ignored;
    std::array<uint32_t, 32> matrix;
    Vec2 gravity{0, -9.81f * units::PerMetre};
    bool queriesHitTriggers = true;
    bool installed = false;
    int exitsAtOnce = 0;
    std::vector<TouchPair> exitsWaiting;
    /// Joints whose agreed key the write-back after a step carries over.
    std::vector<Joint2D*> carriedJoints;
    /// Colliders whose placement the write-back after a step carries over.
    std::vector<Collider*> carried;
    /// The components being told of a touch, nested tells after them.
    std::vector<Ref<Component>> listeners;
};

WorldState& W();
/// The Box2D world; made on first use, and made anew once it holds nothing, so that every run starts alike.
b2World& B2();
b2Body* NewBody(const b2BodyDef& def);
void DeleteBody(b2Body* body);
/// A static body at the origin for joints tied to the world.
b2Body* Ground();
PairKey KeyOf(const Collider& a, const Collider& b);
/// The nearest body in the world at or above the object.
Rigidbody2D* NearestBody(const SceneObject& object);
Pose2D PoseOf(const SceneObject& object);
Pose2D PoseOf(const b2Body& body);
/// A place and turn in units and degrees as a matrix.
Matrix FrameOf(Pose2D pose);
/// Whether two lists of what shapes or joints were made from agree, within float noise from the transforms.
bool SameKey(const std::vector<float>& a, const std::vector<float>& b);
/// Writes the bodies' poses into their objects' transforms, parents first.
void WriteBack(const std::vector<Rigidbody2D*>& bodies);

/// Within this scope, a touch that ends because a collider leaves the world is told at once (at the scope's end),
/// while both colliders still exist; a touch that ends inside a step or a rebuild is told after the step.
class ExitsAtOnce {
public:
    ExitsAtOnce();
    ~ExitsAtOnce();
    ExitsAtOnce(const ExitsAtOnce&) = delete;
    ExitsAtOnce& operator=(const ExitsAtOnce&) = delete;
};

}  // namespace physics
}  // namespace kelto
