/*
 * Answers questions about the physics world and changes its rules, with `W()` as the one state
 * behind it all. Rays and overlaps take a like path: Box2D offers fixtures, `Findable` drops those
 * the query may not see, and the rest become colliders, each listed once. Changed collision rules
 * go into the state first and existing fixtures are then refiltered, as Box2D does not notice such
 * a change by itself. Until a Box2D world exists, queries find nothing and settings simply stay in
 * the state.
 */
#include "engine/physics/physics2d.h"

#include "engine/scene/layers.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/physics/internal/physics_world.h"
#include "engine/scene/field_codecs.h"

namespace kelto {

KELTO_DATA(PhysicsSettings2D);

namespace {

using physics::W;

// Null when the fixture carries no collider, so test the result before using it.
Collider* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

/// Whether a query may report this fixture.
bool Findable(b2Fixture* fixture, uint32_t mask) {
    const Collider* collider = ColliderOf(fixture);
    if (!collider || collider->Owner().IsDestroying()) return false;
    if (fixture->IsSensor() && !W().queriesHitTriggers) return false;
    // Layer n is bit n: mask 5 (binary 101) lets layers 0 and 2 through and stops layer 1.
    return (mask >> collider->Owner().Layer()) & 1u;
}

// Flags the contacts of every fixture, so that the next step puts them to the contact filter
// again; pairs that were kept apart get a new chance to meet.
void Refilter() {
    if (!W().b2) return;
    for (b2Body* body = W().b2->GetBodyList(); body; body = body->GetNext())
        for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) fixture->Refilter();
}

void Refilter(const Collider& collider) {
    for (b2Fixture* fixture : PhysicsAccess::State(collider).fixtures) fixture->Refilter();
}

class RayHits final : public b2RayCastCallback {
public:
    RayHits(uint32_t mask, bool all) : _mask(mask), _all(all) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        if (!Findable(fixture, _mask)) return -1;  // as if it were not there
        // The 0 is the distance, which `Cast` fills in because the ray's length is not known here.
        hits.push_back({ColliderOf(fixture), units::Units(point), {normal.x, normal.y}, 0, fraction});
        // Returning the fraction cuts the ray off at this hit, so that farther fixtures are
        // dropped early; 1 keeps its full length and lets every fixture be reported.
        return _all ? 1 : fraction;
    }
    std::vector<RaycastHit2D> hits;

private:
    uint32_t _mask;
    bool _all;
};

std::vector<RaycastHit2D> Cast(Vec2 origin, Vec2 direction, float distance, uint32_t mask, bool all) {
    // Normalized so that `distance` counts in units: direction {3, 4} with distance 10 ends {6, 8}
    // from the origin.
    const Vec2 unit = direction.Normalized();
    // Box2D asserts that a ray has length, so a zero direction or distance must not reach it.
    if (!W().b2 || unit == Vec2{} || distance <= 0) return {};
    RayHits hits(mask, all);
    const b2Vec2 from = units::Metres(origin), to = units::Metres(origin + unit * distance);
    W().b2->RayCast(&hits, from, to);
    // Box2D reports in no particular order; the closest is the one to keep, and each collider counts once.
    std::stable_sort(hits.hits.begin(), hits.hits.end(), [](auto& a, auto& b) { return a.fraction < b.fraction; });
    std::vector<RaycastHit2D> found;
    for (RaycastHit2D& hit : hits.hits) {
        // A collider may own several fixtures; as the hits are sorted, the one kept is its
        // nearest.
        if (std::any_of(found.begin(), found.end(), [&](auto& f) { return f.collider == hit.collider; })) continue;
        // The fraction is of the whole ray: 0.25 of a 40 unit ray is 10 units.
        hit.distance = hit.fraction * distance;
        found.push_back(hit);
        if (!all) break;
    }
    return found;
}

