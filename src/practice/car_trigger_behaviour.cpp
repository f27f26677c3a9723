/*
 * Keeps the list of colliders inside one trigger from enter and exit callbacks, and answers from
 * it when the car asks which cells a ball touches.
 */
#include "practice/car_trigger_behaviour.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(CarTriggerBehaviour);

void CarTriggerBehaviour::Describe(Type<CarTriggerBehaviour>&) {}

void CarTriggerBehaviour::OnTriggerEnter(Collider& other) {
    // Dropping an earlier entry first keeps each collider listed once; references that have died
    // are swept out in passing.
    std::erase_if(_collider2Ds, [&](const Ref<Collider>& entry) { return !entry.Get() || entry.Get() == &other; });
    _collider2Ds.emplace_back(&other);
}

void CarTriggerBehaviour::OnTriggerExit(Collider& other) {
    std::erase_if(_collider2Ds, [&](const Ref<Collider>& entry) { return !entry.Get() || entry.Get() == &other; });
}

bool CarTriggerBehaviour::IsColliding(const Collider& collider) const {
    return std::any_of(_collider2Ds.begin(), _collider2Ds.end(),
                       [&](const Ref<Collider>& entry) { return entry.Get() == &collider; });
}

}  // namespace kelto
