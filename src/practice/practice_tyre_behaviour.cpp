/*
 * Trigger callbacks keep a list of the colliders the wheel touches, and OnGround answers from that
 * list by tag. The spin and the collider switch go straight to the referenced body and collider,
 * and do nothing when those are gone.
 */
#include "practice/practice_tyre_behaviour.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(PracticeTyreBehaviour);

void PracticeTyreBehaviour::Describe(Type<PracticeTyreBehaviour>& type) {
    type.Field("tyre", &PracticeTyreBehaviour::_tyre, Required).Field("collider", &PracticeTyreBehaviour::_collider, Required);
}

void PracticeTyreBehaviour::OnTriggerEnter(Collider& other) {
    // One entry per collider, however often its enter is reported; a single exit then removes it.
    for (const Ref<Collider>& entry : _triggerColliders)
        if (entry.Get() == &other) return;
    _triggerColliders.emplace_back(&other);
}

void PracticeTyreBehaviour::OnTriggerExit(Collider& other) {
    std::erase_if(_triggerColliders, [&](const Ref<Collider>& entry) { return entry.Get() == &other; });
}

bool PracticeTyreBehaviour::OnGround() {
    // Has to run before the search below, which dereferences every entry: a collider destroyed
    // while touching leaves an empty reference.
    std::erase_if(_triggerColliders, [](const Ref<Collider>& entry) { return !entry.Get(); });
    return std::any_of(_triggerColliders.begin(), _triggerColliders.end(), [](const Ref<Collider>& entry) {
        const SceneObject& object = entry.Get()->Owner();
        return object.HasTag("Ground") || object.HasTag("FootballGoal");
    });
}

void PracticeTyreBehaviour::Rotate(float angularVelocity) {
    // This min() is the smallest positive normal float, not the most negative one, so negative
    // spins pass and only zero or a denormal leaves the wheel turning as it was.
    if (std::abs(angularVelocity) < std::numeric_limits<float>::min()) return;
    if (Rigidbody2D* tyre = _tyre.Get()) tyre->SetAngularVelocity(angularVelocity);
}

void PracticeTyreBehaviour::SetColliderOnOff(bool on) {
    if (Collider* collider = _collider.Get()) collider->SetEnabled(on);
}

}  // namespace kelto
