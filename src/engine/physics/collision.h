#pragma once
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/ref.h"

namespace kelto {

class Collider;
class Rigidbody2D;

/// One point where two colliders touch, in world units.
struct ContactPoint2D {
    Vec2 point;
    /// Points from the other collider into ours: a ball landing on the floor gets (0, 1).
    Vec2 normal;
};

/// What a collider hears when it starts or stops touching another, told from its own side.
struct Collision {
    /// The collider we touched, and the body that carries it (none for a static collider without one).
    Ref<Collider> other;
    Ref<Rigidbody2D> otherBody;
    /// Ours: which of our colliders was touched, and its body.
    Ref<Collider> collider;
    Ref<Rigidbody2D> body;
    /// The other's velocity minus ours where they met, units/s, as the touch began (or ended, for an exit).
    Vec2 relativeVelocity;
    /// Where they met; empty on exit.
    std::vector<ContactPoint2D> contacts;
    /// The first contact's normal, or zero on exit.
    Vec2 normal;
};

/// What a ray found.
struct RaycastHit2D {
    Ref<Collider> collider;
    Vec2 point;
    /// The surface normal at the point, facing back along the ray.
    Vec2 normal;
    /// Units from the origin, and the share of the ray's length.
    float distance = 0;
    float fraction = 0;
};

}  // namespace kelto