class BoxQuery final : public b2QueryCallback {
public:
    explicit BoxQuery(std::function<bool(b2Fixture*)> keep) : _keep(std::move(keep)) {}
    bool ReportFixture(b2Fixture* fixture) override {
        Collider* collider = ColliderOf(fixture);
        // The cheap search for duplicates comes first, sparing a collider already found the exact
        // shape test in `_keep`.
        if (std::find(found.begin(), found.end(), collider) == found.end() && _keep(fixture)) found.push_back(collider);
        return true;
    }
    std::vector<Collider*> found;

private:
    std::function<bool(b2Fixture*)> _keep;
};

// The box query only gathers candidates, whose bounds may meet the disc's while the shapes do not;
// the lambda then tests the shapes themselves. A negative radius counts as 0, which is how
// `OverlapPoint` asks.
std::vector<Collider*> Overlaps(Vec2 center, float radius, uint32_t mask) {
    if (!W().b2) return {};
    b2CircleShape disc;
    disc.m_p = units::Metres(center);
    disc.m_radius = units::Metres(std::max(radius, 0.f));
    b2AABB box;
    disc.ComputeAABB(&box, b2Transform(b2Vec2(0, 0), b2Rot(0)), 0);
    BoxQuery query([&](b2Fixture* fixture) {
        if (!Findable(fixture, mask)) return false;
        const b2Shape* shape = fixture->GetShape();
        // A chain shape has one child per edge, and touching any of them is enough.
        for (int child = 0; child < shape->GetChildCount(); ++child)
            if (b2TestOverlap(&disc, 0, shape, child, b2Transform(b2Vec2(0, 0), b2Rot(0)),
                              fixture->GetBody()->GetTransform()))
                return true;
        return false;
    });
    W().b2->QueryAABB(&query, box);
    return query.found;
}

}  // namespace

namespace Physics2D {

Vec2 Gravity() {
    return W().gravity;
}

void SetGravity(Vec2 gravity) {
    W().gravity = gravity;
    if (W().b2) W().b2->SetGravity(units::Metres(gravity));
}

// The names are the scene's layers, which content and cameras use too.
void SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= LayerCount) return Log::Fault(fmt::format("there is no physics layer {}", layer));
    Layers::Define(layer, std::move(name));
}

const std::string& LayerName(int layer) {
    return Layers::Name(layer);
}

int LayerFromName(std::string_view name) {
    return Layers::FromName(name);
}

uint32_t LayerMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (std::string_view name : names) {
        const int layer = LayerFromName(name);
        if (layer < 0)
            Log::Fault(fmt::format("no physics layer is named '{}'", name));
        else
            mask |= 1u << layer;
    }
    return mask;
}

void SetLayerCollision(int a, int b, bool collide) {
    if (a < 0 || b < 0 || a >= LayerCount || b >= LayerCount)
        return Log::Fault(fmt::format("there is no physics layer pair {} and {}", a, b));
    auto& matrix = W().matrix;
    // Both rows are written to keep the matrix symmetric, so comparing row `a` alone shows whether
    // anything changed. Parting layers 1 and 3 clears bit 3 in row 1 and bit 1 in row 3.
    const uint32_t was = matrix[a];
    matrix[a] = collide ? matrix[a] | (1u << b) : matrix[a] & ~(1u << b);
    matrix[b] = collide ? matrix[b] | (1u << a) : matrix[b] & ~(1u << a);
    if (matrix[a] != was) Refilter();
}

bool SetLayerCollision(std::string_view a, std::string_view b, bool collide) {
    const int first = LayerFromName(a), second = LayerFromName(b);
    if (first < 0 || second < 0) {
        Log::Fault(fmt::format("no physics layer is named '{}'", first < 0 ? a : b));
        return false;
    }
    SetLayerCollision(first, second, collide);
    return true;
}

bool LayersCollide(int a, int b) {
    // Clamping keeps the index and the shift in range: layer 40 answers as layer 31.
    return (W().matrix[Clamp(a, 0, LayerCount - 1)] >> Clamp(b, 0, LayerCount - 1)) & 1u;
}

