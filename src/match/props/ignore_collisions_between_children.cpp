/*
 * Has the physics ignore every pair of colliders found under one object when it starts.
 */
#include "match/props/ignore_collisions_between_children.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics2d.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(IgnoreCollisionsBetweenChildren);

void IgnoreCollisionsBetweenChildren::Describe(Type<IgnoreCollisionsBetweenChildren>&) {}

void IgnoreCollisionsBetweenChildren::OnStart() {
    const std::vector<Collider*> colliders = Owner().GetAllInChildren<Collider>();
    // Starting j past i names each pair once: three colliders give (0,1), (0,2), (1,2).
    for (size_t i = 0; i < colliders.size(); ++i)
        for (size_t j = i + 1; j < colliders.size(); ++j) Physics2D::IgnoreCollision(*colliders[i], *colliders[j]);
}

}  // namespace kelto
