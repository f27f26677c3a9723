/*
 * Tracks what two triggers overlap: GroundHelper keeps a list of touching colliders and checks
 * their tags when asked, while BodyBehaviour only keeps a running count for water.
 */
#include "match/car/ground_helper.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/physics2d.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(GroundHelper);
KELTO_COMPONENT(BodyBehaviour);

void GroundHelper::Describe(Type<GroundHelper>&) {}

bool GroundHelper::OnGround() const {
    // A collider destroyed while touching leaves an empty reference, which must not count as
    // ground.
    return std::any_of(_triggerColliders.begin(), _triggerColliders.end(), [](const Ref<Collider>& c) {
        return c && (c->HasTag("Ground") || c->HasTag("FootballGoal"));
    });
}

void GroundHelper::OnTriggerEnter(Collider& other) {
    // Each collider is listed once, so one exit is enough to forget it.
    if (std::find(_triggerColliders.begin(), _triggerColliders.end(), Ref<Collider>(other)) == _triggerColliders.end())
        _triggerColliders.emplace_back(other);
}

void GroundHelper::OnTriggerExit(Collider& other) {
    // Empty references are swept out on the same pass.
    std::erase_if(_triggerColliders, [&](const Ref<Collider>& c) { return !c || c.Get() == &other; });
}

void BodyBehaviour::Describe(Type<BodyBehaviour>&) {}

void BodyBehaviour::OnTriggerEnter(Collider& other) {
    if (other.Owner().Layer() == Physics2D::LayerFromName("Water")) ++waterEntries;
}

void BodyBehaviour::OnTriggerExit(Collider& other) {
    if (other.Owner().Layer() == Physics2D::LayerFromName("Water")) --waterEntries;
}

}  // namespace kelto