void IgnoreCollision(const Collider& a, const Collider& b, bool ignore) {
    const auto key = physics::KeyOf(a, b);
    // The key is the same for either order of the two colliders. A repeated call changes nothing
    // in the set and skips the refiltering.
    const bool changed = ignore ? W().ignored.insert(key).second : W().ignored.erase(key) > 0;
    if (!changed) return;
    Refilter(a);
    Refilter(b);
}

bool IsIgnoringCollision(const Collider& a, const Collider& b) {
    return W().ignored.contains(physics::KeyOf(a, b));
}

void SetQueriesHitTriggers(bool hit) {
    W().queriesHitTriggers = hit;
}

std::optional<RaycastHit2D> Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t mask) {
    auto hits = Cast(origin, direction, distance, mask, false);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance, uint32_t mask) {
    return Cast(origin, direction, distance, mask, true);
}

Collider* OverlapCircle(Vec2 center, float radius, uint32_t mask) {
    auto found = Overlaps(center, radius, mask);
    return found.empty() ? nullptr : found.front();
}

std::vector<Collider*> OverlapCircleAll(Vec2 center, float radius, uint32_t mask) {
    return Overlaps(center, radius, mask);
}

Collider* OverlapPoint(Vec2 point, uint32_t mask) {
    auto found = Overlaps(point, 0, mask);
    return found.empty() ? nullptr : found.front();
}

bool IsTouching(const Collider& a, const Collider& b) {
    auto found = W().pairs.find(physics::KeyOf(a, b));
    // Being in `pairs` is not enough: a touch that has ended can stay there with a count of 0
    // until its exit is told.
    return found != W().pairs.end() && found->second.touching > 0;
}

Matrix InterpolatedLocalToWorld(const SceneObject& object) {
    Rigidbody2D* body = physics::NearestBody(object);
    if (!body) return object.LocalToWorld();
    const BodyState& state = PhysicsAccess::State(*body);
    // A body that game code has just moved is drawn where it was put.
    if (state.body->GetType() == b2_staticBody || body->Owner().TransformVersion() != state.seenVersion)
        return object.LocalToWorld();
    const Pose2D drawn = body->DrawPose();
    // Undoes the stepped pose and applies the drawn one. With the body stepped to x = 10 but drawn
    // at 9, a child at 12 is drawn at 11.
    const Matrix carry = physics::FrameOf(drawn) * physics::FrameOf(state.current).Inverse();
    return carry * object.LocalToWorld();
}

void ResetSettings() {
    SetGravity({0, -9.81f * units::PerMetre});
    W().matrix.fill(AllLayers);
    W().ignored.clear();
    W().queriesHitTriggers = true;
    // The matrix and the ignored pairs were changed directly above, so existing contacts are
    // refiltered once here.
    Refilter();
}

}  // namespace Physics2D

void PhysicsSettings2D::Describe(Type<PhysicsSettings2D>& type) {
    type.Field("gravity", &PhysicsSettings2D::gravity)
        .Field("layers", &PhysicsSettings2D::layers)
        .Field("ignoredLayerPairs", &PhysicsSettings2D::ignoredLayerPairs);
}

// The reset must come first: it overwrites gravity, and it lets pairs parted by earlier settings
// collide again. Names are set before the pairs, which are looked up by name.
void PhysicsSettings2D::Apply() const {
    Physics2D::ResetSettings();
    Physics2D::SetGravity(gravity);
    // The list index is the layer; entries past the last layer are passed over without a fault.
    for (size_t i = 0; i < layers.size() && i < Physics2D::LayerCount; ++i)
        Physics2D::SetLayerName(static_cast<int>(i), layers[i]);
    for (const auto& pair : ignoredLayerPairs) {
        if (pair.size() != 2) {
            Log::Fault("an ignored layer pair names two layers");
            // A malformed entry is skipped, and the remaining pairs still apply.
            continue;
        }
        Physics2D::SetLayerCollision(pair[0], pair[1], false);
    }
}

}  // namespace kelto
