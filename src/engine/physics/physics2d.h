#pragma once
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/base/math.h"
#include "engine/physics/collision.h"
#include "engine/scene/object.h"

namespace kelto {

class SceneObject;
template <class T>
class Type;

/// The physics world as the game sees it: world units, degrees, seconds. It steps in every physics step of the
/// frame by Time::FixedDelta(), splitting the step where Box2D's caps on a step's travel and turn would bite.
namespace Physics2D {

inline constexpr uint32_t AllLayers = 0xffffffffu;
inline constexpr int LayerCount = 32;
/// Units; farther than any arena reaches.
inline constexpr float Unbounded = 1e6f;

/// Units/s^2; 9.81 m/s^2 down unless content says otherwise.
Vec2 Gravity();
void SetGravity(Vec2 gravity);

/// Layer names come from the game; "Default" is layer 0 until renamed. -1 for a name never registered.
void SetLayerName(int layer, std::string name);
const std::string& LayerName(int layer);
int LayerFromName(std::string_view name);
/// The mask of the named layers; an unknown name is a fault and adds nothing.
uint32_t LayerMask(std::initializer_list<std::string_view> names);

/// The collision matrix: whether colliders on two layers touch. All pairs do until told otherwise.
void SetLayerCollision(int a, int b, bool collide);
/// By name; false, after a fault, when either name is unknown.
bool SetLayerCollision(std::string_view a, std::string_view b, bool collide);
bool LayersCollide(int a, int b);
/// Keeps two colliders from touching each other, or lets them again.
void IgnoreCollision(const Collider& a, const Collider& b, bool ignore = true);
bool IsIgnoringCollision(const Collider& a, const Collider& b);

/// Whether rays and overlaps find triggers; they do unless told otherwise.
void SetQueriesHitTriggers(bool hit);

// Queries see the world as the last step left it, with the colliders made or edited since.

/// The nearest collider along a ray on the layers of `mask`. `direction` need not be of unit length. A ray that
/// starts inside a shape does not find that shape.
std::optional<RaycastHit2D> Raycast(Vec2 origin, Vec2 direction, float distance = Unbounded, uint32_t mask = AllLayers);
/// Every collider along the ray, nearest first.
std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance = Unbounded,
                                     uint32_t mask = AllLayers);
/// A collider that overlaps the disc, or all of them, in the world's own order.
Collider* OverlapCircle(Vec2 center, float radius, uint32_t mask = AllLayers);
std::vector<Collider*> OverlapCircleAll(Vec2 center, float radius, uint32_t mask = AllLayers);
Collider* OverlapPoint(Vec2 point, uint32_t mask = AllLayers);
/// Whether two colliders touched at the last step (a trigger counts as touching what it overlaps).
bool IsTouching(const Collider& a, const Collider& b);

/// The object's world transform as it should be drawn this frame: a body's object, and everything below it, is
/// carried between the body's last two stepped poses. Objects outside bodies get their plain transform.
Matrix InterpolatedLocalToWorld(const SceneObject& object);

/// Forgets every layer name, matrix entry, ignored pair and setting; for tests and a new game.
void ResetSettings();

}  // namespace Physics2D

/// The physics settings that content gives: gravity, the layer names (list index = layer) and the pairs of layer
/// names that do not touch.
class PhysicsSettings2D : public DataAsset {
public:
    static void Describe(Type<PhysicsSettings2D>& type);
    /// Makes these the world's settings.
    void Apply() const;

    Vec2 gravity{0, -9.81f * 20};
    std::vector<std::string> layers;
    std::vector<std::vector<std::string>> ignoredLayerPairs;
};

}  // namespace kelto
